// The notes in the upper corners of a cell and the curve notes below them.
#include <cmath>

#include "khelop.h"
#include "tracngang/odientich.h"
#include "vequa_fixture.h"

namespace odt = lv::tracngang::odientich;

namespace {

using namespace lvtest;

// Fixture for the corner notes. SetUp prepares a fresh cell and then turns the note switches off,
// so what a test finds drawn comes from the switches it turns on itself.
class GhiChu : public OCat {
protected:
    void SetUp() override {
        OCat::SetUp();
        tatHet();
    }
    // Needed beside lamLai, which renews the work area but leaves these switches in the document
    // as they were. A loop that turns on a different switch per row must call both, or the note of
    // an earlier row is drawn again. The two counts set to 2 give areas and lengths two decimals,
    // as in 1.234 written "1.23".
    static void tatHet() {
        CDocData& d = doc();
        d.ghidaodapmdmr = d.ghidaodapngoai = d.ghivlmdvlmr = d.ghivet = d.ghidanhcap = d.ghigiacole = 0;
        d.ghidaokhuon = d.veduongtntk = d.ghityle = d.ghivetchitiet = d.ghicapchitiet = 0;
        d.ghitongdao = d.ghitongdap = d.ghisieucao = 0;
        d.solekhoiluong = d.solekhoangcach = 2;
    }
    // Left column places of the 200-wide cell at (0, 0).
    double xChu() const { return -100 + 2; }
    // A row is laid out in text heights from its label: the value starts 10 heights to the right,
    // the swatches are placed from 21 heights.
    double xGiaTri() const { return -100 + 2 + 10 * h(); }
    double xs() const { return -100 + 2 + 21 * h(); }
    // Reference height for the rows, which are 1.5 text heights apart: row n has its base at
    // dinh() - n * 1.5 h, so the first lies 2 h and the second 3.5 h below the cell's top.
    double dinh() const { return 128.5 - 0.5 * h(); }
};

TEST_F(GhiChu, AllSwitchesOffDrawNothing) {
    banvetracngang::veGhiChu(o());
    EXPECT_EQ(soDoiTuong(), 0u);
}

TEST_F(GhiChu, CutAndFillRowsWithTheirSwatches) {
    doc().ghidaodapmdmr = 1;
    // Only the first row gets areas. A zero area is still written, as "0.00", and the second row
    // appears although its results were left at their reset values.
    kq().dientich[odt::kDaoMatCu] = 1.234;
    kq().dientich[odt::kDapMatCu] = 0;
    banvetracngang::veGhiChu(o());
    const auto t = chu(kLopTextGhiChuTn);
    // Two rows of two texts, each label followed by its value, so t[2] is the label of the second
    // row.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->text, doc().tdaodapmd);
    EXPECT_EQ(t[1]->text, Str("1.23-0.00 (m²)"));
    EXPECT_NEAR(t[0]->alignmentPoint.x, xChu(), 1e-9);
    EXPECT_NEAR(t[1]->alignmentPoint.x, xGiaTri(), 1e-9);
    EXPECT_NEAR(t[0]->alignmentPoint.y, 128.5 - 2 * h(), 1e-9);
    EXPECT_NEAR(t[2]->alignmentPoint.y, 128.5 - 3.5 * h(), 1e-9);
    EXPECT_EQ(t[0]->horizontalMode, lv::cad::TextHorzMode::Left);
    EXPECT_EQ(t[0]->verticalMode, lv::cad::TextVertMode::Bottom);
    // The swatches of the two rows: 3 h wide, 1.4 h high, boundary on the
    // swatch's own layer.
    ASSERT_EQ(hatch(kLopHatchDaoDapMatDuongTn).size(), 1u);
    ASSERT_EQ(hatch(kLopHatchDaoDapMoRongTn).size(), 1u);
    const auto k = khung(hatch(kLopHatchDaoDapMatDuongTn)[0]);
    EXPECT_NEAR(k.xmin, xs(), 1e-9);
    EXPECT_NEAR(k.xmax, xs() + 3 * h(), 1e-9);
    EXPECT_NEAR(k.ymin, 128.5 - 2 * h(), 1e-9);
    EXPECT_NEAR(k.ymax, 128.5 - 0.6 * h(), 1e-9);
    EXPECT_EQ(hatch(kLopHatchDaoDapMatDuongTn)[0]->patternName, Str("AR-HBONE"));
    EXPECT_DOUBLE_EQ(hatch(kLopHatchDaoDapMatDuongTn)[0]->patternScale, 0.3);
    EXPECT_EQ(hatch(kLopHatchDaoDapMoRongTn)[0]->patternName, Str("GRAVEL"));
    EXPECT_EQ(duong(kLopHatchDaoDapMatDuongTn).size(), 4u);
    EXPECT_TRUE(duong(kLopAnTn).empty());
}

TEST_F(GhiChu, LayerRowsListTheLayerAreasWithOneSwatchPerLayer) {
    // The first swatch shifts with the number of layers: with three it starts 3 heights beyond
    // xs() and the swatches end at 12, with five they run from 12 to 27. Ten layers give only
    // eight swatches. Two layers on the left and three on the right give three swatches, not five.
    const struct {
        int soLop, soGcTrai, soGcPhai;
        const char* giatri;
        int slot0;  // hatch layer of layer 1 minus 1
        double dau; // the first swatch's start beyond xs, in text heights
        std::size_t soMau;
    } bang[] = {
        {3, 0, 0, "0.50-1.25-2.00 (m²)", 27, 3, 3},
        {5, 0, 0, "0.50-1.25-2.00-1.00-1.00 (m²)", 27, 12, 5},
        {10, 0, 0, nullptr, 27, 0, 8},
        {0, 2, 3, "0.70 (m²)", 43, -3, 3},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.soLop);
        lamLai();
        tatHet();
        auto& k = kq();
        // Rows with soLop above 0 test the pavement layer areas; the last row has 0 and tests the
        // other switch, with one total area and separate left and right layer counts.
        if (c.soLop > 0) {
            doc().ghivlmdvlmr = 1;
            k.solopvlhh = c.soLop;
            // Layer areas are counted from 1, so the leading 0 is filler. Layers after the third
            // get 1.0.
            const double a[] = {0, 0.5, 1.25, 2};
            for (std::size_t j = 1; j <= 10; ++j) k.dientichlop[odt::kLopMatCu][j] = j <= 3 ? a[j] : 1.0;
        } else {
            doc().ghigiacole = 1;
            k.solopgctrai = c.soGcTrai;
            k.solopgcphai = c.soGcPhai;
            k.dientich[odt::kGiaCoLe] = 0.7;
        }
        banvetracngang::veGhiChu(o());
        const auto t = chu(kLopTextGhiChuTn);
        ASSERT_EQ(t.size(), 2u);
        // The ten-layer row has no expected text; only its swatches are checked.
        if (c.giatri) {
            EXPECT_EQ(t[1]->text, Str(c.giatri));
        }
        std::size_t so = 0;
        for (int j = 1; j <= 8; ++j) {
            const auto hs = hatch(c.slot0 + j);
            // A missing swatch is passed over here and shows up in the count after the loop.
            // Positions depend on j, so a gap does not shift what is expected of the later ones.
            if (hs.empty()) continue;
            ++so;
            const auto kh = khung(hs[0]);
            EXPECT_NEAR(kh.xmin, xs() + (c.dau + 3 * (j - 1)) * h(), 1e-9) << j;
            EXPECT_EQ(hs[0]->patternName, bt_->hatchkclop[static_cast<std::size_t>(j - 1)].mau);
        }
        EXPECT_EQ(so, c.soMau);
    }
}

// Ten texts in six rows: the two legend rows have a label and a sample line, the other four a
// label and a value. The total of 12.346 is rounded to 12.35.
TEST_F(GhiChu, RightColumnHoldsTheLegendScalesDetailsAndTotals) {
    CDocData& d = doc();
    d.veduongtntk = d.ghityle = d.ghivetchitiet = d.ghicapchitiet = d.ghitongdao = 1;
    d.tyledung = 100;
    d.vethuuco_day[1] = Str("0.3");
    d.vethuuco_themtrai[1] = Str("1");
    d.vethuuco_themphai[1] = Str("2");
    d.danhcap_doc[1] = Str("20");
    d.danhcap_rong[1] = Str("1.5");
    kq().tongdientichdao = 12.346;
    banvetracngang::veGhiChu(o());
    const auto t = chu(kLopTextGhiChuTn);
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[0]->text, d.tduongtn);
    EXPECT_EQ(t[1]->text, d.tduongtk);
    EXPECT_EQ(t[3]->text, Str("1/200 1/100"));
    EXPECT_EQ(t[4]->text, Str("Veùt H=0.3"));
    EXPECT_EQ(t[5]->text, Str("At=1, Ap=2"));
    EXPECT_EQ(t[7]->text, Str("Goùc=20d, B=1.5"));
    EXPECT_EQ(t[9]->text, Str("12.35 (m²)"));
    EXPECT_NEAR(t[0]->alignmentPoint.x, 100 - 23 * h(), 1e-9);
    EXPECT_NEAR(t[3]->alignmentPoint.x, 100 - 12 * h(), 1e-9);
    EXPECT_NEAR(t[9]->alignmentPoint.y, dinh() - 6 * 1.5 * h(), 1e-9);
    ASSERT_EQ(duong(kLopDuongTuNhienTn).size(), 1u);
    ASSERT_EQ(duong(kLopDuongThietKeTn).size(), 1u);
    EXPECT_NEAR(duong(kLopDuongTuNhienTn)[0].x1, 100 - 12 * h(), 1e-9);
    EXPECT_NEAR(duong(kLopDuongTuNhienTn)[0].x2, 100 - 0.8 * h(), 1e-9);
    // The sample line runs half a text height above the base of its row.
    EXPECT_NEAR(duong(kLopDuongTuNhienTn)[0].y1, 128.5 - 2 * h() + 0.5 * h(), 1e-9);
}

TEST_F(GhiChu, BoxExcavationRowNeedsTheGroundAboveTheTroughBottom) {
    CDocData& d = doc();
    d.ghidaokhuon = 1;
    d.daokhuon[1] = 1;
    d.daokhuon_hstrai[1] = d.daokhuon_hsphai[1] = d.daokhuon_rongtrai[1] = d.daokhuon_rongphai[1] = Str("1");
    // 9.5 is exact in single precision, so the first ground level below truly equals the bottom
    // and tests that equality gives no row.
    d.daokhuon_caododay[1] = 9.5f;
    for (const double tn : {9.5, 9.6}) {
        // Clears the work area, so the ground level must be set after it; the switch and the
        // trough data set above are kept.
        lamLai();
        kq().caodotunhientim = tn;
        banvetracngang::veGhiChu(o());
        EXPECT_EQ(chu(kLopTextGhiChuTn).size(), tn > 9.5 ? 2u : 0u) << tn;
    }
}

// A station on a curve: the note of a right turn closes the left column, that
// of a left turn the right column.
TEST_F(GhiChu, CurveNotesGiveTheCurveElements) {
    // The minus sign of the angle is dropped, and a zero radius is written "0.00". A left turn
    // adds "m" to the widening. A transition length of 5 alone gives no second line, yet the first
    // line keeps its upper place.
    const struct {
        bool rePhai;
        const char* goc;
        float R, lct, lsc;
        const char *W, *I;
        const char* dong1;
        bool motDong; // the first line alone, lower
        const char* dong2;
    } bang[] = {
        {true, "-25d30'00", 250, 0, 0, "0", "0", "Goùc I=25d30'00 R=250", true, nullptr},
        {true, "25d30'00", 250, 60, 0, "0.5", "4", "Goùc I=25d30'00 R=250", false, "Lct=60.00 Wmr=0.50 Isc=4.00%"},
        {false, "25d30'00", 250, 0, 50, "0.5", "4", "Goùc I=25d30'00 R=250", false, "Lsc=50.00 Wmr=0.50m Isc=4.00%"},
        {true, "25d30'00", 250, 0, 50, "0.5", "4", "Goùc I=25d30'00 R=250", false, "Lsc=50.00 Wmr=0.50 Isc=4.00%"},
        {true, "25d30'00", 250, 5, 0, "0", "0", "Goùc I=25d30'00 R=250", false, nullptr},
        {true, "25d30'00", 250, 0, 0, "0.6", "0", "Goùc I=25d30'00 R=250", false, "Wmr=0.60"},
        {false, "25d30'00", 250, 0, 0, "0.6", "0", "Goùc I=25d30'00 R=250", false, "Wmr=0.60m"},
        {true, "25d30'00", 0, 0, 0, "0", "0", "Goùc I=25d30'00 R=0.00", true, nullptr},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.dong2 ? c.dong2 : c.dong1);
        lamLai();
        CDocData& d = doc();
        d.ghisieucao = 1;
        d.thuocdcnam[1] = 1;
        d.dcrephai[1] = c.rePhai ? 1 : 0;
        d.dcretrai[1] = c.rePhai ? 0 : 1;
        d.gocchuyenhuong[1] = Str(c.goc);
        d.bankinhr[1] = c.R;
        d.lchuyentiep[1] = c.lct;
        d.lnoisieucao[1] = c.lsc;
        d.morongw[1] = Str(c.W);
        d.sieucao[1] = Str(c.I);
        banvetracngang::veGhiChu(o());
        const auto t = chu(kLopTextGhiChuTn);
        ASSERT_EQ(t.size(), c.dong2 ? 2u : 1u);
        // No other note is switched on, so the curve note starts from the top of its column.
        const double yr = dinh() - 2.25 * h();
        // A left turn mirrors the note: s turns the text offset inwards from the right edge, and
        // the text is right-aligned.
        const double s = c.rePhai ? 1 : -1;
        const double xb = c.rePhai ? -98 : 98;
        EXPECT_EQ(t[0]->text, Str(c.dong1));
        EXPECT_NEAR(t[0]->alignmentPoint.x, xb + s * 0.75 * h(), 1e-9);
        EXPECT_NEAR(t[0]->alignmentPoint.y, c.motDong ? yr - 1.125 * h() : yr - 0.5 * h(), 1e-9);
        EXPECT_EQ(t[0]->horizontalMode, c.rePhai ? lv::cad::TextHorzMode::Left : lv::cad::TextHorzMode::Right);
        if (c.dong2) {
            EXPECT_EQ(t[1]->text, Str(c.dong2));
            EXPECT_NEAR(t[1]->alignmentPoint.y, yr - 1.5 * h() - 0.3 * h(), 1e-9);
        }
        // The bracket.
        const auto b = duong(kLopTextGhiChuTn);
        ASSERT_EQ(b.size(), 3u);
        // The second of the bracket's three lines starts at the column edge and spans 3 text
        // heights, past both text lines.
        EXPECT_NEAR(b[1].x1, xb, 1e-9);
        EXPECT_NEAR(b[1].y1, yr + 1.05 * h(), 1e-9);
        EXPECT_NEAR(b[1].y2, yr - 1.95 * h(), 1e-9);
    }
}

// Being on a curve is not enough: with neither turn flag set, not even the bracket is drawn.
TEST_F(GhiChu, AStationOnACurveWithoutATurnGetsNoNote) {
    doc().ghisieucao = 1;
    doc().thuocdcnam[1] = 1;
    doc().dcrephai[1] = doc().dcretrai[1] = 0;
    banvetracngang::veGhiChu(o());
    EXPECT_EQ(soDoiTuong(), 0u);
}

} // namespace
