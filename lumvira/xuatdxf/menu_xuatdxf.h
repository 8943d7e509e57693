#pragma once
// The table and menu items of the DXF exports of the sheets.
#include <vector>

#include "banglenh.h"
#include "ui/menu.h"

namespace lumvira::xuatdxf {

inline constexpr int kXuatTracNgang = 32890;
inline constexpr int kXuatTracDoc = 33057;
// Alt+X: the export of the sheet on screen.
inline constexpr int kXuatBanVe = 33184;

// The exports, one row a command.
BangLenh bangLenh();
// "Xuất Qua Autocad" of the profile popup.
std::vector<lv::ui::MenuEntry> mucxuatdxftracdoc();
// "Xuất Qua Autocad" of the cross-section popup, after a separator.
std::vector<lv::ui::MenuEntry> mucxuatdxftracngang();

} // namespace lumvira::xuatdxf
