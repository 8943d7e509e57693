/*
 * Runs the cross-section drawing with its dialog and start-point prompt off.
 */
#include "vetracngang.h"

#include "httracngangthongso.h"

void vebanvetracngang(std::vector<lv::Str>* daNeu) {
    httracngangthongso ve;
    ve.daNeuNgoai = daNeu;
    ve.hienthongso = false;
    ve.chondiembatdau = false;
    ve.vetracngang_tn();
}
