#pragma once
// Menu items of the terrain commands of the project document: the triangle
// mesh and the contours. The contours go into the run's working folder, beside
// the undo snapshots: the pieces the plan paints in dongmuc.txt, the
// joined lines in vedongmuc.txt.
#include <vector>

#include "banglenh.h"
#include "ui/menu.h"

namespace lumvira {

namespace diahinh {
inline constexpr int kLuoiTamGiac = 33203;
inline constexpr int kDuongDongMuc = 33178;
// The two terrain commands, one row a command.
BangLenh bangLenh();
} // namespace diahinh

// The items of the "Đường Đồng Mức" submenu of the plan popup.
std::vector<lv::ui::MenuEntry> muclenhdiahinh();

} // namespace lumvira
