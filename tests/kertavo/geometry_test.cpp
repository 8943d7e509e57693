// Plane geometry of the cross-section: heights on lines, crossings, ditch
// sides, slope angles and strip areas, with their sentinels.
#include <gtest/gtest.h>

#include "f3f4dlg.h"

namespace kertavo {
namespace {

// Calls the geometry methods of f3f4dlg directly and checks both ways they answer: the returned 1
// or 0 and the values written through reference arguments. A 0 does not mean that the outputs are
// empty; a point found outside the given range is often still written. This constant is what
// several methods write when no value can be computed, such as on a vertical line or with a zero
// ratio. Outputs mostly start at 99, so a method that leaves one untouched fails its case.
constexpr float none = -1111.0f;

// Both ends count as on the segment, and the end points may come in either order. Beyond the ends
// the line is extended: x = 15 gives 1.5 with result 0. A vertical line gives the sentinel even
// when x lies on it.
TEST(Geometry, HeightOnALine) {
    const f3f4dlg dlg;
    struct Case {
        float x, x1, y1, x2, y2;
        int result;
        float y;
    };
    for (const Case& c :
         {Case{5, 0, 0, 10, 1, 1, 0.5f}, Case{15, 0, 0, 10, 1, 0, 1.5f}, Case{0, 0, 0, 10, 1, 1, 0.0f},
          Case{10, 0, 0, 10, 1, 1, 1.0f}, Case{5, 10, 1, 0, 0, 1, 0.5f}, Case{-5, 0, 0, 10, 1, 0, -0.5f},
          Case{4, 3, 1, 3, 2, 0, none}, Case{3, 3, 1, 3, 2, 0, none}}) {
        float y = 99.0f;
        EXPECT_EQ(dlg.chotoadox_tinhcaodoy(c.x, c.x1, c.y1, c.x2, c.y2, y), c.result) << c.x;
        EXPECT_FLOAT_EQ(y, c.y) << c.x;
    }
}

// A row text without a separator is read as a height at distance 0, so "5" and "10 5" form a level
// line at 5. Two such rows share distance 0 and give the sentinel. A trailing mark and the line
// end do not disturb the numbers: from 3 at -2 to 3.5 at 0, x = 1 extends to 3.75.
TEST(Geometry, HeightBetweenTwoRowTexts) {
    const f3f4dlg dlg;
    struct Case {
        float x;
        const char* row1;
        const char* row2;
        int result;
        float y;
    };
    for (const Case& c :
         {Case{2, "0 5", "4 7", 1, 6.0f}, Case{5, "5", "10 5", 1, 5.0f},
          Case{1, "-2.000 \t3.000\r\n", "0.000 \t3.500 \t*\r\n", 0, 3.75f},
          Case{-1, "-2.000 \t3.000\r\n", "0.000 \t3.500 \t*\r\n", 1, 3.25f}, Case{0, "5", "5", 0, none}}) {
        float y = 99.0f;
        EXPECT_EQ(dlg.chotoadox_tinhcaodoy_st(c.x, Str(c.row1), Str(c.row2), y), c.result) << c.row1;
        EXPECT_FLOAT_EQ(y, c.y) << c.row1;
    }
}

struct Crossing {
    const char* name;
    // Points 1 and 2 make the first segment, points 3 and 4 the second.
    float x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    float x, y;
};

// Touching at an end point counts as a crossing. Segments given right to left return 0 although
// the point (1, 1) is written, so the order of the points matters to the result. Parallel and
// collinear segments write 0, 0 instead of the sentinel. Two verticals on the same x return 1 with
// that x and a height of 0.
TEST(Geometry, CrossingOfTwoSegments) {
    const f3f4dlg dlg;
    for (const Crossing& c : {
             Crossing{"crossing", 0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},
             Crossing{"rightToLeft", 2, 2, 0, 0, 2, 0, 0, 2, 0, 1, 1},
             Crossing{"parallel", 0, 0, 2, 2, 0, 1, 2, 3, 0, 0, 0},
             Crossing{"collinear", 0, 0, 2, 2, 1, 1, 3, 3, 0, 0, 0},
             Crossing{"atAnEndPoint", 0, 0, 1, 1, 1, 1, 2, 0, 1, 1, 1},
             Crossing{"beyondTheSegments", 0, 0, 1, 1, 3, 0, 4, -1, 0, 1.5f, 1.5f},
             Crossing{"firstVertical", 1, 0, 1, 5, 0, 0, 2, 2, 1, 1, 1},
             Crossing{"secondVertical", 0, 0, 2, 2, 1, -5, 1, 5, 1, 1, 1},
             Crossing{"bothVerticalOnOneX", 1, 0, 1, 5, 1, 2, 1, 3, 1, 1, 0},
             Crossing{"bothVerticalApart", 1, 0, 1, 5, 2, 2, 2, 3, 0, 0, 0},
         }) {
        float x = 99.0f, y = 99.0f;
        EXPECT_EQ(dlg.chogiaodiemgiua(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.result) << c.name;
        EXPECT_FLOAT_EQ(x, c.x) << c.name;
        EXPECT_FLOAT_EQ(y, c.y) << c.name;
    }
}

struct Slope {
    const char* name;
    // m is the horizontal run for one unit of height, starting at A; points 1 and 2 are the ground
    // segment.
    float m, xA, yA, x1, y1, x2, y2;
    int result;
    float x, y;
};

// A side with m = 2 rising 3 runs out 6, to (-6, 3). The ground point x1 belongs to the segment
// but x2 does not. In the "notAtX2" case the point written is (1, -1), on the other side of A, so
// the coordinates mean nothing to a caller that skips the result.
TEST(Geometry, SideSlopeLeavingToTheLeft) {
    const f3f4dlg dlg;
    for (const Slope& c : {
             Slope{"falling", 1, 0, 0, -4, -1, 0, -1, 1, -1, -1},
             Slope{"atTheGroundPointX1", 1, 0, 0, -2, -2, -1, 0, 1, -2, -2},
             Slope{"notAtX2", 1, 0, 0, -4, -1, -1, -1, 0, 1, -1},
             Slope{"rising", 2, 0, 0, -10, 3, -2, 3, 1, -6, 3},
             Slope{"zeroRatio", 0, 0, 0, -4, -1, 0, -1, 0, none, none},
             Slope{"verticalGround", 1, 0, 0, -2, -1, -2, 5, 0, none, none},
         }) {
        float x = 99.0f, y = 99.0f;
        EXPECT_EQ(dlg.chogiaodiemtrai(c.m, c.xA, c.yA, c.x1, c.y1, c.x2, c.y2, x, y), c.result) << c.name;
        EXPECT_FLOAT_EQ(x, c.x) << c.name;
        EXPECT_FLOAT_EQ(y, c.y) << c.name;
    }
}

// Mirrors the left side except at the ends: here neither x1 nor x2 counts as a hit.
TEST(Geometry, SideSlopeLeavingToTheRight) {
    const f3f4dlg dlg;
    for (const Slope& c : {
             Slope{"falling", 1, 0, 0, 0, -1, 4, -1, 1, 1, -1},
             Slope{"notAtX1", 1, 0, 0, 1, -1, 4, -1, 0, -1, -1},
             Slope{"notAtX2", 1, 0, 0, -4, -1, 1, -1, 0, -1, -1},
             Slope{"rising", 2, 0, 0, 2, 3, 10, 3, 1, 6, 3},
             Slope{"zeroRatio", 0, 0, 0, 0, -1, 4, -1, 0, none, none},
             Slope{"verticalGround", 1, 0, 0, 2, -1, 2, 5, 0, none, none},
         }) {
        float x = 99.0f, y = 99.0f;
        EXPECT_EQ(dlg.chogiaodiemphai(c.m, c.xA, c.yA, c.x1, c.y1, c.x2, c.y2, x, y), c.result) << c.name;
        EXPECT_FLOAT_EQ(x, c.x) << c.name;
        EXPECT_FLOAT_EQ(y, c.y) << c.name;
    }
}

// Arguments are the ratio, the level, then the start point. The left side uses x = xA + m * (level
// - yA), so 2 + 1.5 * 1 = 3.5, and the right side subtracts: 3 - 1.5 * (-2) = 6. Levels above the
// start return 0 but still write the point.
TEST(Geometry, DitchSideReachingALevel) {
    const f3f4dlg dlg;
    float x = 0, y = 0;
    EXPECT_EQ(dlg.chogiaodiemx_ranhtrai(1, -2, 0, 0, x, y), 1);
    EXPECT_FLOAT_EQ(x, -2);
    EXPECT_FLOAT_EQ(y, -2);
    EXPECT_EQ(dlg.chogiaodiemx_ranhtrai(1.5f, 1, 2, 0, x, y), 0);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(dlg.chogiaodiemx_ranhtrai(0, -2, 0, 0, x, y), 0);
    EXPECT_EQ(x, none);
    EXPECT_EQ(y, none);

    EXPECT_EQ(dlg.chogiaodiemx_ranhphai(1.5f, -2, 3, 0, x, y), 1);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FLOAT_EQ(y, -2);
    EXPECT_EQ(dlg.chogiaodiemx_ranhphai(1, 1, 3, 0, x, y), 0);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_EQ(dlg.chogiaodiemx_ranhphai(0, -2, 0, 0, x, y), 0);
    EXPECT_EQ(x, none);
    EXPECT_EQ(y, none);
}

// Degrees are computed with 3.14 for pi, so a slope of 1 gives 45.0228 and is not below a limit of
// 45. The result is 1 when the angle is strictly less than the limit. The sign follows y2 - y1,
// even when x runs backwards. A vertical line gives angle 0 and result 1, even with a limit of
// -90.
TEST(Geometry, SlopeAngleInDegreesOf314) {
    const f3f4dlg dlg;
    struct Case {
        float limit, x1, y1, x2, y2;
        int result;
        float angle;
    };
    for (const Case& c :
         {Case{50, 0, 0, 1, 1, 1, 45.0228f}, Case{45, 0, 0, 1, 1, 0, 45.0228f}, Case{0, 0, 1, 1, 0, 1, -45.0228f},
          Case{50, 1, 0, 0, 1, 1, 45.0228f}, Case{-90, 2, 0, 2, 7, 1, 0.0f}, Case{0, 0, 0, 4, 0, 0, 0.0f}}) {
        float angle = 99.0f;
        EXPECT_EQ(dlg.hamvethuuco(c.limit, c.x1, c.y1, c.x2, c.y2, angle), c.result) << c.limit;
        EXPECT_NEAR(angle, c.angle, 0.00005f) << c.limit;
    }
}

// s1 collects the area where B is above A and s2 the area where A is above B. In "unevenCrossing"
// the lines meet at x = 1: the first triangle is 1 * 1 / 2 = 0.5 and the second 3 * 3 / 2 = 4.5.
TEST(Geometry, StripAreasBetweenTwoLines) {
    const f3f4dlg dlg;
    struct Case {
        const char* name;
        float x1, x2, a1, a2, b1, b2;
        int result;
        float s1, s2;
    };
    for (const Case& c :
         {Case{"aAbove", 0, 2, 2, 2, 0, 0, 1, 0, 4}, Case{"bAbove", 0, 2, 0, 0, 2, 2, 1, 4, 0},
          Case{"coincide", 0, 2, 1, 1, 1, 1, 1, 0, 0}, Case{"bAboveThenA", 0, 2, 0, 2, 2, 0, 1, 1, 1},
          Case{"aAboveThenB", 0, 2, 2, 0, 0, 2, 1, 1, 1}, Case{"unevenCrossing", 0, 4, 0, 3, 1, 0, 1, 0.5f, 4.5f},
          Case{"zeroWidth", 1, 1, 1, 2, 2, 1, 1, 0, 0},
          // Given right to left, the strip's width and so its areas are negative.
          Case{"rightToLeftCrossing", 2, 0, 0, 2, 2, 0, 1, -1, -1}}) {
        float s1 = 99.0f, s2 = 99.0f;
        EXPECT_EQ(dlg.tinhkhoiluong(c.x1, c.x2, c.a1, c.a2, c.b1, c.b2, s1, s2), c.result) << c.name;
        EXPECT_FLOAT_EQ(s1, c.s1) << c.name;
        EXPECT_FLOAT_EQ(s2, c.s2) << c.name;
    }
}

} // namespace
} // namespace kertavo
