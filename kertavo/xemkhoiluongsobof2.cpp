/*
 * Shows a multiline text box that fills the form above one OK button and exchanges its text with
 * noidung.
 */
#include "xemkhoiluongsobof2.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate textBoxTemplate() {
    TemplateBuilder b(19006, Str("Dialog"), Str("Tahoma"), 420, 270);
    // WantReturn makes Enter start a new line in the box instead of pressing the default OK
    // button.
    b.add(19055, ControlKind::Edit, Str(), 4, 4, 412, 242, cs::Multiline | cs::WantReturn | cs::Border);
    b.button(IdOk, Str("OK"), 185, 251, 50, 14, cs::DefaultButton);
    return b.get();
}

} // namespace

xemkhoiluongsobof2::xemkhoiluongsobof2() : Dialog(textBoxTemplate()), tieude("Hop Thoai") {}

void xemkhoiluongsobof2::doDataExchange(DataExchange& dx) { dx.text(19055, noidung); }

bool xemkhoiluongsobof2::onInitDialog() {
    Dialog::onInitDialog();
    setCaption(tieude);
    return true;
}

} // namespace kertavo
