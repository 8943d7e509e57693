/*
 * Asks for two text values under caption lines that the caller supplies, on one of two page
 * layouts chosen at construction. Both layouts use the same control ids, so a single exchange
 * serves them. The first value may hold a range, which tachPhamVi splits into two texts without
 * changing the member.
 */
#include "dlgphucvuduongthietke.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate twoValueTemplate() {
    // Wide enough for the chainage-shift command's first line on one line.
    TemplateBuilder b(148, Str("HỘP THOẠI"), Str("Tahoma"), 246, 112);
    b.group(Str(), 7, 0, 232, 86);
    b.add(1021, ControlKind::Static, Str("Chọn Kích Thước Hộp lựa chọn"), 14, 10, 218, 10);
    b.add(1022, ControlKind::Static, Str("(mm)"), 14, 22, 218, 8);
    b.edit(1023, 14, 32, 218, 13, cs::HScroll);
    b.add(1025, ControlKind::Static, Str("Số liệu nâng"), 14, 50, 218, 8);
    b.edit(1101, 14, 60, 218, 13, cs::HScroll);
    b.okCancel(Str("&OK"), Str("&CANCEL"), 28, 92, 30);
    return b.get();
}

// The plug-in's form: 173 by 121 units in the VNI face of its commands' texts.
DialogTemplate twoValueTemplateTrinhCam() {
    const Str face("VNI-Helve");
    TemplateBuilder b(148, Str("HỘP THOẠI"), face, 173, 121);
    b.group(Str(), 5, 5, 161, 80);
    // The constant captions pass through dialogText with the page's face, as they are not written
    // in its VNI encoding.
    b.add(1021, ControlKind::Static, dialogText(Str("Chọn Kích Thước Hộp lựa chọn"), face), 12, 12, 150, 8);
    b.add(1022, ControlKind::Static, Str("(mm)"), 12, 24, 150, 8);
    b.edit(1023, 12, 36, 150, 14, cs::HScroll);
    b.add(1025, ControlKind::Static, dialogText(Str("Số liệu nâng"), face), 12, 54, 150, 8);
    b.edit(1101, 12, 66, 150, 14, cs::HScroll);
    b.button(IdOk, Str("&OK"), 11, 92, 57, 20, cs::DefaultButton);
    b.button(IdCancel, Str("&CANCEL"), 115, 92, 47, 20);
    return b.get();
}

} // namespace

dlgphucvuduongthietke::dlgphucvuduongthietke(bool trangTrinhCam)
    : Dialog(trangTrinhCam ? twoValueTemplateTrinhCam() : twoValueTemplate()) {}

void dlgphucvuduongthietke::doDataExchange(DataExchange& dx) {
    dx.text(1023, giatri);
    dx.text(1101, giatri2);
    dx.text(1021, dongtieude);
    dx.text(1022, dongdonvi);
    dx.text(1025, dongtieude2);
}

void dlgphucvuduongthietke::tachPhamVi(Str& tu, Str& den, KhongCach khongCach) const {
    Str t = giatri;
    // With 15 leading blanks one remains, so the from-text comes out empty and the rest becomes
    // the to-text.
    for (int k = 0; k < 14 && t.at(0) == u' '; ++k) t.remove(0);
    const int blank = t.find(u' ');
    // A lone "500" goes to den under LaDen and to tu under LaTu; the other text is emptied, so no
    // earlier value survives in it.
    if (blank < 0) {
        (khongCach == KhongCach::LaDen ? den : tu) = t;
        (khongCach == KhongCach::LaDen ? tu : den) = Str();
        return;
    }
    // "100  250" gives "100" and "250". A trailing blank counts as a separator: "500 " gives tu
    // "500" and an empty den, even under LaDen.
    tu = t.left(blank);
    den = t.mid(blank + 1).trimLeft(u' ');
}

} // namespace kertavo
