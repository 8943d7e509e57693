/*
 * Edits the transverse culvert of a cross-section, whose values come from the GiaTriCong base and
 * are bound straight to the controls. Opening the form selects the standard pipe that fits the
 * current diameter, if there is one. Picking a pipe fills in its four sizes, and the standard
 * button refills the wall sizes. Both handlers read the form, change members and write the form
 * back, in that order, so that other typed values survive.
 */
#include "thongsocong.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate culvertTemplate() {
    // The left column is wide enough for its longest caption on one line.
    TemplateBuilder b(178, Str("NHAP THONG SO CONG NGANG"), Str("VNI-Helve"), 370, 226);
    // The left rows start at x 11 and end at 11 + 152 + 40 = 203, just inside the group's right
    // edge at 205, so a wider caption column needs a wider group and a shift of the right-hand
    // one.
    const int lw = 152, ew = 40, step = 14;
    int x = 7, y = 4;
    b.group(Str("Thoâng Soá Thieát Keá Coáng"), x, y, 198, 120);
    y += 12;
    b.labelledEdit(1031, Str("Cao ñoä ñænh töôøng ñaàu phaûi"), x + 4, y, lw, ew);
    y += step;
    b.labelledEdit(1030, Str("Cao ñoä ñænh töôøng ñaàu traùi"), x + 4, y, lw, ew);
    y += step;
    b.labelledEdit(1028, Str("OÁng coáng leäch tim ñöôøng +/-"), x + 4, y, lw, ew);
    y += step;
    b.labelledEdit(1027, Str("Ñoä doác coáng +/-"), x + 4, y, lw, ew);
    y += step;
    b.labelledEdit(1026, Str("Kg/C tim ñöôøng TK ñeán mieäng ñaùy coáng"), x + 4, y, lw, ew);
    y += step;
    b.labelledEdit(1029, Str("Toång soá ñoát coáng"), x + 4, y, lw, ew);
    y += step + 2;
    b.check(1085, Str("Thieát Keá Coáng Ngang"), x + 4, y, 140);

    x = 210, y = 4;
    b.group(Str("Thoâng Soá Töôøng Ñaàu"), x, y, 153, 104);
    y += 12;
    b.labelledEdit(1044, Str("Chieàu cao töôøng caùnh"), x + 4, y, 104, ew);
    y += step;
    b.labelledEdit(1043, Str("Ñoä doác töôøng caùnh"), x + 4, y, 104, ew);
    y += step;
    b.labelledEdit(1041, Str("Beà roäng ñeá töôøng ñaàu"), x + 4, y, 104, ew);
    y += step;
    b.labelledEdit(1039, Str("Beà roäng ñænh töôøng ñaàu"), x + 4, y, 104, ew);
    y += step;
    b.labelledEdit(1042, Str("Chieàu cao ñeá töôøng ñaàu"), x + 4, y, 104, ew);
    y += step;
    b.labelledEdit(1040, Str("Chieàu cao ñænh töôøng ñaàu"), x + 4, y, 104, ew);
    // Placed at a fixed y because it sits below its group, which ends at 4 + 104 = 108, and above
    // the pipe group, which starts at 130.
    b.button(1045, Str("Loaïi chuaån"), x + 4, 112, 80);

    x = 7, y = 130;
    b.group(Str("Thoâng Soá OÁng Coáng"), x, y, 356, 72);
    b.add(1034, ControlKind::Combo, Str(), x + 4, y + 12, 100, 80, cs::DropDownList | cs::VScroll);
    b.labelledEdit(1038, Str("Beà daøy beâtoâng loùt (m)"), x + 150, y + 12, 112, ew);
    b.labelledEdit(1037, Str("Beà daøy ñeá coáng (m)"), x + 150, y + 26, 112, ew);
    b.labelledEdit(1036, Str("Beà daøy thaønh coáng (m)"), x + 150, y + 40, 112, ew);
    b.labelledEdit(1035, Str("Ñường kính oáng coáng (m)"), x + 150, y + 54, 112, ew);
    b.okCancel(Str("OK"), Str("Cancel"), 120, 208);
    return b.get();
}

} // namespace

thongsocong::thongsocong() : Dialog(culvertTemplate()) {
    on(1045, Notify::Clicked, [this] { OnClickedLoaidcchuan(); });
    on(1034, Notify::SelEndOk, [this] { OnSelendokLoaiongcong(); });
}

void thongsocong::doDataExchange(DataExchange& dx) {
    dx.text(1031, caododinhtuongdauphai);
    dx.text(1030, caododinhtuongdautrai);
    dx.text(1028, ongconglechtim);
    dx.text(1027, dodoccong);
    dx.text(1026, khoangcachtimdenmiengcong);
    dx.text(1029, tongsodotcong);
    dx.check(1085, thietkecongngang);
    dx.text(1044, chieucaotuongcanh);
    dx.text(1043, dodoctuongcanh);
    dx.text(1041, berongdetuongdau);
    dx.text(1039, berongdinhtuongdau);
    dx.text(1042, chieucaodetuongdau);
    dx.text(1040, chieucaodinhtuongdau);
    // Binds the list pointer that onInitDialog and the selection handler use.
    dx.control(1034, loaiongcong);
    dx.text(1038, bedaybetonglot);
    dx.text(1037, bedaydecong);
    dx.text(1036, bedaythanhcong);
    dx.text(1035, duongkinhongcong);
}

bool thongsocong::onInitDialog() {
    Dialog::onInitDialog();
    static const char* const pipes[] = {"OÁng coáng Þ60", "OÁng coáng Þ80", "OÁng coáng Þ100", "OÁng coáng Þ150"};
    // These positions are shared by the diameter tests below and by the size table in
    // OnSelendokLoaiongcong, so a pipe added or moved here must change in all three places, along
    // with the limit of 4.
    for (int i = 0; i < 4; ++i) loaiongcong->insertString(i, Str(pipes[i]));
    const float d = duongkinhongcong;
    // Compares within 0.01 because a float diameter seldom equals a decimal exactly. A diameter of
    // 0.8 selects position 1; one such as 1.2 fits no window, so nothing is selected and the value
    // itself stays in its edit.
    if (0.59f < d && d < 0.61f) loaiongcong->setCurSel(0);
    if (0.79f < d && d < 0.81f) loaiongcong->setCurSel(1);
    if (0.99f < d && d < 1.01f) loaiongcong->setCurSel(2);
    if (1.49f < d && d < 1.51f) loaiongcong->setCurSel(3);
    return true;
}

void thongsocong::OnSelendokLoaiongcong() {
    updateData(true);
    struct Pipe {
        float betonglot, de, thanh, duongkinh;
    };
    // One row for each list position: bedding thickness, base thickness, wall thickness and
    // diameter. Position 3 gives 0.1, 0.3, 0.16 and 1.5.
    static constexpr Pipe pipes[] = {
        {0.1f, 0.25f, 0.08f, 0.6f}, {0.1f, 0.25f, 0.08f, 0.8f}, {0.1f, 0.25f, 0.1f, 1.0f}, {0.1f, 0.3f, 0.16f, 1.5f}};
    const int pos = loaiongcong ? loaiongcong->curSel() : -1;
    // Without a selection the sizes are left alone, and the form simply gets back the values just
    // read from it.
    if (pos >= 0 && pos < 4) {
        bedaybetonglot = pipes[pos].betonglot;
        bedaydecong = pipes[pos].de;
        bedaythanhcong = pipes[pos].thanh;
        duongkinhongcong = pipes[pos].duongkinh;
    }
    updateData(false);
}

void thongsocong::OnClickedLoaidcchuan() {
    updateData(true);
    // Works on the members only, so the exchange before it saves the pending edits and the one
    // after it shows the new sizes.
    tuongChuan();
    updateData(false);
}

} // namespace kertavo
