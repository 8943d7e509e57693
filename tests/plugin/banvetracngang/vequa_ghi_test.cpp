// The design points in the band table, the separate side ditches and the
// mark of the surveyed centre line.
#include <cmath>

#include "banvetracngang/vequa_ghi.h"
#include "khelop.h"
#include "vequa_fixture.h"

namespace {

using namespace lvtest;

// Band levels of the record's bands 5, 9, 9, 5 from the bottom.
constexpr double yE = 14, yM = 18.5, yD = 23, yT = 28;

using Ghi = OCat;

TEST_F(Ghi, GradeLabelsNameAStandardSideSlopeOrThePercentToOneDecimal) {
    const struct {
        double doc;
        const char* nhan;
    } bang[] = {{66.67, "1.5"}, {33.33, "3"}, {2.04, "2%"}, {12.5, "12.5%"}, {50, "2"}, {2.5, "2.5%"}, {0.03, "0.00%"}};
    for (const auto& c : bang) EXPECT_EQ(banvetracngang::nhanDoDoc(doc(), c.doc), Str(c.nhan)) << c.doc;
}

// Six design points: gaps 0.2, 0.2, 0.2, 1.5 and 0.299.
TEST_F(Ghi, DesignPointsGetLeadersTicksElevationsAndDistances) {
    auto& k = kq();
    const double xs[] = {-2.1, -1.9, -1.7, -1.5, 0, 0.299}, zs[] = {9.0, 9.2, 9.4, 10.0, 10.1, 10.0};
    k.sodiemtk = 6;
    for (std::size_t j = 0; j < 6; ++j) {
        k.tk_x[j + 1] = xs[j];
        k.tk_y[j + 1] = zs[j];
    }
    k.sodiemhienhuu = 2;
    k.hienhuu_x[1] = -1;
    k.hienhuu_y[1] = 9.9;
    k.hienhuu_x[2] = 1;
    k.hienhuu_y[2] = 9.9;
    doc().ghidodoc = 0;
    banvetracngang::veGhiThietKe(o());

    const auto leader = duong(kLopDongThietKeTn);
    ASSERT_EQ(leader.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(leader[j].x1, X(xs[j]), 1e-9);
        EXPECT_NEAR(leader[j].y1, yT, 1e-9);
        EXPECT_NEAR(leader[j].y2, Y(zs[j]), 1e-9);
    }
    // Six ticks across the design-distance row, then the one slope mark:
    // only the 1.5 m segment is wide enough, rising from the row's bottom.
    const auto bang = duong(kLopKhungTrongTn);
    ASSERT_EQ(bang.size(), 7u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(bang[j].y1, yD, 1e-9);
        EXPECT_NEAR(bang[j].y2, yT, 1e-9);
    }
    EXPECT_NEAR(bang[6].x1, X(-1.5), 1e-9);
    EXPECT_NEAR(bang[6].y1, yE, 1e-9);
    EXPECT_NEAR(bang[6].x2, X(0), 1e-9);
    EXPECT_NEAR(bang[6].y2, yD, 1e-9);
    ASSERT_EQ(duong(kLopMatHienHuuTn).size(), 1u);

    const auto t = chu(kLopTextThietKeTn);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0]->text, Str("6.7%"));
    EXPECT_NEAR(t[0]->alignmentPoint.x, X(-0.75), 1e-9);
    EXPECT_NEAR(t[0]->alignmentPoint.y, yM, 1e-9);
    // Close points move their labels left, right, left, right; the last stays.
    const double h = this->h();
    const double dich[] = {-h, h, -h, h, -h, 0};
    const char* cao[] = {"9.00", "9.20", "9.40", "10.00", "10.10", "10.00"};
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(t[1 + j]->text, Str(cao[j]));
        EXPECT_NEAR(t[1 + j]->alignmentPoint.x, X(xs[j]) + dich[j], 1e-9) << j;
        EXPECT_NEAR(t[1 + j]->rotation(), 1.570796326795, 1e-12);
    }
    // Distances below 0.299 go half a row above the table; 0.299 itself and
    // 1.5 are written in the row.
    const struct {
        const char* kc;
        double y;
    } kc[] = {{"0.2", yT + 2.5}, {"0.2", yT + 2.5}, {"0.2", yT + 2.5}, {"1.5", yD + 2.5}, {"0.3", yD + 2.5}};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(t[7 + j]->text, Str(kc[j].kc)) << j;
        EXPECT_NEAR(t[7 + j]->alignmentPoint.y, kc[j].y, 1e-9) << j;
    }
}

TEST_F(Ghi, TwoDesignPointsGetTicksAndTheirDistanceOnly) {
    auto& k = kq();
    k.sodiemtk = 2;
    k.tk_x[1] = -3;
    k.tk_x[2] = 3;
    k.tk_y[1] = k.tk_y[2] = 10;
    doc().ghidodoc = 0;
    banvetracngang::veGhiThietKe(o());
    EXPECT_TRUE(duong(kLopDongThietKeTn).empty());
    EXPECT_EQ(duong(kLopKhungTrongTn).size(), 2u);
    ASSERT_EQ(chu(kLopTextThietKeTn).size(), 1u);
    EXPECT_EQ(chu(kLopTextThietKeTn)[0]->text, Str("6"));
}

// A ditch beyond a berm on the left: the label shifts of close points.
TEST_F(Ghi, SeparateDitchLabelsOfClosePointsMoveApart) {
    const struct {
        std::vector<double> xs;
        std::vector<int> dich; // in text heights
    } bang[] = {
        {{-10, -9.7, -8.7, -8.4}, {-1, 1, -1, 1}},
        {{-10, -9.7, -8.7}, {-1, 1, 1}},
        {{-10, -9.5, -8.5, -8}, {0, 0, 0, 0}},
    };
    for (const auto& c : bang) {
        lamLai();
        auto& k = kq();
        k.sodiemtktrai = static_cast<int>(c.xs.size());
        for (std::size_t j = 0; j < c.xs.size(); ++j) {
            k.tktrai_x[j + 1] = c.xs[j];
            k.tktrai_y[j + 1] = 9.5 - 0.1 * static_cast<double>(j);
        }
        doc().ghidodoc = 1;
        banvetracngang::veRanhRieng(o());
        EXPECT_EQ(duong(kLopDongThietKeTn).size(), c.xs.size());
        EXPECT_EQ(duong(kLopKhungTrongTn).size(), c.xs.size());
        EXPECT_EQ(duong(kLopDuongThietKeTn).size(), c.xs.size() - 1);
        const auto t = chu(kLopTextThietKeTn);
        ASSERT_EQ(t.size(), c.xs.size());
        for (std::size_t j = 0; j < t.size(); ++j) {
            EXPECT_NEAR(t[j]->alignmentPoint.x, X(c.xs[j]) + c.dich[j] * h(), 1e-9) << c.xs.size() << " " << j;
            EXPECT_NEAR(t[j]->alignmentPoint.y, yM, 1e-9);
        }
    }
}

// Two points of a right list: labels only, and a slope mark when marks are on.
TEST_F(Ghi, TwoSeparateDitchPointsGetLabelsAndTheirSlopeMark) {
    const struct {
        double roi;
        const char* nhan;
    } bang[] = {{0.5, "2"}, {0.025, "2.5%"}, {0.02, "2%"}};
    for (const auto& c : bang) {
        lamLai();
        auto& k = kq();
        k.sodiemtkphai = 2;
        k.tkphai_x[1] = 8;
        k.tkphai_y[1] = 10;
        k.tkphai_x[2] = 9;
        k.tkphai_y[2] = 10 - c.roi;
        doc().ghidodoc = 0;
        banvetracngang::veRanhRieng(o());
        EXPECT_TRUE(duong(kLopDongThietKeTn).empty());
        EXPECT_TRUE(duong(kLopDuongThietKeTn).empty());
        const auto mark = duong(kLopKhungTrongTn);
        ASSERT_EQ(mark.size(), 1u);
        EXPECT_NEAR(mark[0].y1, yD, 1e-9);
        EXPECT_NEAR(mark[0].y2, yE, 1e-9);
        const auto t = chu(kLopTextThietKeTn);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0]->text, Str(c.nhan));
    }
}

TEST_F(Ghi, TheSurveyedCentreLineIsMarkedWhenTheCentreMovedMoreThanOneCentimetre) {
    const struct {
        double lech;
        bool ve;
    } bang[] = {{0, false}, {0.005, false}, {-0.009, false}, {0.01, true}, {-0.01, true}};
    for (const auto& c : bang) {
        lamLai();
        kq().thongsotinh.lechtamtk = c.lech;
        banvetracngang::veTimCu(o());
        EXPECT_EQ(duong(kLopTimDuongTn).size(), c.ve ? 10u : 0u) << c.lech;
        EXPECT_EQ(chu(kLopTextThietKeTn).size(), c.ve ? 2u : 0u) << c.lech;
    }
    // At 1:200 an offset of 2 m puts the old mark 10 units left; the dimension
    // reaches 1.5 beyond both marks. Mirrored for -2.
    for (const double lech : {2.0, -2.0}) {
        lamLai();
        kq().thongsotinh.lechtamtk = lech;
        doc().lechtam[1] = Str(lech > 0 ? "+2.00" : "-2");
        banvetracngang::veTimCu(o());
        const double s = lech > 0 ? 1 : -1;
        const auto d = duong(kLopTimDuongTn);
        ASSERT_EQ(d.size(), 10u);
        EXPECT_NEAR(d[0].x1, -10 * s, 1e-9);
        EXPECT_NEAR(d[0].y1, 28, 1e-9);
        EXPECT_NEAR(d[0].y2, 28 + (128.5 - 28) * 2 / 3 - 3, 1e-9);
        const double Ya = 28 + (128.5 - 28) * 1.5 / 3;
        EXPECT_NEAR(d[7].x1, -11.5 * s, 1e-9);
        EXPECT_NEAR(d[7].x2, 1.5 * s, 1e-9);
        EXPECT_NEAR(d[7].y1, Ya, 1e-9);
        const auto t = chu(kLopTextThietKeTn);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0]->text, Str("cuõ"));
        EXPECT_NEAR(t[0]->alignmentPoint.x, -10 * s, 1e-9);
        EXPECT_EQ(t[1]->text, Str(lech > 0 ? "+2.00" : "-2"));
        EXPECT_NEAR(t[1]->alignmentPoint.x, -5 * s, 1e-9);
        EXPECT_NEAR(t[1]->alignmentPoint.y, Ya + h() * 2 / 3, 1e-9);
    }
}

} // namespace
