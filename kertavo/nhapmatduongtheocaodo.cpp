// The dialog that shows the pavement grid in elevation form.
#include "nhapmatduongtheocaodo.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate elevationTemplate() {
    TemplateBuilder b(167, Str("NHẬP MẶT ĐƯỜNG THIẾT KẾ THEO CAO ĐỘ"), Str("VNI-Helve"), 169, 131);
    b.group(Str("TS thieát keá maët ñöôøng"), 7, 4, 155, 100);
    b.label(Str("CÑ Thieát &keá"), 14, 17, 60);
    b.edit(1072, 76, 15, 78, 12, cs::HScroll);
    b.label(Str("B &maët +/-    Cao ñoä "), 14, 32, 140);
    b.grid(1074, 14, 42, 140, 56);
    b.okCancel(Str("OK"), Str("Cancel"), 24, 110, 20);
    return b.get();
}

} // namespace

nhapmatduongtheocaodo::nhapmatduongtheocaodo() : Dialog(elevationTemplate()) {
    on(1074, Notify::KillFocus, [this] { OnKillfocusMatduong(); });
}

bool nhapmatduongtheocaodo::onInitDialog() {
    Dialog::onInitDialog();
    // Turns the slope rows into elevation rows before updateData(false) shows them; the other way
    // round the grid would come up with the old chuoicaodo.
    chuyentudodoc_vecaodo(0, 0, 0.0f, 0.0f, caodothietke, chuoimatduong, chuoicaodo);
    updateData(false);
    return true;
}

void nhapmatduongtheocaodo::doDataExchange(DataExchange& dx) {
    dx.number(1072, caodothietke);
    dx.text(1074, chuoicaodo);
}

// The way back to slope rows works from the members, not the boxes, so it takes the elevation and
// rows as last exchanged.
void nhapmatduongtheocaodo::onDestroy() { chuoimatduong = chuyensltucaodo_vedodoc(caodothietke, chuoicaodo); }

void nhapmatduongtheocaodo::OnKillfocusMatduong() {
    // If the boxes cannot be read, the rows stay as typed; otherwise the tidied text replaces them
    // in the grid.
    if (!readDataQuietly()) return;
    chuoicaodo = xulychuoichodep(chuoicaodo);
    updateData(false);
}

} // namespace kertavo
