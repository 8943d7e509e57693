#pragma once
// Menu items of the DXF exports of the sheets.
#include <vector>

#include "ui/menu.h"

namespace lumvira::xuatdxf {

// "Xuất Qua Autocad" of the profile popup (33057).
std::vector<lv::ui::MenuEntry> mucxuatdxftracdoc();
// "Xuất Qua Autocad" of the cross-section popup (32890), after a separator.
std::vector<lv::ui::MenuEntry> mucxuatdxftracngang();

} // namespace lumvira::xuatdxf
