/*
 * Lays out the batch design form in one of two pages, moves values between its controls and
 * members, and loads or saves the pavement structure part of them as a file. The chosen
 * KieuHangLoat is used first to build the template and then, kept in kieu_, to pick the matching
 * control ids and grid parsers, so both uses must agree. Handlers follow one cycle: read the
 * fields into the members, change the members, write them back. Skipping the first step would lose
 * whatever was typed since the last read, because the write-back is not limited to the field that
 * changed.
 */
#include "dlgthamsohieuchinh.h"

#include "formwindow.h"
#include "hopthongbao.h"
#include "ketcaumat.h"
#include "nhommatcat.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// The plug-in's page: four columns of 150 units; its texts are VNI units.
DialogTemplate batchTemplateTrinhCam(const KieuHangLoat& kieu) {
    // The strings of this page are VNI-encoded and read correctly only in a VNI font such as the
    // one named here; the Unicode strings of the other page cannot be pasted in without
    // conversion.
    TemplateBuilder b(159, Str(kieu.tieude), Str("VNI-Helve"), 620, 312);
    const int lw = 78, ew = 62, step = 14;
    auto row = [&](int id, const char* text, int x, int y) { b.labelledEdit(id, Str(text), x, y, lw - 4, ew - 4); };

    // Column 1: what to take, the range, the trough, OK and Cancel.
    int x = 7, y = 4;
    b.group(Str("Choïn soá lieäu xöû lyù"), x, y, 146, 46);
    b.check(1002, Str("Laáy soá lieäu thieát keá raõnh"), x + 5, y + 11, 136);
    b.check(1003, Str("Laáy taát caû soá lieäu thieát keá"), x + 5, y + 22, 136);
    b.check(1004, Str("Laáy soá lieäu ñaøo khuoân ñöôøng"), x + 5, y + 33, 136);
    y += 52;
    b.group(Str("Chæ xöû lyù trong caùc maët caét"), x, y, 146, 56);
    b.label(Str("Töø lyù trình"), x + 4, y + 11, 138);
    // Unlike on the other page, the two lists lack the DropDownList style, so their ids and styles
    // have to be set apart from the layout.
    b.add(kieu.idTu, ControlKind::Combo, Str(), x + 4, y + 20, 138, 120, cs::VScroll);
    b.label(Str("Ñeán lyù trình"), x + 4, y + 33, 138);
    b.add(kieu.idDen, ControlKind::Combo, Str(), x + 4, y + 42, 138, 120, cs::VScroll);
    y += 62;
    b.group(Str(), x, y, 146, 86);
    b.check(1095, Str("Thieát keá ñaøo khuoân ñöôøng"), x + 4, y + 6, 138);
    // Ids 1113 to 1117 serve the same five trough values in two orders. With k = 1 the slopes and
    // widths take 1114 to 1117 and the bottom elevation takes 1113; with k = 0 they take 1113 to
    // 1116 and the elevation 1117. doDataExchange repeats this choice, and a change in one place
    // alone would put values into the wrong members.
    const int k = kieu.caoDoKhuonTruoc ? 1 : 0;
    row(1113 + k, "HS doác taluy traùi", x + 4, y + 18);
    row(1114 + k, "HS doác taluy phaûi", x + 4, y + 18 + step);
    row(1115 + k, "Roäng ñaùy beân traùi", x + 4, y + 18 + 2 * step);
    row(1116 + k, "Roäng ñaùy beân phaûi", x + 4, y + 18 + 3 * step);
    row(kieu.caoDoKhuonTruoc ? 1113 : 1117, "Cao ñoä ñaùy khuoân", x + 4, y + 18 + 4 * step);
    b.button(IdOk, Str("&OK"), x, 290, 70, 14, cs::DefaultButton);
    b.button(IdCancel, Str("C&ANCEL"), x + 76, 290, 70, 14);

    // Column 2: the design road and the structure file.
    x = 160, y = 4;
    b.group(Str("Ñöôøng thieát keá"), x, y, 146, 300);
    y += 11;
    row(1069, "&Cao ñoä (Möùc so saùnh)", x + 4, y);
    y += step;
    row(1072, "CÑ thieát keá", x + 4, y);
    y += step;
    row(1073, "&Leäch taâm +/-", x + 4, y);
    y += step + 2;
    b.label(Str("B &maët +/-          i(%)          maët KH"), x + 4, y, 138);
    b.grid(1074, x + 4, y + 10, 138, 80);
    y += 94;
    // The ids are listed one by one because they do not run on: after 1081 comes 19046, and 1082
    // is not used.
    const struct {
        int id;
        const char* text;
    } duong[8] = {{1075, "B Leâ traùi"},  {1076, "i Leà traùi"},  {1077, "B Leà&phaûi"},   {1078, "i Leà phaûi"},
                  {1079, "m neàn traùi"}, {1080, "m neàn phaûi"}, {1081, "B theàm traùi"}, {19046, "B theàm phaûi"}};
    for (const auto& d : duong) {
        row(d.id, d.text, x + 4, y);
        y += step;
    }
    // The rows end at 265 (153 + 8 * 14), so the buttons stand at 269 and 286, inside the group
    // that ends at 304. One more row of 14 units would push the second button to 300 and across
    // the group's edge.
    y += 4;
    b.button(1083, Str("Op&en Keát Caáu Maët"), x + 4, y, 138);
    b.button(1084, Str("&Save Keát Caáu Maët"), x + 4, y + 17, 138);

    // Columns 3 and 4: the pavement details, then the two ditches.
    x = 313, y = 4;
    b.group(Str("Chi tieát maët ñöôøng"), x, y, 299, 198);
    y += 11;
    const int xi = x + 4, wi = 142;
    b.group(Str("Phaàn môû roäng"), xi, y, wi, 56);
    b.label(Str("Daøy       Roäng theâm"), xi + 4, y + 10, wi - 8);
    b.grid(1106, xi + 4, y + 20, wi - 8, 32);
    b.group(Str("Maët ñöôøng hieän höõu"), xi, y + 60, wi, 56);
    b.label(Str("Daøy       Roäng theâm"), xi + 4, y + 70, wi - 8);
    b.grid(1108, xi + 4, y + 80, wi - 8, 32);
    b.group(Str("Daùnh caáp"), xi, y + 120, wi, 40);
    row(1102, "Ñoä doác (Ñoä)", xi + 4, y + 130);
    row(1104, "Beà roäng (B)", xi + 4, y + 144);
    row(1111, "Daày boù væa traùi", xi, y + 166);
    // The pavement group is split into two halves of 142 units: 317 to 459 and 466 to 608, within
    // the group's right edge at 612.
    const int xj = x + 153;
    b.group(Str("Gia coá"), xj, y, wi, 100);
    row(1087, "Roäng traùi", xj + 4, y + 10);
    row(1089, "Roäng phaûi", xj + 4, y + 24);
    b.label(Str("Daøy traùi"), xj + 4, y + 40, 66);
    b.label(Str("Daøy phaûi"), xj + 72, y + 40, 66);
    b.grid(1088, xj + 4, y + 50, 66, 46);
    b.grid(1090, xj + 72, y + 50, 66, 46);
    b.group(Str("Veùt höõu cô"), xj, y + 104, wi, 54);
    row(1091, "Beà daøy", xj + 4, y + 114);
    row(1096, "Theâm beân traùi", xj + 4, y + 128);
    row(1100, "Theâm beâ phaûi", xj + 4, y + 142);
    row(1112, "Daày boù væa phaûi", xj, y + 166);

    // Set outright rather than counted on: the pavement group ends at 202, and this one runs from
    // 208 to 304, level with the bottom of the design-road group.
    y = 208;
    b.group(Str("Thieát keá raõnh"), x, y, 299, 96);
    // Pass 0 puts the first ditch of kCotRanh under the left half and pass 1 the second under the
    // right half, with rows at 232, 246, 260 and 274. The ids in that table must be those bound in
    // doDataExchange.
    for (int r = 0; r < 2; ++r) {
        const int xr = r == 0 ? xi : xj;
        b.check(kCotRanh[r].chon, Str(kCotRanh[r].chu), xr, y + 11, 138);
        for (int n = 0; n < 4; ++n) row(kCotRanh[r].o[n], kNhanRanh[n], xr, y + 24 + step * n);
    }
    return b.get();
}

// Chooses the page for the constructor. Both pages must offer the ids that the handlers and
// doDataExchange use, so a field added to one belongs in the other too.
DialogTemplate batchTemplate(const KieuHangLoat& kieu) {
    if (kieu.trangTrinhCam) return batchTemplateTrinhCam(kieu);
    // The page is taller than the plug-in's 312 units because its second column runs down to 322,
    // while the lowest edge there is 304.
    TemplateBuilder b(159, Str(kieu.tieude), Str("Tahoma"), 620, 330);
    const int lw = 78, ew = 62, step = 14;

    int x = 7, y = 4;
    b.group(Str("Chọn số liệu xử lý"), x, y, 146, 46);
    b.check(1002, Str("Lấy số liệu thiết kế rãnh"), x + 5, y + 11, 136);
    b.check(1003, Str("Lấy tất cả số liệu thiết kế"), x + 5, y + 22, 136);
    b.check(1004, Str("Lấy số liệu đào khuôn đường"), x + 5, y + 33, 136);
    y += 52;
    b.group(Str("Đường thiết kế"), x, y, 146, 176);
    b.labelledEdit(1069, Str("&Cao độ (Mức So Sánh)"), x + 4, y + 11, lw - 4, ew - 4);
    b.labelledEdit(1072, Str("CĐ Thiết &kế"), x + 4, y + 25, lw - 4, ew - 4);
    b.labelledEdit(1073, Str("&Lệch tâm +/-"), x + 4, y + 39, lw - 4, ew - 4);
    b.label(Str("B &mặt +/-          i(%)          mặt KH"), x + 4, y + 55, 138);
    b.grid(1074, x + 4, y + 65, 138, 106);
    y += 182;
    b.group(Str("Chỉ xử lý trong các mặt cắt"), x, y, 146, 56);
    b.label(Str("Từ mặt cắt"), x + 4, y + 11, 138);
    b.add(kieu.idTu, ControlKind::Combo, Str(), x + 4, y + 20, 138, 120, cs::DropDownList | cs::VScroll);
    b.label(Str("Đến mặt cắt"), x + 4, y + 33, 138);
    b.add(kieu.idDen, ControlKind::Combo, Str(), x + 4, y + 42, 138, 120, cs::DropDownList | cs::VScroll);

    x = 160, y = 4;
    b.group(Str("Chi tiết mặt đường"), x, y, 146, 152);
    y += 11;
    b.labelledEdit(1075, Str("B Lề trá&i"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1076, Str("i Lề trái"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1077, Str("B Lề &phải"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1078, Str("i Lề phải"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1079, Str("m nền trái"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1080, Str("m nền phải"), x + 4, y, lw - 4, ew - 4);
    y += step;
    // The right berm stands above the left one here, the reverse of the plug-in's page. Values are
    // matched by id, so the order on the page does not affect which member they reach.
    b.labelledEdit(19046, Str("B thềm phải"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1081, Str("B thềm trái"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1111, Str("Dày bó vỉa trái"), x + 4, y, lw - 4, ew - 4);
    // The rows above stand at 15 to 127 in steps of 14. This restarts the count so that the last
    // row falls at 140, and the next group at 158, just below the end of this one at 156.
    y = 4 + 140;
    b.labelledEdit(1112, Str("Dày bó vỉa phải"), x + 4, y - 4, lw - 4, ew - 4);
    y += 14;
    b.group(Str("Phần mở rộng"), x, y, 146, 58);
    b.label(Str("Dày       Rộng thêm"), x + 4, y + 10, 138);
    b.grid(1106, x + 4, y + 20, 138, 34);
    y += 62;
    b.group(Str("Mặt đường hiện hữu"), x, y, 146, 58);
    b.label(Str("Dày       Rộng thêm"), x + 4, y + 10, 138);
    b.grid(1108, x + 4, y + 20, 138, 34);
    y += 62;
    b.group(Str("Đánh cấp"), x, y, 146, 40);
    b.labelledEdit(1102, Str("Độ dốc (Độ)"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1104, Str("Bề rộng (B)"), x + 4, y + 24, lw - 4, ew - 4);

    x = 313, y = 4;
    b.group(Str("Gia cố lề"), x, y, 146, 104);
    b.labelledEdit(1087, Str("Rộng trái"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1089, Str("Rộng phải"), x + 4, y + 24, lw - 4, ew - 4);
    b.label(Str("Dầy trái"), x + 4, y + 40, 66);
    b.label(Str("Dầy phải"), x + 75, y + 40, 66);
    b.grid(1088, x + 4, y + 50, 66, 50);
    b.grid(1090, x + 75, y + 50, 66, 50);
    y += 108;
    b.group(Str("Vét hữu cơ"), x, y, 146, 54);
    b.labelledEdit(1091, Str("Bề dày"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1096, Str("Thêm bên trái"), x + 4, y + 24, lw - 4, ew - 4);
    b.labelledEdit(1100, Str("Thêm bên phải"), x + 4, y + 38, lw - 4, ew - 4);
    y += 58;
    b.check(1095, Str("Thiết kế đào khuôn đường "), x, y, 146);
    y += 12;
    // The same id shift as on the plug-in's page: the box for the bottom elevation is 1113 or
    // 1117, and the other four fill the ids left between.
    const int k = kieu.caoDoKhuonTruoc ? 1 : 0;
    b.labelledEdit(1113 + k, Str("HS dốc taluy trái"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1114 + k, Str("HS dốc taluy phải"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1115 + k, Str("Rộng đáy bên trải"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1116 + k, Str("Rộng đáy bên phải"), x, y, lw, ew);
    y += step;
    b.labelledEdit(kieu.caoDoKhuonTruoc ? 1113 : 1117, Str("Cao độ đáy khuôn"), x, y, lw, ew);

    x = 466, y = 4;
    b.group(Str("Thiết kế rãnh"), x, y, 146, 150);
    y += 11;
    b.check(1093, Str("Thiết kế rãnh trái"), x + 4, y, 138);
    y += 11;
    b.labelledEdit(19041, Str("Bề rộng đáy rãnh"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1105, Str("Cao độ đáy rãnh"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1103, Str("Độ dốc bên trái (m)"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1101, Str("Độ dốc bên phải (m)"), x + 4, y, lw - 4, ew - 4);
    y += step + 2;
    b.check(1094, Str("Thiết kế rãnh phải"), x + 4, y, 138);
    y += 11;
    b.labelledEdit(19042, Str("Bề rộng đáy rãnh"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1110, Str("Cao độ đáy rãnh"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1107, Str("Độ dốc bên trái (m)"), x + 4, y, lw - 4, ew - 4);
    y += step;
    b.labelledEdit(1109, Str("Độ dốc bên phải (m)"), x + 4, y, lw - 4, ew - 4);

    // These positions are fixed and do not follow y: the ditch group ends at 154, so the file
    // buttons at 170 and 188 stay clear of it as long as its height is kept.
    b.button(1083, Str("Op&en Kết Cấu Mặt"), x, 170, 146);
    b.button(1084, Str("&Save Kết Cấu Mặt"), x, 188, 146);
    b.button(IdOk, Str("&OK"), x, 290, 70, 14, cs::DefaultButton);
    b.button(IdCancel, Str("C&ANCEL"), x + 76, 290, 70, 14);
    return b.get();
}

} // namespace

// The base class is built before any member, so the template must come from the parameter; kieu_
// does not exist yet at that point. The three text lists start with sectionListSize empty entries.
dlgthamsohieuchinh::dlgthamsohieuchinh(KieuHangLoat kieu)
    : Dialog(batchTemplate(kieu)), lytrinhkm(sectionListSize), lytrinhm(sectionListSize), tenmatcat(sectionListSize),
      kieu_(kieu) {
    on(1083, Notify::Clicked, [this] { OnOpenKetcaumat(); });
    on(1084, Notify::Clicked, [this] { OnSaveKetcaumat(); });
    // The ids of the file buttons and the five grids are the same on both pages, so they are
    // written as numbers; only the two section lists need their ids from kieu_.
    on(1074, Notify::KillFocus, [this] { OnKillfocusMatduong(); });
    on(1108, Notify::KillFocus, [this] { OnKillfocusVlmd(); });
    on(1106, Notify::KillFocus, [this] { OnKillfocusVlmr(); });
    on(1088, Notify::KillFocus, [this] { OnKillfocusGiacoledaytraitn(); });
    on(1090, Notify::KillFocus, [this] { OnKillfocusGiacoledayphaitn(); });
    on(kieu_.idDen, Notify::SelEndOk, [this] { OnSelendokComboDen(); });
    on(kieu_.idTu, Notify::SelEndOk, [this] { OnSelendokComboTu(); });
}

// Most fields are bound to Str members, which can stay empty, and ghiHangLoat skips an empty text
// unless take-all is set. The kerbs and the trough bottom are numbers and cannot be empty, so
// there a value of 0 plays that part.
void dlgthamsohieuchinh::doDataExchange(DataExchange& dx) {
    dx.check(1002, laysolieuranh);
    dx.check(1003, laytatcasolieu);
    dx.number(1069, mucsosanh);
    exchangeCaoDoVaLe(dx, *this);
    dx.number(19046, rongthemphai);
    dx.number(1081, rongthemtrai);
    dx.text(1106, chuoivlmr);
    dx.text(1108, chuoivlmd);
    dx.number(1102, danhcap_doc);
    dx.number(1104, danhcap_rong);
    dx.number(1087, giacole_rongtrai);
    dx.number(1089, giacole_rongphai);
    dx.text(1088, giacole_daytrai);
    dx.text(1090, giacole_dayphai);
    dx.number(1091, vethuuco_beday);
    dx.number(1096, vethuuco_themtrai);
    dx.number(1100, vethuuco_themphai);
    dx.check(1093, thietkeranhtrai);
    dx.check(1094, thietkeranhphai);
    // The ditch ids follow no common order: in the left ditch 1103 is the left slope and 1101 the
    // right, in the right ditch 1107 is the left and 1109 the right. Check them against the labels
    // of the page before moving any.
    dx.number(19042, ranhphai_rongday);
    dx.number(19041, ranhtrai_rongday);
    dx.number(1110, ranhphai_caododay);
    dx.number(1105, ranhtrai_caododay);
    dx.number(1107, ranhphai_doctrai);
    dx.number(1101, ranhtrai_docphai);
    dx.number(1109, ranhphai_docphai);
    dx.number(1103, ranhtrai_doctrai);
    dx.text(1111, dayboviatrai);
    dx.text(1112, dayboviaphai);
    dx.control(kieu_.idDen, comboden);
    dx.control(kieu_.idTu, combotu);
    dx.check(1095, thietkedaokhuon);
    // Must be the same choice as in the templates; for example 1114 is the left slope when k = 1
    // but the right slope when k = 0.
    const int k = kieu_.caoDoKhuonTruoc ? 1 : 0;
    dx.number(1113 + k, daokhuon_taluytrai);
    dx.number(1114 + k, daokhuon_taluyphai);
    dx.number(1115 + k, daokhuon_rongdaytrai);
    dx.number(1116 + k, daokhuon_rongdayphai);
    dx.text(kieu_.caoDoKhuonTruoc ? 1113 : 1117, daokhuon_caododay);
    dx.check(1004, laysolieudaokhuon);
}

bool dlgthamsohieuchinh::onInitDialog() {
    // Has to come first: combotu and comboden start as null and get their controls through
    // doDataExchange, and the next call dereferences both.
    Dialog::onInitDialog();
    // denmatcat must already hold the number of sections when the dialog opens; later the same
    // member carries the end of the chosen range.
    fillSectionLists(*combotu, *comboden, denmatcat, lytrinhkm, lytrinhm, tenmatcat, !kieu_.dongKhongTen);
    return true;
}

// The range is taken from the lists even when the other fields cannot be read. The write-back is
// then left out, since it would replace what is on the screen with older member values.
void dlgthamsohieuchinh::OnSelendokComboTu() {
    const bool read = readDataQuietly();
    readSectionRange(combotu, comboden, tumatcat, denmatcat);
    if (read) updateData(false);
}

// Both ends of the range are read together, so one handler serves either list.
void dlgthamsohieuchinh::OnSelendokComboDen() { OnSelendokComboTu(); }

// If the fields cannot be read, the text stays as typed and nothing is written back. Otherwise the
// parser belonging to this form's grid rules rewrites the rows; the four handlers below work the
// same way on their own grids.
void dlgthamsohieuchinh::OnKillfocusMatduong() {
    if (!readDataQuietly()) return;
    chuoimatduong = luoiMatCat(kieu_.luoi).xulychuoimatduong(chuoimatduong);
    updateData(false);
}

void dlgthamsohieuchinh::OnKillfocusVlmd() {
    if (!readDataQuietly()) return;
    chuoivlmd = luoiMatCat(kieu_.luoi).xulychuoivlmrvlmd(chuoivlmd);
    updateData(false);
}

void dlgthamsohieuchinh::OnKillfocusVlmr() {
    if (!readDataQuietly()) return;
    chuoivlmr = luoiMatCat(kieu_.luoi).xulychuoivlmrvlmd(chuoivlmr);
    updateData(false);
}

void dlgthamsohieuchinh::OnKillfocusGiacoledaytraitn() {
    if (!readDataQuietly()) return;
    giacole_daytrai = luoiMatCat(kieu_.luoi).xulychuoigiacole(giacole_daytrai);
    updateData(false);
}

void dlgthamsohieuchinh::OnKillfocusGiacoledayphaitn() {
    if (!readDataQuietly()) return;
    giacole_dayphai = luoiMatCat(kieu_.luoi).xulychuoigiacole(giacole_dayphai);
    updateData(false);
}

// Repeats the work of the focus handlers for a grid whose handler did not run or gave up. A grid
// already normalised passes through its parser again, so the parsers have to leave their own
// output unchanged. The controls must still exist at this point, as both the read and the
// write-back use them.
void dlgthamsohieuchinh::onDestroy() {
    if (!readDataQuietly()) return;
    const auto parsers = luoiMatCat(kieu_.luoi);
    chuoimatduong = parsers.xulychuoimatduong(chuoimatduong);
    giacole_daytrai = parsers.xulychuoigiacole(giacole_daytrai);
    giacole_dayphai = parsers.xulychuoigiacole(giacole_dayphai);
    chuoivlmr = parsers.xulychuoivlmrvlmd(chuoivlmr);
    chuoivlmd = parsers.xulychuoivlmrvlmd(chuoivlmd);
    updateData(false);
}

namespace {

FileDialogRequest structureFileRequest(const char* title) {
    FileDialogRequest r;
    r.open = false; // both ways a save-style dialog: a new name can be given
    r.defaultExt = Str(ketcaumatExt);
    r.fileName = Str(ketcaumatDefaultName);
    r.filter = Str(ketcaumatFilter);
    r.title = Str(title);
    // The request also serves for opening, where picking an existing file is the normal case and a
    // question about overwriting would be out of place.
    r.overwritePrompt = false;
    return r;
}

} // namespace

void dlgthamsohieuchinh::OnOpenKetcaumat() {
    // What the user typed is read first, so that the rewrite below does not
    // throw it away.
    if (!updateData(true)) return;
    Str path;
    if (fileDialog(structureFileRequest("CHO ĐƯỜNG DẪN VÀ TÊN FILE KẾT CẤU MẶT"), path)) {
        // The file is read into a local record and copied over only on success, so a failed read
        // leaves both the members and the typed fields as they were. Cancelling the file dialog
        // skips this block, and the members just read are shown again.
        KetCauMat k;
        if (!readKetcaumatFile(path, k)) return;
        copyKetcaumat(*this, k);
    }
    updateData(false);
}

void dlgthamsohieuchinh::OnSaveKetcaumat() {
    if (!updateData(true)) return;
    Str path;
    if (fileDialog(structureFileRequest("CHO ĐƯỜNG DẪN VÀ TÊN FILE CẦN GHI KẾT CẤU MẶT"), path)) {
        KetCauMat k;
        // copyKetcaumat takes the destination first: here the form fills the record, while
        // OnOpenKetcaumat passes the two the other way round. Because the members were refreshed
        // by updateData(true) above, the file gets the values now on the screen.
        copyKetcaumat(k, *this);
        if (!writeKetcaumatFile(path, k)) return;
    }
    updateData(false);
}

} // namespace kertavo
