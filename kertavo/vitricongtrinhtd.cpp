/*
 * Builds the marker form, four kind buttons over four text boxes, and exchanges each control with
 * a field of the same object. The control ids tie the template and doDataExchange together, so an
 * id has to change in both.
 */
#include "vitricongtrinhtd.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

const Str kFont("VNI-Helve");

Str v(const char* unicode) { return dialogText(Str(unicode), kFont); }

DialogTemplate markerTemplate() {
    TemplateBuilder b(171, Str("HOP THOAI _ VI TRI CONG TRINH"), kFont, 230, 146);
    b.group(v("Loại"), 7, 4, 216, 40);
    b.add(1063, ControlKind::Radio, v("Công trình"), 12, 14, 100, 10, cs::GroupStart);
    b.add(1065, ControlKind::Radio, v("Cao độ mặt nước"), 118, 14, 100, 10);
    b.add(1066, ControlKind::Radio, v("Cọc Km"), 12, 28, 100, 10);
    b.add(1064, ControlKind::Radio, v("Mốc cao độ"), 118, 28, 100, 10);
    b.labelledEdit(1060, v("Lý trình"), 12, 52, 80, 130);
    b.labelledEdit(1028, v("Cao độ Y"), 12, 67, 80, 130);
    b.labelledEdit(1067, v("Chữ trên"), 12, 82, 80, 130);
    b.labelledEdit(1069, v("Chữ dưới"), 12, 97, 80, 130);
    b.okCancel(Str("OK"), Str("Cancel"), 58, 124);
    return b.get();
}

} // namespace

vitricongtrinhtd::vitricongtrinhtd() : Dialog(markerTemplate()) {}

void vitricongtrinhtd::doDataExchange(DataExchange& dx) {
    dx.text(1069, chuduoi);
    dx.text(1067, chutren);
    dx.text(1060, lytrinh);
    dx.text(1028, toadoy);
    // Nothing here clears the other kinds, so a caller choosing one must also set congtrinh, 1 by
    // default, to 0.
    dx.check(1063, congtrinh);
    dx.check(1065, caodomatnuoc);
    dx.check(1066, cockm);
    dx.check(1064, moccaodo);
}

} // namespace kertavo
