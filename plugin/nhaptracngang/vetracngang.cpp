#include "vetracngang.h"

#include "httracngangthongso.h"

void vebanvetracngang() {
    httracngangthongso ve;
    ve.hienthongso = false;
    ve.chondiembatdau = false;
    ve.vetracngang_tn();
}
