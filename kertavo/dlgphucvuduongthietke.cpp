#include "dlgphucvuduongthietke.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate twoValueTemplate() {
    TemplateBuilder b(148, Str("HỘP THOẠI"), Str("Tahoma"), 186, 112);
    b.group(Str(), 7, 0, 172, 86);
    b.add(1021, ControlKind::Static, Str("Chọn Kích Thước Hộp lựa chọn"), 14, 10, 158, 10);
    b.add(1022, ControlKind::Static, Str("(mm)"), 14, 22, 158, 8);
    b.edit(1023, 14, 32, 158, 13, cs::HScroll);
    b.add(1025, ControlKind::Static, Str("Số liệu nâng"), 14, 50, 158, 8);
    b.edit(1101, 14, 60, 158, 13, cs::HScroll);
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

} // namespace kertavo
