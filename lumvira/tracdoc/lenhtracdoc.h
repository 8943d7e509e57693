#pragma once
// Menu items of the profile commands of the project document.
#include <vector>

#include "ui/menu.h"

namespace lumvira {

// "Lý Trình Tương Đối" and the profile utilities with their delete-all submenu.
std::vector<lv::ui::MenuEntry> muclenhtracdoc();

} // namespace lumvira
