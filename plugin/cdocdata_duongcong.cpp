// Elements of horizontal curves (with or without transition curves) and of
// vertical parabolic curves, in single precision as the stored values are.
#include <cmath>

#include "cdocdata.h"
#include "text/number.h"

namespace {

// The transition terms of a curve of radius r with transitions of length lct.
struct ChuyenTiep {
    float y, phi, t, rphay;
    ChuyenTiep(float r, float lct) {
        const float x = lct - lct * lct * lct / 40.0f / r / r;
        y = lct * lct / 6.0f / r;
        phi = lct / r / 2.0f;
        t = x - (r - y) * std::tan(phi);
        rphay = (r - y) / std::cos(phi);
    }
};

} // namespace

void CDocData::tinhyeutoduongcong(float r, lv::Str goc, float lct, float& p, float& t, float& k2) const {
    const float theta = doidophutgiaysangradian(goc);
    const float tt = std::fabs(theta);
    if (theta == 0.0f) lct = 0.0f;
    if (lct > 0) {
        const ChuyenTiep c(r, lct);
        p = r / std::cos(tt / 2.0f) - (r - c.y) / std::cos(c.phi);
        t = r * std::tan(tt / 2.0f) + c.t;
        k2 = (c.rphay * (tt - 2.0f * c.phi) + 2.0f * lct) / 2.0f;
    } else {
        p = r / std::cos(tt / 2.0f) - r;
        t = r * std::tan(tt / 2.0f);
        k2 = std::fabs(theta * r / 2.0f);
    }
}

void CDocData::tinhlytrinhduongcong(float lmid, float r, lv::Str goc, float lct, float lsc, lv::Str morong,
                                    float& p, float& t, float& k2, float& dausieucao, float& daucong,
                                    float& cuoicong, float& cuoisieucao) const {
    const float theta = doidophutgiaysangradian(goc);
    const float tt = std::fabs(theta);
    if (lct > 0) {
        // A zero angle still takes this branch: the transitions alone make the run-off.
        const ChuyenTiep c(r, lct);
        p = r / std::cos(tt / 2.0f) - (r - c.y) / std::cos(c.phi);
        t = r * std::tan(tt / 2.0f) + c.t;
        k2 = (c.rphay * (tt - 2.0f * c.phi) + 2.0f * lct) / 2.0f;
        const float h = c.rphay * (tt - 2.0f * c.phi) / 2.0f;
        dausieucao = lmid - k2;
        daucong = lmid - h;
        cuoicong = lmid + h;
        cuoisieucao = lmid + k2;
        return;
    }
    p = r / std::cos(tt / 2.0f) - r;
    t = r * std::tan(tt / 2.0f);
    k2 = std::fabs(theta * r / 2.0f);
    daucong = lmid - k2;
    cuoicong = lmid + k2;
    const float nua = lsc > 3.01f ? lsc / 2.0f
                                  : static_cast<float>(lv::toDouble(morong.units())) * 10.0f / 2.0f;
    dausieucao = daucong - nua;
    cuoisieucao = cuoicong + nua;
}

int CDocData::tinhphamviduongcong(float lmid, float r, float lct, lv::Str goc, float& dau, int& kieu,
                                  float& cuoi, float& thu4) const {
    const float theta = doidophutgiaysangradian(goc);
    const float tt = std::fabs(theta);
    float k2;
    if (lct > 0 && r > 0) {
        const ChuyenTiep c(r, lct);
        k2 = (c.rphay * (tt - 2.0f * c.phi) + 2.0f * lct) / 2.0f;
    } else {
        k2 = std::fabs(theta * r / 2.0f);
    }
    dau = lmid - k2;
    cuoi = lmid + k2;
    if (theta > 0)
        kieu = r > 1 ? 2 : 3;
    else
        kieu = r > 1 ? 1 : 4;
    if (theta == 0 && r == 0) kieu = 5;
    thu4 = 0;
    return r > 0 ? 1 : 0;
}

float CDocData::tinhtduongcongdung(float i1, float i2, float r, int& kieu) const {
    kieu = i1 < i2 ? 1 : (i1 > i2 ? 2 : 0);
    return std::fabs(r * (i1 - i2) / 2.0f);
}

int CDocData::tinhcaododuongcongdung(float i1, float i2, float r, float x0, float y0, float x, float& lytrinh,
                                     float& caodo) const {
    if (!(r > 0)) {
        lytrinh = 0;
        caodo = 0;
        return 0;
    }
    lytrinh = x;
    if (i1 > i2) {
        const float xv = x0 + r * i1;
        const float zv = y0 + r * i1 * i1 / 2.0f;
        caodo = zv - (x - xv) * (x - xv) / 2.0f / r;
    } else if (i1 < i2) {
        const float xv = x0 - r * i1;
        const float zv = y0 - r * i1 * i1 / 2.0f;
        caodo = zv + (x - xv) * (x - xv) / 2.0f / r;
    }
    return 1;
}
