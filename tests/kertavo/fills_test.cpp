// Cut and fill hatching: the pattern tiles, which tile for which output, the
// polygons each routine draws, and the pixels a pattern puts on a raster page.
#include <gtest/gtest.h>

#include <QImage>

#include "f3f4dlg.h"
#include "fillpatterns.h"
#include "gdi/painter_dc.h"
#include "gdi/recording_dc.h"

namespace kertavo {
namespace {

using namespace lv::gdi;
using fillpatterns::Output;

// Checks hatching from the pattern table up to painted pixels. A pattern number and an output
// select a tile in fillpatterns; the f3f4dlg routines make a brush of it and fill the area between
// two lines, A and B, over x1 to x2. tomaupolygon draws the whole area, tomau_dap_polygon the
// parts where A has the larger value and tomau_dao_polygon the parts where B has. A RecordingDC
// captures polygons and brushes for comparison, and the last test paints a real image.
TEST(FillPatterns, OneBitTilesHoldTheRowsOfThePatternTable) {
    struct Case {
        int kieu;
        std::array<uint8_t, 8> screen, print;
    };
    for (const Case& c : {
             Case{
                 1, {0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF}, {0xFF, 0xEF, 0xEF, 0x83, 0xEF, 0xEF, 0xFF, 0xFF}},
             Case{
                 2, {0xFE, 0xED, 0xDB, 0xBE, 0x7D, 0xDB, 0xB7, 0x7F}, {0xFE, 0xBD, 0x7F, 0xF7, 0xEF, 0xFE, 0xBD, 0x7F}},
             Case{
                 3, {0xFF, 0x6D, 0xFF, 0xB6, 0xFF, 0xDB, 0xFF, 0x6D}, {0xFF, 0x99, 0xFF, 0xFF, 0xFF, 0x66, 0xFF, 0xFF}},
             Case{
                 6, {0x7B, 0xBD, 0xDE, 0xEF, 0xF7, 0x7B, 0xBD, 0xDE}, {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}},
             Case{11,
                  {0xDD, 0x6A, 0xB6, 0xDE, 0xBE, 0x7E, 0xFF, 0xC1},
                  {0xBE, 0xDD, 0x6A, 0xB6, 0xDE, 0xBE, 0x7F, 0x80}},
             Case{14,
                  {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},
                  {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}},
         }) {
        EXPECT_EQ(fillpatterns::screenRows(c.kieu), c.screen) << c.kieu;
        EXPECT_EQ(fillpatterns::printRows(c.kieu), c.print) << c.kieu;
        EXPECT_EQ(*fillpatterns::tile(c.kieu, Output::Screen), Bitmap::mono8x8(c.screen)) << c.kieu;
        EXPECT_EQ(*fillpatterns::tile(c.kieu, Output::Print), Bitmap::mono8x8(c.print)) << c.kieu;
    }
    EXPECT_EQ(*fillpatterns::tile(4, Output::Print), Bitmap::mono8x8({0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0}));
}

// This tile carries its own two colours, unlike the one-bit tiles, which take theirs from the
// device context when painted. White falls where both x and y are even, a quarter of the pixels.
// The mono check comes first because the loop compares colours, not bits.
TEST(FillPatterns, ScreenPatternFourIsWhiteAndBlue) {
    const Bitmap t = *fillpatterns::tile(4, Output::Screen);
    ASSERT_FALSE(t.isMono());
    ASSERT_EQ(t.width(), 8);
    ASSERT_EQ(t.height(), 8);
    const Color blue = rgb(0, 0, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(t.pixel(x, y), (y % 2 == 0 && x % 2 == 0) ? colors::white : blue) << x << "," << y;
}

// Each print pixel becomes a block of 10 by 10, so pixel x = 37 of the PDF tile must equal column
// 3 of the print tile. The sizes are asserted before the loops because these index up to 79.
TEST(FillPatterns, PdfTilesAreThePrintTilesTenTimesLarger) {
    for (int kieu = 1; kieu <= 14; ++kieu) {
        const Bitmap pdf = *fillpatterns::tile(kieu, Output::Pdf);
        const Bitmap print = *fillpatterns::tile(kieu, Output::Print);
        ASSERT_EQ(pdf.width(), 80);
        ASSERT_EQ(pdf.height(), 80);
        // ASSERT stops at the first wrong pixel; otherwise one bad tile could report up to 6400
        // failures.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) ASSERT_EQ(pdf.bit(x, y), print.bit(x / 10, y / 10)) << kieu;
    }
}

// The PDF flag wins over the screen flag, so (1, 1) gives Pdf. Numbers outside 1 to 14 give an
// empty result, which callers must test before dereferencing it.
TEST(FillPatterns, ChoiceOfSetAndUnknownNumbers) {
    EXPECT_EQ(fillpatterns::outputOf(1, 0), Output::Screen);
    EXPECT_EQ(fillpatterns::outputOf(0, 0), Output::Print);
    EXPECT_EQ(fillpatterns::outputOf(0, 1), Output::Pdf);
    EXPECT_EQ(fillpatterns::outputOf(1, 1), Output::Pdf);
    for (int bad : {0, -1, 15, 1000})
        for (Output o : {Output::Screen, Output::Print, Output::Pdf}) EXPECT_FALSE(fillpatterns::tile(bad, o)) << bad;
}

// The polygons of one call, with the brush each was filled with.
struct Drawn {
    // Runs parallel to brushes: entry i of both lists comes from the same drawing operation.
    std::vector<std::string> polygons;
    std::vector<Brush> brushes;
};

// Runs fn on a recording context and returns what it drew. It also checks two rules for each
// caller: nothing but polygons is drawn, and the brush selected beforehand is selected again
// afterwards.
template <class Fn>
Drawn draw(Fn&& fn) {
    RecordingDC dc;
    // A solid red brush matches no pattern brush, so a routine that leaves its own brush selected,
    // or fills with the caller's, can be told apart.
    const Brush callers = Brush::solid(colors::red);
    dc.selectBrush(callers);
    fn(&dc);
    EXPECT_EQ(dc.brush(), callers);
    Drawn d;
    for (const DrawOp& op : dc.ops()) {
        EXPECT_EQ(op.kind, DrawOp::Kind::Polygon);
        d.polygons.push_back(op.describe());
        d.brushes.push_back(op.brush);
    }
    return d;
}

// Sends the expected points through the same recorder, so both sides of the comparison are written
// by describe(). The order of the points therefore counts, not just the shape.
std::string poly(std::initializer_list<Point> pts) {
    RecordingDC dc;
    dc.polygon(std::vector<Point>(pts));
    return dc.ops()[0].describe();
}

using Routine = void (f3f4dlg::*)(DC*, float, float, float, float, float, float, int, int, int) const;

struct FillCase {
    const char* name;
    Routine routine;
    // Line A runs from (x1, a1) to (x2, a2) and line B from (x1, b1) to (x2, b2); "above" in the
    // case names means the larger value.
    float x1, x2, a1, a2, b1, b2;
    std::vector<std::string> polygons;
};

// Points go along A from x1 to x2 and back along B. Where the lines cross, each side becomes its
// own polygon with the crossing point listed twice, as the end of A and the start of the way back.
TEST(Fills, PolygonsOfEachRoutine) {
    const f3f4dlg dlg;
    const Routine all = &f3f4dlg::tomaupolygon;
    const Routine fill = &f3f4dlg::tomau_dap_polygon;
    const Routine cut = &f3f4dlg::tomau_dao_polygon;
    const std::string strip = poly({{0, 10}, {20, 12}, {20, 30}, {0, 30}});
    // Coinciding lines still produce a polygon of no height. Fill and cut each draw one, which is
    // why tomaupolygon is expected to draw two.
    const std::string flat = poly({{0, 10}, {20, 10}, {20, 10}, {0, 10}});
    // A runs 0..20 from 10 to 30, B from 30 to 10: they cross at (10, 20).
    const std::string x1Side = poly({{0, 10}, {10, 20}, {10, 20}, {0, 30}});
    const std::string x2Side = poly({{10, 20}, {20, 30}, {20, 10}, {10, 20}});
    const std::string x1SideB = poly({{0, 30}, {10, 20}, {10, 20}, {0, 10}});
    const std::string x2SideB = poly({{10, 20}, {20, 10}, {20, 30}, {10, 20}});
    // Coordinates are cut to whole numbers, not rounded: 20.7 becomes 20 and 12.99 becomes 12. In
    // the first crossing, B is larger on the x1 side, so cut takes that part and fill the other;
    // swapping the lines swaps the parts. Given from right to left, a crossing draws nothing,
    // while a strip without a crossing is still drawn with its points in the given order.
    for (const FillCase& c : {
             FillCase{"wholeStripTruncated", all, 0.9f, 20.7f, 10.2f, 12.99f, 30.5f, 30.0f, {strip}},
             FillCase{"fillWhereAIsAbove", fill, 0, 20, 30, 30, 10, 12, {poly({{0, 30}, {20, 30}, {20, 12}, {0, 10}})}},
             FillCase{"noFillWhereBIsAbove", fill, 0, 20, 10, 12, 30, 30, {}},
             FillCase{"cutWhereBIsAbove", cut, 0, 20, 10, 12, 30, 30, {strip}},
             FillCase{"noCutWhereAIsAbove", cut, 0, 20, 30, 30, 10, 12, {}},
             FillCase{"coincidingLinesAll", all, 0, 20, 10, 10, 10, 10, {flat, flat}},
             FillCase{"coincidingLinesFill", fill, 0, 20, 10, 10, 10, 10, {flat}},
             FillCase{"coincidingLinesCut", cut, 0, 20, 10, 10, 10, 10, {flat}},
             FillCase{"crossingAll", all, 0, 20, 10, 30, 30, 10, {x1Side, x2Side}},
             FillCase{"crossingFillOnTheX2Side", fill, 0, 20, 10, 30, 30, 10, {x2Side}},
             FillCase{"crossingCutOnTheX1Side", cut, 0, 20, 10, 30, 30, 10, {x1Side}},
             FillCase{"otherCrossingFillOnTheX1Side", fill, 0, 20, 30, 10, 10, 30, {x1SideB}},
             FillCase{"otherCrossingCutOnTheX2Side", cut, 0, 20, 30, 10, 10, 30, {x2SideB}},
             FillCase{"rightToLeftCrossingDrawsNothing", all, 20, 0, 10, 30, 30, 10, {}},
             FillCase{"rightToLeftStripStillDraws",
                      all,
                      20,
                      0,
                      10,
                      12,
                      30,
                      30,
                      {poly({{20, 10}, {0, 12}, {0, 30}, {20, 30}})}},
         }) {
        const Drawn d = draw([&](DC* dc) { (dlg.*c.routine)(dc, c.x1, c.x2, c.a1, c.a2, c.b1, c.b2, 1, 1, 0); });
        EXPECT_EQ(d.polygons, c.polygons) << c.name;
        for (const Brush& b : d.brushes) EXPECT_EQ(b, Brush::pattern(*fillpatterns::tile(1, Output::Screen))) << c.name;
    }
}

// Line A lies at 0 and B at 8 throughout, so exactly one polygon is drawn and the one brush can be
// compared.
TEST(Fills, BrushFollowsPatternAndOutput) {
    const f3f4dlg dlg;
    struct Case {
        int kieu, manhinh, pdf;
        Output output;
    };
    for (const Case& c : {Case{2, 1, 0, Output::Screen}, Case{2, 0, 0, Output::Print}, Case{2, 0, 1, Output::Pdf},
                          Case{3, 1, 1, Output::Pdf}, Case{14, 0, 0, Output::Print}, Case{4, 1, 0, Output::Screen}}) {
        const Drawn d = draw([&](DC* dc) { dlg.tomaupolygon(dc, 0, 8, 0, 0, 8, 8, c.kieu, c.manhinh, c.pdf); });
        ASSERT_EQ(d.brushes.size(), 1u);
        EXPECT_EQ(d.brushes[0], Brush::pattern(*fillpatterns::tile(c.kieu, c.output))) << c.kieu;
    }
}

// A number that a routine does not accept changes the brush, not the drawing: the polygons are
// still filled, with whatever the caller had selected. The ranges differ between routines. 4 is a
// valid tile but unknown to tomau_dap_polygon, and 14 is unknown to tomau_dao_polygon.
TEST(Fills, UnknownPatternFillsWithTheCallersBrush) {
    const f3f4dlg dlg;
    struct Case {
        Routine routine;
        int kieu;
    };
    for (const Case& c :
         {Case{&f3f4dlg::tomaupolygon, 0}, Case{&f3f4dlg::tomaupolygon, 15}, Case{&f3f4dlg::tomau_dap_polygon, 4},
          Case{&f3f4dlg::tomau_dao_polygon, 14}, Case{&f3f4dlg::tomau_dao_polygon, -2}}) {
        // Coinciding lines: every routine draws.
        const Drawn d = draw([&](DC* dc) { (dlg.*c.routine)(dc, 0, 8, 5, 5, 5, 5, c.kieu, 1, 0); });
        // Without a drawn polygon the loop below would check nothing.
        ASSERT_FALSE(d.brushes.empty()) << c.kieu;
        for (const Brush& b : d.brushes) EXPECT_EQ(b, Brush::solid(colors::red)) << c.kieu;
    }
    // A null context has to be accepted and left alone; the check is that the call returns.
    dlg.tomaupolygon(nullptr, 0, 8, 0, 0, 8, 8, 1, 1, 0);
}

TEST(Fills, PatternOnePaintsItsRowsOnARasterPage) {
    QImage img(16, 16, QImage::Format_RGB32);
    // Green is neither of the two expected colours, so a pixel the fill missed fails the
    // comparison.
    img.fill(Qt::green);
    {
        // The inner block ends the PainterDC before the image is read.
        PainterDC dc(img);
        // A one-bit tile has no colours of its own: its 0 bits take the text colour and its 1 bits
        // the background colour.
        dc.setTextColor(colors::black);
        dc.setBkColor(colors::white);
        // Without a pen no outline is drawn over the pattern.
        dc.selectPen(Pen::null());
        const f3f4dlg dlg;
        // The area reaches one unit past the image on all sides, so its edges fall outside the
        // pixels compared.
        dlg.tomaupolygon(&dc, -1, 17, -1, -1, 17, 17, 1, 1, 0);
    }
    const uint8_t rows[8] = {0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The highest bit is the leftmost pixel, so x = 2 tests bit 5. Taking x and y modulo 8
            // also fixes the tile to the image's origin and not to the polygon's corner at -1.
            const bool one = (rows[y % 8] >> (7 - x % 8)) & 1;
            EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, one ? 0xFFFFFFu : 0x000000u) << x << "," << y;
        }
}

} // namespace
} // namespace kertavo
