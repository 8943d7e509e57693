/*
 * Builds the profile settings dialog in one of two layouts and exchanges its controls with one
 * shared set of fields. The BoTri given to the constructor picks the template, and botri_ keeps it
 * so that doDataExchange later uses the ids of that same template. The pairing matters because the
 * layouts reuse ids for different things: 1033 is the top margin on the desktop form but the text
 * of band row 2 on the plug-in's. A control added to a template therefore needs its line in the
 * matching exchange method.
 */
#include "tshethongtd.h"

#include "formwindow.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// Indexed by row - 1. The ids follow no formula, so they are looked up: row 1 is 1031 and row 6 is
// 1001. Some of the skipped ids belong to other controls of this form, such as the margin edits
// 1033 and 1040.
constexpr int kTextIds[tshethongtd::kSoHang] = {1031, 1034, 1036, 1038, 1041, 1001, 1005, 1010, 1018,
                                                1020, 1022, 1024, 1026, 1028, 1042, 1044, 1046, 1048};
constexpr int kHeightIds[tshethongtd::kSoHang] = {1030, 1032, 1035, 1037, 1039, 1000, 1002, 1009, 1011,
                                                  1019, 1021, 1023, 1025, 1027, 1029, 1043, 1045, 1047};

const Str kFont("VNI-Helve");

Str v(const char* unicode) { return dialogText(Str(unicode), kFont); }

DialogTemplate profileTemplate() {
    TemplateBuilder b(131, Str("THONG SO TRONG TRAC DOC"), kFont, 400, 268);
    b.group(v("Tỷ lệ và gốc tọa độ"), 7, 4, 180, 70);
    b.labelledEdit(1003, v("Tỷ lệ ngang 1/"), 12, 14, 100, 70);
    b.labelledEdit(1004, v("Tỷ lệ đứng 1/"), 12, 28, 100, 70);
    b.labelledEdit(1006, v("Lý trình gốc X (m)"), 12, 42, 100, 70);
    b.labelledEdit(1007, v("Cao độ gốc Y (m)"), 12, 56, 100, 70);
    b.group(v("Trình bày"), 7, 78, 180, 126);
    b.check(1013, v("Vẽ hiệu cao độ thiết kế - tự nhiên"), 12, 88, 170);
    b.labelledEdit(1012, v("Khoảng cách vẽ hiệu"), 12, 100, 100, 70);
    b.labelledEdit(1017, v("Chiều cao thước dựng"), 12, 114, 100, 70);
    b.labelledEdit(1014, v("Số lẻ"), 12, 128, 100, 70);
    b.check(19010, v("Vẽ rãnh bên trái"), 12, 143, 170);
    b.check(19011, v("Vẽ rãnh bên phải"), 12, 155, 170);
    b.check(19012, v("Vẽ cống dọc"), 12, 167, 170);
    b.check(19016, v("Đường tự nhiên tại tim khảo sát"), 12, 179, 170);
    b.group(v("Chừa lề giấy (0.1 mm)"), 7, 208, 180, 40);
    b.labelledEdit(1033, v("Trên"), 12, 218, 30, 50);
    b.labelledEdit(1040, v("Dưới"), 97, 218, 30, 50);
    b.labelledEdit(1061, v("Trái"), 12, 232, 30, 50);
    b.labelledEdit(1064, v("Phải"), 97, 232, 30, 50);

    b.group(v("Các hàng ghi chú"), 194, 4, 199, 244);
    b.label(v("Tên hàng"), 222, 13, 110);
    b.label(v("Cao (mm)"), 340, 13, 45);
    for (int r = 1; r <= tshethongtd::kSoHang; ++r) {
        // Rows are 12 units apart and the edits 11 high, which leaves one unit between them: row 1
        // is at 22 and row 18 at 22 + 12 * 17 = 226.
        const int y = 22 + 12 * (r - 1);
        b.label(lv::format("%d", r), 199, y + 2, 20);
        b.edit(tshethongtd::textId(r), 222, y, 114, 11);
        b.edit(tshethongtd::heightId(r), 340, y, 45, 11);
    }
    b.labelledEdit(1049, v("Max GC"), 199, 240 - 4, 40, 40);
    b.labelledEdit(1050, v("Rộng ghi chú"), 285, 240 - 4, 55, 45);
    b.add(1052, ControlKind::Button, v("&Font chữ"), 7, 252, 60, 14, cs::Image);
    b.okCancel(Str("OK"), Str("Cancel"), 283, 252);
    DialogTemplate t = b.get();
    for (auto& c : t.controls)
        if (c.id == 1052) c.image = tshethongtd::kBitmapFont;
    return t;
}

// The plug-in's form: the band table on the left, the sheet settings on the right.
constexpr int kTextIdsPlugIn[tshethongtd::kSoHang] = {1031, 1033, 1035, 1037, 1039, 1001, 1005, 1009, 1011,
                                                      1019, 1021, 1023, 1025, 1027, 1029, 1041, 1043, 1045};
constexpr int kHeightIdsPlugIn[tshethongtd::kSoHang] = {1030, 1032, 1034, 1036, 1038, 1000, 1002, 1008, 1010,
                                                        1016, 1020, 1022, 1024, 1026, 1028, 1040, 1042, 1044};

DialogTemplate profileTemplatePlugIn() {
    TemplateBuilder b(131, Str("THONG SO CHO PHAN TRAC DOC"), kFont, 307, 241);
    b.group(Str(), 5, 1, 176, 232);
    b.labelledEdit(1046, v("Dài ghi chú"), 8, 6, 40, 40);
    b.labelledEdit(1047, v("Chiều rộng ghi chú "), 92, 6, 50, 35);
    b.label(Str("H (mm)"), 8, 20, 20);
    b.label(Str("Text Ghi Chu"), 28, 20, 150);
    // The spacing is not even, so the positions are listed rather than computed: the rows step by
    // 11 units down to 206, and the last one by 12 to 218.
    const int y[tshethongtd::kSoHang] = {30,  41,  52,  63,  74,  85,  96,  107, 118,
                                         129, 140, 151, 162, 173, 184, 195, 206, 218};
    for (int r = 1; r <= tshethongtd::kSoHang; ++r) {
        b.edit(kHeightIdsPlugIn[r - 1], 8, y[r - 1], 20, 11);
        b.edit(kTextIdsPlugIn[r - 1], 28, y[r - 1], 150, 11);
    }
    b.group(Str(), 182, 1, 119, 159);
    b.label(v("Tỷ Lệ X, Y "), 186, 8, 50);
    b.edit(1003, 236, 6, 30, 11);
    b.edit(1004, 268, 6, 30, 11);
    b.label(v("Tọa Độ Gốc X, Y "), 186, 20, 50);
    b.edit(1006, 236, 18, 30, 11);
    b.edit(1007, 268, 18, 30, 11);
    b.labelledEdit(1017, v("Chiều cao thước dóng "), 186, 30, 80, 30);
    b.labelledEdit(1014, v("Số lẻ tính toán "), 186, 42, 80, 30);
    b.labelledEdit(1050, v("Chiều cao chữ"), 186, 54, 80, 30);
    b.check(1049, v("Vẽ lý trình tương đối"), 186, 67, 110);
    b.check(19010, v("Vẽ rãnh bên trái tuyến"), 186, 79, 110);
    b.check(19011, v("Vẽ rãnh bên phải tuyến"), 186, 91, 110);
    b.check(19012, v("Vẽ cống dọc"), 186, 103, 110);
    b.check(19016, v("Đường TN vẽ tại tim khảo sát"), 186, 115, 110);
    b.check(1013, v("Vẽ hiệu CĐ Thiết Kế - Tự Nhiên "), 186, 127, 110);
    b.labelledEdit(1012, v("Và khoảng cách đến nét vẽ"), 186, 141, 80, 30);
    b.button(IdOk, Str("&OK"), 209, 170, 65, 25);
    b.button(IdCancel, Str("&Cancel"), 209, 203, 65, 25);
    return b.get();
}

} // namespace

// These four lookups take a row of 1..18 and do not check it; 0 or 19 would read outside the
// table.
int tshethongtd::textIdPlugIn(int r) { return kTextIdsPlugIn[r - 1]; }
int tshethongtd::heightIdPlugIn(int r) { return kHeightIdsPlugIn[r - 1]; }

int tshethongtd::textId(int r) { return kTextIds[r - 1]; }
int tshethongtd::heightId(int r) { return kHeightIds[r - 1]; }

// The template is chosen from the parameter, not from botri_, because the base class is built
// before the members. The font set here stands until the caller or the font button replaces it.
// The handler for 1052 is registered for both layouts, though only the desktop template has that
// button.
tshethongtd::tshethongtd(BoTri botri)
    : Dialog(botri == BoTri::PlugIn ? profileTemplatePlugIn() : profileTemplate()), botri_(botri) {
    phongchu.lfWeight = 400;
    phongchu.lfQuality = 2;
    phongchu.lfPitchAndFamily = 18;
    lv::setFaceName(phongchu, u"VNI-Helve");
    on(1052, Notify::Clicked, [this] { OnButtonFont(); });
}

void tshethongtd::doDataExchange(DataExchange& dx) {
    if (botri_ == BoTri::PlugIn) {
        doDataExchangePlugIn(dx);
        return;
    }
    dx.text(1003, tylex);
    // Each range check follows the exchange of its own field; placed before it, the check would
    // see the old value.
    dx.minMax(tylex, 0.0f, 100000.0f);
    dx.text(1004, tyley);
    dx.minMax(tyley, 0.0f, 100000.0f);
    dx.text(1006, toadogocx);
    dx.text(1007, toadogocy);
    dx.check(1013, vehieucaodo);
    dx.text(1012, khoangcachvehieu);
    dx.minMax(khoangcachvehieu, -100, 1000);
    dx.text(1017, chieucaothuocdung);
    dx.minMax(chieucaothuocdung, 0, 101);
    dx.text(1014, sole);
    dx.minMax(sole, 0, 6);
    dx.check(19010, veranhtrai);
    dx.check(19011, veranhphai);
    dx.check(19012, vecongdoc);
    dx.text(1040, chuaduoi);
    dx.text(1064, chuaphai);
    dx.text(1061, chuatrai);
    dx.text(1033, chuatren);
    dx.check(19016, tunhientaitimkhaosat);
    dx.text(1049, maxghichu);
    dx.text(1050, rongghichu);
    for (int r = 1; r <= kSoHang; ++r) dx.text(textId(r), textghichu[static_cast<size_t>(r)]);
    for (int r = 1; r <= kSoHang; ++r) {
        // A reference, so the exchange and the range check work on the array element itself. Rows
        // count from 1, and element 0 of both row arrays is not exchanged.
        int& h = caohang[static_cast<size_t>(r)];
        dx.text(heightId(r), h);
        dx.minMax(h, 0, 100);
    }
    dx.control(1052, nutfont);
}

// The plug-in's order; nothing is range-checked.
void tshethongtd::doDataExchangePlugIn(DataExchange& dx) {
    // On the desktop form 1046 and 1047 are the text of row 17 and the height of row 18, so these
    // lines cannot be shared with the exchange above. The margins, phongchu and nutfont have no
    // control here and keep the values they had.
    dx.text(1046, maxghichu);
    dx.text(1047, rongghichu);
    for (int r = 1; r <= kSoHang; ++r) dx.text(textIdPlugIn(r), textghichu[static_cast<size_t>(r)]);
    for (int r = 1; r <= kSoHang; ++r) dx.text(heightIdPlugIn(r), caohang[static_cast<size_t>(r)]);
    dx.text(1003, tylex);
    dx.text(1004, tyley);
    dx.text(1006, toadogocx);
    dx.text(1007, toadogocy);
    dx.text(1014, sole);
    dx.check(1013, vehieucaodo);
    dx.text(1012, khoangcachvehieu);
    dx.text(1017, chieucaothuocdung);
    dx.check(19010, veranhtrai);
    dx.check(19011, veranhphai);
    dx.check(19016, tunhientaitimkhaosat);
    dx.check(19012, vecongdoc);
    // 1049 and 1050 change type as well as meaning between the layouts: the desktop form exchanges
    // them as the integers maxghichu and rongghichu.
    dx.check(1049, lytrinhtuongdoi);
    dx.text(1050, caochu);
}

bool tshethongtd::onInitDialog() {
    Dialog::onInitDialog();
    return true;
}

void tshethongtd::OnButtonFont() {
    // The font dialog edits a copy, which replaces phongchu only when the dialog returns true;
    // otherwise the old font stays as it was.
    lv::LogFont f = phongchu;
    if (fontDialog(f)) phongchu = f;
}

} // namespace kertavo
