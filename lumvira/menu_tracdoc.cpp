#include "menu_tracdoc.h"

#include "diahinh/lenhdiahinh.h"
#include "phongto.h"
#include "tracdoc/lenhtracdoc.h"
#include "xuatdxf/menu_xuatdxf.h"

using lv::Str;

namespace {

std::vector<lv::ui::MenuEntry> noi(std::initializer_list<std::vector<lv::ui::MenuEntry>> nhom) {
    std::vector<lv::ui::MenuEntry> tatca;
    for (const auto& n : nhom) {
        if (n.empty()) continue;
        if (!tatca.empty()) tatca.push_back(lv::ui::menuSeparator());
        tatca.insert(tatca.end(), n.begin(), n.end());
    }
    return tatca;
}

} // namespace

lv::ui::MenuEntry popupTracDoc() { return lv::ui::menuPopup(Str("Tr&ắc Dọc"), noi({lumvira::mucxemtracdoc(), lumvira::muclenhtracdoc(), lumvira::xuatdxf::mucxuatdxftracdoc()})); }

lv::ui::MenuEntry popupBinhDo() { return lv::ui::menuPopup(Str("&Bình Đồ"), noi({lumvira::mucxembinhdo(), lumvira::muclenhdiahinh()})); }
