// Cut and fill hatching of a cell: which zones are hatched, with which
// pattern set, and the switches that turn them off.
#include "cell_fixture.h"
#include "fillpatterns.h"

using namespace lvtest;
using kertavo::fillpatterns::Output;

namespace {
// Hatches are recorded as polygon operations in drawing order, so the tests check both how many
// there are and which zone comes first.
std::vector<DrawOp> polygons(const Cell& c) { return c.ops(DrawOp::Kind::Polygon); }
} // namespace

TEST(CellFill, SideSlopesAndDitchesHatchedAgainstTheGround) {
    Cell c;
    c.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
    // Embankment 1 m high from -7 to 7, slopes down to the ground at -8 and 8.
    c.thietke({{-8.0f, 9.0f}, {-7.0f, 10.0f}, {7.0f, 10.0f}, {8.0f, 9.0f}});
    // The two marks sit on the crest points, so the slopes from -8 to -7 and from 7 to 8 lie
    // outside them and the 14 m platform lies between them.
    c.kq->xngoaicungtrai = -7.0f;
    c.kq->xngoaicungphai = 7.0f;
    c.ve();
    const auto p = polygons(c);
    // One polygon for each slope; the platform between -7 and 7 adds none, although it stands 1 m
    // above the ground.
    ASSERT_EQ(p.size(), 2u);
    // Left slope: quadrilateral between the design edge and the ground, pattern 3 of the screen set.
    const std::vector<Point> trai = {{cat(c.X(-8)), cat(c.Y(9))},
                                     {cat(c.X(-7)), cat(c.Y(10))},
                                     {cat(c.X(-7)), cat(c.Y(9))},
                                     {cat(c.X(-8)), cat(c.Y(9))}};
    // The first and last corners coincide because the slope meets the ground at -8: the
    // quadrilateral closes to a triangle there but keeps its four points.
    EXPECT_EQ(p[0].points, trai);
    EXPECT_EQ(p[0].brush.tile, *kertavo::fillpatterns::tile(3, Output::Screen));
    EXPECT_EQ(p[0].pen.style, lv::gdi::PenStyle::Null);
}

TEST(CellFill, SwitchesOffMeanNoHatch) {
    Cell c;
    // All three switches are cleared together, over slopes that give two polygons in the test
    // above and with a ditch added, so the empty result cannot come from a lack of zones.
    c.doc->vedaodapngoai = 0;
    c.doc->vevethuuco = 0;
    c.doc->vedanhcap = 0;
    c.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
    c.thietke({{-8.0f, 9.0f}, {-7.0f, 10.0f}, {7.0f, 10.0f}, {8.0f, 9.0f}});
    c.ranhtrai({{-9.5f, 9.0f}, {-9.0f, 8.5f}, {-8.5f, 9.0f}});
    c.kq->xngoaicungtrai = -7.0f;
    c.kq->xngoaicungphai = 7.0f;
    c.ve();
    EXPECT_TRUE(polygons(c).empty());
}

TEST(CellFill, DitchOnPaperUsesThePrintOrPdfTiles) {
    struct Case {
        int inpdf;
        Output set;
        int tile;
    } cases[] = {{0, Output::Print, 8}, {1, Output::Pdf, 80}};
    for (const Case& k : cases) {
        Cell c(NoiVe::MayIn);
        c.o.inpdf = k.inpdf;
        c.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
        // Four ditch points make three stretches, and each stretch is hatched as its own polygon,
        // hence the count of 3 below.
        c.ranhtrai({{-9.5f, 9.0f}, {-9.0f, 8.5f}, {-8.5f, 8.5f}, {-8.0f, 9.0f}});
        c.ve();
        const auto p = polygons(c);
        ASSERT_EQ(p.size(), 3u) << k.inpdf;
        for (const DrawOp& op : p) {
            EXPECT_EQ(op.brush.tile, *kertavo::fillpatterns::tile(3, k.set));
            // The width tells the two sets apart: pattern 3 is 8 wide for print and 80 for PDF, so
            // a mix-up of the sets cannot pass unnoticed.
            EXPECT_EQ(op.brush.tile.width(), k.tile);
        }
        // A one-point ditch has nothing to hatch.
        Cell one(NoiVe::MayIn);
        one.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
        one.ranhtrai({{-9.5f, 9.0f}});
        one.ve();
        EXPECT_TRUE(polygons(one).empty());
    }
}

namespace {

// Finds a pattern's number by comparing the brush tile with tiles 1 to 14 of the given set. The
// set must be the one the cell was drawn with. A tile that matches none gives 0, which the
// callers' tests for 1 or for 7 and above leave out.
int patternOf(const DrawOp& op, Output set) {
    for (int p = 1; p <= 14; ++p)
        if (op.brush.tile == *kertavo::fillpatterns::tile(p, set)) return p;
    return 0;
}

// Left shoulder strengthening 1 m wide from -5 to -4 with these layers.
void giaCoTrai(Cell& c, std::initializer_list<float> lop, float rong = 1.0f) {
    auto& k = *c.kq;
    Cell::dat(k.sodiemgctrai, k.gctrai_xtren.data(), k.gctrai_ytren.data(), {{-5.0f, 10.0f}, {-4.0f, 10.0f}});
    // Layers are stored from index 1: the count is raised before each write, so {0.25, 0.5} fills
    // entries 1 and 2, leaves the count at 2 and gives a total of 0.75.
    k.solopgctrai = 0;
    float tong = 0;
    for (const float t : lop) {
        k.daygctrai[static_cast<size_t>(++k.solopgctrai)] = t;
        tong += t;
    }
    // Width and total thickness are kept apart from the layer list; the gate test sets either one
    // to zero while a layer is still listed.
    k.thongsotinh.giacole_rongtrai = rong;
    k.thongsotinh.giacole_tongdaytrai = tong;
}

} // namespace

TEST(CellFill, StrengtheningLayersBandByBandWithTheirPatternsAndColours) {
    Cell c;
    giaCoTrai(c, {0.25f, 0.5f});
    c.ve();
    const auto p = c.ops(DrawOp::Kind::Polygon);
    // Each layer hangs from the bottom of the one above: 10 to 9.75 for the first, 9.75 to 9.25
    // for the second. Points 0 and 2 are opposite corners, top left and bottom right.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(patternOf(p[0], Output::Screen), 7);
    EXPECT_EQ(p[0].textColor, lv::gdi::colors::black);
    EXPECT_EQ(p[0].points[0], (Point{cat(c.X(-5)), cat(c.Y(10))}));
    EXPECT_EQ(p[0].points[2], (Point{cat(c.X(-4)), cat(c.Y(9.75))}));
    EXPECT_EQ(patternOf(p[1], Output::Screen), 8);
    EXPECT_EQ(p[1].textColor, lv::gdi::colors::blue);
    EXPECT_EQ(p[1].points[0], (Point{cat(c.X(-5)), cat(c.Y(9.75))}));
    EXPECT_EQ(p[1].points[2], (Point{cat(c.X(-4)), cat(c.Y(9.25))}));
    // The working record keeps the top line as computed.
    EXPECT_FLOAT_EQ(c.kq->gctrai_ytren[1], 10.0f);
}

TEST(CellFill, StrengtheningGatesAndTheEightLayerCap) {
    struct Case {
        std::initializer_list<float> lop;
        float rong;
        size_t bands;
    } cases[] = {
        {{0.25f, 0.5f}, 0.0f, 0u}, // no width
        {{0.0f}, 1.0f, 0u},        // no thickness
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 1.0f, 8u},
        {{0.25f, 0.0005f, 0.25f}, 1.0f, 2u}, // a layer of 0.5 mm is not filled
    };
    for (const Case& k : cases) {
        Cell c;
        giaCoTrai(c, k.lop, k.rong);
        c.ve();
        EXPECT_EQ(c.ops(DrawOp::Kind::Polygon).size(), k.bands);
    }
    // Colour printing: magenta and blue by turns from the top.
    Cell in(NoiVe::MayIn);
    in.doc->inmau = 1;
    in.chuanbi();
    giaCoTrai(in, {0.25f, 0.25f, 0.25f});
    in.ve();
    const auto p = in.ops(DrawOp::Kind::Polygon);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].textColor, lv::gdi::colors::magenta);
    EXPECT_EQ(p[1].textColor, lv::gdi::colors::blue);
    EXPECT_EQ(p[2].textColor, lv::gdi::colors::magenta);
    // The pattern follows the layer's number plus 6 on paper as on the screen; the colours
    // alternate, so the third layer has pattern 9 and the first layer's magenta.
    EXPECT_EQ(patternOf(p[2], Output::Print), 9);
}

TEST(CellFill, ExistingPavementShadedUnderItsLayersBetweenTheMarks) {
    for (const int bat : {1, 0}) {
        Cell c;
        c.doc->vedaodapmathh = bat;
        auto& k = *c.kq;
        c.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
        Cell::dat(k.sodiemnenvet, k.nenvet_x.data(), k.nenvet_y.data(), {{-10.0f, 9.0f}, {10.0f, 9.0f}});
        // The old surface at 10 less two layers of 0.25 m puts the underside at 9.5, which leaves
        // 0.5 m of fill above the ground line at 9.
        Cell::dat(k.sodiemmdtrenhh, k.mdtrenhh_x.data(), k.mdtrenhh_y.data(), {{-3.5f, 10.0f}, {3.5f, 10.0f}});
        k.sodanhdaumd = 2;
        k.danhdaumd_x[1] = -3.5f;
        k.danhdaumd_x[2] = 3.5f;
        k.solopvlhh = 2;
        k.dayvlhh[1] = 0.25f;
        k.dayvlhh[2] = 0.25f;
        c.ve();
        // The hatch of the cut and fill (pattern 1), not the layer symbols.
        std::vector<DrawOp> p;
        // Layer symbols are polygons too, so the hatch is picked out by its pattern number before
        // counting.
        for (const DrawOp& op : c.ops(DrawOp::Kind::Polygon))
            if (patternOf(op, Output::Screen) == 1) p.push_back(op);
        if (!bat) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        // Steps 0.5 mm wide at both marks and the layer bottom between them: all fill.
        ASSERT_EQ(p.size(), 3u);
        // The middle polygon comes second, between the two narrow steps: it runs along the layer
        // bottom at 9.5 and back along the ground at 9.
        const std::vector<Point> giua = {{cat(c.X(-3.5)), cat(c.Y(9.5))},
                                         {cat(c.X(3.5)), cat(c.Y(9.5))},
                                         {cat(c.X(3.5)), cat(c.Y(9))},
                                         {cat(c.X(-3.5)), cat(c.Y(9))}};
        EXPECT_EQ(p[1].points, giua);
    }
}

TEST(CellLayers, ExistingPavementLayersBottomLinesAndSymbols) {
    struct Case {
        int solop;
        int kyhieu;
        size_t symbols;
    } cases[] = {{2, 1, 4}, {2, 0, 0}, {10, 1, 16}, {0, 1, 0}};
    // The three top points make two stretches, so each layer has two symbols: 2 layers give 4, and
    // 10 layers stop at 8 and give 16.
    for (const Case& k : cases) {
        Cell c;
        c.doc->vevlmathh = k.kyhieu;
        auto& q = *c.kq;
        Cell::dat(q.sodiemmdtrenhh, q.mdtrenhh_x.data(), q.mdtrenhh_y.data(),
                  {{-3.5f, 10.0f}, {0.0f, 10.0f}, {3.5f, 10.0f}});
        q.sodanhdaumd = 2;
        q.danhdaumd_x[1] = -3.5f;
        q.danhdaumd_x[2] = 3.5f;
        q.solopvlhh = k.solop;
        // All ten thicknesses are filled whatever the case, so the layer count alone decides how
        // much is drawn.
        for (int i = 1; i <= 10; ++i) q.dayvlhh[static_cast<size_t>(i)] = 0.25f;
        c.ve();
        std::vector<DrawOp> sym;
        // Layer symbols start at pattern 7; the cut and fill hatch, pattern 1, drops out here.
        for (const DrawOp& op : c.ops(DrawOp::Kind::Polygon))
            if (patternOf(op, Output::Screen) >= 7) sym.push_back(op);
        ASSERT_EQ(sym.size(), k.symbols) << k.solop << " " << k.kyhieu;
        // Every layer's bottom line is drawn, symbols or not: step down, two stretches, step up.
        const int B1 = cat(c.Y(10 - 0.25 * std::min(k.solop, 1)));
        if (k.solop >= 1) {
            EXPECT_TRUE(c.hasLine(3, {cat(c.X(-3.5)), B1}, {kX, B1})) << k.solop;
        }
        // With no symbols the list is empty, and the element checks below would read past its end.
        if (k.symbols == 0) continue;
        EXPECT_EQ(patternOf(sym[0], Output::Screen), 7);
        EXPECT_EQ(sym[0].textColor, lv::gdi::colors::black);
        const std::vector<Point> lop1 = {
            {cat(c.X(-3.5)), cat(c.Y(9.75))}, {kX, cat(c.Y(9.75))}, {kX, cat(c.Y(10))}, {cat(c.X(-3.5)), cat(c.Y(10))}};
        EXPECT_EQ(sym[0].points, lop1);
        // Index 2 is the second layer's first stretch, since the two stretches of one layer are
        // drawn one after the other.
        EXPECT_EQ(patternOf(sym[2], Output::Screen), 8);
        EXPECT_EQ(sym[2].textColor, lv::gdi::colors::blue);
        // For 10 layers the last symbol is that of layer 8, pattern 14, the highest number
        // patternOf() tries.
        EXPECT_EQ(patternOf(sym.back(), Output::Screen), std::min(k.solop, 8) + 6);
    }
}

TEST(CellLayers, SteppedEdgeWithoutAKerbAndNoneBesideAKerb) {
    Cell c;
    auto& q = *c.kq;
    c.thietke({{-6.0f, 10.0f}, {-3.5f, 10.0f}, {3.5f, 10.0f}, {6.0f, 10.0f}});
    // Equal values mean no kerb on that side; on the right they differ by 0.5 m, and that alone
    // must suppress the steps there.
    q.xmeptrai = q.xviatrai = -3.5f; // no kerb on the left
    q.xmepphai = 3.5f;
    q.xviaphai = 4.0f; // a kerb on the right
    q.vitrikc[1] = -3.5f;
    q.vitrikc[3] = 3.5f;
    q.covlhhthem = 1;
    q.solopvlhh = 3;
    q.dayvlhh[1] = q.dayvlhh[2] = q.dayvlhh[3] = 0.25f;
    q.themvlhh[1] = 0.5f;
    q.themvlhh[2] = 0.0004f; // no step, yet its thickness moves the next one down
    q.themvlhh[3] = 1.0f;
    c.ve();
    const auto p = c.ops(DrawOp::Kind::Polygon);
    // Layers 1 and 3 on the left give the two polygons; layer 2 is too narrow and the right side
    // has its kerb.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(patternOf(p[0], Output::Screen), 7);
    EXPECT_EQ(p[0].points[0], (Point{cat(c.X(-4)), cat(c.Y(10))}));
    EXPECT_EQ(p[0].points[2], (Point{cat(c.X(-3.5)), cat(c.Y(9.75))}));
    // The skipped layer still counts for the number: layer 3 gets pattern 9 and its own colour,
    // not those of the second polygon drawn.
    EXPECT_EQ(patternOf(p[1], Output::Screen), 9);
    EXPECT_EQ(p[1].textColor, lv::gdi::colors::magenta);
    // Layer 3 starts at 10 - 0.25 - 0.25 = 9.5 and reaches 1 m out from the edge at -3.5, to -4.5.
    EXPECT_EQ(p[1].points[0], (Point{cat(c.X(-4.5)), cat(c.Y(9.5))}));
    EXPECT_EQ(p[1].points[2], (Point{cat(c.X(-3.5)), cat(c.Y(9.25))}));
    // Three sides of the step; none along the pavement edge.
    EXPECT_TRUE(c.hasLine(3, {cat(c.X(-3.5)), cat(c.Y(10))}, {cat(c.X(-4)), cat(c.Y(10))}));
    EXPECT_TRUE(c.hasLine(3, {cat(c.X(-4)), cat(c.Y(10))}, {cat(c.X(-4)), cat(c.Y(9.75))}));
    EXPECT_TRUE(c.hasLine(3, {cat(c.X(-4)), cat(c.Y(9.75))}, {cat(c.X(-3.5)), cat(c.Y(9.75))}));
}
