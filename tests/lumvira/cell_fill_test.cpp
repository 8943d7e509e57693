// Cut and fill hatching of a cell: which zones are hatched, with which
// pattern set, and the switches that turn them off.
#include "cell_fixture.h"
#include "fillpatterns.h"

using namespace celltest;
using kertavo::fillpatterns::Output;

namespace {
std::vector<DrawOp> polygons(const Cell& c) { return c.ops(DrawOp::Kind::Polygon); }
} // namespace

TEST(CellFill, SideSlopesAndDitchesHatchedAgainstTheGround) {
    Cell c;
    c.nen({{-10.0f, 9.0f}, {10.0f, 9.0f}});
    // Embankment 1 m high from -7 to 7, slopes down to the ground at -8 and 8.
    c.thietke({{-8.0f, 9.0f}, {-7.0f, 10.0f}, {7.0f, 10.0f}, {8.0f, 9.0f}});
    c.kq->xngoaicungtrai = -7.0f;
    c.kq->xngoaicungphai = 7.0f;
    c.ve();
    const auto p = polygons(c);
    ASSERT_EQ(p.size(), 2u);
    // Left slope: quadrilateral between the design edge and the ground, pattern 3 of the screen set.
    const std::vector<Point> trai = {{cat(c.X(-8)), cat(c.Y(9))},
                                     {cat(c.X(-7)), cat(c.Y(10))},
                                     {cat(c.X(-7)), cat(c.Y(9))},
                                     {cat(c.X(-8)), cat(c.Y(9))}};
    EXPECT_EQ(p[0].points, trai);
    EXPECT_EQ(p[0].brush.tile, *kertavo::fillpatterns::tile(3, Output::Screen));
    EXPECT_EQ(p[0].pen.style, lv::gdi::PenStyle::Null);
}

TEST(CellFill, SwitchesOffMeanNoHatch) {
    Cell c;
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
        c.ranhtrai({{-9.5f, 9.0f}, {-9.0f, 8.5f}, {-8.5f, 8.5f}, {-8.0f, 9.0f}});
        c.ve();
        const auto p = polygons(c);
        ASSERT_EQ(p.size(), 3u) << k.inpdf;
        for (const DrawOp& op : p) {
            EXPECT_EQ(op.brush.tile, *kertavo::fillpatterns::tile(3, k.set));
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
