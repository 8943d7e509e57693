// The element groups of a cell drawn from a work area filled by hand: the
// hatches with their patterns, layers and bands, the labels with their texts
// and places, the outline lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "banve_fixture.h"
#include "banvetracngang/vequa_nhom.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "tracngang/ketquatracngang.h"

using lv::Str;
using namespace lv::cad;
using namespace banvetracngang;

namespace {

using K = lv::tracngang::KetQuaTracNgang<double>;

// X = 10 o, Y = 28 + 10 (z - 10): 1:100 both ways, datum 10, band table 28 high.
const AnhXa kO{0, 0, 28, 10, 100, 100};

class NhomO : public lvtest::BanVe {
protected:
    void SetUp() override {
        BanVe::SetUp();
        datCoc(1);
        static const auto trong = std::make_unique<K>();
        layCDocData().ketquatracngang = *trong;
        // Every switch of the groups off: each test turns on its own.
        CDocData& doc = layCDocData();
        doc.vedaodapngoai = doc.vevethuuco = doc.vedanhcap = doc.vedaodapmathh = doc.vedaodapmorong = 0;
        doc.tomaubovia = doc.ghihieucd = doc.ghimorong = doc.ghidodoc = 0;
        layCData().vevlgiacole = 0;
        o_.layTuBanGhi();
    }
    static K& kq() { return layCDocData().ketquatracngang; }
    template <class A>
    static void dat(int& n, A& x, A& y, std::initializer_list<std::pair<double, double>> d) {
        n = 0;
        for (const auto& [a, b] : d) {
            ++n;
            x[static_cast<size_t>(n)] = a;
            y[static_cast<size_t>(n)] = b;
        }
    }
    // The flat ground at elevation z from -20 to 20, also after stripping.
    static void nenPhang(double z) {
        dat(kq().sodiemnen, kq().nen_x, kq().nen_y, {{-20, z}, {20, z}});
        dat(kq().sodiemnenvet, kq().nenvet_x, kq().nenvet_y, {{-20, z}, {20, z}});
    }
    // The x range and the two edges' heights of each hatch of a layer, in creation order.
    struct Dai {
        double x1, x2, yA1, yA2, yB1, yB2;
    };
    std::vector<Dai> dai(int slot) const {
        std::vector<Dai> ra;
        for (const Hatch* h : cac<Hatch>(lop(slot))) {
            const auto& p = h->loops.at(0).points;
            ra.push_back({p[0].x, p[1].x, p[0].y, p[1].y, p[3].y, p[2].y});
        }
        return ra;
    }
    void kieuHatch(int slot, const char* mau, double tyle) const {
        for (const Hatch* h : cac<Hatch>(lop(slot))) {
            EXPECT_EQ(h->patternName, Str(mau)) << slot;
            EXPECT_EQ(h->patternScale, tyle) << slot;
            EXPECT_EQ(h->patternAngle(), 0.0) << slot;
            ASSERT_EQ(h->loops.size(), 1u);
            EXPECT_EQ(h->loops[0].points.size(), 4u);
            EXPECT_EQ(h->loops[0].sources.size(), 4u);
        }
    }
    httracngangthongso o_;
};

// --- hatches ------------------------------------------------------------------

TEST_F(NhomO, SideSlopesAreHatchedOnBothSidesOfTheirCrossingWithTheGround) {
    nenPhang(9.5);
    auto& k = kq();
    dat(k.sodiemtk, k.tk_x, k.tk_y, {{-8, 9}, {-5, 10}, {5, 10}, {8, 9}});
    k.xngoaicungtrai = k.gctrai_ngoai = k.gctrai_trong = k.vitrikc[0] = k.vitrikc[1] = -5;
    k.xngoaicungphai = k.gcphai_ngoai = k.gcphai_trong = k.vitrikc[2] = k.vitrikc[3] = 5;
    veDaoDapNgoai(kO, 1);
    EXPECT_TRUE(cac<Hatch>(lop(kLopHatchDaoDapNgoaiTn)).empty()); // switch off

    layCDocData().vedaodapngoai = 1;
    veDaoDapNgoai(kO, 1);
    const auto d = dai(22);
    ASSERT_EQ(d.size(), 4u);
    kieuHatch(22, "AR-SAND", 0.5);
    // The slope meets the ground at -6.5 and 6.5: cut outside, fill inside.
    EXPECT_NEAR(d[0].x1, -80, 1e-9);
    EXPECT_NEAR(d[0].x2, -65, 1e-9);
    EXPECT_NEAR(d[1].x1, -65, 1e-9);
    EXPECT_NEAR(d[1].x2, -50, 1e-9);
    EXPECT_NEAR(d[1].yA2, 28, 1e-9);
    EXPECT_NEAR(d[1].yB2, 23, 1e-9);
    EXPECT_NEAR(d[3].x2, 80, 1e-9);
    // Boundary lines on the hidden layer, hatches inside the design line's reach.
    EXPECT_EQ(cac<Line>(lop(kLopAnTn)).size(), 16u);
}

TEST_F(NhomO, StrippingAndBenchingFollowTheirOwnSwitchesAndLines) {
    nenPhang(9);
    auto& k = kq();
    dat(k.sodiemranh[0], k.vettrai_x, k.vettrai_y, {{-10, 9}, {-9, 8.7}, {-5, 8.7}});
    // The right line runs from its outer end inwards.
    dat(k.sodiemranh[1], k.vetphai_x, k.vetphai_y, {{10, 9}, {9, 8.7}, {5, 8.7}});
    dat(k.sodiemranh[2], k.captrai_x, k.captrai_y, {{-4, 9}, {-3, 8.5}});
    dat(k.sodiemranh[3], k.capphai_x, k.capphai_y, {{3, 8.5}});
    CDocData& doc = layCDocData();
    struct Truong {
        int vet, cap;
        size_t soVet, soCap;
    };
    for (const Truong t : {Truong{1, 1, 4, 1}, Truong{0, 1, 0, 1}, Truong{1, 0, 4, 0}}) {
        doc.xoadoituongtheolayer(Str("HATCH"), lop(kLopHatchVetHuuCoTn));
        doc.xoadoituongtheolayer(Str("HATCH"), lop(kLopHatchDanhCapTn));
        doc.vevethuuco = t.vet;
        doc.vedanhcap = t.cap;
        veVetDanhCap(kO, 1);
        EXPECT_EQ(cac<Hatch>(lop(kLopHatchVetHuuCoTn)).size(), t.soVet) << t.vet << t.cap;
        // A line of one point draws nothing on its side.
        EXPECT_EQ(cac<Hatch>(lop(kLopHatchDanhCapTn)).size(), t.soCap) << t.vet << t.cap;
    }
    kieuHatch(26, "DASH", 5.0);
    doc.vevethuuco = 0;
    doc.vedanhcap = 1;
    veVetDanhCap(kO, 1);
    kieuHatch(27, "SACNCR", 7.0);
    // The right stripping is hatched over its whole width, 5 to 10.
    const auto d = dai(26);
    EXPECT_NEAR(d[2].x1, 50, 1e-9);
    EXPECT_NEAR(d[3].x2, 100, 1e-9);
    EXPECT_NEAR(d[2].yA1, 15, 1e-4);
    EXPECT_NEAR(d[2].yB1, 18, 1e-4);
}

TEST_F(NhomO, PavementCutAndFillUnderTheStructureBottom) {
    // No existing pavement: the piece on it is the whole pavement, -3.5 to 3.5,
    // one layer 0.5 thick; the ground 1 m below the design line.
    nenPhang(9);
    auto& k = kq();
    dat(k.sodiemmdtrenhh, k.mdtrenhh_x, k.mdtrenhh_y, {{-3.5, 10}, {3.5, 10}});
    k.sodanhdaumd = 2;
    std::fill(k.danhdaumd_x.begin() + 1, k.danhdaumd_x.begin() + 15, 1000.0);
    k.danhdaumd_x[1] = -3.5;
    k.danhdaumd_x[2] = 3.5;
    k.solopvlhh = 1;
    k.dayvlhh[1] = 0.5;
    CDocData& doc = layCDocData();
    doc.vedaodapmorong = 1;
    veDaoDapMatDuong(kO, 1);
    EXPECT_TRUE(cac<Hatch>(lop(kLopHatchDaoDapMatDuongTn)).empty());

    doc.vedaodapmathh = 1;
    veDaoDapMatDuong(kO, 1);
    kieuHatch(23, "AR-HBONE", 0.3);
    // Fill only (the bottom lies above the ground): between the bottom at 9.5
    // and the ground at 9 over the pavement; the drops of 0.0005 m at each
    // edge, at the design level, are fill too.
    const auto d = dai(23);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(d[0].x1, -35.005, 1e-9);
    EXPECT_NEAR(d[0].yA1, 28, 1e-4);
    EXPECT_NEAR(d[1].x1, -35, 1e-9);
    EXPECT_NEAR(d[1].x2, 35, 1e-9);
    EXPECT_NEAR(d[1].yA1, 23, 1e-4);
    EXPECT_NEAR(d[1].yB2, 18, 1e-4);
    EXPECT_TRUE(cac<Hatch>(lop(kLopHatchDaoDapMoRongTn)).empty());

    // A widening on the left, -5.5 to -3.5, with the same layer: its own
    // pattern on its own layer; a widening line of one point draws nothing.
    k.comorongtrai = k.comorongphai = 1;
    dat(k.sodiemmorongtrai, k.morongtrai_x, k.morongtrai_y, {{-5.5, 10}, {-3.5, 10}});
    dat(k.sodiemmorongphai, k.morongphai_x, k.morongphai_y, {{5.5, 10}});
    k.solopvlmr = 1;
    k.dayvlmr[1] = 0.5;
    k.danhdaumd_x[1] = -5.5;
    veDaoDapMatDuong(kO, 1);
    kieuHatch(24, "GRAVEL", 5.0);
    const auto w = dai(24);
    ASSERT_FALSE(w.empty());
    EXPECT_NEAR(w.front().x1, -55.005, 1e-9);
    EXPECT_NEAR(w.back().x2, -35, 1e-9);
}

TEST_F(NhomO, KerbsAreHatchedBetweenTheDesignLineAndTheirLowerOutline) {
    auto& k = kq();
    dat(k.sodiemtk, k.tk_x, k.tk_y, {{-5, 10}, {5, 10}});
    dat(k.sodiemboviatrai, k.boviatrai_x, k.boviatrai_y, {{-4, 9.7}, {-3.8, 9.7}, {-3.5, 9.7}});
    k.xviatrai = -4;
    k.xmeptrai = -3.5;
    // No kerb on the right: its outer face is the pavement edge.
    k.xmepphai = k.xviaphai = 3.5;
    veBoVia(kO, 1);
    EXPECT_TRUE(cac<Hatch>(lop(kLopHatchBoViaTn)).empty());

    layCDocData().tomaubovia = 1;
    veBoVia(kO, 1);
    kieuHatch(25, "STEEL", 10.0);
    const auto d = dai(25);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].x1, -40, 1e-9);
    EXPECT_NEAR(d[0].x2, -38, 1e-9);
    EXPECT_NEAR(d[1].x2, -35, 1e-9);
    EXPECT_NEAR(d[1].yA1, 28, 1e-9);
    EXPECT_NEAR(d[1].yB1, 25, 1e-4);

    // A kerb of no thickness is still passed to the strip writer, which hatches
    // a strip of no height (twice, as it always has).
    layCDocData().xoadoituongtheolayer(Str("HATCH"), lop(kLopHatchBoViaTn));
    dat(k.sodiemboviatrai, k.boviatrai_x, k.boviatrai_y, {{-4, 10}, {-3.8, 10}, {-3.5, 10}});
    veBoVia(kO, 1);
    EXPECT_EQ(cac<Hatch>(lop(kLopHatchBoViaTn)).size(), 4u);
}

TEST_F(NhomO, StrengtheningLayersAreHatchedBandByBandWithTheirMaterials) {
    auto& k = kq();
    dat(k.sodiemgctrai, k.gctrai_xtren, k.gctrai_ytren, {{-6, 10}, {-5, 10}});
    k.thongsotinh.giacole_rongtrai = 1;
    struct Truong {
        std::vector<double> lop;
        std::vector<std::pair<double, double>> bang; // depth of each hatched layer's top and bottom, slots 44..
    };
    const Truong bang[] = {
        {{0.05, 0.10, 0.15}, {{0, 0.05}, {0.05, 0.15}, {0.15, 0.30}}},
        // A layer 0.001 thick or less is not hatched but lowers the layers below.
        {{0.05, 0.001, 0.15}, {{0, 0.05}, {-1, -1}, {0.051, 0.201}}},
        // Only eight layers are hatched.
        {{0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
         {{0, 0.1}, {0.1, 0.2}, {0.2, 0.3}, {0.3, 0.4}, {0.4, 0.5}, {0.5, 0.6}, {0.6, 0.7}, {0.7, 0.8}}},
    };
    const char* mau[] = {"ANSI38", "ANSI37", "TRIANG", "HONEY", "HEX", "AR-CONC", "GOST_WOOD", "BRSTONE"};
    const double tyle[] = {3.0, 5.0, 2.0, 3.0, 2.0, 0.1, 0.2, 1.5};
    for (const Truong& t : bang) {
        for (int s = kLopHatchKcLop1GiaCoTn; s < kLopHatchKcLop1GiaCoTn + 8; ++s)
            layCDocData().xoadoituongtheolayer(Str("HATCH"), lop(s));
        k.solopgctrai = static_cast<int>(t.lop.size());
        double tong = 0;
        for (size_t j = 0; j < t.lop.size(); ++j) {
            k.daygctrai[j + 1] = t.lop[j];
            tong += t.lop[j];
        }
        k.thongsotinh.giacole_tongdaytrai = tong;
        layCData().vevlgiacole = 0;
        veGiaCoLe(o_, kO, 1);
        EXPECT_TRUE(cac<Hatch>(lop(kLopHatchKcLop1GiaCoTn)).empty());
        layCData().vevlgiacole = 1;
        veGiaCoLe(o_, kO, 1);
        for (size_t j = 0; j < 8; ++j) {
            const int slot = 44 + static_cast<int>(j);
            const auto d = dai(slot);
            if (j >= t.bang.size() || t.bang[j].first < 0) {
                EXPECT_TRUE(d.empty()) << slot;
                continue;
            }
            ASSERT_EQ(d.size(), 1u) << slot;
            kieuHatch(slot, mau[j], tyle[j]);
            EXPECT_NEAR(d[0].x1, -60, 1e-5);
            EXPECT_NEAR(d[0].x2, -50, 1e-5);
            EXPECT_NEAR(d[0].yA1, 28 - 10 * t.bang[j].first, 1e-4) << slot;
            EXPECT_NEAR(d[0].yB2, 28 - 10 * t.bang[j].second, 1e-4) << slot;
        }
    }
    // The right side has no surface and draws nothing.
    EXPECT_EQ(cac<Hatch>(lop(kLopHatchKcLop1GiaCoTn)).size(), 1u);
}

// --- labels -------------------------------------------------------------------

TEST_F(NhomO, ElevationDifferenceStandsAboveTheHigherOfTheTwoLevels) {
    CDocData& doc = layCDocData();
    doc.ghihieucd = 1;
    struct Truong {
        double tk, tn;
        const char* chu;
        double y;
    };
    // h = 1.75; the text stands upright 5 above the design level (fill) or the natural level.
    for (const Truong t : {Truong{13.5, 13, "0.50", 28 + 35 + 5}, Truong{12.5, 13, "0.50", 28 + 30 + 5},
                           Truong{13, 13, "0.00", 28 + 30 + 5}}) {
        doc.xoadoituongtheolayer(Str("TEXT"), lop(kLopTextThietKeTn));
        kq().thongsotinh.caodothietke = t.tk;
        kq().caodotunhientim = t.tn;
        veNhan(o_, kO, 1);
        const auto c = cac<Text>(lop(kLopTextThietKeTn));
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0]->text, Str(t.chu));
        EXPECT_NEAR(c[0]->alignmentPoint.x, 1.75, 1e-12);
        EXPECT_NEAR(c[0]->alignmentPoint.y, t.y, 1e-9);
        EXPECT_NEAR(c[0]->rotation(), std::numbers::pi / 2, 1e-9);
    }
}

TEST_F(NhomO, WideningIsDimensionedOnlyForACentreInFill) {
    CDocData& doc = layCDocData();
    doc.ghimorong = 1;
    auto& k = kq();
    k.comorongtrai = k.comorongphai = 1;
    dat(k.sodiemmorongtrai, k.morongtrai_x, k.morongtrai_y, {{-5.5, 13}, {-3.5, 13}});
    dat(k.sodiemmorongphai, k.morongphai_x, k.morongphai_y, {{3.5, 13}});
    k.thongsotinh.caodothietke = 13;
    k.caodotunhientim = 13;
    veNhan(o_, kO, 1);
    EXPECT_TRUE(cac<Entity>(lop(kLopKichThuocTn)).empty());

    k.caodotunhientim = 12;
    veNhan(o_, kO, 1);
    const double Yc = 28 + 30;
    const auto c = cac<Text>(lop(kLopTextThietKeTn));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->text, Str("2"));
    EXPECT_NEAR(c[0]->alignmentPoint.x, -45, 1e-9);
    EXPECT_NEAR(c[0]->alignmentPoint.y, Yc + 4.5 + 1.75, 1e-9);
    const auto dong = cac<Line>(lop(kLopKichThuocTn));
    ASSERT_EQ(dong.size(), 2u);
    EXPECT_EQ(dong[0]->start, (Point3d{-35, Yc + 6, 0}));
    EXPECT_EQ(dong[0]->end, (Point3d{-35, Yc + 2, 0}));
    EXPECT_EQ(dong[1]->start.x, -55);
    const auto pl = cac<Polyline>(lop(kLopKichThuocTn));
    ASSERT_EQ(pl.size(), 1u);
    const auto& v = pl[0]->vertices;
    ASSERT_EQ(v.size(), 4u);
    const double x[] = {-55, -53, -37, -35}, dau[] = {0, 0, 0.8, 0}, cuoi[] = {0.8, 0, 0, 0};
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(v[j].point.x, x[j], 1e-9);
        EXPECT_NEAR(v[j].point.y, Yc + 5, 1e-9);
        EXPECT_EQ(v[j].startWidth, dau[j]);
        EXPECT_EQ(v[j].endWidth, cuoi[j]);
    }
    EXPECT_FALSE(pl[0]->xData(Str("LYTRINHTN")).empty());
}

TEST_F(NhomO, CrossfallsInPercentWithArrowsAndSideSlopesAsRatios) {
    layCDocData().ghidodoc = 1;
    layCDocData().giatri368 = 0.5;
    auto& k = kq();
    // Segments 2.5 wide falling by 0.5 (20 %), 0.499 (19.96 %), 0.00075 (0.03 %),
    // 0.051 (2.04 %), rising by 0.0615 (2.46 %), falling by 0.0125 (0.5 %); then
    // one exactly as wide as the smallest labelled width.
    dat(k.sodiemtk, k.tk_x, k.tk_y,
        {{-10, 12},
         {-7.5, 11.5},
         {-5, 11.001},
         {-2.5, 11.00025},
         {0, 10.94925},
         {2.5, 11.01075},
         {5, 10.99825},
         {5.5, 10}});
    veNhan(o_, kO, 1);
    std::vector<Str> chu;
    for (const Text* t : cac<Text>(lop(kLopTextThietKeTn))) chu.push_back(t->text);
    EXPECT_EQ(chu, (std::vector<Str>{Str("1:5"), Str("20%"), Str("0.00%"), Str("2%"), Str("2.5%"), Str("0.5%")}));
    const auto t = cac<Text>(lop(kLopTextThietKeTn));
    // The ratio lies along the true slope, 2 above the segment's middle.
    EXPECT_NEAR(t[0]->rotation(), 2 * std::numbers::pi + std::atan2(-0.5, 2.5), 1e-12);
    EXPECT_NEAR(t[0]->alignmentPoint.x, -87.5, 1e-9);
    EXPECT_NEAR(t[0]->alignmentPoint.y, 28 + 17.5 + 2, 1e-9);
    EXPECT_NEAR(t[1]->alignmentPoint.y, 28 + 10 * (11.2505 - 10) + 3.5, 1e-9);
    EXPECT_EQ(t[1]->rotation(), 0.0);
    // Five arrows, pointing downhill: right for a fall, left for a rise.
    const auto pl = cac<Polyline>(lop(kLopKichThuocTn));
    ASSERT_EQ(pl.size(), 5u);
    const auto& xuong = pl[0]->vertices;
    ASSERT_EQ(xuong.size(), 3u);
    EXPECT_NEAR(xuong[0].point.x, -62.5 - 3, 1e-9);
    EXPECT_NEAR(xuong[1].point.x, -62.5 + 1, 1e-9);
    EXPECT_EQ(xuong[1].startWidth, 0.8);
    EXPECT_EQ(xuong[1].endWidth, 0.0);
    EXPECT_NEAR(xuong[0].point.y, t[1]->alignmentPoint.y - 3.5 + 1.5, 1e-9);
    const auto& len = pl[3]->vertices;
    EXPECT_NEAR(len[1].point.x, 12.5 - 1, 1e-9);
    EXPECT_EQ(len[0].startWidth, 0.0);
    EXPECT_EQ(len[0].endWidth, 0.8);

    // Two points: no slope at all.
    layCDocData().xoadoituongtheolayer(Str("TEXT"), lop(kLopTextThietKeTn));
    k.sodiemtk = 2;
    veNhan(o_, kO, 1);
    EXPECT_TRUE(cac<Text>(lop(kLopTextThietKeTn)).empty());
}

// --- lines --------------------------------------------------------------------

TEST_F(NhomO, StrengtheningKerbBaseDesignStrippingAndBenchingLines) {
    auto& k = kq();
    auto& ts = k.thongsotinh;
    // Three left layers 0.05, 0.10, 0.15 under a surface at 10: the bottom at 9.7.
    dat(k.sodiemgctrai, k.gctrai_xduoi, k.gctrai_yduoi, {{-6, 9.7}, {-5, 9.7}});
    ts.giacole_rongtrai = 1;
    ts.giacole_tongdaytrai = 0.3;
    k.solopgctrai = 3;
    k.daygctrai[1] = 0.05;
    k.daygctrai[2] = 0.10;
    k.daygctrai[3] = 0.15;
    // The right strengthening is too narrow for lines.
    dat(k.sodiemgcphai, k.gcphai_xduoi, k.gcphai_yduoi, {{5, 9.7}, {5.005, 9.7}});
    ts.giacole_rongphai = 0.005;
    ts.giacole_tongdayphai = 0.3;
    k.solopgcphai = 1;
    k.daygcphai[1] = 0.3;
    dat(k.sodiemboviatrai, k.boviatrai_x, k.boviatrai_y, {{-4, 9.7}, {-3.8, 9.7}, {-3.5, 9.7}});
    dat(k.sodiemboviaphai, k.boviaphai_x, k.boviaphai_y, {{3.5, 9.7}, {4, 9.7}});
    CDocData& doc = layCDocData();
    doc.dayboviatrai[1] = 0.3f;
    doc.dayboviaphai[1] = 0.01f;
    dat(k.sodiemtk, k.tk_x, k.tk_y, {{-8, 9}, {-5, 10}, {5, 10}, {8, 9}});
    dat(k.sodiemranh[0], k.vettrai_x, k.vettrai_y, {{-10, 9}, {-9, 8.7}, {-5, 8.7}});
    veDuong(kO, 1);

    const auto gc = cac<Line>(lop(kLopDuongGiaCoTn));
    ASSERT_EQ(gc.size(), 4u);
    // The closing line at the outer end, 0.30 high, then the bottom and the joints
    // 0.15 and 0.05 below the surface.
    EXPECT_EQ(gc[0]->start.x, -60);
    EXPECT_NEAR(gc[0]->start.y, 25, 1e-9);
    EXPECT_NEAR(gc[0]->end.y, 28, 1e-9);
    const double y[] = {25, 26.5, 27.5};
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_NEAR(gc[j + 1]->start.y, y[j], 1e-9) << j;
        EXPECT_EQ(gc[j + 1]->start.x, -60);
        EXPECT_EQ(gc[j + 1]->end.x, -50);
    }
    EXPECT_EQ(cac<Line>(lop(kLopDuongBoViaTn)).size(), 2u); // left kerb only
    const auto tk = cac<Line>(lop(kLopDuongThietKeTn));
    ASSERT_EQ(tk.size(), 3u);
    EXPECT_EQ(tk[0]->start, (Point3d{-80, 18, 0}));
    EXPECT_EQ(cac<Line>(lop(kLopVetHuuCoTn)).size(), 2u);
    EXPECT_TRUE(cac<Line>(lop(kLopDanhCapTn)).empty());
}

} // namespace
