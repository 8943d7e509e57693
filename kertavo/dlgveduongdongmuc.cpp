/*
 * Collects the elevation range, the longest triangle side and the contour interval, using one of
 * two layouts chosen at construction. The interval buttons, their flags and their lengths are tied
 * together by one index from 0 to 5, so a click only has to pass that index on. Click handlers
 * read the form into the members, change the choice and show the members again, in that order. The
 * same exchange routine serves both layouts and skips the entity boxes where the layout has none.
 */
#include "dlgveduongdongmuc.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate contourTemplate() {
    TemplateBuilder b(175, Str("NHẬP THÔNG SỐ ĐỂ VẼ ĐƯỜNG ĐỒNG MỨC"), Str("Tahoma"), 419, 212);
    b.group(Str(""), 7, 4, 260, 112);
    b.labelledEdit(19016, Str("C&ao độ lớn nhất"), 12, 12, 120, 60);
    b.labelledEdit(19015, Str("Ca&o độ nhỏ nhất "), 12, 28, 120, 60);
    b.label(Str("Chiều &dài cạnh tối đa để bố trí lưới tam giác (m)"), 12, 46, 250, 8);
    b.edit(19020, 132, 56, 60);
    b.label(Str("Chiều dài cạnh tối đa để bố trí lưới tam giác thông thường chọn"), 12, 74, 250, 8);
    b.label(Str("1.5 lần khoảng cách cọc. Nếu chọn lớn quá máy sẽ chạy lâu."), 12, 84, 250, 8);
    b.label(Str("Nếu chọn nhỏ hơn khoảng cách cọc  máy sẽ không vẽ được"), 12, 94, 250, 8);
    b.group(Str("Lựa chọn loại đường đồng mức"), 274, 4, 138, 112);
    const char* radios[6] = {"Ch&ọn đường đồng mức 0.1 m", "Chọn đường đồng &mức 0.2 m", "&Chọn đường đồng mức 0.5 m",
                             "C&họn đường đồng mức 1 m",   "Chọ&n đường đồng mức 2 m",   "Chọn đườn&g đồng mức 5 m"};
    // Only the first button starts a group, so the six form a single one. They sit 16 units apart,
    // from y 16 for i = 0 to y 96 for i = 5.
    for (int i = 0; i < 6; ++i)
        b.add(dlgveduongdongmuc::radioIds[i], ControlKind::Radio, Str(radios[i]), 282, 16 + 16 * i, 124, 10,
              i == 0 ? cs::GroupStart : 0u);
    b.okCancel(Str("OK"), Str("Cancel"), 60, 122);
    b.group(Str("HƯỚNG DẪN"), 7, 140, 405, 66);
    // The guidance is one running text cut in mid-sentence into four labels, at y 150, 166, 182
    // and 198. Changing one piece means checking that it still reads on into the next.
    b.label(Str("Để vẽ đường đồng mức, trước tiên bạn phải chọn mục \"Tính Toán Bố Trí Lưới Tam "
                "Giác\" để chương trình phân chia thành một mạng lưới tam giác cao độ, phần này "
                "máy tính hơi lâu. Sau đó bạn chọn \"Tính Toán"),
            12, 150, 395, 16);
    b.label(Str("Đường Đồng Mức\", lúc này chương trình đã vẽ cho bạn đường đồng mức, tuy nhiên "
                "vẫn chưa đầy đủ,bạn nhấn F8 để chọn lưới tam giác và đường đồng mức xuất hiện "
                "luôn. Nhìn trên bản vẽ bạn thấy có một số vị"),
            12, 166, 395, 16);
    b.label(Str("trí đường đồng mức bị đức là do chương trình phân chia thiếu tam giác vị trí đó.\n"
                "Để khắc phục điều này, bây giờ bạn chọn \"Chèn Thêm Tam Giác Điểm\", bạn chọn "
                "lần lược 3 điểm cho mỗi"),
            12, 182, 395, 16);
    b.label(Str("tam giác bị thiếu. Sau đó chọn lại Menu \"Tính Toán Đường Đồng Mức\" là xong"), 12, 198, 395, 8);
    return b.get();
}

// The plug-in's form: every radio button a group of its own, the entity boxes
// below the edits, no guidance.
DialogTemplate plugInTemplate() {
    using D = dlgveduongdongmuc;
    // With a group start on each button, the grouping does not link the six choices. Clearing the
    // other buttons depends on chon rewriting all the flags.
    const unsigned radio = cs::GroupStart;
    return dialogTemplate(
        175, Str("NHAP THONG SO ÐUONG ÐONG MUC"), Str("VNI-Helve"), 309, 103,
        {
            {1, ControlKind::Button, Str("OK"), 14, 86, 85, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 105, 86, 85, 14, 0},
            {19017, ControlKind::Radio, Str("Choïn ñöôøng ñoàng &möùc 0.2 m"), 205, 34, 92, 8, radio},
            {19011, ControlKind::Radio, Str("&Choïn ñöôøng ñoàng möùc 0.5 m"), 205, 46, 99, 8, radio},
            {19012, ControlKind::Radio, Str("C&hoïn ñöôøng ñoàng möùc 1 m"), 205, 58, 89, 8, radio},
            {19013, ControlKind::Radio, Str("Choï&n ñöôøng ñoàng möùc 2 m"), 205, 70, 89, 8, radio},
            {19014, ControlKind::Radio, Str("Choïn ñöôøn&g ñoàng möùc 5 m"), 206, 82, 87, 8, radio},
            {-1, ControlKind::Group, Str("Löïa choïn loaïi ñöôøng ñoàng möùc"), 199, 5, 101, 91, 0},
            {-1, ControlKind::Static, Str("Ca&o ñoä nhoû nhaát "), 12, 14, 50, 8, 0},
            {19015, ControlKind::Edit, Str(), 60, 11, 40, 14, 0},
            {-1, ControlKind::Static, Str("C&ao ñoä lôùn nhaát"), 106, 14, 46, 8, 0},
            {19016, ControlKind::Edit, Str(), 151, 11, 40, 14, 0},
            {-1, ControlKind::Static, Str("Chieàu &daøi caïnh toái ña ñeå boá trí löôùi tam giaùc (m)"), 12, 26, 137, 8,
             0},
            {19020, ControlKind::Edit, Str(), 146, 23, 45, 14, 0},
            {-1, ControlKind::Group, Str(), 5, 5, 192, 58, 0},
            {-1, ControlKind::Static, Str("Chieàu daøi caïnh toái ña 1.5 laàn khoaûng caùch coïc. Neáu choïn lôùn"), 12,
             38, 173, 8, 0},
            {-1, ControlKind::Static, Str("maùy tính chaäm, choïn nhoû maùy khoâng veõ ñöôïc"), 12, 50, 130, 8, 0},
            {19018, ControlKind::Radio, Str("Ch&oïn ñöôøng ñoàng möùc 0.1 m"), 205, 22, 93, 8, radio},
            {D::IDC_CHECK_VEDMSPLINE, ControlKind::Check, Str("Ñöôøng Spline"), 82, 68, 48, 10, 0},
            {D::IDC_CHECK_VEDMPOLYLINE, ControlKind::Check, Str("Ñöôøng Polyline"), 141, 68, 52, 10, 0},
            {D::IDC_CHECK_VEDM2DPOLYLINE, ControlKind::Check, Str("Ñöôøng 2dpolyline"), 15, 68, 60, 10, 0},
        });
}

} // namespace

// The kind decides both the layout and the upper limit of the longest side. The limit is stored
// because doDataExchange needs it at each exchange.
dlgveduongdongmuc::dlgveduongdongmuc(KieuHopDongMuc kieu)
    : Dialog(kieu == KieuHopDongMuc::TrinhCam ? plugInTemplate() : contourTemplate()), kieu_(kieu),
      canhToiDa_(kieu == KieuHopDongMuc::TrinhCam ? 250.0f : 150.0f) {
    // The index is captured by value, so each handler keeps its own number after the loop has
    // ended.
    for (int i = 0; i < 6; ++i) on(radioIds[i], Notify::Clicked, [this, i] { OnRadio(i); });
    if (kieu_ == KieuHopDongMuc::TrinhCam) {
        // Replaces the member's default of 30 for this layout. A caller that wants another length
        // has to assign it after construction.
        chieudaicanhtoida = 100.0f;
        on(IDC_CHECK_VEDMSPLINE, Notify::Clicked, [this] { OnClickedCheckVedmSpline(); });
        on(IDC_CHECK_VEDMPOLYLINE, Notify::Clicked, [this] { OnClickedCheckVedmPolyline(); });
        on(IDC_CHECK_VEDM2DPOLYLINE, Notify::Clicked, [this] { OnClickedCheckVedm2dpolyline(); });
    }
}

// The order here must match radioIds and intervalsCm, otherwise a button would select another
// button's length. The array is local but holds addresses of members, so the returned pointer
// stays valid as long as the dialog does. The index is not checked and must be 0 to 5.
int* dlgveduongdongmuc::flag(int i) {
    int* flags[6] = {&dongmuc01m, &dongmuc02m, &dongmuc05m, &dongmuc1m, &dongmuc2m, &dongmuc5m};
    return flags[i];
}

// Rewrites all six flags, so whatever they held before, one is left at 0. For i = 2, dongmuc05m
// becomes 0, the others 1, and the interval becomes 50 cm and 0.5 m.
void dlgveduongdongmuc::chon(int i) {
    for (int j = 0; j < 6; ++j) *flag(j) = j == i ? 0 : 1;
    khoangdongmuccm = intervalsCm[i];
    // The cast comes before the division; in whole numbers 50 / 100 would give 0.
    khoangdongmuc = static_cast<float>(intervalsCm[i]) / 100.0f;
}

void dlgveduongdongmuc::doDataExchange(DataExchange& dx) {
    dx.text(19016, caodolonnhat);
    dx.text(19015, caodonhonhat);
    dx.text(19020, chieudaicanhtoida);
    dx.minMax(chieudaicanhtoida, 1.0f, canhToiDa_);
    for (int i = 0; i < 6; ++i) {
        int& f = *flag(i);
        // The flags are inverted compared with a button state: 0 means chosen, while a ticked
        // button is 1. Turning the value round before the exchange and back after it lets the same
        // lines serve reading and showing. A chosen flag of 0 is shown as 1, and a button read as
        // 1 is stored as 0.
        int checked = f == 0 ? 1 : 0;
        dx.check(radioIds[i], checked);
        f = checked ? 0 : 1;
    }
    // These three boxes are present in the plug-in layout only, so the exchange must not look for
    // them in the other one.
    if (kieu_ == KieuHopDongMuc::TrinhCam) {
        dx.check(IDC_CHECK_VEDMPOLYLINE, vedmpolyline);
        dx.check(IDC_CHECK_VEDMSPLINE, vedmspline);
        dx.check(IDC_CHECK_VEDM2DPOLYLINE, vedm2dpolyline);
    }
}

bool dlgveduongdongmuc::onInitDialog() {
    Dialog::onInitDialog();
    updateData(true);
    // The interval in centimetres decides which button starts ticked, not the flags. By default
    // the flags mark 1 m but the interval is 50, so index 2 matches and chon(2) moves the mark to
    // 0.5 m. An interval outside the table matches nothing and leaves the flags as they were read.
    // Comparing whole centimetres avoids testing floats for equality.
    for (int i = 0; i < 6; ++i)
        if (khoangdongmuccm == intervalsCm[i]) chon(i);
    updateData(false);
    return true;
}

void dlgveduongdongmuc::OnRadio(int i) {
    // Reading first keeps what the user has typed in the edits, which the final showing would
    // otherwise overwrite with old values. The choice must follow the read, because the read also
    // sets the flags.
    updateData(true);
    chon(i);
    updateData(false);
}

} // namespace kertavo

namespace kertavo {

// The handlers pass a single 1 among the three arguments. Since the values are set after the read,
// clicking the box that is already ticked leaves it ticked.
void dlgveduongdongmuc::chonKieuVe(int hai, int mot, int spline) {
    updateData(true);
    vedm2dpolyline = hai;
    vedmpolyline = mot;
    vedmspline = spline;
    updateData(false);
}

} // namespace kertavo
