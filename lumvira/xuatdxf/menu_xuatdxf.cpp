#include "menu_xuatdxf.h"

namespace lumvira::xuatdxf {

std::vector<lv::ui::MenuEntry> mucxuatdxftracdoc() {
    return {lv::ui::menuItem(33057, lv::Str("Xuất &Qua Autocad Dạng File.dxf\tAlt+X"))};
}

} // namespace lumvira::xuatdxf

namespace lumvira::xuatdxf {

std::vector<lv::ui::MenuEntry> mucxuatdxftracngang() {
    return {lv::ui::menuSeparator(), lv::ui::menuItem(32890, lv::Str("Xuất &Qua Autocad Dạng File.dxf\tAlt+X"))};
}

} // namespace lumvira::xuatdxf
