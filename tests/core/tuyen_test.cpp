// The route laid out from its horizontal curves, by the desktop program's and
// the plug-in's rules: the same closed-form route both ways, the places where
// the two differ, and the sample project's intersection points to the last
// bit of what each program has always computed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clothoid.h"
#include "tracdoc/tuyen.h"

namespace td = lv::tracdoc;
using lv::Str;

namespace {

struct Thu {
    std::vector<Str> ds;
    lv::ThongBao bao() {
        return [this](const Str& s) { ds.push_back(s); };
    }
};

template <class P>
td::DauVaoTuyen<typename P::So> tuyen(const char* huong, float dau, float cuoi, std::vector<td::CongTuyen> cong,
                                      float tyLe = 1) {
    td::DauVaoTuyen<typename P::So> v;
    v.huong = Str(huong);
    v.lytrinhDau = dau;
    v.lytrinhCuoi = cuoi;
    v.tyLe = tyLe;
    v.soDinhToiDa = 248;
    v.cong = std::move(cong);
    return v;
}

// One right curve, R 100 over 90 degrees at chainage 200, on a route from 0 to
// 500 leaving the origin due east: T 100 and K/2 = 25 pi, so the intersection
// point lies at 200 - 78.54 + 100 = 221.46 m and the end 321.46 m south of it.
// The desktop names east as the bearing 90 degrees from north, the plug-in as
// 0 degrees from +X; at 1:500 the plug-in's drawing is twice as large.
TEST(RouteLayout, QuarterTurnBothWays) {
    const double K = 25 * 3.14159265358979, x = 200 - K + 100, y = -(500 - 200 - K + 100);
    const std::vector<td::CongTuyen> cong{{200, 100, 0, Str("90d00'00\"")}};
    Thu thu;
    const auto a =
        td::datDinhTuyen<td::TuyenChuongTrinh>(tuyen<td::TuyenChuongTrinh>("90d00'00\"", 0, 500, cong), thu.bao());
    const auto b =
        td::datDinhTuyen<td::TuyenPlugIn>(tuyen<td::TuyenPlugIn>("00d00'00.00\"", 0, 500, cong, 2), thu.bao());
    EXPECT_TRUE(thu.ds.empty());
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    const double xs[] = {0, x, x}, ys[] = {0, 0, y};
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_NEAR(a[j].diem.x, xs[j], 2e-3) << j;
        EXPECT_NEAR(a[j].diem.y, ys[j], 2e-3) << j;
        EXPECT_NEAR(b[j].diem.x, 2 * xs[j], 4e-3) << j;
        EXPECT_NEAR(b[j].diem.y, 2 * ys[j], 4e-3) << j;
    }
    auto yeuTo = [&](const auto& r) {
        EXPECT_EQ(r[1].cong, 1);
        EXPECT_NEAR(r[1].T, 100, 1e-3);
        EXPECT_NEAR(r[1].K2, K, 1e-3);
        EXPECT_EQ(r[2].lytrinh, 500.0f);
    };
    yeuTo(a);
    yeuTo(b);
}

// Where the two programs' rules part: a curve without a deflection, a route
// without curves, and a table that cannot hold every curve.
TEST(RouteLayout, WhereTheProgramsDiffer) {
    const std::vector<td::CongTuyen> cong{
        {100, 0, 0, Str("20d00'00\"")}, {200, 50, 10, Str("0d00'00\"")}, {300, 0, 0, Str("-20d00'00\"")}};
    Thu thu;
    const auto a =
        td::datDinhTuyen<td::TuyenChuongTrinh>(tuyen<td::TuyenChuongTrinh>("90d00'00\"", 0, 400, cong), thu.bao());
    // The desktop reports the straight curve and lays the route out without it.
    ASSERT_EQ(thu.ds.size(), 1u);
    EXPECT_EQ(thu.ds[0], td::thongBaoCongGocKhong());
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[2].cong, 3);
    // The plug-in keeps it as a vertex on the straight, its transition counting for nothing.
    const auto b =
        td::datDinhTuyen<td::TuyenPlugIn>(tuyen<td::TuyenPlugIn>("00d00'00.00\"", 0, 400, cong), lv::ThongBao());
    ASSERT_EQ(b.size(), 5u);
    EXPECT_NEAR(b[2].T, 0, 1e-6);
    EXPECT_NEAR(b[2].K2, 0, 1e-6);
    for (std::size_t j = 0; j < a.size(); ++j) {
        const auto& q = b[j < 2 ? j : j + 1];
        EXPECT_NEAR(a[j].diem.x, q.diem.x, 1e-3) << j;
        EXPECT_NEAR(a[j].diem.y, q.diem.y, 1e-3) << j;
    }

    // Without curves the desktop ends at (route length, start Y), the plug-in
    // one leg along the start direction.
    auto va = tuyen<td::TuyenChuongTrinh>("0d00'00\"", 100, 600, {});
    va.dau = {10, 20};
    auto vb = tuyen<td::TuyenPlugIn>("90d00'00\"", 100, 600, {});
    vb.dau = {10, 20};
    const auto ka = td::datDinhTuyen<td::TuyenChuongTrinh>(va, thu.bao());
    const auto kb = td::datDinhTuyen<td::TuyenPlugIn>(vb, thu.bao());
    ASSERT_EQ(ka.size(), 2u);
    ASSERT_EQ(kb.size(), 2u);
    EXPECT_EQ(ka[1].diem.x, 500.0f);
    EXPECT_EQ(ka[1].diem.y, 20.0f);
    EXPECT_NEAR(kb[1].diem.x, 10, 1e-4);
    EXPECT_NEAR(kb[1].diem.y, 520, 1e-4);

    // Two places for curves: the rest are left out with one message.
    thu.ds.clear();
    auto vc = tuyen<td::TuyenChuongTrinh>("90d00'00\"", 0, 400, cong);
    vc.soDinhToiDa = 1;
    vc.cong.push_back({350, 0, 0, Str("0d00'00\"")});
    const auto c = td::datDinhTuyen<td::TuyenChuongTrinh>(vc, thu.bao());
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[1].cong, 1);
    // Straight curves are still reported past the capacity.
    ASSERT_EQ(thu.ds.size(), 3u);
    EXPECT_EQ(thu.ds[1], td::thongBaoQuaNhieuCong(1));
    EXPECT_EQ(thu.ds[2], td::thongBaoCongGocKhong());
}

// The sample project's two curves (R 400 right at 380 m; R 300 with 50 m
// transitions left at 860 m; route 0 to 1200.01 m): each program's start and
// direction as it lays the sample out. The desktop's points exactly as
// before; the plug-in's in double precision as worked by hand.
TEST(RouteLayout, SampleProjectBitForBit) {
    const std::vector<td::CongTuyen> cong{{380, 400, 0, Str("25d30'00\"")}, {860, 300, 50, Str("-32d15'00\"")}};
    const float cuoi = 1200.01f;
    auto va = tuyen<td::TuyenChuongTrinh>("45d00'00\"", 0, cuoi, cong);
    va.dau = {5000, 10000};
    const auto a = td::datDinhTuyen<td::TuyenChuongTrinh>(va, lv::ThongBao());
    const float xa[] = {5000.0f, 5269.76074f, 5725.89893f, 5937.87939f};
    const float ya[] = {10000.0f, 10269.7607f, 10431.2881f, 10700.1846f};
    ASSERT_EQ(a.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(a[j].diem.x, xa[j]) << j;
        EXPECT_EQ(a[j].diem.y, ya[j]) << j;
    }

    const auto b =
        td::datDinhTuyen<td::TuyenPlugIn>(tuyen<td::TuyenPlugIn>("-45d0'0.00\"", 0, cuoi, cong), lv::ThongBao());
    // By hand: curve 1, I1 = 25.5 degrees, T1 = 400 tan(I1 / 2) = 90.5098,
    // K1 = 400 I1 / 2 = 89.0118. Curve 2, I2 = 32.25 degrees, beta = 50 / 600,
    // rho = (300 - 2500 / 1800) / cos beta, T2 and K2 by the transition's
    // formulas. Legs at -45, -70.5 and -38.25 degrees.
    const double pi = 3.14159265358979, I1 = 25.5 * pi / 180, I2 = 32.25 * pi / 180, beta = 50.0 / 600;
    const double T1 = 400 * std::tan(I1 / 2), K1 = 400 * I1 / 2;
    const double h = 300 - 2500.0 / 1800, rho = h / std::cos(beta);
    const double T2 = 50 - 125000.0 / 40 / 90000 - h * std::tan(beta) + 300 * std::tan(I2 / 2);
    const double K2 = 50 + rho * (I2 - 2 * beta) / 2;
    const double dai[] = {380 - K1 + T1, 860 - 380 - K1 + T1 - K2 + T2, 1200.01f - 860 - K2 + T2};
    const double huong[] = {-45 * pi / 180, -45 * pi / 180 - I1, -45 * pi / 180 - I1 + I2};
    ASSERT_EQ(b.size(), 4u);
    double x = 0, y = 0;
    for (std::size_t j = 1; j < 4; ++j) {
        x += dai[j - 1] * std::cos(huong[j - 1]);
        y += dai[j - 1] * std::sin(huong[j - 1]);
        EXPECT_NEAR(b[j].diem.x, x, 1e-6) << j;
        EXPECT_NEAR(b[j].diem.y, y, 1e-6) << j;
    }
    // The curves' start and end chainages the plug-in keeps in its table.
    EXPECT_NEAR(b[1].lytrinh - b[1].K2, 380 - K1, 1e-9);
    EXPECT_NEAR(b[1].lytrinh + b[1].K2, 380 + K1, 1e-9);
    EXPECT_NEAR(b[2].lytrinh - b[2].K2, 860 - K2, 1e-9);
    EXPECT_NEAR(b[2].lytrinh + b[2].K2, 860 + K2, 1e-9);
}

// The fixture road of four bends (D1 R 150 with 40 m transitions, D2 R 320
// with 55 m, D3 R 90, D4 R 600) laid out from a start at national-grid
// coordinates and from one near the origin: the same route, shifted. A float
// holds 604321.5 only to 6 cm and 1245678.25 to 12 cm, so every leg formed
// in single precision turns by up to tens of seconds.
TEST(RouteLayout, NationalGridCoordinatesGiveTheRouteNearTheOriginShifted) {
    const std::vector<td::CongTuyen> cong{{270.53f, 150, 40, Str("-36d52'11.63\"")},
                                          {498.07f, 320, 55, Str("36d52'11.63\"")},
                                          {760.91f, 90, 0, Str("24d13'40.10\"")},
                                          {963.12f, 600, 0, Str("-20d16'06.41\"")}};
    auto v = tuyen<td::TuyenPlugIn>("00d00'00.00\"", 0, 1249.99f, cong);
    const td::DiemTuyen<double> goc[] = {{604321.5, 1245678.25}, {5000, 5000}};
    std::vector<td::DinhTuyen<double>> r[2];
    for (int k = 0; k < 2; ++k) {
        v.dau = goc[k];
        r[k] = td::datDinhTuyen<td::TuyenPlugIn>(v, lv::ThongBao());
    }
    ASSERT_EQ(r[0].size(), 6u);
    ASSERT_EQ(r[1].size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(r[0][j].diem.x - goc[0].x, r[1][j].diem.x - goc[1].x, 1e-6) << j;
        EXPECT_NEAR(r[0][j].diem.y - goc[0].y, r[1][j].diem.y - goc[1].y, 1e-6) << j;
    }
    // Each leg turns from the one before by the curve's deflection: D2 by
    // 36d52'11.63" = 0.64344... rad to the right.
    auto huong = [](const td::DiemTuyen<double>& a, const td::DiemTuyen<double>& b) {
        return std::atan2(b.y - a.y, b.x - a.x);
    };
    const double I2 = (36 + 52 / 60.0 + 11.63 / 3600) * 3.14159265358979 / 180;
    EXPECT_NEAR(huong(r[0][1].diem, r[0][2].diem) - huong(r[0][2].diem, r[0][3].diem), I2, 1e-9);
}

// The two programs' transition points at their steps lie on the clothoid
// to a centimetre; the end point, which the elements T, P and K/2 take, is
// the series' own.
struct CongChuyenTiep {
    float R, L;
    const char* goc;
};
const CongChuyenTiep kCongDai[] = {{90, 40, "-45d00'00\""}, {250, 60, "30d00'00\""}, {150, 40, "-36d52'11.63\""}};

TEST(RouteLayout, TransitionPointsLieOnTheClothoid) {
    for (const CongChuyenTiep& c : kCongDai) {
        SCOPED_TRACE(c.R);
        const double R = c.R, L = c.L;
        std::vector<double> buoc = td::buocHaiMet(td::xChuyenTiep(L, R, L), td::kSoDiemHaiMet);
        for (const float s : td::buocSauDoan(c.L)) buoc.push_back(s);
        for (const double s : buoc) {
            const lvtest::DiemClothoid k = lvtest::diemClothoid(R, L, s);
            EXPECT_NEAR(td::xChuyenTiep(s, R, L), k.x, 0.02) << s;
            EXPECT_NEAR(td::yChuyenTiep(s, R, L), k.y, 0.02) << s;
            // The desktop's single precision.
            EXPECT_NEAR(td::xChuyenTiep<float>(static_cast<float>(s), c.R, c.L), k.x, 0.02) << s;
            EXPECT_NEAR(td::yChuyenTiep<float>(static_cast<float>(s), c.R, c.L), k.y, 0.02) << s;
        }
        // At s = L the end point of the elements.
        EXPECT_DOUBLE_EQ(td::xChuyenTiep(L, R, L), L - L * L * L / (40 * R * R));
        EXPECT_DOUBLE_EQ(td::yChuyenTiep(L, R, L), L * L / (6 * R));
    }
}

// Both programs take a curve's half length from the elements' formula,
// K/2 = L + rho (I - 2 beta) / 2, so a curve's start and end chainages are
// the same in either. The plug-in draws the transitions as 2 m chords through
// their points: as long as L to about a millimetre, so the centre line psc
// stakes on is as long as the route the plan lays out from the chainages.
TEST(RouteLayout, BothProgramsTakeTheElementsHalfLength) {
    for (const CongChuyenTiep& c : kCongDai) {
        SCOPED_TRACE(c.R);
        double P = 0, T = 0, K2 = 0;
        td::TuyenPlugIn::yeuTo(c.R, Str(c.goc), c.L, P, T, K2);
        float Pf = 0, Tf = 0, K2f = 0;
        td::TuyenChuongTrinh::yeuTo(c.R, Str(c.goc), c.L, Pf, Tf, K2f);
        EXPECT_NEAR(K2, K2f, 1e-4);
        EXPECT_NEAR(T, Tf, 1e-4);
        EXPECT_NEAR(P, Pf, 1e-4);
        const double R = c.R, L = c.L, a = std::fabs(td::TuyenPlugIn::docGoc(Str(c.goc)));
        const double beta = L / (2 * R), rho = (R - L * L / (6 * R)) / std::cos(beta);
        EXPECT_NEAR(K2, L + rho * (a - 2 * beta) / 2, 1e-9);

        double x = 0, y = 0, ve = 0;
        auto toi = [&](double x1, double y1) {
            ve += std::hypot(x1 - x, y1 - y);
            x = x1;
            y = y1;
        };
        for (const double s : td::buocHaiMet(td::xChuyenTiep(L, R, L), td::kSoDiemHaiMet))
            toi(td::xChuyenTiep(s, R, L), td::yChuyenTiep(s, R, L));
        toi(td::xChuyenTiep(L, R, L), td::yChuyenTiep(L, R, L));
        EXPECT_NEAR(ve, L, 0.0011);
    }
}

// The points of a transition, R 200 and L 50: its end lies at Xe = 49.921875
// along the tangent and L^2 / 6R across, its middle at 25 - 25^5 / 40R^2L^2
// and 25^3 / 6RL; the plug-in's 2 m steps give 24 points below Xe, the
// desktop's five points divide L in six.
TEST(RouteLayout, TransitionPointsAndTheirSteps) {
    EXPECT_DOUBLE_EQ(td::xChuyenTiep(50.0, 200.0, 50.0), 49.921875);
    EXPECT_DOUBLE_EQ(td::yChuyenTiep(50.0, 200.0, 50.0), 2500.0 / 1200.0);
    EXPECT_FLOAT_EQ(td::xChuyenTiep(50.0f, 200.0f, 50.0f), 49.921875f);
    EXPECT_DOUBLE_EQ(td::xChuyenTiep(25.0, 200.0, 50.0), 24.99755859375);
    EXPECT_DOUBLE_EQ(td::yChuyenTiep(25.0, 200.0, 50.0), 15625.0 / 60000.0);

    const auto hai = td::buocHaiMet(49.921875, 2000);
    ASSERT_EQ(hai.size(), 24u);
    EXPECT_EQ(hai.front(), 2.0);
    EXPECT_EQ(hai.back(), 48.0);
    struct Case {
        double xe;
        int n;
        std::size_t so;
    } cases[] = {{2.0, 2000, 0}, {1.5, 2000, 0}, {2.001, 2000, 1}, {100.5, 10, 10}};
    for (const Case& c : cases) EXPECT_EQ(td::buocHaiMet(c.xe, c.n).size(), c.so) << c.xe;

    const auto sau = td::buocSauDoan(60.0f);
    const float s[] = {10, 20, 30, 40, 50};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(sau[k], s[k]) << k;
}

} // namespace
