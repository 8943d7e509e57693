// Texts of a cell: design minus natural at the centre, slopes on the outline
// and in the band, elevations with their stagger, distances and the band grid.
#include <cmath>

#include "cell_fixture.h"

using namespace lvtest;

namespace {
DrawOp only(const std::vector<DrawOp>& v) {
    EXPECT_EQ(v.size(), 1u);
    // A missing text compares as a point no cell draws.
    static const DrawOp none = [] {
        DrawOp op;
        op.points = {{-999999, -999999}};
        return op;
    }();
    return v.empty() ? none : v.front();
}
} // namespace

TEST(CellLabels, DesignMinusNaturalStandsOnTheHigherCentrePoint) {
    struct Case {
        float tk, tn;
        const char* text;
        float on;
    } cases[] = {
        {10.75f, 10.5f, "0.25", 10.75f}, // fill: on the design centre
        {10.25f, 10.5f, "0.25", 10.5f},  // cut: on the natural centre
        {10.5f, 10.5f, "0.00", 10.5f},   // level: on the natural centre
    };
    for (const Case& k : cases) {
        Cell c;
        c.kq->thongsotinh.caodothietke = k.tk;
        c.kq->caodotunhientim = k.tn;
        c.ve();
        const DrawOp t = only(c.texts(Str(k.text)));
        EXPECT_EQ(t.points[0], (Point{kX, cat(c.Y(k.on)) + 5})) << k.tk;
        EXPECT_EQ(t.font.lfEscapement, 2700);
        EXPECT_EQ(t.textAlign, 0u);
    }
    Cell off;
    off.doc->ghihieucd = 0;
    off.ve();
    EXPECT_TRUE(off.texts(Str("0.00")).empty());
}

TEST(CellLabels, PercentSlopesOnTheOutlineWithArrowsPointingDownhill) {
    Cell c;
    c.doc->ghidodoc = 1;
    // Falls 2.5 % to the centre, rises 2.5 % after it.
    c.thietke({{-5.0f, 10.125f}, {0.0f, 10.0f}, {5.0f, 10.125f}});
    c.ve();
    const auto t = c.texts(Str("2.5%"));
    ASSERT_EQ(t.size(), 2u);
    const long double ym = c.Y(10.0625);
    EXPECT_EQ(t[0].points[0], (Point{750, cat(ym + 20)}));
    EXPECT_EQ(t[0].textAlign, 14u);
    const int yc = cat(ym + 15);
    // Right-pointing arrow on the falling segment, left-pointing on the rising one.
    EXPECT_TRUE(c.hasLine(2, {715, yc}, {785, yc}));
    EXPECT_TRUE(c.hasLine(2, {765, cat(ym + 19)}, {785, yc}));
    EXPECT_TRUE(c.hasLine(2, {785, yc}, {765, cat(ym + 11)}));
    EXPECT_TRUE(c.hasLine(2, {765, cat(ym + 19)}, {765, cat(ym + 11)}));
    EXPECT_TRUE(c.hasLine(2, {1235, cat(ym + 19)}, {1215, yc}));
    EXPECT_TRUE(c.hasLine(2, {1215, yc}, {1235, cat(ym + 11)}));
}

TEST(CellLabels, SlopeTextsOnTheOutline) {
    struct Case {
        float x1, y1, x2, y2;
        const char* text; // nullptr: no label
    } cases[] = {
        {0.0f, 10.002f, 5.0f, 10.0f, "0.00%"}, // 0.04 %: rounds to zero, keeps its zeros and arrow
        {0.0f, 10.0f, 1.5f, 9.0f, "1:1.5"},    // 66.67 %: ratio
        {0.0f, 10.0f, 5.0f, 9.0005f, "20%"},   // 19.99 %: still percent
        {0.0f, 10.0f, 4.0f, 8.0f, "1:2"},      // 50 %
        {0.0f, 10.0f, 0.45f, 9.99f, nullptr},  // shorter than the least length 0.499
        {0.0f, 10.0f, 0.6f, 9.988f, "2%"},     {0.0f, 10.0f, 5.0f, 10.0f, nullptr}, // level
    };
    for (const Case& k : cases) {
        Cell c;
        c.doc->ghidodoc = 1;
        c.doc->ghihieucd = 0;
        // A level first segment too short to be labelled keeps the count at three.
        c.thietke({{k.x1 - 0.3f, k.y1}, {k.x1, k.y1}, {k.x2, k.y2}});
        c.ve();
        size_t n = 0;
        for (const DrawOp& op : c.ops(DrawOp::Kind::Text))
            if (op.textAlign == 14u && (op.text.left(2) == Str("1:") || op.text.right(1) == Str("%"))) ++n;
        if (!k.text) {
            EXPECT_EQ(n, 0u) << k.x2;
            continue;
        }
        const DrawOp t = only(c.texts(Str(k.text)));
        EXPECT_EQ(n, 1u) << k.text;
        if (Str(k.text).left(2) == Str("1:")) {
            float goc = 0;
            lumvira::vetracngang::tinhgocduongthang(k.x1, k.y1, k.x2, k.y2, goc);
            EXPECT_EQ(t.font.lfEscapement, static_cast<int>(1800 - goc * 1800 / 3.1415)) << k.text;
            EXPECT_EQ(t.font.lfHeight, c.doc->fonttracngang.lfHeight);
        }
    }
}

TEST(CellLabels, SlopesInTheBandWhenNotOnTheDrawing) {
    Cell c;
    c.doc->ghidodoc = 0;
    // A 1:1.5 side slope, a 3 % crossfall and a level stretch.
    c.thietke({{-10.5f, 8.0f}, {-7.5f, 10.0f}, {-2.5f, 10.15f}, {2.5f, 10.15f}});
    c.ve();
    const int R3 = kY + 50 + 90, R2 = R3 + 90;
    const int y = cat(R3 + 90 / 2.0 + 50 / 1.5);
    EXPECT_EQ(only(c.texts(Str("1.5"))).points[0], (Point{cat(c.X(-9)), y}));
    EXPECT_EQ(only(c.texts(Str("3%"))).points[0], (Point{cat(c.X(-5)), y}));
    // Rising segments run from row 2's bottom to its top.
    EXPECT_TRUE(c.hasLine(1, {cat(c.X(-10.5)), R3}, {cat(c.X(-7.5)), R2}));
    EXPECT_TRUE(c.texts(Str("0%")).empty());
}

TEST(CellLabels, DitchElevationsStaggerPointsCloserThanFortyCentimetres) {
    struct Case {
        std::initializer_list<std::pair<float, float>> p;
        std::vector<int> x;
    } cases[] = {
        // h = 50, h2 = 25: close points start two half-heights left, then at the point.
        {{{-8.0f, 9.5f}, {-7.75f, 9.25f}, {-7.5f, 9.5f}}, {150, 225, 250}},
        {{{-8.0f, 9.5f}, {-7.0f, 9.25f}, {-6.0f, 9.5f}}, {175, 275, 375}},
        {{{-8.0f, 9.5f}, {-7.75f, 9.25f}, {-7.0f, 9.25f}, {-6.0f, 9.5f}}, {150, 225, 275, 375}},
    };
    for (const Case& k : cases) {
        Cell c;
        c.doc->ghihieucd = 0;
        c.ranhtrai(k.p);
        c.ve();
        std::vector<int> xs;
        for (const DrawOp& op : c.ops(DrawOp::Kind::Text))
            if (op.font.lfEscapement == 2700 && op.points[0].y == kY + 50 + 90 + 45) xs.push_back(op.points[0].x);
        EXPECT_EQ(xs, k.x);
    }
}

TEST(CellLabels, DesignPointDistancesInRowOneAboveTheBandOrNone) {
    Cell c;
    c.doc->ghihieucd = 0;
    c.thietke({{-5.0f, 10.0f}, {-4.75f, 10.0f}, {-4.71875f, 10.0f}, {0.0f, 10.0f}});
    c.ve();
    // 0.25 apart: just above the band, baseline-centred.
    const DrawOp above = only(c.texts(Str("0.25")));
    EXPECT_EQ(above.points[0], (Point{cat(c.X(-4.875)), kY + 280 + 3}));
    EXPECT_EQ(above.textAlign, 30u);
    // 0.03 apart: nothing. 4.72 apart: in row 1.
    EXPECT_TRUE(c.texts(Str("0.03")).empty());
    const DrawOp row = only(c.texts(Str("4.72")));
    EXPECT_EQ(row.points[0].y, cat(kY + 50 + 90 + 90 + 25 + 50 / 1.5));
    EXPECT_EQ(row.textAlign, 6u);
}

TEST(CellLabels, TinyNaturalDistanceIsStillWritten) {
    Cell c;
    c.doc->ghihieucd = 0;
    c.tunhien({{1.0f, 10.0f}, {1.004f, 10.0f}});
    c.ve();
    EXPECT_EQ(c.texts(Str("0.00")).size(), 1u);
}

TEST(CellLabels, BandGridAndRowNumbersOnScreenAndPaper) {
    for (const NoiVe noi : {NoiVe::ManHinh, NoiVe::MayIn}) {
        Cell c(noi);
        c.ve();
        const int trai = kX - kRong / 2, phai = kX + kRong / 2;
        for (const int y : {kY + 50, kY + 140, kY + 230, kY + 280})
            EXPECT_TRUE(c.hasLine(2, {trai, y}, {phai, y})) << y;
        EXPECT_TRUE(c.hasLine(2, {trai + 40, kY + 280}, {trai + 40, kY}));
        const DrawOp mot = only(c.texts(Str("1")));
        const DrawOp bon = only(c.texts(Str("4")));
        EXPECT_EQ(mot.points[0].x, trai + 20);
        if (noi == NoiVe::ManHinh) {
            EXPECT_EQ(mot.points[0].y, cat(kY + 230 + 25 + 50 / 1.5));
            EXPECT_EQ(bon.points[0].y, cat(kY + 25 + 50 / 1.5));
            EXPECT_EQ(mot.textAlign, 6u);
        } else {
            EXPECT_EQ(mot.points[0].y, kY + 230 + 5);
            EXPECT_EQ(bon.points[0].y, kY + 5);
            EXPECT_EQ(mot.textAlign, 14u);
        }
    }
}
