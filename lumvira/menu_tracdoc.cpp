#include "menu_tracdoc.h"

#include <algorithm>
#include <set>

#include "diahinh/lenhdiahinh.h"
#include "phongto.h"
#include "suachuot/chedosua.h"
#include "tracdoc/lenhtracdoc.h"
#include "xuatdxf/menu_xuatdxf.h"

using lv::Str;
using lv::ui::MenuEntry;

namespace {

void thuThapId(const std::vector<MenuEntry>& muc, std::set<int>& ids) {
    for (const MenuEntry& m : muc) {
        if (m.kind == lv::ui::MenuItem::Kind::Command) ids.insert(m.id);
        thuThapId(m.children, ids);
    }
}

// Appends the entries of a group; a popup whose caption is already there
// takes the new items into the one popup, so each sheet command group adds
// its items under one caption. An item that is already there is not repeated.
void them(std::vector<MenuEntry>& tatca, const std::vector<MenuEntry>& nhom) {
    std::set<int> co;
    thuThapId(tatca, co);
    for (const MenuEntry& m : nhom) {
        if (m.kind == lv::ui::MenuItem::Kind::Command && co.count(m.id)) continue;
        if (m.kind == lv::ui::MenuItem::Kind::Popup) {
            auto cu = std::find_if(tatca.begin(), tatca.end(), [&m](const MenuEntry& e) {
                return e.kind == lv::ui::MenuItem::Kind::Popup && e.text == m.text;
            });
            if (cu != tatca.end()) {
                std::vector<MenuEntry> moi;
                for (const MenuEntry& c : m.children)
                    if (c.kind != lv::ui::MenuItem::Kind::Command || !co.count(c.id)) moi.push_back(c);
                if (!moi.empty() && !cu->children.empty()) cu->children.push_back(lv::ui::menuSeparator());
                cu->children.insert(cu->children.end(), moi.begin(), moi.end());
                continue;
            }
        }
        tatca.push_back(m);
    }
}

std::vector<MenuEntry> noi(std::initializer_list<std::vector<MenuEntry>> nhom) {
    std::vector<MenuEntry> tatca;
    for (const auto& n : nhom) {
        if (n.empty()) continue;
        if (!tatca.empty()) tatca.push_back(lv::ui::menuSeparator());
        them(tatca, n);
    }
    // A group merged whole into earlier popups leaves its separator last.
    while (!tatca.empty() && tatca.back().kind == lv::ui::MenuItem::Kind::Separator) tatca.pop_back();
    return tatca;
}

// "&Xem" first, then the mouse-editing popups, then the rest of the group.
std::vector<MenuEntry> xemVaSua(std::vector<MenuEntry> xem, const std::vector<MenuEntry>& sua) {
    std::vector<MenuEntry> dau{xem.front()};
    dau.insert(dau.end(), sua.begin(), sua.end());
    dau.push_back(lv::ui::menuSeparator());
    dau.insert(dau.end(), xem.begin() + 1, xem.end());
    return dau;
}

} // namespace

lv::ui::MenuEntry popupTracDoc() {
    return lv::ui::menuPopup(Str("Tr&ắc Dọc"), noi({xemVaSua(lumvira::mucxemtracdoc(), lumvira::popupSuaTracDoc()),
                                                    lumvira::muclenhtracdoc(), lumvira::xuatdxf::mucxuatdxftracdoc()}));
}

lv::ui::MenuEntry popupBinhDo() {
    const std::vector<MenuEntry> xem = lumvira::mucxembinhdo();
    std::vector<MenuEntry> dau{xem.front()};
    const std::vector<MenuEntry> sua = lumvira::popupSuaBinhDo();
    dau.insert(dau.end(), sua.begin(), sua.end());
    dau.push_back(lv::ui::menuSeparator());
    // One "Đường Đồng Mức" popup: the terrain computations, then the display
    // switches and the triangle insertion.
    std::vector<MenuEntry> dongmuc = lumvira::muclenhdiahinh();
    them(dongmuc, lumvira::mucdongmucbinhdo());
    dau.insert(dau.end(), dongmuc.begin(), dongmuc.end());
    dau.push_back(lv::ui::menuSeparator());
    dau.insert(dau.end(), xem.begin() + 1, xem.end());
    return lv::ui::menuPopup(
        Str("&Bình Đồ"),
        noi({dau,
             {lumvira::mucLenh(lumvira::tracdoc::bangLenhThongSo(), lumvira::tracdoc::kThongSoBinhDo)},
             {lumvira::mucLenh(lumvira::tracdoc::bangLenhThongSo(), lumvira::tracdoc::kXuatDxfBinhDo)}}));
}
