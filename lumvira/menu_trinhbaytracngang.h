#pragma once
// The layout and text-height submenus of the "Trắc Ngang" popup.
#include <vector>

#include "ui/menu.h"

std::vector<lv::ui::MenuEntry> mucMenuTrinhBayTracNgang();
