/*
 * Lays out a form with four coordinate edits and a line width edit, and binds each edit to a
 * public member. The caller sets the members before DoModal, and the one exchange routine moves
 * values both ways and checks ranges.
 */
#include "dlgtoadoduongthang.h"

#include <utility>

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate straightLineTemplate() {
    TemplateBuilder b(144, Str("HỘP THOẠI VẼ ĐƯỜNG THẲNG"), Str("VNI-Helve"), 215, 98);
    b.group(Str("Nhaäp Thoâng Soá Ñöôøng Thaúng"), 5, 3, 205, 72);
    b.labelledEdit(1072, Str("&Toïa Ñoä X1__:"), 10, 14, 45, 50);
    b.labelledEdit(1025, Str("Toï&a Ñoä X2__:"), 110, 14, 45, 50);
    b.labelledEdit(1024, Str("T&oïa Ñoä Y1__:"), 10, 32, 45, 50);
    b.labelledEdit(1026, Str("Toïa Ñoä &Y2__:"), 110, 32, 45, 50);
    b.labelledEdit(1027, Str("Ñoä Daøy Neùt Veõ Cuûa Ñöôøng Thaú&ng _______:"), 10, 52, 145, 50);
    b.okCancel(Str("OK"), Str("Cancel"), 50, 79);
    return b.get();
}

} // namespace

dlgtoadoduongthang::dlgtoadoduongthang() : Dialog(straightLineTemplate()) {}

void dlgtoadoduongthang::doDataExchange(DataExchange& dx) {
    // The ids do not follow the order of the members or of the form: 1024 is Y1 and 1025 is X2.
    // Keeping each id beside its member prevents a swap.
    for (const auto& [id, value] :
         {std::pair<int, float*>{1072, &toadox1}, {1025, &toadox2}, {1024, &toadoy1}, {1026, &toadoy2}}) {
        dx.text(id, *value);
        dx.minMax(*value, -1e10f, 1e10f);
    }
    dx.text(1027, dodaynet);
    dx.minMax(dodaynet, 1, 100);
}

} // namespace kertavo
