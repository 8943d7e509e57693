// Angle texts to radians and back.
#include <gtest/gtest.h>

#include "dlgselectiontd.h"
#include "thamsochuongtrinh_binhdo.h"

namespace kertavo {
namespace {

// This is single-precision pi widened to double. The two classes are compared exactly, each
// against its own constant, so swapping the constants could change the last bit of the expected
// float.
constexpr double planPi = 3.1415927410125732;
constexpr double promptPi = 3.14159265358979;

// The arithmetic stays in double and is narrowed once at the end. EXPECT_EQ then demands the
// identical float, not a near one.
float radians(double degrees, double pi) { return static_cast<float>(degrees * pi / 180.0); }

struct AngleCase {
    const char* text;
    double degrees;
};

TEST(AngleText, ReadsDegreesMinutesAndSeconds) {
    const thamsochuongtrinh_binhdo plan;
    const dlgselectiontd prompt;
    // A number after the d with no minute mark counts as seconds, so "30d15" is 30 + 15/3600. The
    // sign covers all parts, even for "-0d30'", and unreadable degrees count as 0 while the
    // minutes still add up.
    for (const AngleCase& c : {
             AngleCase{"30d15'20\"", 30 + 15 / 60.0 + 20 / 3600.0},
             AngleCase{"45", 45},
             AngleCase{"12.5", 12.5},
             AngleCase{"-12.5", -12.5},
             AngleCase{"5d", 0},
             AngleCase{"d30", 0},
             AngleCase{"30d15", 30 + 15 / 3600.0},
             AngleCase{"-0d30'", -0.5},
             AngleCase{"-10d30'36\"", -(10 + 30 / 60.0 + 36 / 3600.0)},
             AngleCase{"30D15'", 30.25},
             AngleCase{"00d00'00\"", 0},
             AngleCase{"abc", 0},
             AngleCase{"xd1'", 1 / 60.0},
         }) {
        EXPECT_EQ(plan.do_radian(Str(c.text)), radians(c.degrees, planPi)) << c.text;
        EXPECT_EQ(prompt.do_radian(Str(c.text)), radians(c.degrees, promptPi)) << c.text;
    }
}

TEST(AngleText, WritesWholeSecondsCutNotRounded) {
    const thamsochuongtrinh_binhdo plan;
    // Back and forth loses the last second to the single-precision rounding.
    EXPECT_EQ(plan.doiradian_rado(plan.do_radian(Str("30d15'20\""))).toUtf8(), "30d15'19\"");
    struct Case {
        float rad;
        const char* text;
    };
    // One radian is 57.29578 degrees, or 57d17'44.8", and the fraction is dropped. The negative
    // value is cut toward zero in the same way.
    for (const Case& c :
         {Case{0.0f, "0d0'0\""}, Case{1.0f, "57d17'44\""}, Case{-1.0f, "-57d17'44\""},
          Case{static_cast<float>(planPi), "180d0'0\""}, Case{static_cast<float>(planPi / 2), "90d0'0\""}}) {
        EXPECT_EQ(plan.doiradian_rado(c.rad).toUtf8(), c.text) << c.rad;
    }
}

} // namespace
} // namespace kertavo
