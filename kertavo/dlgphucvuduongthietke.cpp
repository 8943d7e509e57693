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

} // namespace

dlgphucvuduongthietke::dlgphucvuduongthietke() : Dialog(twoValueTemplate()) {}

void dlgphucvuduongthietke::doDataExchange(DataExchange& dx) {
    dx.text(1023, giatri);
    dx.text(1101, giatri2);
    dx.text(1021, dongtieude);
    dx.text(1022, dongdonvi);
    dx.text(1025, dongtieude2);
}

void dlgphucvuduongthietke::tachPhamVi(Str& tu, Str& den, KhongCach khongCach) const {
    Str t = giatri;
    for (int k = 0; k < 14 && t.at(0) == u' '; ++k) t.remove(0);
    const int blank = t.find(u' ');
    if (blank < 0) {
        (khongCach == KhongCach::LaDen ? den : tu) = t;
        (khongCach == KhongCach::LaDen ? tu : den) = Str();
        return;
    }
    tu = t.left(blank);
    den = t.mid(blank + 1).trimLeft(u' ');
}

} // namespace kertavo
