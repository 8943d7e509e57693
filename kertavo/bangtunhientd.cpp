/*
 * Lays out form 132 as one multiline edit whose whole text is a single string; rows are neither
 * split nor checked here.
 */
#include "bangtunhientd.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate naturalLineTemplate() {
    TemplateBuilder b(132, Str("NHAP DUONG TU NHIEN"), Str("VNI-Helve"), 230, 250);
    b.group(Str(""), 7, 4, 216, 20);
    b.label(Str("&Toïa Ñoä  X    Toaï Ñoä  Y    Teân Coïc"), 14, 11, 200);
    // WantReturn makes Enter start a new row instead of pressing the default button.
    b.add(1019, ControlKind::Edit, Str(), 7, 28, 216, 196, cs::Multiline | cs::WantReturn | cs::HScroll | cs::VScroll);
    b.okCancel(Str("OK"), Str("Cancel"), 50, 230);
    return b.get();
}

} // namespace

bangtunhientd::bangtunhientd() : Dialog(naturalLineTemplate()) {}

} // namespace kertavo
