/*
 * Shows a small form for one free text and exchanges its content, position and angle with the
 * object's members. The font stays outside that exchange: its button changes phongchu directly.
 */
#include "taotexttd.h"

#include "formwindow.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

const Str kFont("VNI-Helve");

Str v(const char* unicode) { return dialogText(Str(unicode), kFont); }

DialogTemplate textTemplate() {
    TemplateBuilder b(170, Str("THONG SO TEXT"), kFont, 230, 136);
    b.labelledEdit(1062, v("Nội dung"), 7, 8, 60, 156);
    b.labelledEdit(1060, v("Tọa độ X (lý trình)"), 7, 24, 60, 156);
    b.labelledEdit(1028, v("Tọa độ Y"), 7, 40, 60, 156);
    b.labelledEdit(1024, v("Góc quay"), 7, 56, 60, 156);
    b.button(1029, v("&Font chữ"), 7, 78, 70, 16);
    b.okCancel(Str("OK"), Str("Cancel"), 58, 114);
    return b.get();
}

} // namespace

taotexttd::taotexttd() : Dialog(textTemplate()) {
    on(1029, Notify::Clicked, [this] { OnButtonFont(); });
}

void taotexttd::doDataExchange(DataExchange& dx) {
    // gocquay is a string member but is exchanged as a number, unlike noidung and toadox.
    dx.number(1024, gocquay);
    dx.text(1062, noidung);
    dx.text(1028, toadoy);
    dx.text(1060, toadox);
}

void taotexttd::OnButtonFont() {
    // The font dialog edits a copy, so phongchu changes only when fontDialog returns true.
    lv::LogFont f = phongchu;
    if (fontDialog(f)) phongchu = f;
}

} // namespace kertavo
