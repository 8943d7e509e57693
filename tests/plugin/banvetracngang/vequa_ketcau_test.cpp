// The structure layers of a cell: under the design pavement, under the kerbs
// and the steps beyond a pavement edge without a kerb.
#include <cmath>

#include "khelop.h"
#include "vequa_fixture.h"

namespace {

using namespace lvtest;

class KetCau : public OCat {
protected:
    // Existing-pavement layers 0.070 and 0.200 under one stretch from -3.5 to
    // 3.5 whose ends are design points; a design point at 5 lies outside.
    void matDuong() {
        auto& k = kq();
        k.sodanhdaumd = 2;
        k.danhdaumd_x[1] = -3.5;
        k.danhdaumd_x[2] = 3.5;
        // What an odd fifth mark leaves behind: the dropped entry set to 0.
        k.danhdaumd_x[3] = 0;
        k.danhdaumd_x[4] = 1000;
        k.sodiemmdtrenhh = 4;
        const double xs[] = {-3.5, 0, 3.5, 5}, zs[] = {10, 10.07, 10, 9.9};
        for (int j = 0; j < 4; ++j) {
            k.mdtrenhh_x[static_cast<std::size_t>(j + 1)] = xs[j];
            k.mdtrenhh_y[static_cast<std::size_t>(j + 1)] = zs[j];
        }
        k.solopvlhh = 2;
        k.dayvlhh[1] = 0.07;
        k.dayvlhh[2] = 0.2;
    }
};

TEST_F(KetCau, LayersUnderTheExistingPavementFollowTheDesignLineLoweredInsideTheStretch) {
    for (const int bat : {1, 0}) {
        SCOPED_TRACE(bat);
        lamLai();
        matDuong();
        doc().vevlmathh = bat;
        banvetracngang::veKetCauMatDuong(o());
        // Layer 1's outline, then layer 2's: the drops at the stretch ends are
        // 0.0005 wide, the point at 5 stays on the design line.
        const double e = static_cast<double>(0.0005f);
        const struct {
            double x, z;
        } mong[] = {{-3.5 - e, 10}, {-3.5, 9.93}, {0, 10.0}, {3.5, 9.93}, {3.5 + e, 10}, {5, 9.9},
                    {-3.5 - e, 10}, {-3.5, 9.73}, {0, 9.8},  {3.5, 9.73}, {3.5 + e, 10}, {5, 9.9}};
        const auto d = duong(kLopKetCauHienHuuTn);
        ASSERT_EQ(d.size(), 10u);
        for (std::size_t k = 0; k < d.size(); ++k) {
            const std::size_t a = k < 5 ? k : k + 1;
            EXPECT_NEAR(d[k].x1, X(mong[a].x), 1e-9) << k;
            EXPECT_NEAR(d[k].y1, Y(mong[a].z), 1e-9) << k;
            EXPECT_NEAR(d[k].x2, X(mong[a + 1].x), 1e-9) << k;
            EXPECT_NEAR(d[k].y2, Y(mong[a + 1].z), 1e-9) << k;
        }
        const auto h28 = hatch(kLopHatchKcLop1MatDuongTn), h29 = hatch(kLopHatchKcLop1MatDuongTn + 1);
        ASSERT_EQ(h28.size(), bat ? 2u : 0u);
        ASSERT_EQ(h29.size(), bat ? 2u : 0u);
        for (int s = 30; s <= 43; ++s) EXPECT_TRUE(hatch(s).empty()) << s;
        if (!bat) continue;
        for (const auto* ht : h28) {
            EXPECT_EQ(ht->patternName, Str("ANSI38"));
            EXPECT_DOUBLE_EQ(ht->patternScale, 3.0);
            EXPECT_DOUBLE_EQ(ht->patternAngle(), 0.0);
        }
        for (const auto* ht : h29) {
            EXPECT_EQ(ht->patternName, Str("ANSI37"));
            EXPECT_DOUBLE_EQ(ht->patternScale, 5.0);
        }
        // Layer 1's band lies between the design line and 0.07 under it.
        const auto k0 = khung(h28[0]);
        EXPECT_NEAR(k0.xmin, X(-3.5), 1e-9);
        EXPECT_NEAR(k0.xmax, X(0), 1e-9);
        EXPECT_NEAR(k0.ymin, Y(9.93), 1e-9);
        EXPECT_NEAR(k0.ymax, Y(10.07), 1e-9);
        const auto k1 = khung(h29[1]);
        EXPECT_NEAR(k1.xmin, X(0), 1e-9);
        EXPECT_NEAR(k1.xmax, X(3.5), 1e-9);
        EXPECT_NEAR(k1.ymin, Y(9.73), 1e-9);
        EXPECT_NEAR(k1.ymax, Y(10.0), 1e-9);
        // Boundaries are closed loops of four lines on the hidden layer.
        EXPECT_EQ(h28[0]->loops.at(0).points.size(), 4u);
        EXPECT_EQ(duong(kLopAnTn).size(), 16u);
    }
}

TEST_F(KetCau, WithoutMarkedStretchesTheOutlinesFollowTheDesignLine) {
    matDuong();
    kq().sodanhdaumd = 0;
    banvetracngang::veKetCauMatDuong(o());
    for (const Doan& d : duong(kLopKetCauHienHuuTn)) EXPECT_GE(d.y1, Y(9.9) - 1e-9);
    EXPECT_TRUE(hatch(kLopHatchKcLop1MatDuongTn).empty());
    EXPECT_TRUE(hatch(kLopHatchKcLop1MatDuongTn + 1).empty());
}

TEST_F(KetCau, LeftWideningEndsWithADropAtTheExistingEdge) {
    auto& k = kq();
    k.sodanhdaumd = 2;
    k.danhdaumd_x[1] = -5.5;
    k.danhdaumd_x[2] = 5.5;
    k.comorongtrai = 1;
    k.sodiemmorongtrai = 2;
    k.morongtrai_x[1] = -5.5;
    k.morongtrai_y[1] = 9.96;
    k.morongtrai_x[2] = -3.5;
    k.morongtrai_y[2] = 10;
    k.solopvlmr = 1;
    k.dayvlmr[1] = 0.05;
    banvetracngang::veKetCauMatDuong(o());
    const auto d = duong(kLopKetCauMoRongTn);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(d[2].x1, X(-3.5), 1e-9);
    EXPECT_NEAR(d[2].y1, Y(9.95), 1e-9);
    EXPECT_NEAR(d[2].x2, X(-3.5), 1e-9);
    EXPECT_NEAR(d[2].y2, Y(10), 1e-9);
    ASSERT_EQ(hatch(kLopHatchKcLop1MoRongTn).size(), 1u);
    EXPECT_EQ(hatch(kLopHatchKcLop1MoRongTn)[0]->patternName, Str("ANSI38"));
    EXPECT_TRUE(duong(kLopKetCauHienHuuTn).empty());
}

// Four existing-pavement layers 0.05, 0.05, 0.1, 0.2 (0.4 in all) under a
// left kerb from -3.8 to the pavement edge at -3.5, design elevation 10 there.
TEST_F(KetCau, UnderTheKerbTheLowerLayersStackUpToTheKerbUnderside) {
    struct Ca {
        float dayVia;
        std::vector<std::pair<int, double>> dai; // hatch slot and top of its band
        std::vector<double> day;                 // layer bottoms drawn
    };
    const Ca bang[] = {
        {0.5f, {}, {}},                                              // kerb thicker than the structure
        {0.0f, {{31, 9.8}, {30, 9.9}, {29, 9.95}}, {9.6, 9.8, 9.9}}, // layers 4..2 whole, layer 1 left empty
        {0.25f, {{31, 10 - static_cast<double>(0.25f)}}, {9.6}},     // layer 4 cut at the kerb, none above it
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.dayVia);
        lamLai();
        auto& k = kq();
        k.solopvlhh = 4;
        const double day[] = {0, 0.05, 0.05, 0.1, 0.2};
        for (std::size_t j = 1; j <= 4; ++j) k.dayvlhh[j] = day[j];
        k.xmeptrai = -3.5;
        k.vitrilechtam[1] = 10;
        const double nen = 10 - std::max(static_cast<double>(c.dayVia), 0.4);
        k.sodiemdayviatrai = 2;
        k.dayviatrai_x[1] = -3.8;
        k.dayviatrai_x[2] = -3.5;
        k.dayviatrai_y[1] = k.dayviatrai_y[2] = nen;
        doc().dayboviatrai[1] = c.dayVia;
        banvetracngang::veKetCauDuoiBoVia(o());
        std::size_t soHatch = 0;
        for (int s = kLopHatchKcLop1MatDuongTn; s < kLopHatchKcLop1GiaCoTn; ++s) soHatch += hatch(s).size();
        ASSERT_EQ(soHatch, c.dai.size());
        for (const auto& [slot, tren] : c.dai) {
            ASSERT_EQ(hatch(slot).size(), 1u) << slot;
            const auto kh = khung(hatch(slot)[0]);
            EXPECT_NEAR(kh.xmin, X(-3.8), 1e-9);
            EXPECT_NEAR(kh.xmax, X(-3.5), 1e-9);
            EXPECT_NEAR(kh.ymax, Y(tren), 1e-9) << slot;
            EXPECT_EQ(hatch(slot)[0]->patternName, bt_->hatchkclop[static_cast<std::size_t>(slot - 28)].mau);
        }
        const auto d = duong(kLopKetCauHienHuuTn);
        ASSERT_EQ(d.size(), c.day.size());
        for (std::size_t j = 0; j < d.size(); ++j) {
            EXPECT_NEAR(d[j].y1, Y(c.day[j]), 1e-9);
            EXPECT_NEAR(d[j].y2, Y(c.day[j]), 1e-9);
        }
    }
}

// The right edge at 3.5 without a kerb, design elevation 10; layers 0.05,
// 0.1 and 0.2 with step widths 0.1, none and 0.3. The left side has a kerb.
TEST_F(KetCau, StepsBeyondAnEdgeWithoutKerbAreLevelRectanglesOpenTowardsThePavement) {
    for (const int bat : {1, 0}) {
        SCOPED_TRACE(bat);
        lamLai();
        auto& k = kq();
        k.vitrilechtam[0] = -3.5;
        k.xviatrai = -4;
        k.vitrikc[1] = -4;
        k.vitrilechtam[2] = k.xviaphai = k.vitrikc[3] = 3.5;
        k.vitrilechtam[1] = k.vitrilechtam[3] = 10;
        k.covlhhthem = 1;
        k.solopvlhh = 3;
        const double day[] = {0, 0.05, 0.1, 0.2}, bac[] = {0, 0.1, 0, 0.3};
        for (std::size_t j = 1; j <= 3; ++j) {
            k.dayvlhh[j] = day[j];
            k.themvlhh[j] = bac[j];
        }
        doc().vevlmathh = bat;
        banvetracngang::veBacKetCau(o());
        const auto d = duong(kLopKetCauHienHuuTn);
        ASSERT_EQ(d.size(), 6u);
        // Top, outer side, bottom of layer 1 (10 to 9.95, out to 3.6), then of
        // layer 3 (9.85 to 9.65, out to 3.8): layer 2 has no step but lowers layer 3.
        const Doan mong[] = {{3.5, 10, 3.6, 10},     {3.6, 10, 3.6, 9.95},   {3.6, 9.95, 3.5, 9.95},
                             {3.5, 9.85, 3.8, 9.85}, {3.8, 9.85, 3.8, 9.65}, {3.8, 9.65, 3.5, 9.65}};
        for (std::size_t j = 0; j < 6; ++j) {
            EXPECT_NEAR(d[j].x1, X(mong[j].x1), 1e-9) << j;
            EXPECT_NEAR(d[j].y1, Y(mong[j].y1), 1e-9) << j;
            EXPECT_NEAR(d[j].x2, X(mong[j].x2), 1e-9) << j;
            EXPECT_NEAR(d[j].y2, Y(mong[j].y2), 1e-9) << j;
            EXPECT_FALSE(std::fabs(d[j].x1 - X(3.5)) < 1e-9 && std::fabs(d[j].x2 - X(3.5)) < 1e-9) << j;
        }
        EXPECT_EQ(hatch(kLopHatchKcLop1MatDuongTn).size(), bat ? 1u : 0u);
        EXPECT_TRUE(hatch(kLopHatchKcLop1MatDuongTn + 1).empty());
        EXPECT_EQ(hatch(kLopHatchKcLop1MatDuongTn + 2).size(), bat ? 1u : 0u);
        if (bat) {
            const auto kh = khung(hatch(kLopHatchKcLop1MatDuongTn + 2)[0]);
            EXPECT_NEAR(kh.xmin, X(3.5), 1e-9);
            EXPECT_NEAR(kh.xmax, X(3.8), 1e-9);
            EXPECT_NEAR(kh.ymin, Y(9.65), 1e-9);
            EXPECT_NEAR(kh.ymax, Y(9.85), 1e-9);
            EXPECT_EQ(hatch(kLopHatchKcLop1MatDuongTn + 2)[0]->patternName, Str("TRIANG"));
        }
    }
}

} // namespace
