#include "vetracngang.h"

#include "httracngangthongso.h"

void vebanvetracngang() {
    httracngangthongso ve;
    ve.hienthongso = false;
    ve.chondiembatdau = false;
    ve.vetracngang_tn();
}

void vebanvetracngang(int i, const std::vector<lv::Str>& dau) {
    httracngangthongso ve;
    if (!ve.vequalai(i, dau)) vebanvetracngang();
}
