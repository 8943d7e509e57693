/*
 * Works out the geometry of horizontal curves on the plan and reshapes a cross-section's pavement
 * where a curve widens or banks it. Angles arrive as text and pass through doRadianBd before any
 * trigonometry; results leave through reference parameters, with a return code in the line and
 * point helpers. The circle centre is found from the perpendicular coefficients that
 * heSoGocCuaDtVGoc gives for two tangents. apMoRongSieuCaoChoCatNgang first gets the curve's
 * chainages from tinhCacThongSoDuongCong, then reads grids into rows with docDong, alters them and
 * prints them back with inDong. No state is kept between calls.
 */
#include "tracdoc/hinhhoc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chuoi/angletext.h"
#include "f3f4dlg.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace lumvira::tracdoc {

namespace {

float so(const Str& t) { return static_cast<float>(t.toDouble()); }

} // namespace

// Uses the same kPiBinhDo as doiRadianRaDo, so that text turned to radians and back goes through
// one constant.
float doRadianBd(const Str& goc) { return lv::angletext::toRadians(goc, kPiBinhDo); }

// Prints degrees, minutes and seconds, cut down rather than rounded: 12.5 degrees gives 45000
// seconds, hence 12d30'0". The sign is taken from rad and printed apart, otherwise an angle
// between -1 and 0 degrees would lose it with its zero degrees.
Str doiRadianRaDo(float rad) {
    float a = std::fabs(static_cast<float>(static_cast<double>(rad) * 180.0 / kPiBinhDo));
    // NaN becomes 0 and huge values stop at 1e12, because casting a float outside the range of
    // long long is undefined; 1e12 * 3600 still fits.
    if (!(a < 1.0e12f)) a = std::isnan(a) ? 0.0f : 1.0e12f;
    const long long s = static_cast<long long>(static_cast<double>(a) * 3600.0);
    const long long degrees = static_cast<long long>(a);
    const int minutes = static_cast<int>((s / 60) % 60);
    const int seconds = static_cast<int>(s % 60);
    return lv::format(rad < 0.0f ? "-%dd%d'%d\"" : "%dd%d'%d\"", degrees, minutes, seconds);
}

namespace {

// P is the distance from the tangents' intersection to the curve, T the tangent length and K2 half
// the curve's length. The deflection a may have either sign, as only its magnitude enters.
void thongSoDcNam(float R, float a, float L, bool chuyentiep, float& P, float& T, float& K2) {
    const float h = std::fabs(a / 2.0f);
    if (chuyentiep) {
        // The centre stays R away from the tangents, and the arc shrinks to radius R - p to meet
        // the transition's end (x0, y0). With R = 100 and L = 20: y0 = 0.667, phi = 0.1, p = 0.168
        // and t = 10.013.
        const float x0 = static_cast<float>(L - static_cast<double>(L) * L * L / (40.0 * R * R));
        const float y0 = static_cast<float>(static_cast<double>(L) * L / (6.0 * R));
        const float phi = static_cast<float>(L / (2.0 * R));
        const float t = static_cast<float>(x0 - std::tan(phi) * static_cast<double>(R - y0));
        const float p = static_cast<float>(R - (R - y0) / static_cast<double>(std::cos(phi)));
        P = static_cast<float>(R / static_cast<double>(std::cos(h)) - (R - y0) / static_cast<double>(std::cos(phi)));
        T = static_cast<float>(R * static_cast<double>(std::tan(h)) + t);
        // The two transitions use up 2 * phi of the turn, so the arc covers what is left; the two
        // lengths L are added before halving.
        K2 = static_cast<float>(((std::fabs(a) - 2.0 * phi) * (R - p) + 2.0 * L) / 2.0);
    } else {
        P = static_cast<float>(R / static_cast<double>(std::cos(h)) - R);
        T = static_cast<float>(R * static_cast<double>(std::tan(h)));
        K2 = std::fabs(a * R / 2.0f);
    }
}

} // namespace

void tinhThongSoDcNamBd(float R, const Str& goc, float L, float& P, float& T, float& K2) {
    // A radius this small means no curve. Leaving early also keeps R out of the divisors in
    // thongSoDcNam.
    if (R <= 0.01f) {
        P = T = K2 = 0.0f;
        return;
    }
    thongSoDcNam(R, doRadianBd(goc), L, L > 0.001f, P, T, K2);
}

void tinhCacThongSoDuongCong(float giua, float R, const Str& goc, float L, float Lnoi, const Str& morong,
                             float& P, float& T, float& K2, float& ND, float& TD, float& TC, float& NC) {
    lv::tracdoc::tinhcacthongsoduongcong(giua, R, doRadianBd(goc), L, Lnoi, so(morong), P, T, K2, ND, TD, TC, NC);
}

// Gives the direction from point 2 towards point 1, in (0, 2 pi]. For (0,0) and (1,1) the
// arctangent is pi/4 and the result 5 pi/4. Coincident points return 0 and leave goc as it was, so
// the result must be tested before goc is used.
int tinhGocDuongThang(float x1, float y1, float x2, float y2, float& goc) {
    const double pi = kPiBinhDo;
    if (x1 == x2 && y1 == y2) return 0;
    if (x1 == x2) {
        goc = y2 > y1 ? static_cast<float>(3.0 * pi / 2.0) : static_cast<float>(pi / 2.0);
        return 1;
    }
    const double m = std::atan((y1 - y2) / (x1 - x2));
    double g;
    if (x2 > x1)
        g = m + pi;
    else if (y2 >= y1)
        g = m + 2.0 * pi;
    else
        g = m;
    goc = static_cast<float>(g);
    return 1;
}

int tinhToaDo(float x1, float y1, float x2, float y2, const Str& goc, float d, float& dx, float& dy) {
    float theta = 0.0f;
    if (tinhGocDuongThang(x1, y1, x2, y2, theta) == 0) return 0;
    // Adding pi turns the angle round to run from point 1 to point 2; subtracting goc then turns
    // it clockwise, with y upwards. From (0,0) to (10,0) with 90 degrees and d = 5 the result is
    // (0, -5): an offset, to be added to a point by the caller.
    const float beta = static_cast<float>((theta + kPiBinhDo) - doRadianBd(goc));
    dx = d * std::cos(beta);
    dy = d * std::sin(beta);
    return 1;
}

int heSoGocCuaDtVGoc(float x1, float y1, float x2, float y2, float& k) {
    if (x1 == x2 && y1 == y2) {
        k = 100000000.0f;
        return -1;
    }
    if (y1 == y2) {
        k = 0.0f;
        return 0;
    }
    if (x1 == x2) {
        k = 9.99998e11f;
        return 1;
    }
    k = (y2 - y1) / (x1 - x2);
    return 0;
}

int tinhToaDoTamDuongTron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                          float& x, float& y, int n) {
    x = y = 0.0f;
    float kA = 0.0f, kB = 0.0f;
    heSoGocCuaDtVGoc(ax1, ay1, ax2, ay2, kA);
    heSoGocCuaDtVGoc(bx1, by1, bx2, by2, kB);
    // Equal coefficients mean parallel perpendiculars, which have no single crossing, and the
    // division below would be by zero. The caller gets 0 with x and y both zero.
    if (kA == kB) {
        lv::ui::messageBox(lv::format(u"THÔNG BÁO\nĐường tròn số %d không thể tính tọa độ tâm được ?\nQua phần "
                                      u"trắc dọc chỉnh lại đường cong nằm - Có thể 2 đường cong nằm trùng nhau",
                                      n));
        return 0;
    }
    // Equates the two perpendiculars drawn at the points a2 and b2. Tangents (0,0)-(10,0) and
    // (17,4)-(13,1) give kA = 0 and kB = -0.75, so y = 3.75 / 0.75 = 5 and x = 10.
    const double yy = ((static_cast<double>(bx2) - ax2) + static_cast<double>(kA) * ay2 -
                       static_cast<double>(kB) * by2) /
                      (static_cast<double>(kA) - kB);
    y = static_cast<float>(yy);
    x = static_cast<float>((static_cast<double>(y) - ay2) * kA + ax2);
    return 1;
}

// Finds the point at distance d from point 2, measured back towards point 1; a negative d goes
// beyond point 2. From (0,0) to (3,4) with d = 2.5 it is (1.5, 2). The return value is 1 even for
// coincident points, which are reported by message and still get a result.
int tinhToaDoKhoangCach(float x1, float y1, float x2, float y2, float d, float& x, float& y) {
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
            lv::ui::messageBox(Str("THÔNG BÁO\n Hai điểm trùng nhau trong <<tinhtoado_khoangcach>>"));
        }
    } else if (y1 == y2) {
        y = y2;
        x = x2 > x1 ? x2 - d : x2 + d;
    } else {
        // Along the unit vector rather than through the line's slope: on a
        // nearly vertical line the slope form loses the point by metres.
        const double lx = dx1 - dx2, ly = static_cast<double>(y1) - y2;
        const double len = std::sqrt(lx * lx + ly * ly);
        x = static_cast<float>(dx2 + d * lx / len);
        y = static_cast<float>(y2 + d * ly / len);
    }
    return 1;
}

// --- Widening and superelevation ---------------------------------------------------

namespace {

// One row of a pavement grid: kc is the signed distance, negative on the left, doc the slope, and
// sao marks a pavement edge row.
struct Dong {
    float kc = 0;
    float doc = 0;
    bool sao = false;
    Str nguyen;   // the row as it stood, without its line break
};

// Rows of a pavement grid: at most 98, up to nine leading blanks skipped, a
// last row without a line break and rows under four units passed over.
std::vector<Dong> docDong(const Str& chuoi) {
    std::vector<Dong> ra;
    Str con = chuoi;
    // The limit counts short rows as well, since they use up a turn of the loop before being
    // skipped.
    for (int n = 0; n < 98 && !con.isEmpty(); ++n) {
        for (int b = 0; b < 9 && con.at(0) == u' '; ++b) con.remove(0);
        const int cr = con.find(u'\r');
        if (cr < 0) break;
        Str dong = con.left(cr);
        // The line feed is taken along with the CR; left in place, it would stand before the next
        // row's blanks and stop their trimming.
        con = con.mid(con.at(cr + 1) == u'\n' ? cr + 2 : cr + 1);
        if (dong.length() < 4) continue;
        Dong d;
        const int blank = dong.find(u' ');
        d.kc = so(blank > 0 ? dong.left(blank) : dong);
        d.doc = blank > 0 ? so(dong.mid(blank + 1)) : 0.0f;
        // A star in the first column does not count, so the mark has to follow the figures, as
        // inDong writes it.
        d.sao = dong.find(u'*') > 0;
        d.nguyen = dong;
        ra.push_back(d);
    }
    return ra;
}

// The blank before the tab is what docDong splits on; without it the row would read back with
// slope 0. The closing CR is needed too, as docDong drops a row that lacks one.
Str inDong(float kc, float doc, bool sao) {
    Str s = lv::format("%0.3f \t%0.3f", kc, doc);
    if (sao) s += u'*';
    return s + Str("\r\n");
}

Str inDong(float kc, const Str& doc, bool sao) {
    Str s = lv::format("%0.3f \t", kc) + doc;
    if (sao) s += u'*';
    return s + Str("\r\n");
}

} // namespace

Str apMoRongSieuCaoChoCatNgang(float x, const Str& matduong, float giua, float R, const Str& goc, float L,
                               float Lnoi, const Str& matduongdc, const Str& morong, const Str& sieucao,
                               int rephai, int retrai, int cahaiben, int bung, int lung, Str& idoctrai,
                               Str& idocphai) {
    float Pe, T, K2, ND, TD, TC, NC;
    tinhCacThongSoDuongCong(giua, R, goc, L, Lnoi, morong, Pe, T, K2, ND, TD, TC, NC);
    const float w = so(morong);
    const float sc = so(sieucao);
    float P, Z, Y, U;
    // P to Z is the run-in, Z to Y the full effect and Y to U the run-out. A long enough
    // transition supplies all four chainages itself.
    if (L > 7.0f) {
        P = ND;
        Z = TD;
        Y = TC;
        U = NC;
    } else {
        // Otherwise the run-off is centred on the tangent points: w = 0.8 without a usable Lnoi
        // gives 8, so TD = 100 yields P = 96 and Z = 104. Clamping at giua keeps the two ramps
        // from overlapping on a short curve.
        const float chay = Lnoi > 3.01f ? Lnoi : 10.0f * w;
        P = TD - chay / 2.0f;
        Z = std::min(P + chay, giua);
        U = TC + chay / 2.0f;
        Y = std::max(U - chay, giua);
    }
    float wL = 0, wR = 0;
    if (cahaiben) wL = wR = w / 2.0f;
    // bung puts the whole width on the side that rephai or retrai names, lung on the opposite one.
    // Both override the halves set by cahaiben, and lung wins if both are set.
    if (rephai) {
        if (bung) wR = w, wL = 0;
        if (lung) wL = w, wR = 0;
    }
    if (retrai) {
        if (bung) wL = w, wR = 0;
        if (lung) wR = w, wL = 0;
    }
    const bool trongvung = P < x && x < U;
    const std::vector<Dong> dongdc = docDong(matduongdc);
    float iL = 0, iR = 0, cL = 0, cR = 0;
    if (trongvung) {
        int gap = 0;
        for (const Dong& d : dongdc) {
            if (!d.sao) continue;
            // The first two starred rows give the starting slopes, so the left edge has to come
            // before the right one in the grid.
            if (gap == 0) iL = d.doc;
            else if (gap == 1) iR = d.doc;
            ++gap;
        }
        float dichL = 0, dichR = 0;
        if (rephai) dichL = -sc, dichR = sc;
        if (retrai) dichL = sc, dichR = -sc;
        if (x < Z) {
            // Here P < x < Z, so the divisor is positive even though the ramp may have been
            // clamped. Starting at -2 on both sides with sc = 4 and rephai set, halfway gives cL =
            // -3 and cR = 1.
            const float t = (x - P) / (Z - P);
            cL = iL + t * (dichL - iL);
            cR = iR + t * (dichR - iR);
        } else if (x <= Y) {
            cL = dichL;
            cR = dichR;
        } else {
            const float t = (U - x) / (U - Y);
            cL = iL + t * (dichL - iL);
            cR = iR + t * (dichR - iR);
        }
    }
    // Outside the curve the slopes are still 0, so the texts read 0.000; without superelevation
    // they are empty. They are set before the early return, so callers get them either way.
    if (!sieucao.isEmpty() && sc > 0.0f) {
        idoctrai = lv::format("%0.3f", cL);
        idocphai = lv::format("%0.3f", cR);
    } else {
        idoctrai = Str();
        idocphai = Str();
    }
    if (!trongvung) return matduong;

    const kertavo::f3f4dlg sapxep;
    Str dongcong = matduongdc;
    if (sc > 0.0f) {
        dongcong = Str();
        // A row at distance 0 takes the right-hand slope.
        for (const Dong& d : dongdc) dongcong += inDong(d.kc, d.kc < 0 ? idoctrai : idocphai, d.sao);
        dongcong = sapxep.sapxepchuoinho_lon(dongcong);
    }
    if (x < Z) {
        const float t = (x - P) / (Z - P);
        wL *= t;
        wR *= t;
    } else if (Y < x) {
        const float t = (U - x) / (U - Y);
        wL *= t;
        wR *= t;
    }
    const std::vector<Dong> dongmc = docDong(matduong);
    int dau = -1, cuoi = -1;
    for (int i = 0; i < static_cast<int>(dongmc.size()); ++i)
        if (dongmc[static_cast<size_t>(i)].sao) {
            if (dau < 0) dau = i;
            cuoi = i;
        }
    Str ghep;
    // Without edge rows the section's own rows all count as outer rows.
    const int truoc = dau < 0 ? static_cast<int>(dongmc.size()) : dau;
    // The curve's rows replace everything from the first starred row to the last; only rows
    // outside that span survive from the section.
    for (int i = 0; i < truoc; ++i) ghep += inDong(dongmc[static_cast<size_t>(i)].kc, dongmc[static_cast<size_t>(i)].doc, false);
    ghep += dongcong;
    if (dau >= 0)
        for (int i = cuoi + 1; i < static_cast<int>(dongmc.size()); ++i) ghep += dongmc[static_cast<size_t>(i)].nguyen + Str("\r\n");
    ghep = sapxep.sapxepchuoinho_lon(ghep);

    Str ra;
    // Outer rows shift along with the edges, so what lies beyond the pavement keeps its width:
    // with wR = 1 a row at 3.5 moves to 4.5.
    for (const Dong& d : docDong(ghep)) ra += inDong(d.kc < 0 ? d.kc - wL : d.kc + wR, d.doc, d.sao);
    return sapxep.sapxepchuoinho_lon(ra);
}

} // namespace lumvira::tracdoc
