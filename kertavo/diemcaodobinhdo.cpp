/*
 * Lays out dialog 172 and ties its boxes to the fields of one point, with no range check on any
 * number.
 */
#include "diemcaodobinhdo.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate spotHeightTemplate() {
    TemplateBuilder b(172, Str("ĐIỂM TRÊN BÌNH ĐỒ"), Str("VNI-Helve"), 126, 110);
    b.group(Str("Thoâng soá cuûa ñieåm"), 5, 3, 116, 84);
    b.label(Str("Thöù töï ñieåm "), 10, 14, 50);
    // The order number is a static, so the user sees it but cannot type over it.
    b.add(1028, ControlKind::Static, Str("0"), 62, 14, 54, 8);
    b.labelledEdit(1024, Str("Teân ñieåm"), 10, 26, 50, 54);
    b.labelledEdit(19021, Str("Toïa ñoä X"), 10, 41, 50, 54);
    b.labelledEdit(19020, Str("Toïa ñoä Y"), 10, 56, 50, 54);
    b.labelledEdit(1019, Str("Cao ñoä "), 10, 71, 50, 54);
    b.okCancel(Str("OK"), Str("Cancel"), 10, 92);
    return b.get();
}

} // namespace

diemcaodobinhdo::diemcaodobinhdo() : Dialog(spotHeightTemplate()) {}

// The ids run against the axes: X is the higher one, 19021, and Y is 19020. Swapping them here
// alone would exchange the coordinates without any error.
void diemcaodobinhdo::doDataExchange(DataExchange& dx) {
    dx.text(1019, caodo);
    dx.text(1024, tendiem);
    dx.text(19021, toadox);
    dx.text(19020, toadoy);
    dx.text(1028, thutudiem);
}

} // namespace kertavo
