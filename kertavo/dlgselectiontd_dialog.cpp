// The one-value prompt as a dialog: a title line, a unit line and one edit
// field; a number value is checked, or the value as the caller reads it; the
// caller reads the text.
#include "dlgselectiontd.h"
#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// Wider than first laid out (186 units) so that the longest caption the
// commands write, the DXF text-height question, stands on one line.
DialogTemplate promptTemplate() {
    TemplateBuilder b(133, Str("HOP THOAI "), Str("Tahoma"), 246, 86);
    b.add(1021, ControlKind::Static, Str("Chọn Kích Thước Hộp lựa chọn"), 14, 14, 215, 10);
    b.group(Str(), 7, 0, 232, 80);
    b.add(1022, ControlKind::Static, Str("(mm)"), 14, 24, 212, 8);
    b.edit(1023, 15, 38, 217, 15, cs::HScroll);
    b.button(IdOk, Str("&OK"), 23, 59, 49, 16, cs::DefaultButton);
    b.button(IdCancel, Str("&CANCEL"), 177, 58, 49, 16);
    return b.get();
}

// The plug-in's prompt: 159 by 75 units in the VNI face of its callers' texts.
DialogTemplate promptTemplateTrinhCam() {
    TemplateBuilder b(133, Str("HOP THOAI "), Str("VNI-Helve"), 159, 75);
    b.add(1021, ControlKind::Static, Str("Haøng ñaàu hoäp löïa choïn"), 5, 5, 148, 10);
    b.add(1022, ControlKind::Static, Str("(mm)"), 6, 15, 146, 8);
    b.edit(1023, 6, 27, 146, 15, cs::HScroll);
    b.button(IdOk, Str("&OK"), 13, 48, 49, 16, cs::DefaultButton);
    b.button(IdCancel, Str("&CANCEL"), 93, 48, 49, 16);
    return b.get();
}

} // namespace

void dlgselectiontd::DoDataExchange(DataExchange& dx) {
    if (laSo) dx.number(1023, giatri);
    else dx.text(1023, giatri);
    if (kiemtra) dx.validate(kiemtra(giatri));
    dx.text(1021, dongtieude);
    dx.text(1022, dongdonvi);
}

int dlgselectiontd::DoModal() {
    FormWindow w(trangTrinhCam_ ? promptTemplateTrinhCam() : promptTemplate());
    w.exchange = [this](DataExchange& dx) { DoDataExchange(dx); };
    return w.doModal();
}

} // namespace kertavo
