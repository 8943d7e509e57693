// The one set of curve helpers against the worked examples of the profile's
// vertical and horizontal curves and of the plug-in's curve elements, and the
// two segment-height rules side by side.
#include <gtest/gtest.h>

#include <cmath>

#include "tracdoc/duongcong.h"

namespace td = lv::tracdoc;
using lv::Str;

namespace {

// One segment from (x1, y1) to (x2, y2) and the x at which its height is wanted. The return codes
// of the two rules stand apart from y, because a row can expect 0 from a rule and still expect a
// height.
struct DoanCase {
    float x, x1, y1, x2, y2;
    float y;     // both rules give the same y
    int tracdoc; // the profile's rule: order matters
    int matcat;  // the cross-section's rule: either order
};

// Both ends count as on the segment (x 10 gives 1), while beyond them the line is extended but 0
// returned: at x 11, y is 10 + 11 * 10/10 = 21. A vertical segment has no single height, so y
// becomes -1111.
const DoanCase kDoan[] = {
    {5, 0, 10, 10, 20, 15, 1, 1},  {10, 0, 10, 10, 20, 20, 1, 1}, {11, 0, 10, 10, 20, 21, 0, 0},
    {12, 0, 10, 10, 20, 22, 0, 0}, {5, 10, 20, 0, 10, 15, 0, 1}, // right to left
    {0, 0, 0, 10, 1, 0, 1, 1},     {5, 0, 0, 10, 1, 0.5f, 1, 1},  {15, 0, 0, 10, 1, 1.5f, 0, 0},
    {7, 3, 1, 3, 2, -1111, 0, 0}, // vertical segment
};

} // namespace

TEST(DuongCong, HaiQuyTacCaoDoTrenDoan) {
    for (const auto& c : kDoan) {
        float y = 0;
        EXPECT_EQ(td::chotoadox_tinhcaodoy(c.x, c.x1, c.y1, c.x2, c.y2, y), c.tracdoc) << c.x << " " << c.x1;
        EXPECT_FLOAT_EQ(y, c.y);
        // Cleared so that the height left by the profile's rule cannot pass for the
        // cross-section's.
        y = 0;
        EXPECT_EQ(td::chotoadox_tinhcaodoy_matcat(c.x, c.x1, c.y1, c.x2, c.y2, y), c.matcat) << c.x << " " << c.x1;
        EXPECT_FLOAT_EQ(y, c.y);
        double yd = 0;
        EXPECT_EQ(td::chotoadox_tinhcaodoy_matcat<double>(c.x, c.x1, c.y1, c.x2, c.y2, yd), c.matcat);
        EXPECT_NEAR(yd, c.y, 1e-5);
    }
}

TEST(DuongCong, DuongCongDung) {
    int loai = -1;
    // T is R times half the grade difference: 5000 * 0.03 / 2 = 75. The kind is 2 where the grade
    // drops, 1 where it rises and 0 where the grades are equal.
    EXPECT_FLOAT_EQ(td::tinhtieptuyen(0.02f, -0.01f, 5000, loai), 75);
    EXPECT_EQ(loai, 2);
    EXPECT_FLOAT_EQ(td::tinhtieptuyen(-0.01f, 0.02f, 5000, loai), 75);
    EXPECT_EQ(loai, 1);
    EXPECT_FLOAT_EQ(td::tinhtieptuyen(0.01f, 0.01f, 5000, loai), 0);
    EXPECT_EQ(loai, 0);
    // R 3000 between +2 % and -1 %: T 45, the vertex 0.3375 below the grade point.
    EXPECT_NEAR(td::tinhtieptuyen(0.02f, -0.01f, 3000, loai), 45, 1e-4);
    float xo = 0, yo = 0;
    // The curve starts T before the grade point, at 955 and level 99.1. At 1000 it has fallen 45²
    // / (2 * 3000) = 0.3375 below the first grade.
    ASSERT_EQ(td::tinhdiemgoctoado(0.02f, -0.01f, 3000, 955, 100 - 45 * 0.02f, 1000, xo, yo), 1);
    EXPECT_NEAR(100 - yo, 0.3375, 1e-3);

    // From (100, 50) with R 5000, the height at 200 is 50 + 2 - 100²/10000 = 51. The last point,
    // 250, is the curve's end, 2T = 150 along.
    const float diem[][2] = {{100, 50}, {200, 51}, {250, 50.75f}};
    for (const auto& d : diem) {
        ASSERT_EQ(td::tinhdiemgoctoado(0.02f, -0.01f, 5000, 100, 50, d[0], xo, yo), 1);
        EXPECT_FLOAT_EQ(xo, d[0]);
        EXPECT_NEAR(yo, d[1], 1e-4);
    }
    // Set to 7 so that the zeros below prove a zero radius clears both outputs as well as
    // returning 0.
    xo = yo = 7;
    EXPECT_EQ(td::tinhdiemgoctoado(0.02f, -0.01f, 0, 100, 50, 150, xo, yo), 0);
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(yo, 0);
}

TEST(DuongCong, DuongCongNamTrenTracDoc) {
    float P = 0, T = 0, K2 = 0;
    // For a right angle T equals R, P is R(√2 - 1) and K2 is half the arc, 100 * π/4.
    td::tinhthongsodcnam(100, Str("90d00'00\""), 0, P, T, K2);
    EXPECT_NEAR(P, 41.42136, 1e-4);
    EXPECT_NEAR(T, 100, 1e-4);
    EXPECT_NEAR(K2, 78.53982, 1e-4);

    struct Case {
        const char* goc;
        float R;
        float dau, cuoi;
        int loai, kq;
    };
    // The ends lie half an arc, not a tangent, from the vertex: 1000 ± 78.54. The sign of the
    // angle changes only the start's kind; a zero angle returns 0 with both ends at the vertex.
    const Case cases[] = {
        {"90d", 100, 921.46f, 1078.54f, 2, 1}, {"-90d", 100, 921.46f, 1078.54f, 1, 1}, {"0", 0, 1000, 1000, 5, 0}};
    for (const auto& c : cases) {
        float dau = 0, cuoi = 0;
        int loaidau = -1, loaicuoi = -1;
        EXPECT_EQ(td::tinhlytrinhdcnam(1000, c.R, 0, Str(c.goc), dau, loaidau, cuoi, loaicuoi), c.kq) << c.goc;
        EXPECT_NEAR(dau, c.dau, 0.01) << c.goc;
        EXPECT_NEAR(cuoi, c.cuoi, 0.01) << c.goc;
        EXPECT_EQ(loaidau, c.loai) << c.goc;
        EXPECT_EQ(loaicuoi, 0);
    }
}

TEST(DuongCong, YeuToVaLyTrinhCacDiemChinh) {
    // Without a transition TD is 1000 - 87.27 = 912.73, and a run-off of 50 sets ND half of it
    // earlier, at 887.73. With a widening of 0.6 the rule switches between 3.01 and 3.02: at 3.01
    // ND lies about 3 m before TD, at 3.02 only 1.51 m. With a transition of 60, ND is 1000 - K2
    // and TD is 60 after it.
    struct Case {
        float L, Lnoi, morong;
        float P, T, K2, ND, TD, TC, NC;
    };
    // PG 1000, R 500, a deflection of 20 degrees.
    const Case cases[] = {
        {0, 0, 0, 7.71f, 88.16f, 87.27f, 912.73f, 912.73f, 1087.27f, 1087.27f},
        {0, 50, 0, 7.71f, 88.16f, 87.27f, 887.73f, 912.73f, 1087.27f, 1112.27f},
        {0, 3.01f, 0.6f, 7.71f, 88.16f, 87.27f, 909.73f, 912.73f, 1087.27f, 1090.27f},
        {0, 3.02f, 0.6f, 7.71f, 88.16f, 87.27f, 911.22f, 912.73f, 1087.27f, 1088.78f},
        {60, 0, 0, 8.01f, 118.18f, 117.23f, 882.77f, 942.77f, 1057.23f, 1117.23f},
    };
    // The turn's sign must not reach the lengths or the order ND, TD, TC, NC.
    for (const float dau : {1.0f, -1.0f}) { // a left turn has the same elements
        for (const auto& c : cases) {
            float P, T, K2, ND, TD, TC, NC;
            td::tinhcacthongsoduongcong(1000, 500, dau * td::do_radian(Str("20d00'00\"")), c.L, c.Lnoi, c.morong, P, T,
                                        K2, ND, TD, TC, NC);
            EXPECT_NEAR(P, c.P, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(T, c.T, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(K2, c.K2, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(ND, c.ND, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(TD, c.TD, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(TC, c.TC, 0.01) << c.L << " " << c.Lnoi;
            EXPECT_NEAR(NC, c.NC, 0.01) << c.L << " " << c.Lnoi;
        }
    }
}

// Transitions without a radius divided by zero and stored NaN chainages.
TEST(DuongCong, ChuyenTiepKhongBanKinhKhongChoNaN) {
    float P, T, K2, ND, TD, TC, NC;
    td::tinhcacthongsoduongcong(100, 0, td::do_radian(Str("20d")), 30, 0, 0, P, T, K2, ND, TD, TC, NC);
    for (const float v : {P, T, K2, ND, TD, TC, NC}) EXPECT_FALSE(std::isnan(v));
    // With no radius nothing is set off from the vertex, so both outer points stay at its
    // chainage, 100, despite the transition of 30.
    EXPECT_FLOAT_EQ(ND, 100);
    EXPECT_FLOAT_EQ(NC, 100);
}
