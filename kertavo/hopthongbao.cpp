/*
 * Wraps the window layer's message box in plain callbacks and hands both to the cross-section
 * grids, so luoiMatCat() returns grids already wired to the screen.
 */
#include "hopthongbao.h"

#include "ui/prompt.h"

namespace kertavo {

lv::ThongBao hopThongBao() {
    return [](const lv::Str& text) { lv::ui::messageBox(text); };
}

lv::ThongBao hopHoi() {
    return [](const lv::Str& text) { lv::ui::messageBox(text, lv::ui::Buttons::OkCancel); };
}

lv::tracngang::LuoiMatCat luoiMatCat(lv::tracngang::QuyTacLuoi luoi) {
    return lv::tracngang::LuoiMatCat(luoi, hopThongBao(), hopHoi());
}

} // namespace kertavo
