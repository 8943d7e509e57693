#pragma once
// Pointer and sheet: chainage and elevation on the profile, X and Y in metres
// on the plan, from logical units of the 0.01-inch mapping, in single
// precision as the sheets are drawn.
#include "lumviradoc.h"

namespace lumvira {

// Chainage under the abscissa px of the profile.
inline float lytrinhtaix(const ClumviraDoc& d, int px) {
    return static_cast<float>(px - d.dichxtd) / d.phongtotd * d.tylextd / 1000.0f + d.gocxtd;
}

// Datum level at chainage c: strict comparisons, the last match wins, 0 when none.
inline float mucsosanhtai(const ClumviraDoc& d, float c) {
    const int n = d.sodoanmss;
    float muc = 0.0f;
    if (n < 1) return muc;
    auto s = [&d](int i) { return d.doanmss_x[static_cast<size_t>(i)]; };
    auto z = [&d](int i) { return d.doanmss_y[static_cast<size_t>(i)]; };
    if (s(1) > c) muc = z(1);
    for (int i = 1; i <= n - 1; ++i)
        if (s(i) < c && c < s(i + 1)) muc = z(i);
    if (s(n) < c) muc = z(n);
    return muc;
}

// Elevation under the ordinate py of the profile with the datum level muc.
inline float caodotaiy(const ClumviraDoc& d, int py, float muc) {
    return static_cast<float>(py - d.dichytd) / d.phongtotd * d.tyleytd / 1000.0f + muc;
}

inline int xtailytrinh(const ClumviraDoc& d, float c) {
    return static_cast<int>((c - d.gocxtd) * 1000.0f / d.tylextd * d.phongtotd + static_cast<float>(d.dichxtd));
}
inline int ytaicaodo(const ClumviraDoc& d, float e, float muc) {
    return static_cast<int>((e - muc) * 1000.0f / d.tyleytd * d.phongtotd + static_cast<float>(d.dichytd));
}

// Plan metres under a logical point, and back.
inline float Xbd(const ClumviraDoc& d, int px) {
    return static_cast<float>(px - d.dichxbd) / d.phongtobd * d.tylebinhdo / 1000.0f;
}
inline float Ybd(const ClumviraDoc& d, int py) {
    return static_cast<float>(py - d.dichybd) / d.phongtobd * d.tylebinhdo / 1000.0f;
}
inline int xbd(const ClumviraDoc& d, float X) {
    return static_cast<int>(X * 1000.0f / d.tylebinhdo * d.phongtobd + static_cast<float>(d.dichxbd));
}
inline int ybd(const ClumviraDoc& d, float Y) {
    return static_cast<int>(Y * 1000.0f / d.tylebinhdo * d.phongtobd + static_cast<float>(d.dichybd));
}

// The hit window of a click on the profile: chainages cl..cr, elevations eb..et,
// strict comparisons.
struct CuaSoTracDoc {
    float c = 0, cl = 0, cr = 0, muc = 0, e = 0, eb = 0, et = 0;
    bool trongLyTrinh(float x) const { return cl < x && x < cr; }
    bool trong(float x, float y) const { return trongLyTrinh(x) && eb < y && y < et; }
};

inline CuaSoTracDoc cuasotracdoc(const ClumviraDoc& d, int px, int py) {
    CuaSoTracDoc w;
    w.c = lytrinhtaix(d, px);
    w.cl = lytrinhtaix(d, px - 10);
    w.cr = lytrinhtaix(d, px + 10);
    w.muc = mucsosanhtai(d, w.c);
    w.e = caodotaiy(d, py, w.muc);
    w.et = caodotaiy(d, py + 10, w.muc);
    w.eb = caodotaiy(d, py - 10, w.muc);
    return w;
}

struct CuaSoBinhDo {
    float X = 0, Y = 0, Xl = 0, Xr = 0, Yb = 0, Yt = 0;
    bool trong(float x, float y) const { return Xl < x && x < Xr && Yb < y && y < Yt; }
};

inline CuaSoBinhDo cuasobinhdo(const ClumviraDoc& d, int px, int py) {
    return CuaSoBinhDo{Xbd(d, px), Ybd(d, py), Xbd(d, px - 10), Xbd(d, px + 10), Ybd(d, py - 10), Ybd(d, py + 10)};
}

} // namespace lumvira
