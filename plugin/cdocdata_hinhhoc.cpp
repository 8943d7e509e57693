// Small section and plan geometry: heights on segments, meeting points, slope
// toes, ditch sides, ground angles, cut and fill of one interval, azimuths.
#include <cmath>

#include "cdocdata.h"
#include "tracdoc/binhdo.h"
#include "tracngang/hinhhoc.h"

namespace {
constexpr double kKhongCo = -1111; // "no point" in an output coordinate
}

// Returns 1 only when x lies between x1 and x2, in either order and ends included; outside, y is
// still the height on the extended line. Through (0, 10) and (10, 20), x = 5 gives 15 and 1, while
// x = 12 gives 22 and 0.
int CDocData::chotoadox_tinhcaodoy(double x, double x1, double y1, double x2, double y2, double& y) const {
    y = 0;
    if (x1 == x2) {
        y = kKhongCo;
        return 0;
    }
    const double s = (y1 - y2) / (x1 - x2);
    y = s * x + y1 - s * x1;
    return ((x1 <= x && x <= x2) || (x2 <= x && x <= x1)) ? 1 : 0;
}

// The points must come left to right here: with x1 > x2 the height is still worked out, but the
// result is 0.
int CDocData::noisuycaodo(float x, float x1, float y1, float x2, float y2, float& y) const {
    if (x1 == x2) {
        y = static_cast<float>(kKhongCo);
        return 0;
    }
    const float s = (y1 - y2) / (x1 - x2);
    y = s * x + y1 - s * x1;
    return (x1 <= x && x <= x2) ? 1 : 0;
}

int CDocData::chogiaodiemgiua(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double& x, double& y) const {
    x = 0;
    y = 0;
    int ketqua = 0;
    // Both segments must run left to right for this to hold, and ends count as inside. It tests x
    // alone.
    auto trenca = [&](double v) { return x1 <= v && v <= x2 && x3 <= v && v <= x4; };
    if (x1 == x2 || x3 == x4) {
        if (x1 == x2) {
            const double s = (y3 - y4) / (x3 - x4);
            x = x1;
            y = s * x1 + y3 - s * x3;
            if (trenca(x)) ketqua = 1;
        }
        if (x3 == x4) {
            const double s = (y1 - y2) / (x1 - x2);
            x = x3;
            y = s * x3 + y1 - s * x1;
            if (trenca(x)) ketqua = 1;
        }
        return ketqua;
    }
    const double s1 = (y2 - y1) / (x2 - x1);
    const double s2 = (y4 - y3) / (x4 - x3);
    // Parallel lines, those lying on each other included, return 0 with x and y still 0.
    if (s1 == s2) return 0;
    // Equates the two lines. For (0,0)-(10,10) and (0,10)-(10,0) the gradients are 1 and -1, so x
    // = 10 / 2 = 5 and y = -5 + 10 = 5.
    x = (s1 * x1 + y3 - y1 - s2 * x3) / (s1 - s2);
    y = s2 * x + y3 - s2 * x3;
    return trenca(x) ? 1 : 0;
}

namespace {

// Meets the line y = y0 + huong (x − x0)/m with the ground line through
// (x1, y1) of gradient s; false when they are parallel.
bool giaoDuongMai(double huong, double m, double x0, double y0, double x1, double y1, double s, double& x, double& y) {
    // m is the horizontal run for one unit of height. From (0, 0) with huong = 1 and m = 2, level
    // ground at y = 1 gives mau = 0.5, x = 2 and y = 1.
    const double mau = huong / m - s;
    if (mau == 0) return false;
    x = ((y1 - y0) - s * x1 + huong * x0 / m) / mau;
    y = huong * x / m + y0 - huong * x0 / m;
    return true;
}

} // namespace

int CDocData::chogiaodiemphai(double m, double x0, double y0, double x1, double y1, double x2, double y2, double& x,
                              double& y) const {
    if (m == 0 || x1 == x2) {
        x = kKhongCo;
        y = kKhongCo;
        return 0;
    }
    const double s = (y1 - y2) / (x1 - x2);
    auto nhan = [&] { return x0 < x && x1 < x && x < x2; };
    // The slope falling to the right is tried first, so it wins when both would meet the segment.
    // From (0, 10) with m = 1.5, level ground at 7 is met at x = 4.5.
    if (giaoDuongMai(-1, m, x0, y0, x1, y1, s, x, y) && nhan()) return 1;
    // The ground cannot be parallel to both slopes, so x and y are set by at least one call. If
    // this one fails, they still hold the point refused above and the result is 0.
    giaoDuongMai(1, m, x0, y0, x1, y1, s, x, y);
    return nhan() ? 1 : 0;
}

int CDocData::chogiaodiemtrai(double m, double x0, double y0, double x1, double y1, double x2, double y2, double& x,
                              double& y) const {
    if (m == 0 || x1 == x2) {
        x = kKhongCo;
        y = kKhongCo;
        return 0;
    }
    const double s = (y1 - y2) / (x1 - x2);
    // x1 counts and x2 does not, so a point shared by two adjoining ground segments is found on
    // one of them only.
    auto nhan = [&] { return x < x0 && x1 <= x && x < x2; };
    if (giaoDuongMai(1, m, x0, y0, x1, y1, s, x, y) && nhan()) return 1;
    giaoDuongMai(-1, m, x0, y0, x1, y1, s, x, y);
    return nhan() ? 1 : 0;
}

int CDocData::chogiaodiemx_ranhphai(double m, double l, double x0, double y0, double& x, double& y) const {
    if (m == 0) {
        x = kKhongCo;
        y = kKhongCo;
        return 0;
    }
    // Goes down the side from y0 to level l, so y comes back as l. With m = 1.5, l = 4 and (3, 5),
    // x = 4.5 and y = 4. For a positive m the result is 1 only when l is below y0.
    x = x0 + m * (y0 - l);
    y = -x / m + y0 + x0 / m;
    return (x > x0 && y0 > y) ? 1 : 0;
}

int CDocData::chogiaodiemx_ranhtrai(double m, double l, double x0, double y0, double& x, double& y) const {
    if (m == 0) {
        x = kKhongCo;
        y = kKhongCo;
        return 0;
    }
    x = x0 - m * (y0 - l);
    y = x / m + y0 - x0 / m;
    return (x < x0 && y0 > y) ? 1 : 0;
}

int CDocData::hamvethuuco(double gioihan, double x1, double y1, double x2, double y2, double& goc) const {
    goc = 0;
    // A vertical segment passes whatever the limit is, with goc left at 0.
    if (x1 == x2) return 1;
    // Degrees with 3.14 as the half turn: the limit angles users type were set against it.
    goc = std::atan((y2 - y1) / std::fabs(x2 - x1)) * 180 / 3.14;
    // goc is signed by the change in y from point 1 to point 2, so a falling segment is negative
    // and passes any limit from 0 up. A 1:1 rise gives about 45.02.
    return gioihan > goc ? 1 : 0;
}

int CDocData::tinhkhoiluong(double xa, double xb, double tkya, double tkyb, double tnya, double tnyb, double& dao,
                            double& dap) const {
    return lv::tracngang::HinhHoc<double, lv::tracngang::BanPlugIn>::tinhkhoiluong(xa, xb, tkya, tkyb, tnya, tnyb, dao,
                                                                                   dap);
}

int CDocData::tinhgocphuongvi(float x1, float y1, float x2, float y2, float& a) const {
    return lv::tracdoc::tinhgocphuongvi(x1, y1, x2, y2, a);
}

int CDocData::tinhtoadodinhketiep(float x1, float y1, float x2, float y2, lv::Str goc, float l, float& dx,
                                  float& dy) const {
    return lv::tracdoc::tinhtoadodinhketiep(x1, y1, x2, y2, doidophutgiaysangradian(goc), l, dx, dy);
}
