/*
 * Shows a table of nine rows and four columns of edits for horizontal curves and exchanges each
 * cell as plain text with the four member arrays. The template and the exchange both take their
 * control ids from editId, so a cell and its array entry stay paired.
 */
#include "dlgnhapduongcongnamtd.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate curveTableTemplate() {
    TemplateBuilder b(134, Str("NHAP DUONG CONG NAM"), Str("VNI-Helve"), 250, 200);
    b.group(Str(""), 5, 3, 240, 168);
    const char* headings[4] = {"Lyù trình", "Baùn kính", "Goùc ngoaët", "L ch_tiep"};
    for (int c = 0; c < 4; ++c) b.label(Str(headings[c]), 12 + 58 * c, 10, 54);
    // Row 1 has ids 1059, 1024, 1025 and 1026; row 2 starts at 1027 and row 9 ends at 1027 + 4 * 7
    // + 3 = 1058, so no two cells share an id.
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 4; ++c) b.edit(dlgnhapduongcongnamtd::editId(r, c), 10 + 58 * c, 22 + 16 * (r - 1), 54);
    b.add(IdOk, ControlKind::Button, Str("OK"), 70, 178, 50, 14, cs::DefaultButton);
    b.add(IdCancel, ControlKind::Button, Str("Cancel"), 130, 178, 50, 14);
    return b.get();
}

} // namespace

dlgnhapduongcongnamtd::dlgnhapduongcongnamtd() : Dialog(curveTableTemplate()) {
    for (int r = 1; r <= 9; ++r) gocduongcong[static_cast<size_t>(r)] = Str("00d00'00\"");
}

void dlgnhapduongcongnamtd::doDataExchange(DataExchange& dx) {
    for (int r = 1; r <= 9; ++r) {
        const auto i = static_cast<size_t>(r);
        dx.text(editId(r, 0), lytrinh[i]);
        dx.text(editId(r, 1), bankinh[i]);
        dx.text(editId(r, 2), gocduongcong[i]);
        dx.text(editId(r, 3), lchuyentiep[i]);
    }
}

} // namespace kertavo
