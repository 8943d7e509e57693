/*
 * Runs a dialog with two lists of the same sections and keeps the chosen first and last as 1-based
 * numbers. The caller fills the text vectors and the section count before the run; opening fills
 * the lists from them, and each selection in either list reads both again.
 */
#include "mcthuchien.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate rangeTemplate() {
    TemplateBuilder b(136, Str("HỘP THOẠI XỬ LÝ TRONG CÁC MẶT CẮT"), Str("VNI-Helve"), 236, 84);
    b.group(Str("Chæ Xöû Lyù Trong Caùc Maët Caét"), 7, 4, 222, 52);
    b.label(Str("&Töø Maët Caét "), 14, 19, 56);
    b.add(19057, ControlKind::Combo, Str(), 72, 17, 150, 120, cs::Sort | cs::VScroll);
    b.label(Str("&Ñeá&n Maët Caét "), 14, 37, 56);
    b.add(19058, ControlKind::Combo, Str(), 72, 35, 150, 120, cs::Sort | cs::VScroll);
    b.okCancel(Str("OK"), Str("Cancel"), 56, 63, 20);
    return b.get();
}

} // namespace

mcthuchien::mcthuchien()
    : Dialog(rangeTemplate()), lytrinhkm(sectionListSize), lytrinhm(sectionListSize), tenmatcat(sectionListSize) {
    on(19057, Notify::SelEndOk, [this] { OnSelendokComboTu(); });
    on(19058, Notify::SelEndOk, [this] { OnSelendokComboDen(); });
}

void mcthuchien::doDataExchange(DataExchange& dx) {
    dx.control(19057, combotu);
    dx.control(19058, comboden);
}

bool mcthuchien::onInitDialog() {
    // The base part must come first: the next line dereferences combotu and comboden, which
    // doDataExchange binds.
    Dialog::onInitDialog();
    fillSectionLists(*combotu, *comboden, denmatcat, lytrinhkm, lytrinhm, tenmatcat);
    return true;
}

void mcthuchien::OnSelendokComboTu() {
    updateData(true);
    readSectionRange(combotu, comboden, tumatcat, denmatcat);
    updateData(false);
}

void mcthuchien::OnSelendokComboDen() { OnSelendokComboTu(); }

} // namespace kertavo
