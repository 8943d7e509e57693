// The plan route table and the point on the route at a chainage, checked
// against plane geometry worked out independently in double precision.
#include <gtest/gtest.h>

#include <cmath>

#include "clothoid.h"
#include "tracdoc/hinhhoc.h"
#include "tracdoc_mau.h"

using namespace lvtest;

namespace {

constexpr double kPi = 3.14159265358979;

class Route : public DuAn {
protected:
    void SetUp() override {
        DuAn::SetUp();
        d->toadoxgoc = 0;
        d->toadoygoc = 0;
        d->gocdinhhuong = Str("90d00'00\"");
    }
    void matCatHaiDau(float dau, float cuoi) {
        d->sotracngang = 0;
        themMatCat(*d, dau);
        themMatCat(*d, cuoi);
    }
    // Point of chainage c in metres.
    bool diem(double c, float& x, float& y, float& huong) {
        return d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.3f", c), x, y, huong) == 1;
    }
};

TEST_F(Route, WithoutCurvesTheEndLiesAtTheRouteLength) {
    matCatHaiDau(0, 500);
    d->tinhtoadotuyen();
    ASSERT_EQ(d->sodiemtuyen, 2);
    EXPECT_EQ(d->tuyen_toadox[1], 0.0f);
    EXPECT_FLOAT_EQ(d->tuyen_toadox[2], 500.01f);
    EXPECT_EQ(d->tuyen_toadoy[2], 0.0f);
    EXPECT_FLOAT_EQ(d->chieudaituyen, 500.01f);
    EXPECT_EQ(d->tuyen_stt[2], 2);
    // The start X is not added to the end point.
    d->toadoxgoc = 100;
    d->tinhtoadotuyen();
    EXPECT_FLOAT_EQ(d->tuyen_toadox[2], 500.01f);
    // No section: 0 .. 5000.
    d->sotracngang = 0;
    d->tinhtoadotuyen();
    EXPECT_EQ(d->lytrinhbatdau, 0.0f);
    EXPECT_EQ(d->lytrinhketthuc, 5000.0f);
}

TEST_F(Route, RightAndLeftQuarterTurns) {
    struct Case {
        const char* goc;
        double yCuoi; // end point relative to the PI
        bool duong;   // placed deflection positive
    } cases[] = {{"90d00'00", -321.46, true}, {"-90d00'00", 321.46, false}};
    for (const Case& k : cases) {
        d->soduongcongnam = 0;
        themDuongCong(*d, 200, 100, 0, k.goc);
        matCatHaiDau(0, 499.99f);
        d->tinhtoadotuyen();
        ASSERT_EQ(d->sodiemtuyen, 3) << k.goc;
        EXPECT_NEAR(d->dinh_t[2], 100.0, 1e-3);
        EXPECT_NEAR(d->dinh_kt2[2], 78.54, 1e-2);
        EXPECT_NEAR(d->tuyen_toadox[2], 221.46, 1e-2);
        EXPECT_NEAR(d->tuyen_toadoy[2], 0.0, 1e-3);
        EXPECT_NEAR(d->tuyen_toadox[3], 221.46, 1e-2);
        EXPECT_NEAR(d->tuyen_toadoy[3], k.yCuoi, 1e-2);
        EXPECT_EQ(d->dinh_goc[2].find(u'-') < 0, k.duong) << u8(d->dinh_goc[2]);
        // Centre R away from both tangent points, middle point on the bisector.
        EXPECT_NEAR(d->dinh_xtam[2], 121.46, 1e-2);
        EXPECT_NEAR(d->dinh_ytam[2], k.duong ? -100.0 : 100.0, 1e-2);
        EXPECT_NEAR(std::hypot(d->dinh_xpg[2] - d->dinh_xtam[2], d->dinh_ypg[2] - d->dinh_ytam[2]), 100.0, 1e-2);
        EXPECT_NEAR(d->diemcong_lytrinh[0][2], 200 - 78.54, 1e-2);
        EXPECT_NEAR(d->diemcong_lytrinh[13][2], 200 + 78.54, 1e-2);
    }
}

TEST_F(Route, CurveWithZeroAngleIsReportedAndLeftOut) {
    themDuongCong(*d, 200, 100, 0, "20d00'00\"");
    themDuongCong(*d, 400, 100, 0, "0d00'00\"");
    themDuongCong(*d, 600, 100, 0, "-30d00'00\"");
    matCatHaiDau(0, 900);
    d->tinhtoadotuyen();
    ASSERT_EQ(d->sodiemtuyen, 4);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(u8(hop.messages()[0]),
              "THÔNG BÁO\nCó một đường cong nằm có góc = 00d00'00\nQuay lại phần Trắc dọc xóa đường cong này !");
    const float x4 = d->tuyen_toadox[4], y4 = d->tuyen_toadoy[4];
    hop.clear();
    d->soduongcongnam = 0;
    themDuongCong(*d, 200, 100, 0, "20d00'00\"");
    themDuongCong(*d, 600, 100, 0, "-30d00'00\"");
    d->tinhtoadotuyen();
    EXPECT_EQ(d->tuyen_toadox[4], x4);
    EXPECT_EQ(d->tuyen_toadoy[4], y4);
    EXPECT_TRUE(hop.messages().empty());
}

TEST_F(Route, CornerWithoutRadius) {
    themDuongCong(*d, 200, 0, 0, "30d00'00\"");
    matCatHaiDau(0, 400);
    d->tinhtoadotuyen();
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(d->diemcong_x[k][2], d->tuyen_toadox[2]) << k;
        EXPECT_EQ(d->diemcong_lytrinh[k][2], 200.0f) << k;
    }
    float x = 0, y = 0, h = 0;
    ASSERT_TRUE(diem(200, x, y, h));
    EXPECT_NEAR(x, d->tuyen_toadox[2], 1e-3);
}

TEST_F(Route, PointOnACircularLeftTurn) {
    themDuongCong(*d, 300, 100, 0, "-90d00'00\"");
    matCatHaiDau(0, 600);
    d->tinhtoadotuyen();
    const double nd = d->diemcong_lytrinh[0][2], nc = d->diemcong_lytrinh[13][2];
    const double xt = d->dinh_xtam[2], yt = d->dinh_ytam[2];
    const double g0 = std::atan2(d->diemcong_y[0][2] - yt, d->diemcong_x[0][2] - xt);
    float x = 0, y = 0, h = 0;
    ASSERT_TRUE(diem(nd + 25 * kPi, x, y, h));
    EXPECT_NEAR(std::hypot(x - xt, y - yt), 100.0, 2e-2);
    double g = std::atan2(y - yt, x - xt);
    EXPECT_NEAR(std::remainder(g - (g0 + kPi / 4), 2 * kPi), 0.0, 1e-3);
    EXPECT_NEAR(std::remainder(h - (g - 1.57), 2 * kPi), 0.0, 1e-3);
    // ND itself lies on the straight; NC is placed by the straight after the curve.
    ASSERT_TRUE(diem(nd, x, y, h));
    EXPECT_NEAR(x, d->diemcong_x[0][2], 2e-2);
    EXPECT_NEAR(std::remainder(h - kPi, 2 * kPi), 0.0, 1e-3); // heading east, pointing back
    ASSERT_TRUE(diem(nc, x, y, h));
    EXPECT_NEAR(x, d->diemcong_x[13][2], 2e-2);
    EXPECT_NEAR(y, d->diemcong_y[13][2], 2e-2);
    // Off the route: nothing found, the outputs 0, the direction untouched.
    h = 42;
    EXPECT_FALSE(diem(-10, x, y, h));
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(h, 42.0f);
}

// Two curves with transitions long against their radius, R 90 with 40 m to
// the right and R 250 with 60 m to the left. The route table's points at L/6
// steps of each transition lie on the clothoid from NĐ (and back from NC) to
// 2 cm, and a station on a transition on the chord between two of them: off
// the clothoid by no more than the chord's rise, (L/6)^2 / 8R.
TEST_F(Route, TransitionPointsAndStationsFollowTheClothoid) {
    struct Cong {
        float giua, R, L;
        const char* goc;
    } cong[] = {{200, 90, 40, "45d00'00\""}, {500, 250, 60, "-30d00'00\""}};
    for (const Cong& c : cong) themDuongCong(*d, c.giua, c.R, c.L, c.goc);
    matCatHaiDau(0, 800);
    d->tinhtoadotuyen();
    ASSERT_EQ(d->sodiemtuyen, 4);
    struct V {
        double x, y;
    };
    auto huong = [&](int a, int b) {
        const double dx = d->tuyen_toadox[b] - d->tuyen_toadox[a], dy = d->tuyen_toadoy[b] - d->tuyen_toadoy[a];
        const double l = std::hypot(dx, dy);
        return V{dx / l, dy / l};
    };
    for (int j = 2; j <= 3; ++j) {
        const Cong& c = cong[j - 2];
        SCOPED_TRACE(c.R);
        const double R = c.R, L = c.L;
        const V vao = huong(j - 1, j), ra = huong(j, j + 1);
        const double trai = vao.x * ra.y - vao.y * ra.x > 0 ? 1 : -1;
        // Towards the turn from each tangent.
        const V nVao{-trai * vao.y, trai * vao.x}, nRa{-trai * ra.y, trai * ra.x};
        const V nd{d->diemcong_x[0][j], d->diemcong_y[0][j]}, nc{d->diemcong_x[13][j], d->diemcong_y[13][j]};
        auto tuND = [&](double s) {
            const auto k = lvtest::diemClothoid(R, L, s);
            return V{nd.x + k.x * vao.x + k.y * nVao.x, nd.y + k.x * vao.y + k.y * nVao.y};
        };
        auto tuNC = [&](double s) {
            const auto k = lvtest::diemClothoid(R, L, s);
            return V{nc.x - k.x * ra.x + k.y * nRa.x, nc.y - k.x * ra.y + k.y * nRa.y};
        };
        for (int k = 1; k <= 6; ++k) {
            const V p = tuND(k * L / 6), q = tuNC(k * L / 6);
            EXPECT_NEAR(d->diemcong_x[k][j], p.x, 0.02) << k;
            EXPECT_NEAR(d->diemcong_y[k][j], p.y, 0.02) << k;
            EXPECT_NEAR(d->diemcong_x[13 - k][j], q.x, 0.02) << k;
            EXPECT_NEAR(d->diemcong_y[13 - k][j], q.y, 0.02) << k;
        }
        const double lnd = d->diemcong_lytrinh[0][j], lnc = d->diemcong_lytrinh[13][j];
        const double vong = (L / 6) * (L / 6) / (8 * R) + 0.005;
        for (double s = 0.5; s < L; s += 1) {
            float x = 0, y = 0, h = 0;
            ASSERT_TRUE(diem(lnd + s, x, y, h)) << s;
            const V p = tuND(s);
            EXPECT_LT(std::hypot(x - p.x, y - p.y), vong) << "entry at " << s;
            ASSERT_TRUE(diem(lnc - s, x, y, h)) << s;
            const V q = tuNC(s);
            EXPECT_LT(std::hypot(x - q.x, y - q.y), vong) << "exit at " << s;
        }
    }
}

// The sample project: start (0, 0) at bearing 105 degrees, a right
// curve R 400 at 380 m (25d30') and a left curve R 300 with 50 m transitions
// at 860 m (32d15').
class SampleRoute : public lvtest::CoHopThoai {
protected:
    std::unique_ptr<ClumviraDoc> d = lvtest::taoDoc();
    void SetUp() override {
        ASSERT_TRUE(d->onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
        d->tinhtoantracdoc();
        d->tinhtoadotuyen();
    }
    struct V {
        double x, y;
    };
    static V huong(double bearingDo) {
        const double b = bearingDo * kPi / 180;
        return {std::sin(b), std::cos(b)};
    }
};

TEST_F(SampleRoute, StationsFollowTheLegsAndTheArcs) {
    ASSERT_EQ(d->soduongcongnam, 2);
    ASSERT_EQ(d->sodiemtuyen, 4);
    EXPECT_TRUE(hop.messages().empty());
    const double a1 = 25.5 * kPi / 180, R1 = 400;
    const double T1 = R1 * std::tan(a1 / 2), K1 = R1 * a1 / 2;
    const V u1 = huong(105), u2 = huong(105 + 25.5), u3 = huong(105 + 25.5 - 32.25);
    const V start{0, 0};
    const V pi1{start.x + (380 - K1 + T1) * u1.x, start.y + (380 - K1 + T1) * u1.y};
    EXPECT_NEAR(d->tuyen_toadox[2], pi1.x, 0.02);
    EXPECT_NEAR(d->tuyen_toadoy[2], pi1.y, 0.02);

    // The second curve's elements with transitions, worked in double.
    const double a2 = 32.25 * kPi / 180, R2 = 300, L2 = 50;
    const double x0 = L2 - L2 * L2 * L2 / (40 * R2 * R2), y0 = L2 * L2 / (6 * R2), phi = L2 / (2 * R2);
    const double T2 = R2 * std::tan(a2 / 2) + x0 - std::tan(phi) * (R2 - y0);
    const double p = R2 - (R2 - y0) / std::cos(phi);
    const double K2 = ((a2 - 2 * phi) * (R2 - p) + 2 * L2) / 2;
    const double leg = 860 - 380 - K1 + T1 - K2 + T2;
    const V pi2{pi1.x + leg * u2.x, pi1.y + leg * u2.y};
    EXPECT_NEAR(d->tuyen_toadox[3], pi2.x, 0.05);
    EXPECT_NEAR(d->tuyen_toadoy[3], pi2.y, 0.05);
    EXPECT_NEAR(d->dinh_t[3], T2, 0.01);
    EXPECT_NEAR(d->dinh_kt2[3], K2, 0.01);

    for (int i = 1; i <= d->sotracngang; ++i) {
        const double c = d->lytrinhmatcat(i);
        const double x = d->tuyen_x[i], y = d->tuyen_y[i];
        V ky{};
        double back = 0;
        if (c <= 380 - K1) {
            ky = {start.x + c * u1.x, start.y + c * u1.y};
            back = std::atan2(-u1.y, -u1.x);
        } else if (c < 380 + K1) {
            // Right turn: the centre lies right of the first leg, R from its tangent point.
            const V nd{pi1.x - T1 * u1.x, pi1.y - T1 * u1.y};
            const V tam{nd.x + R1 * u1.y, nd.y - R1 * u1.x};
            const double g = std::atan2(nd.y - tam.y, nd.x - tam.x) - (c - (380 - K1)) / R1;
            ky = {tam.x + R1 * std::cos(g), tam.y + R1 * std::sin(g)};
            back = g + 1.57;
        } else if (c <= 860 - K2) {
            const V nc{pi1.x + T1 * u2.x, pi1.y + T1 * u2.y};
            ky = {nc.x + (c - (380 + K1)) * u2.x, nc.y + (c - (380 + K1)) * u2.y};
            back = std::atan2(-u2.y, -u2.x);
        } else if (c < 860 + K2) {
            // On the second curve: between the two legs, inside the turn.
            EXPECT_LT(std::hypot(x - pi2.x, y - pi2.y), T2 + 0.05) << c;
            continue;
        } else {
            const V nc{pi2.x + T2 * u3.x, pi2.y + T2 * u3.y};
            ky = {nc.x + (c - (860 + K2)) * u3.x, nc.y + (c - (860 + K2)) * u3.y};
            back = std::atan2(-u3.y, -u3.x);
        }
        EXPECT_NEAR(x, ky.x, 0.05) << "chainage " << c;
        EXPECT_NEAR(y, ky.y, 0.05) << "chainage " << c;
        EXPECT_NEAR(std::remainder(d->tuyen_goc[i] - back, 2 * kPi), 0.0, 2e-3) << "chainage " << c;
    }
}

TEST_F(SampleRoute, TransitionCurveIsWalkedWithoutJumps) {
    // Every metre through the second curve moves the point by about a metre:
    // the entry chords, the arc and the exit chords join.
    const double nd = d->diemcong_lytrinh[0][3], nc = d->diemcong_lytrinh[13][3];
    const double xt = d->dinh_xtam[3], yt = d->dinh_ytam[3];
    const double td = d->diemcong_lytrinh[6][3], tc = d->diemcong_lytrinh[7][3];
    float px = 0, py = 0, h = 0;
    ASSERT_EQ(d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.3f", nd - 1), px, py, h), 1);
    for (double c = nd; c <= nc + 1; c += 1.0) {
        float x = 0, y = 0;
        ASSERT_EQ(d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.3f", c), x, y, h), 1) << c;
        const double buoc = std::hypot(x - px, y - py);
        // The step onto the exit chords may be a little longer or shorter:
        // the chords are shorter than the chainage between their points.
        const bool quaTC = c - 1 < tc && tc <= c;
        EXPECT_NEAR(buoc, 1.0, quaTC ? 0.2 : 0.05) << c;
        px = x;
        py = y;
    }
    // The arc lies at the shifted radius Ra around the centre.
    const double R = 300, L = 50, phi = L / (2 * R), Ra = (R - L * L / (6 * R)) / std::cos(phi);
    EXPECT_NEAR(td, nd + 50, 1e-2);
    float x = 0, y = 0;
    ASSERT_EQ(d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.3f", (td + tc) / 2), x, y, h), 1);
    EXPECT_NEAR(std::hypot(x - xt, y - yt), Ra, 0.02);
}

TEST_F(SampleRoute, RouteTableIsBoundedByItsCapacity) {
    d->soduongcongnam = 0;
    for (int h = 1; h < lumvira::kSoDuongCongNam; ++h)
        themDuongCong(*d, static_cast<float>(h) * 4.0f, 0, 0, h % 2 ? "5d00'00\"" : "-5d00'00\"");
    d->tinhtoadotuyen();
    EXPECT_EQ(d->sodiemtuyen, lumvira::kSoDiemTuyen - 1);
    EXPECT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(d->dinh_lytrinh[d->sodiemtuyen], d->lytrinhketthuc);
}

// The arc between transitions lies at Ra and its chainage runs at Ra: a
// station at the chainage of TC stands on TC, not short of it.
TEST_F(SampleRoute, ArcWalkedAtRaReachesTheEndOfTheArc) {
    const double xt = d->dinh_xtam[3], yt = d->dinh_ytam[3];
    const float td = d->diemcong_lytrinh[6][3], tc = d->diemcong_lytrinh[7][3];
    const double R = 300, L = 50, phi = L / (2 * R), Ra = (R - L * L / (6 * R)) / std::cos(phi);
    float x = 0, y = 0, h = 0;
    ASSERT_EQ(d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.4f", tc - 0.0001f), x, y, h), 1);
    EXPECT_NEAR(x, d->diemcong_x[7][3], 5e-3);
    EXPECT_NEAR(y, d->diemcong_y[7][3], 5e-3);
    // Halfway along the chainage is halfway round the arc.
    ASSERT_EQ(d->tinhtoadotheolytrinh(Str("0"), lv::format("%0.4f", (td + tc) / 2), x, y, h), 1);
    const double g = std::atan2(y - yt, x - xt);
    const double g6 = std::atan2(d->diemcong_y[6][3] - yt, d->diemcong_x[6][3] - xt);
    const double g7 = std::atan2(d->diemcong_y[7][3] - yt, d->diemcong_x[7][3] - xt);
    EXPECT_NEAR(std::remainder(g - g6, 2 * kPi), std::remainder(g7 - g, 2 * kPi), 2e-5);
    EXPECT_NEAR(std::hypot(x - xt, y - yt), Ra, 0.02);
}

// The sample's route points to the last bit, as the project file stores them.
TEST_F(SampleRoute, RoutePointsAreStoredBitForBit) {
    ASSERT_EQ(d->sodiemtuyen, 4);
    const float x[] = {0.0f, 368.499725f, 736.455139f, 1075.31616f};
    const float y[] = {0.0f, -98.7392502f, -413.00296f, -462.135376f};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(d->tuyen_toadox[j], x[j - 1]) << j;
        EXPECT_EQ(d->tuyen_toadoy[j], y[j - 1]) << j;
        EXPECT_EQ(d->tuyen_stt[j], j);
    }
    EXPECT_EQ(d->tuyen_giatri1[2], 400.0f);
    EXPECT_EQ(d->tuyen_giatri2[3], 50.0f);
    EXPECT_EQ(d->tuyen_ten[3], d->dc_ten[2]);
    EXPECT_EQ(d->dinh_lytrinh[4], d->lytrinhketthuc);
}

} // namespace
