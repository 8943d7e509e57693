// The annotation rows of a cell: which rows are written, where, with which
// values and swatches.
#include "cell_fixture.h"
#include "fillpatterns.h"
#include "tracngang/odientich.h"

using namespace lvtest;
using kertavo::fillpatterns::Output;
namespace odt = lv::tracngang::odientich;

namespace {

// Gives the number of the first screen pattern from 1 to 14 whose tile equals the brush tile of
// the fill, or 0 when none matches. Screen tiles are compared, so pass it fills drawn for the
// screen.
int pattern(const DrawOp& op) {
    for (int p = 1; p <= 14; ++p)
        if (op.brush.tile == *kertavo::fillpatterns::tile(p, Output::Screen)) return p;
    return 0;
}

// Text width in the recording context: half the font height a character.
int E(const Str& s) { return s.length() * 25; }

} // namespace

TEST(CellRows, AllSwitchesOffWriteNothing) {
    Cell c;
    c.doc->ghihieucd = 0;
    c.ve();
    EXPECT_TRUE(c.ops(DrawOp::Kind::Polygon).empty());
    // Left only: the band row numbers and the title.
    for (const DrawOp& op : c.ops(DrawOp::Kind::Text)) EXPECT_NE(op.textAlign, 24u) << op.text.toUtf8();
}

TEST(CellRows, OuterRowFirstWhenThePavementRowsAreOff) {
    Cell c;
    c.doc->ghidaodapngoai = 1;
    c.doc->tdaodapngoai = Str("Ngoai ");
    c.doc->donvidientich = Str("m2");
    c.kq->dientich[odt::kDaoNgoai] = 1.5f;
    c.kq->dientich[odt::kDapNgoai] = 0.25f;
    c.ve();
    const auto cap = c.texts(Str("Ngoai "));
    ASSERT_EQ(cap.size(), 1u);
    const int y = cat(kY + kCao - 1.2 * 50);
    EXPECT_EQ(cap[0].points[0], (Point{kX - kRong / 2 + 20, y}));
    EXPECT_EQ(cap[0].textAlign, 24u);
    const auto v = c.texts(Str("1.50-0.25m2"));
    ASSERT_EQ(v.size(), 1u);
    // The value column is set off by the width of the tdaodapmd caption and two blanks, not by
    // this row's own caption, so the place of the value does not depend on what the row is called.
    EXPECT_EQ(v[0].points[0].x, kX - kRong / 2 + 20 + E(c.doc->tdaodapmd + "  "));
    // Its swatch: pattern 3 in the swatch column, from the baseline up one text height.
    const auto p = c.ops(DrawOp::Kind::Polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(pattern(p[0]), 3);
    // A sample text of 17 characters reserves the room for the values, 17 * 25 = 425 units, so the
    // swatch does not move with the 11 characters written here.
    const int xs = v[0].points[0].x + E(Str("00.000-00.000-m2 "));
    EXPECT_EQ(p[0].points[0], (Point{xs, y + 50}));
    EXPECT_EQ(p[0].points[2], (Point{xs + E(Str("0000")), y}));
}

TEST(CellRows, ExistingPavementLayersFollowTheirValueWithLayerPatterns) {
    // A single layer has its swatch in the swatch column; with more layers the swatches follow the
    // written text. Ten layers give ten values but eight swatches, with the patterns ending at 14.
    struct Case {
        int n;
        const char* text;
        std::vector<int> patterns;
        bool inColumn;
    } cases[] = {
        {3, "0.50-0.25-1.00m2", {7, 8, 9}, false},
        {1, "0.50m2", {7}, true},
        {10, "0.50-0.25-1.00-0.00-0.00-0.00-0.00-0.00-0.00-0.00m2", {7, 8, 9, 10, 11, 12, 13, 14}, false},
    };
    for (const Case& k : cases) {
        Cell c;
        c.doc->ghivlmdvlmr = 1;
        c.doc->donvidientich = Str("m2");
        c.kq->solopvlhh = k.n;
        // Layers count from 1. The same three areas are set in all the cases and solopvlhh decides
        // how many are written: one layer leaves out the second and third, ten layers show the
        // unset ones as 0.00.
        c.kq->dientichlop[odt::kLopMatCu][1] = 0.5f;
        c.kq->dientichlop[odt::kLopMatCu][2] = 0.25f;
        c.kq->dientichlop[odt::kLopMatCu][3] = 1.0f;
        c.ve();
        const auto v = c.texts(Str(k.text));
        ASSERT_EQ(v.size(), 1u) << k.n;
        const auto p = c.ops(DrawOp::Kind::Polygon);
        // Has to stop the test on a mismatch, because the loop below indexes k.patterns by the
        // polygons found.
        ASSERT_EQ(p.size(), k.patterns.size());
        const int xv = v[0].points[0].x;
        // For three layers the text has 16 characters, 16 * 25 = 400 units, so the swatches begin
        // at xv + 400, xv + 500 and xv + 600.
        for (size_t j = 0; j < p.size(); ++j) {
            EXPECT_EQ(pattern(p[j]), k.patterns[j]);
            const int x =
                k.inColumn ? xv + E(Str("00.000-00.000-m2 ")) : xv + E(Str(k.text)) + static_cast<int>(j) * 100;
            EXPECT_EQ(p[j].points[0].x, x) << j;
        }
        // Layer colours on screen: black, then blue and magenta by turns.
        EXPECT_EQ(p[0].textColor, lv::gdi::colors::black);
        if (p.size() >= 3) {
            EXPECT_EQ(p[1].textColor, lv::gdi::colors::blue);
            EXPECT_EQ(p[2].textColor, lv::gdi::colors::magenta);
        }
    }
}

TEST(CellRows, StrengtheningOfTwoLayersPutsItsSwatchesBesideTheColumn) {
    Cell c;
    c.doc->ghigiacole = 1;
    c.kq->solopgctrai = 2;
    c.kq->solopgcphai = 1;
    c.ve();
    const auto p = c.ops(DrawOp::Kind::Polygon);
    ASSERT_EQ(p.size(), 2u);
    const int xv = kX - kRong / 2 + 20 + E(c.doc->tdaodapmd + "  ");
    const int xs = xv + E(Str("00.000-00.000-m2 "));
    EXPECT_EQ(pattern(p[0]), 7);
    // With two swatches the first stands 100 units, one swatch width, left of the column, and the
    // second keeps the place a single swatch has.
    EXPECT_EQ(p[0].points[0].x, xs - 100);
    EXPECT_EQ(pattern(p[1]), 8);
    EXPECT_EQ(p[1].points[0].x, xs);

    // Without strengthening the row is left out on screen and written on paper.
    for (const NoiVe noi : {NoiVe::ManHinh, NoiVe::MayIn}) {
        Cell none(noi);
        none.doc->ghigiacole = 1;
        none.doc->tgiacole = Str("GC ");
        none.ve();
        EXPECT_EQ(none.texts(Str("GC ")).size(), noi == NoiVe::ManHinh ? 0u : 1u);
    }
}

TEST(CellRows, RightColumnScaleBenchingAndTotals) {
    Cell c;
    c.doc->ghityle = c.doc->ghicapchitiet = c.doc->ghitongdao = 1;
    c.doc->tylengang = 200;
    c.doc->tyledung = 100;
    c.doc->tgoc = Str("G=");
    c.doc->tb = Str("B=");
    c.doc->danhcap_doc[1] = Str("30");
    c.doc->danhcap_rong[1] = Str("1.5");
    c.doc->donvidientich = Str("m2");
    // As a float this is slightly more than 12.345, about 12.3450003, so rounding to two decimals
    // gives 12.35 and not 12.34.
    c.kq->tongdientichdao = 12.345f;
    c.ve();
    const auto tyle = c.texts(Str("1/200 1/100"));
    ASSERT_EQ(tyle.size(), 1u);
    // The right column is measured back from the right edge by a sample of 34 characters, 850
    // units. Its values begin 15 characters, 375 units, further in, which is 475 units from the
    // edge.
    const int xr0 = kX + kRong / 2 - E(Str("Duong Tu Nhien 200.000 - 200.0000 "));
    EXPECT_EQ(tyle[0].points[0], (Point{xr0 + E(Str("Duong Tu Nhien ")), cat(kY + kCao - 1.2 * 50)}));
    const auto cap = c.texts(Str("G=30d, B=1.5"));
    ASSERT_EQ(cap.size(), 1u);
    // The truncated place of the first row is the start for the second, so a fraction is dropped
    // at each step and not carried down.
    EXPECT_EQ(cap[0].points[0].y, cat(cat(kY + kCao - 1.2 * 50) - 1.2 * 50));
    // Totals lower y by a truncated step.
    const auto tong = c.texts(Str("12.35m2"));
    ASSERT_EQ(tong.size(), 1u);
    EXPECT_EQ(tong[0].points[0].y, cap[0].points[0].y - 60);
}

TEST(CellRows, LegendLinesOfTheNaturalAndDesignLines) {
    Cell c;
    c.doc->veduongtntk = 1;
    c.ve();
    const int xr0 = kX + kRong / 2 - E(Str("Duong Tu Nhien 200.000 - 200.0000 "));
    // This sample has 32 characters, two fewer than the one behind xr0. The strokes therefore run
    // from xr0 + 375 to xr0 + 800 and end 50 units before the right edge.
    const int xr1 = xr0 + E(Str("Duong Tu Nhien ")), xr2 = xr0 + E(Str("Duong Tu nhien 200.000 - 200.000"));
    const int y1 = cat(kY + kCao - 1.5 * 50), y2 = cat(y1 - 1.2 * 50);
    EXPECT_TRUE(c.hasLine(3, {xr1, y1 + 12}, {xr2, y1 + 12}));
    EXPECT_TRUE(c.hasLine(5, {xr1, y2 + 12}, {xr2, y2 + 12}));
}

namespace {

// Section 1 on a right-hand curve with captions that show their places.
void duongCong(Cell& c, const char* goc, float lct, float lnsc, const char* morong) {
    ClumviraDoc& d = *c.doc;
    d.ghisieucao = 1;
    d.tduongcong = {Str("R="), Str("G="), Str("L="), Str("N="), Str("W="), Str("I=")};
    d.thuocdcnam[1] = 1;
    d.dcrephai[1] = 1;
    d.gocchuyenhuong[1] = Str(goc);
    d.bankinhr[1] = 250;
    d.lchuyentiep[1] = lct;
    d.lnoisieucao[1] = lnsc;
    d.morongw[1] = Str(morong);
    d.sieucao[1] = Str("4.0");
}

} // namespace

TEST(CellCurve, NoteLinesOfARightHandCurve) {
    // The rows show what is left out. A minus before the angle is dropped; N stands in the place
    // of L when the transition length is 0; a widening of 0.1 is not written but 0.5 is, with m on
    // paper. A transition length of 5 is not written either, yet it keeps the first line at its
    // two-line height.
    struct Case {
        NoiVe noi;
        const char* goc;
        float lct, lnsc;
        const char* morong;
        const char* dong1;
        const char* dong2; // nullptr: none
        bool motdong;
    } cases[] = {
        {NoiVe::ManHinh, "-12d30'15", 60, 0, "0.60", "G=12d30'15 R=250", "L=60 W=0.6 I=4%", false},
        {NoiVe::ManHinh, "12d30'15", 0, 40, "0.5", "G= 12d30'15 R= 250", "N=40 W=0.5 I=4%", false},
        {NoiVe::MayIn, "12d30'15", 0, 40, "0.5", "G= 12d30'15 R= 250", "N=40 W=0.5m I=4%", false},
        {NoiVe::ManHinh, "12d", 0, 0, "0.1", "G= 12d R= 250", nullptr, true},
        {NoiVe::ManHinh, "12d", 5, 0, "", "G= 12d R= 250", nullptr, false},
        {NoiVe::ManHinh, "12d", 0, 0, "0.5", "G= 12d R= 250", "W=0.5", false},
    };
    for (const Case& k : cases) {
        Cell c(k.noi);
        duongCong(c, k.goc, k.lct, k.lnsc, k.morong);
        c.ve();
        const auto d1 = c.texts(Str(k.dong1));
        ASSERT_EQ(d1.size(), 1u) << k.dong1;
        const int s = 60, e = kX - kRong / 2 + 20;
        const int y = cat(kY + kCao - 1.5 * s);
        // A note of one line is lowered by 60 * 1.5 * 0.3 = 27 units, nearly halfway between the
        // two line places.
        EXPECT_EQ(d1[0].points[0], (Point{e + s / 2, k.motdong ? cat(y - s * 1.5 * 0.3) : y})) << k.dong1;
        EXPECT_EQ(d1[0].textAlign, 24u);
        // The bracket opens towards the inside of the cell.
        EXPECT_TRUE(c.hasLine(6, {e + s / 2, cat(y + 1.2 * s)}, {e, cat(y + 0.7 * s)}));
        // Counts the texts on the second baseline whatever they say, so an unwanted second line is
        // caught without knowing its wording.
        size_t n = 0;
        for (const DrawOp& op : c.ops(DrawOp::Kind::Text))
            if (op.points[0].y == y - s) ++n;
        if (k.dong2) {
            const auto d2 = c.texts(Str(k.dong2));
            ASSERT_EQ(d2.size(), 1u) << k.dong2;
            EXPECT_EQ(d2[0].points[0], (Point{e + s / 2, y - s}));
        } else {
            EXPECT_EQ(n, 0u) << k.dong1;
        }
    }
}

TEST(CellCurve, LeftHandCurveAtTheRightEdgeAndTheSwitch) {
    Cell c;
    duongCong(c, "12d", 0, 0, "");
    c.doc->dcrephai[1] = 0;
    c.doc->dcretrai[1] = 1;
    c.ve();
    const auto d1 = c.texts(Str("G= 12d R= 250"));
    ASSERT_EQ(d1.size(), 1u);
    EXPECT_EQ(d1[0].points[0].x, kX + kRong / 2 - 20 - 30);
    EXPECT_EQ(d1[0].textAlign, 26u);

    Cell off;
    duongCong(off, "12d", 0, 0, "");
    // Has to come after duongCong, which turns this switch on.
    off.doc->ghisieucao = 0;
    off.ve();
    EXPECT_TRUE(off.texts(Str("G= 12d R= 250")).empty());
}
