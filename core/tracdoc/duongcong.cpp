// Vertical and horizontal curves of the profile. Each formula runs in double
// from single-precision inputs; the curve's intermediate points and angles are
// held in single precision, as the stored profile holds them.
#include <cmath>

#include "tracdoc/duongcong.h"

#include "chuoi/angletext.h"

namespace lv::tracdoc {

namespace {

float f(double v) { return static_cast<float>(v); }

// Elements of the transition curves of length L on a circle of radius R.
struct Transition {
    float p, a;
    double h;
    // R must not be zero, as both p and a divide by it. h reads p, so p has to stay declared
    // before h. With L = 50 and R = 250, p = 1.667, a = 0.1 and h = 248.333.
    Transition(float L, float R) : p(f(double(L) * L / 6 / R)), a(f(double(L) / R / 2)), h(double(R) - p) {}
    float cosA() const { return f(std::cos(double(a))); }
};

} // namespace

float do_radian(const lv::Str& goc) { return lv::angletext::toRadians(goc, kPiTracDoc); }

namespace {

template <class C>
int caoDoTrenDoan(C x, C x1, float y1, C x2, float y2, float& y) {
    if (x1 == x2) {
        y = -1111.0f;
        return 0;
    }
    const double k = (double(y1) - y2) / (double(x1) - x2);
    // Written before the range is tested, so a point outside the pair still gets the height of the
    // extended line: (0, 10)-(100, 12) at x = 150 gives y = 13 and the result 0.
    y = f(k * x + y1 - k * x1);
    return (x1 <= x && x <= x2) ? 1 : 0;
}

} // namespace

int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) {
    return caoDoTrenDoan(x, x1, y1, x2, y2, y);
}

int chotoadox_tinhcaodoy(double x, double x1, float y1, double x2, float y2, float& y) {
    return caoDoTrenDoan(x, x1, y1, x2, y2, y);
}

float tinhtieptuyen(float i1, float i2, float R, int& loai) {
    float T = f((double(i1) - i2) * R / 2);
    if (T < 0) T = -T;
    // Taken from the grades themselves, since T has already lost its sign. Grades 0.02 and -0.01
    // with R = 5000 give T = 75 and kind 2.
    loai = i1 < i2 ? 1 : (i1 > i2 ? 2 : 0);
    return T;
}

namespace {

// Finds the level point (xT, yT) of the parabola and measures heights from there. i2 only chooses
// crest, sag or straight; the curve's end is not tested, so an x past it still gets the parabola's
// height.
template <class C>
int diemTrenCongDung(float i1, float i2, float R, C xA, float yA, C x, C& xo, float& yo) {
    if (!(R > 0)) {
        xo = 0;
        yo = 0;
        return 0;
    }
    xo = x;
    if (i1 > i2) {
        // With i1 = 0.02, R = 5000 and a start at (1000, 10) the level point is (1100, 11); at x =
        // 1050, d is -50 and yo = 11 - 0.25 = 10.75.
        const C xT = static_cast<C>(double(xA) + double(i1) * R);
        const float yT = f(double(yA) + double(R) * i1 * i1 / 2);
        const double d = double(x) - xT;
        yo = f(yT - d * d / 2 / R);
    } else if (i1 < i2) {
        const C xT = static_cast<C>(double(xA) - double(i1) * R);
        const float yT = f(double(yA) - double(R) * i1 * i1 / 2);
        const double d = double(x) - xT;
        yo = f(d * d / 2 / R + yT);
    } else {
        // No change of grade, no curve: the point lies on the common grade line.
        yo = f(double(yA) + double(i1) * (double(x) - xA));
    }
    return 1;
}

} // namespace

int tinhdiemgoctoado(float i1, float i2, float R, float xA, float yA, float x, float& xo, float& yo) {
    return diemTrenCongDung(i1, i2, R, xA, yA, x, xo, yo);
}

int tinhdiemgoctoado(float i1, float i2, float R, double xA, float yA, double x, double& xo, float& yo) {
    return diemTrenCongDung(i1, i2, R, xA, yA, x, xo, yo);
}

void tinhthongsodcnam(float R, const lv::Str& goc, float L, float& P, float& T, float& K2) {
    const float I = do_radian(goc);
    const double absI = std::fabs(double(I));
    const float cosHalf = f(std::cos(absI / 2));
    const float tanHalf = f(std::tan(absI / 2));
    // Transitions need a radius: with none the formulas divide by zero. The
    // circle's formulas give the curve of a zero radius, 0 everywhere.
    if (L > 0 && R > 0) {
        const Transition t(L, R);
        const float X = f(double(L) - double(L) * L * L / 40 / R / R);
        const float tanA = f(std::tan(double(t.a)));
        const float Y = f(X - tanA * t.h);
        const float q = f(R - t.h / t.cosA());
        P = f(R / double(cosHalf) - t.h / t.cosA());
        T = f(double(tanHalf) * R + Y);
        // Half of the arc left between the transitions plus both transitions. R = 250, L = 50 and
        // an angle of 0.5 rad leave 0.3 rad on a radius R - q of 249.58, so K2 = (74.87 + 100) / 2
        // = 87.44.
        K2 = f(((absI - 2.0 * t.a) * (double(R) - q) + 2.0 * L) / 2);
    } else {
        P = f(R / double(cosHalf) - R);
        T = f(double(tanHalf) * R);
        K2 = f(std::fabs(double(I) * R / 2));
    }
}

namespace {

// Half the length of a curve, its transitions included.
float nuaCong(float R, float L, float I) {
    // Same steps and roundings as K2 in tinhthongsodcnam; change both together, or the range from
    // phamViCong stops matching that half length.
    if (L > 0 && R > 0) {
        const Transition t(L, R);
        const float q = f(R - t.h / t.cosA());
        return f(((std::fabs(double(I)) - 2.0 * t.a) * (double(R) - q) + 2.0 * L) / 2);
    }
    return f(std::fabs(double(I) * R / 2));
}

template <class C>
int phamViCong(C m, float R, float L, const lv::Str& goc, C& dau, int& loaidau, C& cuoi, int& loaicuoi) {
    const float I = do_radian(goc);
    const float half = nuaCong(R, L, I);
    // The sign of the angle gives the turn. A zero angle falls into the else branch, so the test
    // for kind 5 has to come after it.
    if (I > 0) loaidau = R > 1 ? 2 : 3;
    else loaidau = R > 1 ? 1 : 4;
    if (I == 0 && R == 0) loaidau = 5;
    loaicuoi = 0;
    // Formed in double and narrowed to C last, so the double form keeps the full precision of m.
    // With R = 0, half is 0 and both ends fall on m.
    dau = static_cast<C>(double(m) - half);
    cuoi = static_cast<C>(double(m) + half);
    return R > 0 ? 1 : 0;
}

} // namespace

int tinhlytrinhdcnam(float m, float R, float L, const lv::Str& goc, float& dau, int& loaidau, float& cuoi,
                     int& loaicuoi) {
    return phamViCong(m, R, L, goc, dau, loaidau, cuoi, loaicuoi);
}

int tinhlytrinhdcnam(double m, float R, float L, const lv::Str& goc, double& dau, int& loaidau, double& cuoi,
                     int& loaicuoi) {
    return phamViCong(m, R, L, goc, dau, loaidau, cuoi, loaicuoi);
}

} // namespace lv::tracdoc

namespace lv::tracdoc {

namespace {

// The elements in single precision; the main points are the middle moved by
// them, in the precision of the middle.
template <class C>
void quanhGiua(C giua, float R, float goc, float L, float Lnoi, float morong, float& P, float& T, float& K2, C& ND,
               C& TD, C& TC, C& NC) {
    const float A = std::fabs(goc);
    // Transitions need a radius: with none the formulas divide by zero and
    // would store NaN chainages in the curve.
    if (L > 0.0f && R > 0.0f) {
        const float X = L - L * L * L / 40.0f / R / R;
        const float Y = L * L / 6.0f / R;
        const float phi = L / R / 2.0f;
        const float m = X - (R - Y) * std::tan(phi);
        const float Rp = (R - Y) / std::cos(phi);
        P = R / std::cos(A / 2.0f) - Rp;
        T = R * std::tan(A / 2.0f) + m;
        K2 = (Rp * (A - 2.0f * phi) + 2.0f * L) / 2.0f;
        // Half of the arc alone. It equals K2 less L, so the transitions fill the length L from ND
        // to TD and again from TC to NC.
        const float h = Rp * (A - 2.0f * phi) / 2.0f;
        ND = giua - K2;
        TD = giua - h;
        TC = giua + h;
        NC = giua + K2;
        return;
    }
    P = R / std::cos(A / 2.0f) - R;
    T = R * std::tan(A / 2.0f);
    K2 = std::fabs(A * R / 2.0f);
    TD = giua - K2;
    TC = giua + K2;
    // Lnoi = 20 puts ND and NC 10 m outside the arc; Lnoi = 0 with a widening of 0.6 puts them 10
    // * 0.6 / 2 = 3 m outside.
    const float nua = Lnoi > 3.01f ? Lnoi / 2.0f : 10.0f * morong / 2.0f;
    ND = TD - nua;
    NC = TC + nua;
}

} // namespace

void tinhcacthongsoduongcong(float giua, float R, float goc, float L, float Lnoi, float morong, float& P, float& T,
                             float& K2, float& ND, float& TD, float& TC, float& NC) {
    quanhGiua(giua, R, goc, L, Lnoi, morong, P, T, K2, ND, TD, TC, NC);
}

void tinhcacthongsoduongcong(double giua, float R, float goc, float L, float Lnoi, float morong, float& P, float& T,
                             float& K2, double& ND, double& TD, double& TC, double& NC) {
    quanhGiua(giua, R, goc, L, Lnoi, morong, P, T, K2, ND, TD, TC, NC);
}

void tinhyeutoduongcong(float R, float goc, float L, float& P, float& T, float& K2) {
    // Forces the circular branch, where a zero angle makes P, T and K2 all 0; the transition
    // branch would leave lengths made of L.
    if (goc == 0.0f) L = 0.0f;
    float nd = 0, td = 0, tc = 0, nc = 0;
    tinhcacthongsoduongcong(0, R, goc, L, 0, 0, P, T, K2, nd, td, tc, nc);
}

} // namespace lv::tracdoc

namespace lv::tracdoc {

void tinhthongsodcnam(double R, double goc, double& P, double& T, double& K2) {
    const double A = std::fabs(goc);
    P = R / std::cos(A / 2) - R;
    T = R * std::tan(A / 2);
    K2 = std::fabs(goc * R / 2);
}

// The caller must keep R away from zero, as phi and h divide by it; h / cos(phi) is the radius of
// the arc between the transitions.
void tinhthongsodcnam(double R, double goc, double L, double& P, double& T, double& K2) {
    const double A = std::fabs(goc);
    const double phi = L / R / 2;
    const double h = R - L * L / 6 / R;
    P = R / std::cos(A / 2) - h / std::cos(phi);
    T = L - L * L * L / 40 / R / R - h * std::tan(phi) + R * std::tan(A / 2);
    K2 = ((h / std::cos(phi)) * (A - 2 * phi) + 2 * L) / 2;
}

int hesogoccua_dt_vgoc(double x1, double y1, double x2, double y2, double& k) {
    k = 100000000.0;
    if (y1 != y2 && x1 != x2) {
        // Points (0, 0) and (10, 5) give k = 5 / -10 = -0.5: the normal runs along (-0.5, 1),
        // square to (10, 5).
        k = (y2 - y1) / (x1 - x2);
        return 0;
    }
    if (y1 != y2) {
        // The normal of a line along Y is level and has no finite k, so a very large one takes its
        // place and later arithmetic stays finite.
        k = 999998029824.0;
        return 1;
    }
    if (x1 != x2) {
        k = 0;
        return 0;
    }
    return -1;
}

int tinhtoado_tamduongtron(double xA, double yA, double xB, double yB, double xT1, double yT1, double xT2, double yT2,
                           double& xO, double& yO) {
    xO = yO = 0;
    double k1 = 0, k2 = 0;
    hesogoccua_dt_vgoc(xA, yA, xT1, yT1, k1);
    hesogoccua_dt_vgoc(xB, yB, xT2, yT2, k2);
    // Two lines along Y get the same large k, so they end here too, with xO and yO still 0.
    if (k1 == k2) return 0;
    // Both normals are written as x in terms of y and set equal. With T1 = (0, 0) on a level line
    // and T2 = (10, 10) on a line along Y, yO comes out close to 10 and xO = 0.
    yO = (xT2 - xT1 + k1 * yT1 - k2 * yT2) / (k1 - k2);
    xO = k1 * (yO - yT1) + xT1;
    return 1;
}

} // namespace lv::tracdoc
