#include "htnhapchieudaikilomet.h"

#include "banghi.h"
#include "cdocdata.h"
#include "ui/prompt.h"

void htnhapchieudaikilomet::nhapchieudaikilomet_km() {
    CDocData& doc = layCDocData();
    for (size_t i = 1; i <= 15; ++i) {
        sokm[i - 1] = doc.kmchieudai[i];
        chieudaikm[i - 1] = doc.chieudaikm[i];
    }
    if (doModal() != lv::ui::IdOk) return;
    for (size_t i = 1; i <= 15; ++i) {
        doc.kmchieudai[i] = sokm[i - 1];
        doc.chieudaikm[i] = chieudaikm[i - 1];
    }
}
