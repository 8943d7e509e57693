// Number and angle texts shared by every feature of the plug-in.
#include <cmath>

#include "cdocdata.h"
#include "chuoi/angletext.h"
#include "text/format.h"
#include "text/number.h"
#include "tracdoc/duongcong.h"

namespace {

double giatri(const lv::Str& s) { return lv::toDouble(s.units()); }

// Drops trailing characters while the shorter text keeps the same value, a
// fixed number of times: trailing zeros go first, then the decimal point.
template <class So>
lv::Str bo0(lv::Str s, int solan) {
    for (int k = 0; k < solan; ++k) {
        const So v = static_cast<So>(giatri(s));
        const lv::Str c = s.left(s.length() - 1);
        const So vc = static_cast<So>(giatri(c));
        if (vc != 0 && v / vc == static_cast<So>(1)) s = c;
    }
    return s;
}

} // namespace

lv::Str CDocData::doichuoi(int n, double x) const {
    const int soLe = n <= 0 ? 0 : (n >= 10 ? 10 : n);
    return lv::formatFixed(x, soLe);
}

lv::Str CDocData::doichuoi_st(int n, lv::Str x) const { return doichuoi(n, giatri(x)); }

lv::Str CDocData::doichuoibo0(int n, double x) const {
    const int soLe = n >= 3 ? 3 : (n <= 0 ? 0 : n);
    return bo0<double>(lv::formatFixed(x, soLe), 4);
}

lv::Str CDocData::doichuoibo0_2le(float x) const { return bo0<float>(lv::formatFixed(x, 2), 3); }

lv::Str CDocData::doiradiansangdophutgiay(double x) const {
    // The single-precision pi is part of the texts users have in their drawings.
    const double pi = static_cast<double>(3.1415927f);
    double a = std::fabs(x * 180 / pi);
    // Angles read from files can be anything: beyond 10^12 degrees the text
    // stays at that bound, and no angle at all reads as none.
    if (!(a < 1.0e12)) a = std::isnan(a) ? 0.0 : 1.0e12;
    const long long d = static_cast<long long>(a);
    const double m = (a - static_cast<double>(d)) * 60;
    const int phut = static_cast<int>(m);
    const double giay = (m - phut) * 60;
    return lv::format(x < 0 ? "-%dd%d'%.2f\"" : "%dd%d'%.2f\"", d, phut, giay);
}

float CDocData::doidophutgiaysangradian(lv::Str goc) const {
    return lv::angletext::toRadians(goc, lv::tracdoc::kPiTracDoc);
}

double CDocData::doisothapphandauphay(lv::Str so) const {
    const int phay = so.find(u',');
    if (phay <= 0) return giatri(so);
    const lv::Str nguyen = lv::format("%.00f", giatri(so.left(phay + 1)));
    return giatri(nguyen + "." + so.mid(phay + 1));
}

lv::Str CDocData::tinhmmaidoc(float i) const {
    if (i >= -0.000001 && i <= 0.000001) return {};
    const float m = 100.0f / std::fabs(i);
    return doichuoibo0(2, m);
}

int CDocData::tinhmmaidocchuan(float i, lv::Str& m) const {
    struct Khoang {
        double duoi, tren;
        const char* m;
    };
    static constexpr Khoang kBang[] = {
        {399.95, 400.05, "0.25"},
        {199.95, 200.05, "0.5"},
        {133.2833333333333, 133.38333333333333, "0.75"},
        {99.95, 100.05, "1"},
        {79.95, 80.05, "1.25"},
        {66.61666666666666, 66.71666666666665, "1.5"},
        {57.09285714285714, 57.192857142857136, "1.75"},
        {49.95, 50.05, "2"},
        {44.394444444444446, 44.49444444444444, "2.25"},
        {39.95, 40.05, "2.5"},
        {33.28333333333333, 33.383333333333326, "3"},
    };
    const double v = i;
    for (const Khoang& k : kBang) {
        if (v > k.duoi && v < k.tren) {
            m = lv::Str(k.m);
            return 1;
        }
    }
    return 0;
}
