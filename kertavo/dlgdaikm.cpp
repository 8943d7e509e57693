#include "dlgdaikm.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate kmTemplate() {
    TemplateBuilder b(140, Str("CHIEU DAI CAY SO (m)"), Str("VNI-Helve"), 190, 250);
    for (int i = 0; i < 15; ++i) {
        const int y = 7 + 14 * i;
        b.label(Str("KM           "), 7, y + 2, 30);
        b.edit(dlgdaikm::kmIds[i], 40, y, 40);
        b.label(Str("Daøi"), 90, y + 2, 20);
        b.edit(dlgdaikm::lengthIds[i], 112, y, 70);
    }
    b.okCancel(Str("&OK"), Str("&CANCEL"), 35, 228);
    return b.get();
}

} // namespace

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
    for (int i = 0; i < 15; ++i) exchangeLength(dx, i);
}

void dlgdaikm::exchangeLength(DataExchange& dx, int i) {
    float& length = chieudaikm[static_cast<size_t>(i)];
    dx.text(lengthIds[i], length);
    dx.minMax(length, 0.0f, 5000.0f);
}

} // namespace kertavo
