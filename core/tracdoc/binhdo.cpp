/*
 * Works out plan geometry from point pairs and angle texts: directions, offsets, points along a
 * line, and the elements and centre of a horizontal curve. No state is kept; results leave through
 * reference parameters. Two angle conventions live side by side: polar angles from +X, where a
 * clockwise turn is subtracted, and azimuths from +Y, where it is added and sine goes with x. The
 * single-precision direction functions measure from point 2 back to point 1, so the offset
 * functions add half a turn to go forward.
 */
#include "tracdoc/binhdo.h"

#include <cmath>

#include "chuoi/angletext.h"
#include "text/format.h"

namespace lv::tracdoc {

float do_radian_binhdo(const lv::Str& goc) { return lv::angletext::toRadians(goc, kPiBinhDo); }

lv::Str doiradian_rado(float rad) {
    float a = std::fabs(static_cast<float>(static_cast<double>(rad) * 180.0 / kPiBinhDo));
    // Written as a negated test so that NaN lands here too. The cap keeps the conversions to
    // integers defined: 1e12 degrees is 3.6e15 seconds, which fits long long.
    if (!(a < 1.0e12f)) a = std::isnan(a) ? 0.0f : 1.0e12f;
    // Everything is cut from one total, so minutes and seconds cannot round up to 60: 30.5 degrees
    // gives 109800 seconds, hence 30d30'0".
    const long long s = static_cast<long long>(static_cast<double>(a) * 3600.0);
    const long long degrees = static_cast<long long>(a);
    const int minutes = static_cast<int>((s / 60) % 60);
    const int seconds = static_cast<int>(s % 60);
    return lv::format(rad < 0.0f ? "-%dd%d'%d\"" : "%dd%d'%d\"", degrees, minutes, seconds);
}

namespace {

// Elements from the turning angle a, whose sign is dropped. With transitions the centre stays at
// distance R from the tangents and the arc's own radius shrinks to R - p, making room for the
// spirals. For R = 100 and L = 20, phi is 0.1, y0 about 0.667 and p about 0.168. K2 is half of the
// remaining arc plus both transitions.
void thongSoDcNam(float R, float a, float L, bool chuyentiep, float& P, float& T, float& K2) {
    const float h = std::fabs(a / 2.0f);
    if (chuyentiep) {
        const float x0 = static_cast<float>(L - static_cast<double>(L) * L * L / (40.0 * R * R));
        const float y0 = static_cast<float>(static_cast<double>(L) * L / (6.0 * R));
        const float phi = static_cast<float>(L / (2.0 * R));
        const float t = static_cast<float>(x0 - std::tan(phi) * static_cast<double>(R - y0));
        const float p = static_cast<float>(R - (R - y0) / static_cast<double>(std::cos(phi)));
        P = static_cast<float>(R / static_cast<double>(std::cos(h)) - (R - y0) / static_cast<double>(std::cos(phi)));
        T = static_cast<float>(R * static_cast<double>(std::tan(h)) + t);
        K2 = static_cast<float>(((std::fabs(a) - 2.0 * phi) * (R - p) + 2.0 * L) / 2.0);
    } else {
        P = static_cast<float>(R / static_cast<double>(std::cos(h)) - R);
        T = static_cast<float>(R * static_cast<double>(std::tan(h)));
        K2 = std::fabs(a * R / 2.0f);
    }
}

} // namespace

void tinhthongsodcnam_binhdo(float R, const lv::Str& goc, float L, float& P, float& T, float& K2) {
    // Leaves before any division by R.
    if (R <= 0.01f) {
        P = T = K2 = 0.0f;
        return;
    }
    thongSoDcNam(R, do_radian_binhdo(goc), L, L > 0.001f, P, T, K2);
}

int tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc) {
    const double pi = kPiBinhDo;
    if (x1 == x2 && y1 == y2) return 0;
    if (x1 == x2) {
        goc = y2 > y1 ? static_cast<float>(3.0 * pi / 2.0) : static_cast<float>(pi / 2.0);
        return 1;
    }
    const double m = std::atan((y1 - y2) / (x1 - x2));
    double g;
    // atan covers only the right half plane, so a vector pointing left gets half a turn and one
    // pointing down right a full turn. From (1,1) to (0,0), m is pi/4 and the result 5pi/4. A
    // vector along +X gives 2pi, not 0.
    if (x2 > x1) g = m + pi;
    else if (y2 >= y1) g = m + 2.0 * pi;
    else g = m;
    goc = static_cast<float>(g);
    return 1;
}

int tinhtoado(float x1, float y1, float x2, float y2, const lv::Str& goc, float d, float& dx, float& dy) {
    float theta = 0.0f;
    if (tinhgocduongthang(x1, y1, x2, y2, theta) == 0) return 0;
    // Adding pi reverses theta to run from point 1 to point 2. Heading along +X with a 90 degree
    // turn, beta is 3pi/2, so the offset points to -Y.
    const float beta = static_cast<float>((theta + kPiBinhDo) - do_radian_binhdo(goc));
    dx = d * std::cos(beta);
    dy = d * std::sin(beta);
    return 1;
}

int tinhgocphuongvi(float x1, float y1, float x2, float y2, float& a) {
    if (y1 != y2) {
        a = std::atan((x1 - x2) / (y1 - y2));
        if (x1 > x2) {
            if (y2 > y1) a += 3.1415927f;
        } else {
            // Due north comes out as 2pi: atan gives 0 and the full turn is added.
            a += (y1 > y2) ? 6.2831855f : 3.1415927f;
        }
        return 1;
    }
    if (x1 == x2) return 0;
    a = x1 > x2 ? 1.5707964f : 4.712389f;
    return 1;
}

int tinhtoadodinhketiep(float x1, float y1, float x2, float y2, float goc, float l, float& dx, float& dy) {
    float phuongvi = 0;
    if (tinhgocphuongvi(x1, y1, x2, y2, phuongvi) == 0) return 0;
    const float a = phuongvi + 3.1415927f + goc;
    dx = l * std::sin(a);
    dy = l * std::cos(a);
    return 1;
}

int tinhtoadodinhketiep(double x1, double y1, double x2, double y2, double goc, double l, double& dx, double& dy) {
    if (x1 == x2 && y1 == y2) return 0;
    // Clockwise from +Y, of the line from point 1 to point 2.
    const double a = std::atan2(x2 - x1, y2 - y1) + goc;
    dx = l * std::sin(a);
    dy = l * std::cos(a);
    return 1;
}

int hesogoccua_dt_vgoc(float x1, float y1, float x2, float y2, float& k) {
    if (x1 == x2 && y1 == y2) {
        k = 100000000.0f;
        return -1;
    }
    if (y1 == y2) {
        k = 0.0f;
        return 0;
    }
    if (x1 == x2) {
        // The perpendicular of a vertical line is horizontal, so its x per y is unbounded; a huge
        // finite number keeps the later arithmetic finite.
        k = 9.99998e11f;
        return 1;
    }
    k = (y2 - y1) / (x1 - x2);
    return 0;
}

int tinhtoado_tamduongtron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                           float& x, float& y, int n, const ThongBao& thongbao) {
    x = y = 0.0f;
    float kA = 0.0f, kB = 0.0f;
    hesogoccua_dt_vgoc(ax1, ay1, ax2, ay2, kA);
    hesogoccua_dt_vgoc(bx1, by1, bx2, by2, kB);
    // Exact comparison: equal slopes would divide by zero below. Two vertical lines also end here,
    // since both get the same constant.
    if (kA == kB) {
        if (thongbao)
            thongbao(lv::format(u"THÔNG BÁO\nĐường tròn số %d không thể tính tọa độ tâm được ?\nQua phần "
                                u"trắc dọc chỉnh lại đường cong nằm - Có thể 2 đường cong nằm trùng nhau",
                                n));
        return 0;
    }
    // Equates x = ax2 + kA(y - ay2) with the same form for B and solves for y. With A from (0,0)
    // to (10,0) and B from (20,20) to (20,10), the centre is (10,10).
    const double yy =
        ((static_cast<double>(bx2) - ax2) + static_cast<double>(kA) * ay2 - static_cast<double>(kB) * by2) /
        (static_cast<double>(kA) - kB);
    y = static_cast<float>(yy);
    x = static_cast<float>((static_cast<double>(y) - ay2) * kA + ax2);
    return 1;
}

int tinhtoado_khoangcach(float x1, float y1, float x2, float y2, float d, float& x, float& y,
                         const ThongBao& thongbao) {
    x = y = 0.0f;
    // The tolerances are compared in double: in single precision x2 - 1e-8
    // rounds back to x2 and a vertical line would miss this branch.
    const double dx1 = x1, dx2 = x2;
    if (dx2 - 1e-8 < dx1 && dx1 < dx2 + 1e-7) {
        x = x2;
        if (y2 > y1) {
            y = y2 - d;
        } else if (y2 < y1) {
            y = y2 + d;
        } else {
            y = y2 - d;
            if (thongbao) thongbao(lv::Str("THÔNG BÁO\n Hai điểm trùng nhau trong <<tinhtoado_khoangcach>>"));
        }
    } else if (y1 == y2) {
        y = y2;
        x = x2 > x1 ? x2 - d : x2 + d;
    } else {
        // Along the unit vector rather than through the line's slope: on a
        // nearly vertical line the slope form loses the point by metres.
        const double lx = dx1 - dx2, ly = static_cast<double>(y1) - y2;
        // Cannot be zero, as equal x and equal y were handled above. From (3,4) toward (0,0) with
        // d = 2.5, len is 5 and the point is (1.5,2).
        const double len = std::sqrt(lx * lx + ly * ly);
        x = static_cast<float>(dx2 + d * lx / len);
        y = static_cast<float>(y2 + d * ly / len);
    }
    return 1;
}

} // namespace lv::tracdoc
