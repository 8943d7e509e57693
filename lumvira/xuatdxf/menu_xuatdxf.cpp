#include "menu_xuatdxf.h"

namespace lumvira::xuatdxf {

std::vector<lv::ui::MenuEntry> mucxuatdxftracdoc() {
    return {lv::ui::menuItem(33057, lv::Str("Xuất &Qua Autocad Dạng File.dxf\tAlt+X"))};
}

} // namespace lumvira::xuatdxf
