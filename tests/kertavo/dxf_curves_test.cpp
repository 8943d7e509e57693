// Grade lines, vertical curves, angle texts and horizontal curves of the
// profile, as the profile code calls them on a prompt object never shown.
#include <gtest/gtest.h>

#include <cmath>

#include "dlgselectiontd.h"

using kertavo::dlgselectiontd;
using lv::Str;

namespace {

TEST(ProfileCurves, ElevationOnAGradeLine) {
    const struct {
        float x, x1, y1, x2, y2;
        float y;
        int result;
    } cases[] = {
        {5, 0, 10, 10, 20, 15, 1},  {10, 0, 10, 10, 20, 20, 1}, {0, 0, 10, 10, 20, 10, 1},
        {11, 0, 10, 10, 20, 21, 0}, {5, 10, 20, 0, 10, 15, 0},  {3, 3, 1, 3, 9, -1111, 0},
    };
    const dlgselectiontd d;
    for (const auto& c : cases) {
        float y = 123;
        EXPECT_EQ(d.chotoadox_tinhcaodoy(c.x, c.x1, c.y1, c.x2, c.y2, y), c.result) << c.x << " " << c.x1;
        EXPECT_FLOAT_EQ(y, c.y) << c.x << " " << c.x1;
    }
}

TEST(ProfileCurves, TangentLengthAndKindOfAVerticalCurve) {
    const struct {
        float i1, i2, R, T;
        int kind;
    } cases[] = {{0.02f, -0.01f, 5000, 75, 2},
                 {-0.01f, 0.02f, 5000, 75, 1},
                 {0.01f, 0.01f, 5000, 0, 0},
                 {0.02f, -0.01f, 0, 0, 2}};
    const dlgselectiontd d;
    for (const auto& c : cases) {
        int kind = -1;
        EXPECT_NEAR(d.tinhtieptuyen(c.i1, c.i2, c.R, kind), c.T, 1e-4) << c.i1 << " " << c.i2;
        EXPECT_EQ(kind, c.kind) << c.i1 << " " << c.i2;
    }
}

TEST(ProfileCurves, PointsOnAVerticalCurve) {
    const struct {
        float i1, i2, R, x, y;
    } cases[] = {
        {0.02f, -0.01f, 5000, 100, 50},                                     // the start point
        {0.02f, -0.01f, 5000, 200, 51},                                     // the apex of the crest, 100 m on
        {0.02f, -0.01f, 5000, 250, 50.75f}, {-0.02f, 0.01f, 5000, 200, 49}, // the lowest point of the sag
        {0.01f, 0.01f, 5000, 150, 50.5f},                                   // no change of grade: on the grade line
    };
    const dlgselectiontd d;
    for (const auto& c : cases) {
        float xo = -1, yo = -1;
        EXPECT_EQ(d.tinhdiemgoctoado(c.i1, c.i2, c.R, 100, 50, c.x, xo, yo), 1) << c.x;
        EXPECT_EQ(xo, c.x);
        EXPECT_NEAR(yo, c.y, 1e-4) << c.i1 << " at " << c.x;
    }
    float xo = -1, yo = -1;
    EXPECT_EQ(d.tinhdiemgoctoado(0.02f, -0.01f, 0, 100, 50, 150, xo, yo), 0);
    EXPECT_EQ(xo, 0.0f);
    EXPECT_EQ(yo, 0.0f);
}

TEST(ProfileCurves, AngleTextsInRadians) {
    const double deg = 3.14159265358979 / 180;
    const struct {
        const char* text;
        double degrees;
    } cases[] = {
        {"90", 90},     {"90d00'00\"", 90}, {"-0d30'00", -0.5}, {"30D30'", 30.5}, {"30d15", 30 + 15.0 / 3600},
        {"12.5", 12.5}, {"05d", 5},         {"5d", 0},          {"d30", 0},       {"abc", 0},
    };
    const dlgselectiontd d;
    for (const auto& c : cases) EXPECT_FLOAT_EQ(d.do_radian(Str(c.text)), float(c.degrees * deg)) << c.text;
    EXPECT_EQ(d.do_radian(Str("90")), 1.5707964f);
}

TEST(ProfileCurves, ElementsOfACircularCurve) {
    const dlgselectiontd d;
    float P = 0, T = 0, K2 = 0;
    d.tinhthongsodcnam(100, Str("90d00'00\""), 0, P, T, K2);
    EXPECT_NEAR(P, 41.42136f, 1e-4);
    EXPECT_NEAR(T, 100.0f, 1e-4);
    EXPECT_NEAR(K2, 78.53982f, 1e-4);
    // The turning direction does not change the elements.
    float P2 = 0, T2 = 0, K22 = 0;
    d.tinhthongsodcnam(100, Str("-90d00'00\""), 0, P2, T2, K22);
    EXPECT_EQ(P2, P);
    EXPECT_EQ(T2, T);
    EXPECT_EQ(K22, K2);
}

TEST(ProfileCurves, ElementsOfACurveWithTransitions) {
    // R 200, deflection 60 degrees, transitions of 40 m, worked by hand.
    const double R = 200, L = 40, I = 60 * 3.14159265358979 / 180;
    const double X = L - L * L * L / 40 / R / R, p = L * L / 6 / R, a = L / R / 2, h = R - p;
    const double Y = X - std::tan(a) * h, q = R - h / std::cos(a);
    const dlgselectiontd d;
    float P = 0, T = 0, K2 = 0;
    d.tinhthongsodcnam(200, Str("60"), 40, P, T, K2);
    EXPECT_NEAR(P, R / std::cos(I / 2) - h / std::cos(a), 1e-3);
    EXPECT_NEAR(T, std::tan(I / 2) * R + Y, 1e-3);
    EXPECT_NEAR(K2, ((I - 2 * a) * (R - q) + 2 * L) / 2, 1e-3);
    // The chainages of the same curve use the same half length.
    float start = 0, end = 0;
    int ks = -1, ke = -1;
    EXPECT_EQ(d.tinhlytrinhdcnam(1000, 200, 40, Str("60"), start, ks, end, ke), 1);
    EXPECT_NEAR(start, 1000 - K2, 1e-3);
    EXPECT_NEAR(end, 1000 + K2, 1e-3);
}

TEST(ProfileCurves, ATransitionWithoutRadiusGivesZerosNotInfinities) {
    const dlgselectiontd d;
    float P = -1, T = -1, K2 = -1;
    d.tinhthongsodcnam(0, Str("30d"), 40, P, T, K2);
    EXPECT_EQ(P, 0.0f);
    EXPECT_EQ(T, 0.0f);
    EXPECT_EQ(K2, 0.0f);
}

TEST(ProfileCurves, ChainagesAndKindsOfAHorizontalCurve) {
    const struct {
        float R;
        const char* angle;
        float start, end;
        int kind, result;
    } cases[] = {
        {100, "90d", 921.46f, 1078.54f, 2, 1},
        {100, "-90d", 921.46f, 1078.54f, 1, 1},
        {1, "90d", 999.2146f, 1000.7854f, 3, 1},
        {1, "-90d", 999.2146f, 1000.7854f, 4, 1},
        {0, "0", 1000, 1000, 5, 0},
        {0, "10", 1000, 1000, 3, 0},
    };
    const dlgselectiontd d;
    for (const auto& c : cases) {
        float start = 0, end = 0;
        int ks = -1, ke = -1;
        EXPECT_EQ(d.tinhlytrinhdcnam(1000, c.R, 0, Str(c.angle), start, ks, end, ke), c.result) << c.angle;
        EXPECT_NEAR(start, c.start, 0.01) << c.R << " " << c.angle;
        EXPECT_NEAR(end, c.end, 0.01) << c.R << " " << c.angle;
        EXPECT_EQ(ks, c.kind) << c.R << " " << c.angle;
        EXPECT_EQ(ke, 0);
    }
}

} // namespace
