#include "menu_tracngang.h"

#include "lenhtracngang/menu_tracngang.h"

lv::ui::MenuEntry popupTracNgang() {
    std::vector<lv::ui::MenuEntry> muc = lumvira::lenhtracngang::mucMenuTracNgang();
    return lv::ui::menuPopup(lv::Str("Trắc &Ngang"), std::move(muc));
}
