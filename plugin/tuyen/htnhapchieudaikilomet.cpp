/*
 * Shows the route's fifteen kilometre numbers and lengths in a dialog and writes them back to the
 * document's data only on OK.
 */
#include "htnhapchieudaikilomet.h"

#include "banghi.h"
#include "cdocdata.h"
#include "ui/prompt.h"

htnhapchieudaikilomet::htnhapchieudaikilomet() { chieudai.fill(1000.0); }

void htnhapchieudaikilomet::exchangeLength(lv::ui::DataExchange& dx, int i) {
    double& dai = chieudai[static_cast<size_t>(i)];
    dx.text(lengthIds[i], dai);
    dx.minMax(static_cast<float>(dai), 0.0f, 5000.0f);
}

void htnhapchieudaikilomet::nhapchieudaikilomet_km() {
    CDocData& doc = layCDocData();
    // The document's slots run from 1 and the dialog's from 0, so kmchieudai[1] fills sokm[0].
    for (size_t i = 1; i <= 15; ++i) {
        sokm[i - 1] = doc.kmchieudai[i];
        chieudai[i - 1] = doc.chieudaikm[i];
    }
    if (doModal() != lv::ui::IdOk) return;
    for (size_t i = 1; i <= 15; ++i) {
        doc.kmchieudai[i] = sokm[i - 1];
        doc.chieudaikm[i] = static_cast<float>(chieudai[i - 1]);
    }
}
