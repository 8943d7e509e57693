#pragma once
// The tables and menu items of the profile commands of the project document.
#include <vector>

#include "banglenh.h"
#include "tracdoc/malenh.h"
#include "ui/menu.h"

namespace lumvira {

namespace tracdoc {
// The profile commands, one row a command.
BangLenh bangLenh();
// The profile and plan settings, the plan export notice and the quick curve table.
BangLenh bangLenhThongSo();
} // namespace tracdoc

// "Lý Trình Tương Đối" and the profile utilities with their delete-all submenu.
std::vector<lv::ui::MenuEntry> muclenhtracdoc();

} // namespace lumvira
