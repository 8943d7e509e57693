/*
 * Builds the layout submenu and the text-height submenu; the latter gets one item per kCaoChu row,
 * in table order, so a new row there adds its menu item.
 */
#include "menu_trinhbaytracngang.h"

using lv::Str;
using lv::ui::menuItem;
using lv::ui::menuPopup;
using namespace lumvira::trinhbay;

std::vector<lv::ui::MenuEntry> mucMenuTrinhBayTracNgang() {
    std::vector<lv::ui::MenuEntry> cao;
    for (const CaoChu& c : kCaoChu) cao.push_back(menuItem(c.id, Str(c.chu)));
    return {
        menuPopup(Str("Trình Bà&y"),
                  {
                      menuItem(kVeManHinh, Str("&Vẽ Ra Màn Hình\tF6")),
                      menuItem(kVeMayIn, Str("Vẽ Ra &Máy In\tF11")),
                  }),
        menuPopup(Str("Chiề&u Cao Chữ"), std::move(cao)),
    };
}
