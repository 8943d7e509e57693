// Elements of horizontal curves (with or without transition curves) and of
// vertical parabolic curves, in single precision as the stored values are;
// a curve's main points also around a middle held in double.
#include <cmath>

#include "cdocdata.h"
#include "text/number.h"
#include "tracdoc/duongcong.h"

// The curve formulas are the core's (tracdoc/duongcong.h), shared with the
// desktop program; the record reads the angle texts with its own parser.

void CDocData::tinhyeutoduongcong(float r, lv::Str goc, float lct, float& p, float& t, float& k2) const {
    lv::tracdoc::tinhyeutoduongcong(r, doidophutgiaysangradian(goc), lct, p, t, k2);
}

void CDocData::tinhlytrinhduongcong(float lmid, float r, lv::Str goc, float lct, float lsc, lv::Str morong, float& p,
                                    float& t, float& k2, float& dausieucao, float& daucong, float& cuoicong,
                                    float& cuoisieucao) const {
    lv::tracdoc::tinhcacthongsoduongcong(lmid, r, doidophutgiaysangradian(goc), lct, lsc,
                                         static_cast<float>(lv::toDouble(morong.units())), p, t, k2, dausieucao,
                                         daucong, cuoicong, cuoisieucao);
}

void CDocData::tinhlytrinhduongcong(double lmid, float r, lv::Str goc, float lct, float lsc, lv::Str morong, float& p,
                                    float& t, float& k2, double& dausieucao, double& daucong, double& cuoicong,
                                    double& cuoisieucao) const {
    lv::tracdoc::tinhcacthongsoduongcong(lmid, r, doidophutgiaysangradian(goc), lct, lsc,
                                         static_cast<float>(lv::toDouble(morong.units())), p, t, k2, dausieucao,
                                         daucong, cuoicong, cuoisieucao);
}

int CDocData::tinhphamviduongcong(float lmid, float r, float lct, lv::Str goc, float& dau, int& kieu, float& cuoi,
                                  float& thu4) const {
    int cuoikieu = 0;
    const int kq = lv::tracdoc::tinhlytrinhdcnam(lmid, r, lct, goc, dau, kieu, cuoi, cuoikieu);
    thu4 = static_cast<float>(cuoikieu);
    return kq;
}

float CDocData::tinhtduongcongdung(float i1, float i2, float r, int& kieu) const {
    return lv::tracdoc::tinhtieptuyen(i1, i2, r, kieu);
}

int CDocData::tinhcaododuongcongdung(float i1, float i2, float r, float x0, float y0, float x, float& lytrinh,
                                     float& caodo) const {
    // With equal grades the record's curve leaves the elevation as it was.
    if (i1 == i2 && r > 0) {
        lytrinh = x;
        return 1;
    }
    return lv::tracdoc::tinhdiemgoctoado(i1, i2, r, x0, y0, x, lytrinh, caodo);
}
