/*
 * Edits the ditch points of the profile as one block of text, with a check box that says whether
 * the ditch runs on. The constructor picks one of two layouts from the texts it is given, and both
 * use the same control ids, so one data exchange serves either. Each click on the check box
 * rewrites the title, the note and the column caption.
 */
#include "thietkeranhtracdoc.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// The plug-in's form: a chainage and a level on one line.
DialogTemplate ditchTemplateTrinhCam(const char* caption) {
    TemplateBuilder b(145, Str(caption), Str("VNI-Helve"), 180, 106);
    b.add(1021, ControlKind::Static, Str(), 7, 6, 166, 8);
    b.add(1022, ControlKind::Static, Str(), 7, 18, 166, 8);
    b.edit(1023, 7, 28, 166, 14, cs::HScroll);
    b.check(19009, Str("Thieát keá raõnh tieáp tuïc"), 7, 48, 166);
    b.add(1024, ControlKind::Static, Str(), 7, 62, 166, 8);
    b.okCancel(Str("&OK"), Str("&CANCEL"), 28, 82, 24);
    return b.get();
}

DialogTemplate ditchTemplate(const KieuThietKeRanh& kieu) {
    if (kieu.trangTrinhCam) return ditchTemplateTrinhCam(kieu.tieude);
    TemplateBuilder b(145, Str(kieu.tieude), Str("Tahoma"), 200, 196);
    b.add(1021, ControlKind::Static, Str(), 7, 6, 186, 8);
    b.add(1022, ControlKind::Static, Str(), 7, 18, 186, 8);
    // A grid takes the place of the other layout's single-line edit under the same id, and both
    // exchange their content as the text chuoiranh.
    b.grid(1023, 7, 28, 186, 110);
    b.check(19009, Str("Thiết kế rãnh tiếp tục"), 7, 142, 186);
    b.add(1024, ControlKind::Static, Str(), 7, 156, 186, 8);
    b.okCancel(Str("OK"), Str("Cancel"), 38, 174);
    return b.get();
}

} // namespace

thietkeranhtracdoc::thietkeranhtracdoc(KieuThietKeRanh kieu)
    : Dialog(ditchTemplate(kieu)), ghichu(kieu.ghichuTiep), kieu_(kieu) {
    on(19009, Notify::Clicked, [this] { OnClickedThietketieptuc(); });
}

void thietkeranhtracdoc::doDataExchange(DataExchange& dx) {
    dx.text(1023, chuoiranh);
    dx.text(1021, dongtieude);
    dx.text(1022, tieudecot);
    dx.check(19009, thietketieptuc);
    dx.text(1024, ghichu);
}

void thietkeranhtracdoc::OnClickedThietketieptuc() {
    // Reads the new state of the box, and also the points typed so far, which the write-back at
    // the end would otherwise replace with old text.
    updateData(true);
    if (thietketieptuc != 0) {
        dongtieude = Str(kieu_.dongTiep);
        ghichu = Str(kieu_.ghichuTiep);
    } else {
        dongtieude = Str(kieu_.dongCuoi);
        ghichu = dongtieude;
    }
    tieudecot = Str(kieu_.tieudecot);
    updateData(false);
}

} // namespace kertavo
