/*
 * Edits one manhole and the pipe on its left, and turns a pipe type picked from a list into that
 * pipe's note and inner diameter. A KieuCongDoc supplies the texts and starting values, and the
 * constructor builds the form from it and keeps a copy for the list. The position in the list is
 * the key that ties the type names, the notes and the diameters together, so the three arrays must
 * keep the same order. The conversion from a diameter back to a note works from its own table and
 * does not touch the form.
 */
#include "thongso_congdoc.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// Rows are placed by a running y: the list is at 7, the first edit at 23 and the last at 163. The
// buttons stay fixed at 196, so one more row of 14 fits at 177, but a second at 191 would run into
// them.
DialogTemplate manholeTemplate(const KieuCongDoc& kieu) {
    TemplateBuilder b(kieu.id, Str(kieu.tieude), Str("VNI-Helve"), 250, 218);
    const int lw = 130, ew = 100, step = 14;
    int x = 7, y = 7;
    b.label(Str("Choïn loaïi coáng"), x, y + 2, lw);
    // In a dialog template the height of a combo box includes its opened list, hence 120 for a
    // one-line control.
    b.add(19033, ControlKind::Combo, Str(), x + lw, y, ew, 120, cs::DropDownList | cs::VScroll);
    y += step + 2;
    b.labelledEdit(19029, Str("Teân hoá ga "), x, y, lw, ew);
    y += step;
    b.labelledEdit(19026, Str("Cao ñoä ñaùy hoá ga "), x, y, lw, ew);
    y += step;
    b.labelledEdit(19025, Str("Cao ñoä ñænh hoá ga "), x, y, lw, ew);
    y += step;
    b.labelledEdit(19028, Str("Cao ñoä mieäng coáng beân phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(19027, Str("Cao ñoä mieäng coáng beân traùi "), x, y, lw, ew);
    y += step;
    b.labelledEdit(19031, Str("Ñöôøng kính trong oáng coáng"), x, y, lw, ew);
    y += step;
    b.labelledEdit(19032, Str("Ghi chuù coáng beân traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(19034, Str("Beà roäng hoá ga "), x, y, lw, ew);
    y += step + 2;
    b.check(19024, Str(" Veõ hoá ga naøy treân baûn veõ"), x, y, 200);
    y += 12;
    b.check(19030, Str(" Veõ ñöôøng oáng beân traùi hoá ga"), x, y, 200);
    y += step;
    b.labelledEdit(19023, Str("Lyù trình hoá ga (Toïa ñoä X) "), x, y, lw, ew);
    b.okCancel(Str("OK"), Str("Cancel"), 60, 196);
    return b.get();
}

// Inner diameter of each type, the same in both forms.
constexpr std::array<float, 16> kDuongKinh{0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.5f,
                                           1.8f, 2.0f, 1.0f, 1.2f, 2.0f, 2.0f, 2.5f, 3.0f};

} // namespace

// The two texts of a type share an index: position 7 is the 150 pipe in both lists and 1.5 in
// kDuongKinh. The boxes start at position 10.
KieuCongDoc KieuCongDoc::chuongTrinh() {
    return {19003,
            "NHẬP THÔNG SỐ CỐNG DỌC",
            {"OÁng coáng þ20", "OÁng coáng þ30", "OÁng coáng þ40", "OÁng coáng þ60", "OÁng coáng þ80",
             "OÁng coáng þ100", "OÁng coáng þ120", "OÁng coáng þ150", "OÁng coáng þ180", "OÁng coáng þ200",
             "Coáng hoäp 1.0m x 1.0m", "Coáng hoäp 1.2m x 1.2m", "Coáng hoäp 1.6m x 2.0m", "Coáng hoäp 2.0m x 2.0m",
             "Coáng hoäp 2.5m x 2.5m", "Coáng hoäp 3.0m x 3.0m"},
            {"Coáng þ20", "Coáng þ30", "Coáng þ40", "Coáng þ60", "Coáng þ80", "Coáng þ100", "Coáng þ120", "Coáng þ150",
             "Coáng þ180", "Coáng þ200", "1.0m x 1.0m", "1.2m x 1.2m", "1.6m x 2.0m", "2.0m x 2.0m", "2.5m x 2.5m",
             "3.0m x 3.0m"},
            1.6f,
            "Coáng þ100"};
}

// Same order and count of types as chuongTrinh, because both forms read the one diameter table;
// only the texts, the resource id, the starting width and the starting note differ.
KieuCongDoc KieuCongDoc::trinhCam() {
    return {180,
            "NHAP THONG SO CONG DOC",
            {"Ong cong Þ20", "Ong cong Þ30", "Ong cong Þ40", "Ong cong Þ60", "Ong cong Þ80", "Ong cong Þ100",
             "Ong cong Þ120", "Ong cong Þ150", "Ong cong Þ180", "Ong cong Þ200", "Cong hop 1.0m x 1.0m",
             "Cong hop 1.2m x 1.2m", "Cong hop 1.6m x 2.0m", "Cong hop 2.0m x 2.0m", "Cong hop 2.5m x 2.5m",
             "Cong hop 3.0m x 3.0m"},
            {"Coáng Þ20", "Coáng Þ30", "Coáng Þ40", "Coáng Þ60", "Coáng Þ80", "Coáng Þ100", "Coáng Þ120", "Coáng Þ150",
             "Coáng Þ180", "Coáng Þ200", "1.0m x 1.0m", "1.2m x 1.2m", "1.6m x 2.0m", "2.0m x 2.0m", "2.5m x 2.5m",
             "3.0m x 3.0m"},
            1.4f,
            "d100"};
}

thongso_congdoc::thongso_congdoc(const KieuCongDoc& kieu)
    : Dialog(manholeTemplate(kieu)), ghichucongtrai(kieu.ghichuMacDinh), kieu_(kieu) {
    // Replaces the member's own default of 1.6, which matters for trinhCam, where a new manhole
    // starts at 1.4.
    beronghoga = kieu.beronghoga;
    on(19033, Notify::SelEndOk, [this] { OnSelendokCdChonloaicong(); });
}

void thongso_congdoc::doDataExchange(DataExchange& dx) {
    dx.control(19033, chonloaicong);
    dx.text(19029, tenhoga);
    dx.text(19026, caododayhoga);
    dx.text(19025, caododinhhoga);
    dx.text(19028, caodomiengcongphai);
    dx.text(19027, caodomiengcongtrai);
    dx.text(19031, duongkinhtrong);
    dx.text(19032, ghichucongtrai);
    dx.text(19034, beronghoga);
    dx.check(19024, vehoga);
    dx.check(19030, veongtrai);
    dx.text(19023, lytrinhhoga);
}

bool thongso_congdoc::onInitDialog() {
    Dialog::onInitDialog();
    // The base call has to come first, since the loop uses chonloaicong without a null test. Each
    // type goes in at its own array index because the selection handler uses the position as an
    // index. No entry is selected here, so the form opens with the note and diameter the members
    // already hold.
    for (int i = 0; i < 16; ++i) chonloaicong->insertString(i, Str(kieu_.loai[static_cast<size_t>(i)]));
    return true;
}

void thongso_congdoc::OnSelendokCdChonloaicong() {
    // Takes in everything typed so far; without this the write-back at the end would put the old
    // member values over the user's edits.
    updateData(true);
    const int pos = chonloaicong ? chonloaicong->curSel() : -1;
    // With no selection the position is -1 and the note and diameter stay as they were. Position
    // 12, the 1.6m x 2.0m box, gives that text as the note and 2.0 as the diameter.
    if (pos >= 0 && pos < 16) {
        ghichucongtrai = Str(kieu_.ghichu[static_cast<size_t>(pos)]);
        duongkinhtrong = kDuongKinh[static_cast<size_t>(pos)];
    }
    updateData(false);
}

void thongso_congdoc::quydoiduongkinhcong(float d, Str& note, float& dn) const {
    struct Window {
        float lo, hi;
        const char* note;
        float dn;
    };
    // Each window is open and reaches 0.01 to either side of a standard size, so a float that is
    // slightly off still matches: 0.405 gives 0.4. The windows do not overlap, so at most one
    // matches and the loop needs no early exit.
    static constexpr Window windows[] = {{0.19f, 0.21f, "Coáng þ20", 0.2f},  {0.29f, 0.31f, "Coáng þ30", 0.3f},
                                         {0.39f, 0.41f, "Coáng þ40", 0.4f},  {0.59f, 0.61f, "Coáng þ60", 0.6f},
                                         {0.79f, 0.81f, "Coáng þ80", 0.8f},  {0.99f, 1.01f, "Coáng þ100", 1.0f},
                                         {1.19f, 1.21f, "Coáng þ120", 1.2f}, {1.49f, 1.51f, "Coáng þ150", 1.5f},
                                         {1.79f, 1.81f, "Coáng þ180", 1.8f}, {1.99f, 2.01f, "Coáng þ200", 2.0f}};
    // The fallback is written first, so both outputs are set even when no window matches.
    note = Str("Coáng þ100");
    dn = 1.2f;
    for (const Window& w : windows) {
        if (w.lo < d && d < w.hi) {
            note = Str(w.note);
            dn = w.dn;
        }
    }
}

} // namespace kertavo
