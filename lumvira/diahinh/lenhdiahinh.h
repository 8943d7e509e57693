#pragma once
// Menu items of the terrain commands of the project document: the triangle
// mesh and the contours.
#include <vector>

#include "ui/menu.h"

namespace lumvira {

// The items of the "Đường Đồng Mức" submenu of the plan popup.
std::vector<lv::ui::MenuEntry> muclenhdiahinh();

} // namespace lumvira
