/*
 * Joins three groups of cross-section commands into one popup, in fixed order.
 */
#include "menu_tracngang.h"

#include "lenhtracngang/menu_tracngang.h"
#include "menu_trinhbaytracngang.h"
#include "xuatdxf/menu_xuatdxf.h"

lv::ui::MenuEntry popupTracNgang() {
    std::vector<lv::ui::MenuEntry> muc = lumvira::lenhtracngang::mucMenuTracNgang();
    // The loop keeps the returned list alive, so its entries can be moved out.
    for (lv::ui::MenuEntry& m : mucMenuTrinhBayTracNgang()) muc.push_back(std::move(m));
    for (lv::ui::MenuEntry& m : lumvira::xuatdxf::mucxuatdxftracngang()) muc.push_back(std::move(m));
    return lv::ui::menuPopup(lv::Str("Trắc &Ngang"), std::move(muc));
}
