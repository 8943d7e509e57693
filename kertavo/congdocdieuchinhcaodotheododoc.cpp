/*
 * Computes one pipe mouth's elevation from the other by the fall over the pipe's length. The two
 * buttons are inverse steps that share the four public fields, and the caller must set the length
 * before the form opens, since no control shows it.
 */
#include "congdocdieuchinhcaodotheododoc.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate slopeTemplate() {
    TemplateBuilder b(19004, Str("NHẬP THÔNG SỐ ĐIỀU CHỈNH THEO ĐỘ DỐC CỐNG"), Str("Tahoma"), 260, 120);
    b.label(Str("Độ &dốc (%)"), 10, 12, 120);
    b.edit(19035, 140, 10, 70, 12, cs::Center);
    b.label(Str("&Cao độ miệng phải, hố ga bên trái"), 10, 30, 128);
    b.add(19039, ControlKind::Static, Str("CD phai"), 140, 30, 70, 10, cs::Border);
    b.label(Str("C&ao độ miệng trái, hố ga bên phải"), 10, 46, 128);
    b.add(19040, ControlKind::Static, Str("CD phai"), 140, 46, 70, 10, cs::Border);
    b.button(19037, Str("&Giữ cao độ miệng trái, điều chỉnh cao độ miệng phải"), 10, 62, 240);
    b.button(19038, Str("Giữ cao độ &miệng phải, điều chỉnh cao độ miệng trái"), 10, 79, 240);
    b.okCancel(Str("OK"), Str("Cancel"), 70, 100);
    return b.get();
}

} // namespace

congdocdieuchinhcaodotheododoc::congdocdieuchinhcaodotheododoc() : Dialog(slopeTemplate()) {
    on(19037, Notify::Clicked, [this] { OnClickedCdBtdieuchinhcdmiengphai(); });
    on(19038, Notify::Clicked, [this] { OnClickedCdBtdieuchinhcdmiengtrai(); });
}

void congdocdieuchinhcaodotheododoc::doDataExchange(DataExchange& dx) {
    dx.text(19035, dodoc);
    dx.text(19039, caodomiengphai);
    dx.text(19040, caodomiengtrai);
}

// Reads the form first so that the slope just typed counts, then shows the result. A positive
// slope puts the right mouth lower: length 20, slope 2 and left 5.00 give 5.00 - 0.40 = 4.60.
void congdocdieuchinhcaodotheododoc::OnClickedCdBtdieuchinhcdmiengphai() {
    updateData(true);
    caodomiengphai = caodomiengtrai - chieudaicong * dodoc / 100.0f;
    updateData(false);
}

// The same fall added instead: 0.40 + 4.60 gives back 5.00.
void congdocdieuchinhcaodotheododoc::OnClickedCdBtdieuchinhcdmiengtrai() {
    updateData(true);
    caodomiengtrai = chieudaicong * dodoc / 100.0f + caodomiengphai;
    updateData(false);
}

} // namespace kertavo
