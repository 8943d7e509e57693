#include "tshethongtd.h"

#include "formwindow.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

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

} // namespace

int tshethongtd::textId(int r) { return kTextIds[r - 1]; }
int tshethongtd::heightId(int r) { return kHeightIds[r - 1]; }

tshethongtd::tshethongtd() : Dialog(profileTemplate()) {
    phongchu.lfWeight = 400;
    phongchu.lfQuality = 2;
    phongchu.lfPitchAndFamily = 18;
    lv::setFaceName(phongchu, u"VNI-Helve");
    on(1052, Notify::Clicked, [this] { OnButtonFont(); });
}

void tshethongtd::doDataExchange(DataExchange& dx) {
    dx.text(1003, tylex);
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
        int& h = caohang[static_cast<size_t>(r)];
        dx.text(heightId(r), h);
        dx.minMax(h, 0, 100);
    }
    dx.control(1052, nutfont);
}

bool tshethongtd::onInitDialog() {
    Dialog::onInitDialog();
    return true;
}

void tshethongtd::OnButtonFont() {
    lv::LogFont f = phongchu;
    if (fontDialog(f)) phongchu = f;
}

} // namespace kertavo
