// The computation's own geometry helpers (both precisions) give what the
// cross-section form's helpers give, on a table of cases.
#include <gtest/gtest.h>

#include "f3f4dlg.h"
#include "tracngang/hinhhoc.h"

using lv::tracngang::HinhHoc;

namespace {

using H = HinhHoc<float>;
using D = HinhHoc<double, lv::tracngang::BanPlugIn>;

// One case: a slope of ratio m starting at (x0, y0), and the ground segment from (x1, y1) to (x2,
// y2) it may meet.
struct Giao {
    float m, x0, y0, x1, y1, x2, y2;
};

// In the first case the slope drops 1.8 from 9.8 to 8, which at 1.5 runs 2.7 to the left and meets
// the ground at x = -10.7.
const Giao kGiao[] = {
    {1.5f, -8, 9.8f, -20, 8, 0, 8}, // fill slope to flat ground
    {1, -3.5f, 10, -20, 12, 0, 12}, // cut slope
    {1, 3.5f, 10, 0, 12, 20, 12},     {1.5f, 8, 9.8f, 0, 8, 20, 8},        {0, -8, 9.8f, -20, 8, 0, 8}, // no ratio
    {1, -8, 9.8f, -5, 8, -5, 9}, // vertical segment
    {1.5f, -8, 9.8f, -30, 4, -14, 4}, {2, -8, 9.8f, -12, 8.5f, -10, 7.5f}, {0.6667f, 3.5f, 10, 4, 11, 9, 8},
};

// Every case goes to both the left and the right function, also where the slope suits just one
// side, so that the results for a miss are compared too.
TEST(HinhHoc, GiaoMaiGiongF3f4dlg) {
    const kertavo::f3f4dlg f;
    for (const auto& c : kGiao) {
        float xa = 0, ya = 0, xb = 0, yb = 0;
        EXPECT_EQ(H::chogiaodiemtrai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, xa, ya),
                  f.chogiaodiemtrai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, xb, yb));
        EXPECT_NEAR(xa, xb, 1e-4);
        EXPECT_NEAR(ya, yb, 1e-4);
        // The coordinates are not reset between the two calls; a function that leaves them alone
        // passes on the values of the left call, which already agree.
        EXPECT_EQ(H::chogiaodiemphai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, xa, ya),
                  f.chogiaodiemphai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, xb, yb));
        EXPECT_NEAR(xa, xb, 1e-4);
        EXPECT_NEAR(ya, yb, 1e-4);
        // For the double version the return value alone is compared, not the point.
        double dx = 0, dy = 0;
        EXPECT_EQ(D::chogiaodiemtrai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, dx, dy),
                  f.chogiaodiemtrai(c.m, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, xb, yb));
    }
}

TEST(HinhHoc, CaoDoRanhVaGiuaGiongF3f4dlg) {
    const kertavo::f3f4dlg f;
    // The rows include a first value of 0 and, in the second row, a second value above the fourth:
    // 11 against 9.93.
    const float cases[][4] = {{1, 8.93f, -3.5f, 9.93f}, {1.5f, 11, -3.5f, 9.93f}, {0, 8, 0, 9}, {2, 7, 4, 9}};
    for (const auto& c : cases) {
        float xa = 0, ya = 0, xb = 0, yb = 0;
        EXPECT_EQ(H::chogiaodiemx_ranhtrai(c[0], c[1], c[2], c[3], xa, ya),
                  f.chogiaodiemx_ranhtrai(c[0], c[1], c[2], c[3], xb, yb));
        EXPECT_NEAR(xa, xb, 1e-5);
        EXPECT_NEAR(ya, yb, 1e-5);
        EXPECT_EQ(H::chogiaodiemx_ranhphai(c[0], c[1], c[2], c[3], xa, ya),
                  f.chogiaodiemx_ranhphai(c[0], c[1], c[2], c[3], xb, yb));
        EXPECT_NEAR(xa, xb, 1e-5);
        EXPECT_NEAR(ya, yb, 1e-5);
    }
    // Two segments per row, four numbers each. The first pair crosses at (1, 1), the second is
    // parallel, the third has an upright segment at x = 1 and the fourth one at x = 2.
    const float seg[][8] = {{0, 0, 2, 2, 0, 2, 2, 0},
                            {0, 0, 1, 1, 2, 0, 3, 1},
                            {1, 0, 1, 5, 0, 2, 4, 2},
                            {0, 1, 4, 3, 2, 0, 2, 9},
                            {-20, 5, -15, 7.887f, -22, 5, -3.5f, 15}};
    for (const auto& s : seg) {
        float xa = 0, ya = 0, xb = 0, yb = 0;
        EXPECT_EQ(H::chogiaodiemgiua(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], xa, ya),
                  f.chogiaodiemgiua(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], xb, yb));
        EXPECT_NEAR(xa, xb, 1e-4);
        EXPECT_NEAR(ya, yb, 1e-4);
    }
}

TEST(HinhHoc, CaoDoGocVaDienTichGiongF3f4dlg) {
    const kertavo::f3f4dlg f;
    // An x, then the segment's two ends. At -5 on the last row the level is halfway between 8 and
    // 9, so 8.5; the second row asks beyond the segment and the third is upright.
    const float doan[][5] = {{1, 0, 0, 2, 2}, {3, 0, 0, 2, 2}, {0, 1, 1, 1, 5}, {-5, -10, 8, 0, 9}};
    for (const auto& d : doan) {
        float ya = 0, yb = 0;
        EXPECT_EQ(H::chotoadox_tinhcaodoy(d[0], d[1], d[2], d[3], d[4], ya),
                  f.chotoadox_tinhcaodoy(d[0], d[1], d[2], d[3], d[4], yb));
        EXPECT_FLOAT_EQ(ya, yb);
        float ga = 0, gb = 0;
        // The same segments serve here; the row's x is not used and the first argument stays 20.
        EXPECT_EQ(H::hamvethuuco(20, d[1], d[2], d[3], d[4], ga), f.hamvethuuco(20, d[1], d[2], d[3], d[4], gb));
        EXPECT_FLOAT_EQ(ga, gb);
    }
    // The rows put one pair of values above the other, below it, crossing it both ways, and equal
    // to it, so both result values are exercised and the empty case as well.
    const float kl[][6] = {
        {0, 1, 2, 2, 1, 1}, {0, 1, 1, 1, 2, 2}, {0, 2, 1, 3, 2, 2}, {0, 2, 3, 1, 2, 2}, {0, 1, 1, 1, 1, 1}};
    for (const auto& k : kl) {
        float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        EXPECT_EQ(H::tinhkhoiluong(k[0], k[1], k[2], k[3], k[4], k[5], a1, a2),
                  f.tinhkhoiluong(k[0], k[1], k[2], k[3], k[4], k[5], b1, b2));
        EXPECT_NEAR(a1, b1, 1e-6);
        EXPECT_NEAR(a2, b2, 1e-6);
    }
}

} // namespace
