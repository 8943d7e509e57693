// Plane geometry of a designed cross-section. Arithmetic runs in double;
// every value written out, or compared after it is written, is single precision.
#include <cmath>

#include "tracdoc/duongcong.h"
#include "tracngang/gridtext.h"
#include "tracngang/hinhhoc.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

namespace {

float toFloat(double v) { return static_cast<float>(v); }

bool within(float v, float lo, float hi) { return lo <= v && v <= hi; }

} // namespace

int LuoiMatCat::chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const {
    return lv::tracdoc::chotoadox_tinhcaodoy_matcat(x, x1, y1, x2, y2, y);
}

int LuoiMatCat::chotoadox_tinhcaodoy_st(float x, Str dong1, Str dong2, float& y) const {
    y = 0.0f;
    auto point = [](const Str& row, float& px, float& py) {
        const int blank = row.find(u' ');
        if (blank < 0) {
            px = 0.0f;
            py = gridtext::valuef(row);
        } else {
            px = gridtext::valuef(row.left(blank + 1));
            py = gridtext::valuef(row.mid(blank + 1));
        }
    };
    float x1, y1, x2, y2;
    point(dong1, x1, y1);
    point(dong2, x2, y2);
    return chotoadox_tinhcaodoy(x, x1, y1, x2, y2, y);
}

int LuoiMatCat::chogiaodiemgiua(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                float& x, float& y) const {
    x = 0.0f;
    y = 0.0f;
    const bool pVertical = x1 == x2;
    const bool qVertical = x3 == x4;
    auto inBoth = [&] { return within(x, x1, x2) && within(x, x3, x4); };

    if (pVertical && qVertical) {
        // No crossing height exists; two vertical segments meet only on one x.
        if (x1 != x3) return 0;
        x = x1;
        return inBoth() ? 1 : 0;
    }
    if (pVertical) {
        const double kQ = (double(y3) - y4) / (double(x3) - x4);
        x = x1;
        y = toFloat((kQ * x1 + y3) - kQ * x3);
        return inBoth() ? 1 : 0;
    }
    if (qVertical) {
        const double kP = (double(y1) - y2) / (double(x1) - x2);
        x = x3;
        y = toFloat((kP * x3 + y1) - kP * x1);
        return inBoth() ? 1 : 0;
    }
    const double kP = (double(y2) - y1) / (double(x2) - x1);
    const double kQ = (double(y4) - y3) / (double(x4) - x3);
    if (kP == kQ) return 0;
    x = toFloat((kP * x1 + y3 - y1 - kQ * x3) / (kP - kQ));
    y = toFloat(kQ * x + y3 - kQ * x3);
    return inBoth() ? 1 : 0;
}

namespace {

// The crossing of the segment's line (slope k through (x1, y1)) with the line
// through A of slope dau / m, dau being +1 or -1; x and y are left as they
// were when the two lines are parallel.
bool giaoDuongMai(int dau, double dm, double k, float xA, float yA, float x1, float y1, float& x, float& y) {
    const double s = dau * (1.0 / dm);
    if (s - k == 0.0) return false;
    x = toFloat(((double(y1) - yA) - k * x1 + dau * (xA / dm)) / (s - k));
    y = toFloat((dau * (x / dm) + yA) - dau * (xA / dm));
    return true;
}

// A slope of 1 : m from A meets the segment: the side `dauTruoc` is tried
// first, the other only when the first crossing is not accepted.
template <class Nhan>
int giaoMotPhia(int dauTruoc, float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x, float& y,
                Nhan nhan) {
    const double k = (double(y1) - y2) / (double(x1) - x2);
    const double dm = m;
    if (giaoDuongMai(dauTruoc, dm, k, xA, yA, x1, y1, x, y) && nhan()) return 1;
    giaoDuongMai(-dauTruoc, dm, k, xA, yA, x1, y1, x, y);
    return nhan() ? 1 : 0;
}

} // namespace

int LuoiMatCat::chogiaodiemtrai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x,
                                float& y) const {
    if (m == 0.0f || x1 == x2) {
        x = y = khongco;
        return 0;
    }
    return giaoMotPhia(1, m, xA, yA, x1, y1, x2, y2, x, y, [&] { return x < xA && x1 <= x && x < x2; });
}

int LuoiMatCat::chogiaodiemphai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x,
                                float& y) const {
    if (m == 0.0f || x1 == x2) {
        x = y = khongco;
        return 0;
    }
    return giaoMotPhia(-1, m, xA, yA, x1, y1, x2, y2, x, y, [&] { return x > xA && x1 < x && x < x2; });
}

int LuoiMatCat::chogiaodiemx_ranhtrai(float m, float caodo, float xA, float yA, float& x, float& y) const {
    if (m == 0.0f) {
        x = y = khongco;
        return 0;
    }
    const double dm = m;
    x = toFloat(dm * (double(caodo) - yA + xA / dm));
    y = toFloat((x / dm + yA) - xA / dm);
    return (x < xA && y < yA) ? 1 : 0;
}

int LuoiMatCat::chogiaodiemx_ranhphai(float m, float caodo, float xA, float yA, float& x, float& y) const {
    if (m == 0.0f) {
        x = y = khongco;
        return 0;
    }
    const double dm = m;
    x = toFloat(-dm * (double(caodo) - yA - xA / dm));
    y = toFloat((-x / dm + yA) + xA / dm);
    return (x > xA && y < yA) ? 1 : 0;
}

int LuoiMatCat::hamvethuuco(float gioihan, float x1, float y1, float x2, float y2, float& goc) const {
    goc = 0.0f;
    if (x1 == x2) return 1;
    const float tan = toFloat((double(y2) - y1) / std::fabs(double(x2) - x1));
    goc = std::atan(tan);
    // The slope limits users give were calibrated with 3.14, not pi.
    goc = toFloat(double(goc) * 180.0 / 3.14);
    return gioihan > goc ? 1 : 0;
}

int LuoiMatCat::tinhkhoiluong(float x1, float x2, float a1, float a2, float b1, float b2, float& s1, float& s2) const {
    return HinhHoc<float, BanChuongTrinh>::tinhkhoiluong(x1, x2, a1, a2, b1, b2, s1, s2);
}

} // namespace lv::tracngang
