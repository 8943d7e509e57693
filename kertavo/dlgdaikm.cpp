/*
 * Lays out fifteen rows of kilometre number and length and exchanges them with two arrays. Row i
 * uses entry i of both id tables and both arrays, so the four must keep the same order and size.
 */
#include "dlgdaikm.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate kmTemplate() {
    TemplateBuilder b(140, Str("CHIEU DAI CAY SO (m)"), Str("VNI-Helve"), 141, 220);
    b.group(Str(""), 4, 3, 133, 193);
    for (int i = 0; i < 15; ++i) {
        // Rows are 12 units apart, from 12 for the first to 180 for the last, inside the frame
        // that ends at 196.
        const int y = 12 + 12 * i;
        b.label(Str("KM           "), 8, y + 2, 16);
        b.edit(dlgdaikm::kmIds[i], 25, y, 30);
        b.label(Str("Daøi"), 58, y + 2, 14);
        b.edit(dlgdaikm::lengthIds[i], 73, y, 44);
        b.label(Str("m"), 120, y + 2, 10);
    }
    b.button(IdOk, Str("&OK"), 16, 199, 50, 15, cs::DefaultButton);
    b.button(IdCancel, Str("&CANCEL"), 75, 199, 50, 15);
    return b.get();
}

} // namespace

// Starts with kilometres 1 to 15 at 1000 m each.
dlgdaikm::dlgdaikm() : Dialog(kmTemplate()) {
    for (int i = 0; i < 15; ++i) {
        sokm[static_cast<size_t>(i)] = i + 1;
        chieudaikm[static_cast<size_t>(i)] = 1000.0f;
    }
}

void dlgdaikm::doDataExchange(DataExchange& dx) {
    for (int i = 0; i < 15; ++i) {
        int& km = sokm[static_cast<size_t>(i)];
        dx.text(kmIds[i], km);
        dx.minMax(km, 0, 5000);
    }
    // Goes through the virtual method, so a derived form can exchange the lengths differently and
    // keep the numbers' part.
    for (int i = 0; i < 15; ++i) exchangeLength(dx, i);
}

void dlgdaikm::exchangeLength(DataExchange& dx, int i) {
    float& length = chieudaikm[static_cast<size_t>(i)];
    dx.text(lengthIds[i], length);
    dx.minMax(length, 0.0f, 5000.0f);
}

} // namespace kertavo
