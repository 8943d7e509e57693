/*
 * Asks for one number and a range of cross sections, picked in two combo lists of dialog 160. The
 * exchange binds the controls, onInitDialog then fills both lists, and a later pick in either list
 * reads the pair again into tumatcat and denmatcat.
 */
#include "dlgphucvuthietketuden.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate valueRangeTemplate() {
    TemplateBuilder b(160, Str("HỘP THOẠI"), Str("Tahoma"), 236, 140);
    b.group(Str(), 7, 0, 222, 58);
    b.add(1007, ControlKind::Static, Str(), 14, 10, 208, 10);
    b.add(1022, ControlKind::Static, Str(), 14, 22, 208, 8);
    b.edit(1023, 14, 34, 208, 13, cs::HScroll);
    b.group(Str("Chỉ Xử Lý Trong Các Mặt Cắt"), 7, 62, 222, 50);
    b.label(Str("&Từ Mặt Cắt :"), 14, 76, 56);
    b.add(19057, ControlKind::Combo, Str(), 72, 74, 150, 120, cs::Sort | cs::VScroll);
    b.label(Str("&Đế&n Mặt Cắt :"), 14, 94, 56);
    b.add(19058, ControlKind::Combo, Str(), 72, 92, 150, 120, cs::Sort | cs::VScroll);
    b.okCancel(Str("OK"), Str("Cancel"), 56, 120, 20);
    return b.get();
}

} // namespace

dlgphucvuthietketuden::dlgphucvuthietketuden()
    : Dialog(valueRangeTemplate()), lytrinhkm(sectionListSize), lytrinhm(sectionListSize), tenmatcat(sectionListSize) {
    on(19057, Notify::SelChange, [this] { OnSelchangeComboTu(); });
    on(19058, Notify::SelEndOk, [this] { OnSelendokComboDen(); });
}

void dlgphucvuthietketuden::doDataExchange(DataExchange& dx) {
    dx.number(1023, giatri);
    dx.text(1007, dongtieude);
    dx.text(1022, dongdonvi);
    dx.control(19057, combotu);
    dx.control(19058, comboden);
}

bool dlgphucvuthietketuden::onInitDialog() {
    Dialog::onInitDialog();
    // Both list pointers are dereferenced here, so the base call above must already have bound
    // them through doDataExchange.
    fillSectionLists(*combotu, *comboden, denmatcat, lytrinhkm, lytrinhm, tenmatcat);
    return true;
}

void dlgphucvuthietketuden::OnSelchangeComboTu() {
    // A refused value keeps its text for OK to name; the range is taken anyway.
    const bool read = readDataQuietly();
    readSectionRange(combotu, comboden, tumatcat, denmatcat);
    // Writing back after a failed read would put the old giatri over the text still standing in
    // the edit.
    if (read) updateData(false);
}

// One handler serves both lists because readSectionRange takes the two ends together.
void dlgphucvuthietketuden::OnSelendokComboDen() { OnSelchangeComboTu(); }

} // namespace kertavo
