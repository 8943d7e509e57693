// The painter drawing context on raster images: what lands on the pixels.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "gdi/painter_dc.h"

namespace lv::gdi {
namespace {

// Draws through a PainterDC onto small in-memory images and checks the resulting pixels, covering
// raster operations, mappings, arcs, text, pattern brushes, pens and bitmaps. Tests that look at
// pixels keep the context in an inner block, so it is destroyed before the image is read; tests
// that only measure text need no such block. The fixture supplies a filled page with a known
// resolution, a colour read without alpha, the bounding box of non-white pixels, and a bold font.
// Images and contexts are local to each test, so nothing carries over.
class PainterDcTest : public ::testing::Test {
protected:
    // The resolution must be set before a context is made on the image, because the metric and
    // English mappings depend on it. QImage stores whole dots per metre: 96 dpi is 3779.5 and is
    // kept as 3780, so it reads back slightly above 96.
    static QImage page(int w, int h, QColor fill = Qt::white, double dpi = 96) {
        QImage img(w, h, QImage::Format_RGB32);
        // A new QImage has undefined contents, so it must be filled before anything is compared.
        img.fill(fill);
        img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        return img;
    }
    // The alpha byte is masked off so that results compare directly with 0xRRGGBB values.
    static QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
    // Bounding box of the pixels that differ from white.
    static QRect ink(const QImage& img) {
        // A page with no ink returns this null rectangle, because uniting a null QRect with
        // another gives the other one. Ink can only be told from paper on white pages.
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (px(img, x, y) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
        return box;
    }
    // A negative height asks for the character height and a positive one for the whole cell; the
    // escapement is in tenths of a degree.
    static LogFont font(int height, int escapement = 0) {
        LogFont f;
        f.lfHeight = height;
        f.lfEscapement = escapement;
        f.lfWeight = 700;
        setFaceName(f, u"DejaVu Sans");
        return f;
    }
};

// Inverting is its own inverse, so a second pass restores the picture only if a shape covers
// exactly the same pixels both times and inverts them fully. Blended edge pixels would not come
// back.
TEST_F(PainterDcTest, InvertingTwiceLeavesThePictureUnchanged) {
    QImage img = page(120, 100);
    // A picture with colours of every kind under the marks.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) & 0xFF));
    const QImage before = img.copy();
    {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoMetric);
        // Neither the red pen nor the pattern brush may show, since inverting depends only on the
        // pixel already there.
        dc.selectPen(Pen{PenStyle::Solid, 5, colors::red});
        dc.selectBrush(Brush::pattern(Bitmap::mono8x8({0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF})));
        const Point band[] = {{20, -20}, {250, -200}, {30, -240}};
        // Overlapping shapes do no harm: a pixel hit by three shapes in one pass is inverted six
        // times in total, an even number.
        for (int pass = 0; pass < 2; ++pass) {
            // The old mode is put back at the end of the pass, so both passes start from the same
            // state.
            const Rop2 old = dc.setROP2(Rop2::Not);
            dc.rectangle({10, -10, 150, -120});
            dc.ellipse({100, -100, 300, -250});
            dc.polygon(band);
            dc.moveTo({0, 0});
            dc.lineTo({310, -260});
            dc.pie({50, -50, 200, -200}, {200, -125}, {125, -50});
            dc.setROP2(old);
        }
    }
    EXPECT_EQ(img, before);
}

// If the outline and the fill shared pixels, these would be inverted twice and look untouched. The
// border must therefore be left out of the filled area.
TEST_F(PainterDcTest, InvertingInvertsBorderAndInsideOnce) {
    QImage img = page(60, 60);
    // One coloured pixel inside shows that the channels are inverted separately: 255 - 10 = 0xF5,
    // 255 - 200 = 0x37, 255 - 40 = 0xD7.
    img.setPixel(30, 30, qRgb(10, 200, 40));
    {
        PainterDC dc(img);
        dc.selectPen(Pen{PenStyle::Solid, 1, colors::red});
        dc.setROP2(Rop2::Not);
        dc.rectangle({10, 10, 50, 50});
    }
    EXPECT_EQ(px(img, 10, 10), 0x000000u); // border: white inverted
    // Right and bottom are exclusive: a rectangle from 10 to 50 has its last column at 49.
    EXPECT_EQ(px(img, 49, 25), 0x000000u); // right edge is the last column inside
    EXPECT_EQ(px(img, 20, 20), 0x000000u); // inside, once only
    EXPECT_EQ(px(img, 30, 30), 0xF537D7u); // (10,200,40) inverted
    EXPECT_EQ(px(img, 50, 25), 0xFFFFFFu); // outside
    EXPECT_EQ(px(img, 5, 5), 0xFFFFFFu);
}

TEST_F(PainterDcTest, XorPenCombinesThePenColourWithThePicture) {
    QImage img = page(40, 40, QColor(0x12, 0x34, 0x56));
    {
        PainterDC dc(img);
        dc.selectPen(Pen{PenStyle::Solid, 1, rgb(0xFF, 0x00, 0x0F)});
        dc.setROP2(Rop2::XorPen);
        dc.moveTo({0, 20});
        dc.lineTo({39, 20});
        // Nop must draw nothing, so the line at y 30 leaves the page colour as it was.
        dc.setROP2(Rop2::Nop);
        dc.moveTo({0, 30});
        dc.lineTo({39, 30});
    }
    // Channel by channel: 0x12 ^ 0xFF = 0xED, 0x34 ^ 0x00 = 0x34, 0x56 ^ 0x0F = 0x59.
    EXPECT_EQ(px(img, 10, 20), 0xED3459u);
    EXPECT_EQ(px(img, 10, 30), 0x123456u);
}

TEST_F(PainterDcTest, FarAwayShapesAreClippedNotWrapped) {
    QImage img = page(100, 100);
    {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoMetric);
        dc.moveTo({100, -100});
        // 2000000000 units of 0.1 mm are about 756 million pixels at 96 dpi. The start at pixel
        // (38,38) is on the image and the end far outside it.
        dc.lineTo({2000000000, -100});
        const Point far[] = {{-2000000000, 2000000000}, {2000000000, 2000000000}, {0, -2000000000}};
        dc.setROP2(Rop2::Not);
        dc.polygon(far);
        // Back to plain drawing, because under Not the last rectangle would invert the page
        // instead of painting it white.
        dc.setROP2(Rop2::CopyPen);
        dc.rectangle({-2000000000, 2000000000, 2000000000, -2000000000});
    }
    // The last rectangle's white inside covers the picture; its outline lies off the image.
    EXPECT_EQ(ink(img), QRect());
}

TEST_F(PainterDcTest, TenthMillimetreMappingWithYUp) {
    struct Case {
        double dpi;
        MapMode mode;
        Point device;
    };
    // Logical (100, -100): 1 cm (or 1 inch) right of and below the origin.
    const Case cases[] = {
        {96, MapMode::LoMetric, {38, 38}},
        {300, MapMode::LoMetric, {118, 118}},
        {96, MapMode::LoEnglish, {96, 96}},
    };
    for (const Case& c : cases) {
        QImage img = page(200, 200, Qt::white, c.dpi);
        {
            PainterDC dc(img);
            // Rounded because the image keeps whole dots per metre, so the value read back is not
            // exactly the nominal dpi.
            EXPECT_DOUBLE_EQ(std::round(dc.dpiX()), c.dpi);
            dc.setMapMode(c.mode);
            dc.setPixel({100, -100}, colors::red);
        }
        // A 1 by 1 box shows both that the pixel is in the right place and that nothing else was
        // touched.
        EXPECT_EQ(ink(img), QRect(c.device.x, c.device.y, 1, 1)) << c.dpi;
        EXPECT_EQ(px(img, c.device.x, c.device.y), 0xFF0000u);
    }
}

// Directions are meant as seen on the page, whichever way the logical y axis points. An
// implementation that used the logical axes unchanged would swap the two directions between y-up
// and y-down mappings.
TEST_F(PainterDcTest, PiesRunCounterClockwiseAsSeenOnThePage) {
    struct Case {
        MapMode mode;
        ArcDirection direction;
        Point start; // radial points as offsets from the centre, logical
        Point end;
        bool filled[4]; // quarters seen on the page: upper right, upper left, lower left, lower right
    };
    // Counterclockwise from right to top is the upper right quarter alone. Clockwise between the
    // same radials takes the long way through lower right, lower left and upper left, so the other
    // three are filled.
    const Case cases[] = {
        // The benchmark mark: from the right radial to the upper one, y up.
        {MapMode::LoEnglish, ArcDirection::CounterClockwise, {1, 0}, {0, 1}, {true, false, false, false}},
        {MapMode::LoEnglish, ArcDirection::CounterClockwise, {-1, 0}, {0, -1}, {false, false, true, false}},
        {MapMode::LoEnglish, ArcDirection::Clockwise, {1, 0}, {0, 1}, {false, true, true, true}},
        // y down: the upper radial has the smaller y.
        {MapMode::Text, ArcDirection::CounterClockwise, {1, 0}, {0, -1}, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        QImage img = page(200, 200);
        {
            PainterDC dc(img);
            dc.setMapMode(c.mode);
            dc.setViewportOrg({100, 100});
            // Without an outline, a probe can only be page white or brush red.
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(colors::red));
            dc.setArcDirection(c.direction);
            const int r = 80; // 80 pixels, or 77 at 0.96 pixel a unit
            // The box is given with its visual top first, which is +r when y points up and -r when
            // it points down.
            const Rect box = c.mode == MapMode::Text ? Rect{-r, -r, r, r} : Rect{-r, r, r, -r};
            dc.pie(box, {c.start.x * r, c.start.y * r}, {c.end.x * r, c.end.y * r});
        }
        // The probes lie 25 pixels from the centre on both axes, about 35 along the diagonal, well
        // inside the radius and far from the straight edges.
        const QPoint probes[4] = {{125, 75}, {75, 75}, {75, 125}, {125, 125}};
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(px(img, probes[q].x(), probes[q].y()) == 0xFF0000u, c.filled[q])
                << "mode " << static_cast<int>(c.mode) << " direction " << static_cast<int>(c.direction) << " quarter "
                << q;
    }
}

TEST_F(PainterDcTest, ArcDirectionSettingIsHonoured) {
    for (ArcDirection d : {ArcDirection::CounterClockwise, ArcDirection::Clockwise}) {
        QImage img = page(100, 100);
        {
            PainterDC dc(img);
            // Set explicitly for both directions, so the result doesn't lean on the default.
            dc.setArcDirection(d);
            dc.selectPen(Pen{PenStyle::Solid, 1, colors::black});
            // From the right radial to the top radial (y down).
            dc.arc({10, 10, 90, 90}, {90, 50}, {50, 10});
        }
        const QRect box = ink(img);
        if (d == ArcDirection::CounterClockwise) {
            // A quarter in the upper right only.
            EXPECT_GE(box.left(), 48);
            EXPECT_LE(box.bottom(), 52);
        } else {
            // Three quarters: reaches the left and the bottom.
            EXPECT_LE(box.left(), 11);
            EXPECT_GE(box.bottom(), 88);
        }
    }
}

// The same escapement turns opposite ways in y-up and y-down mappings: 900 reads upward in Text
// but downward in LoMetric, and 2700 the reverse. Code that wants upright labels must choose the
// angle by mapping mode.
TEST_F(PainterDcTest, EscapementTurnsClockwiseInYUpMappings) {
    struct Case {
        MapMode mode;
        int escapement;
        bool readsUpward; // else downward
    };
    const Case cases[] = {
        {MapMode::LoMetric, 2700, true}, {MapMode::LoEnglish, 2700, true}, {MapMode::Text, 900, true},
        {MapMode::LoMetric, 900, false}, {MapMode::Text, 2700, false},
    };
    for (const Case& c : cases) {
        QImage img = page(300, 300);
        {
            PainterDC dc(img);
            dc.setMapMode(c.mode);
            dc.setViewportOrg({150, 150});
            // An opaque background would be painted too; transparent text leaves only the glyphs
            // to measure.
            dc.setBkMode(BkMode::Transparent);
            // With left and baseline alignment the anchor sits at a corner of the text, so the
            // side on which the ink lies tells the direction of the turn.
            dc.setTextAlign(align::left | align::baseline);
            // 40 pixels high whatever the mapping.
            const int h = c.mode == MapMode::Text ? -40 : (c.mode == MapMode::LoMetric ? -106 : -42);
            // The logical heights give the same size on the image: 106 * 96 / 254 = 40.1 and 42 *
            // 0.96 = 40.3.
            dc.selectFont(font(h, c.escapement));
            dc.textOut({0, 0}, Str("KM125"));
        }
        const QRect box = ink(img);
        ASSERT_FALSE(box.isEmpty());
        // Unturned, five characters are much wider than high, so a tall box proves the text was
        // turned at all.
        EXPECT_GT(box.height(), 2 * box.width()) << "the text stands";
        if (c.readsUpward) {
            // From the anchor upwards, the tops of the glyphs towards smaller x.
            EXPECT_LE(box.bottom(), 151);
            EXPECT_LE(box.right(), 151);
            EXPECT_LT(box.top(), 60);
        } else {
            // Reading downward, the text hangs below the anchor and the tops of the glyphs point
            // towards larger x.
            EXPECT_GE(box.top(), 149);
            EXPECT_GE(box.left(), 149);
            EXPECT_GT(box.bottom(), 240);
        }
    }
}

// The alignment flags name the point of the text that is placed on the coordinates passed to
// textOut. "HEH" has no descenders, so with baseline alignment no ink falls below the anchor.
TEST_F(PainterDcTest, AlignmentPutsTheAnchorOnTheNamedPoint) {
    struct Case {
        unsigned flags;
        bool inkLeftOfAnchor;
        bool inkAboveAnchor;
    };
    const Case cases[] = {
        {align::left | align::top, false, false},
        {align::right | align::baseline, true, true},
        {align::left | align::bottom, false, true},
    };
    for (const Case& c : cases) {
        QImage img = page(300, 200);
        {
            PainterDC dc(img);
            dc.setBkMode(BkMode::Transparent);
            dc.setTextAlign(c.flags);
            dc.selectFont(font(-30));
            dc.textOut({150, 100}, Str("HEH"));
        }
        const QRect box = ink(img);
        EXPECT_EQ(box.right() < 150, c.inkLeftOfAnchor) << c.flags;
        // Two pixels of slack on the left allow for glyph edges, while the right-aligned case must
        // end clearly before 150.
        EXPECT_EQ(box.left() >= 148, !c.inkLeftOfAnchor) << c.flags;
        EXPECT_EQ(box.bottom() < 101, c.inkAboveAnchor) << c.flags;
    }
    // Centre: the ink straddles the anchor.
    QImage img = page(300, 200);
    {
        PainterDC dc(img);
        dc.setTextAlign(align::center | align::baseline);
        dc.setBkMode(BkMode::Transparent);
        dc.selectFont(font(-30));
        dc.textOut({150, 100}, Str("HEH"));
    }
    const QRect box = ink(img);
    // "HEH" is symmetric, so the middle of its ink is close to the middle of its advance width.
    EXPECT_NEAR((box.left() + box.right()) / 2.0, 150, 3);
}

// Positive heights give the full cell, so the extent is the height asked for. Negative heights
// give the character without its internal leading, so the cell comes out taller than 100.
TEST_F(PainterDcTest, FontHeightSignChoosesCharacterOrCellHeight) {
    QImage img = page(10, 10);
    PainterDC dc(img);
    dc.selectFont(font(100));
    const Size cell = dc.textExtent(Str("H"));
    EXPECT_NEAR(cell.cy, 100, 1);
    dc.selectFont(font(-100));
    const Size character = dc.textExtent(Str("H"));
    EXPECT_GT(character.cy, 105);
    // Extents are logical units: a 0.1 mm font is measured in 0.1 mm.
    dc.setMapMode(MapMode::LoMetric);
    dc.selectFont(font(100));
    // One pixel is 254 / 96 = 2.6 units here, so rounding to whole pixels can move the result by
    // nearly 3.
    EXPECT_NEAR(dc.textExtent(Str("H")).cy, 100, 3);
}

TEST_F(PainterDcTest, VniTextIsShownAndMeasuredAsUnicode) {
    QImage img = page(10, 10);
    PainterDC dc(img);
    LogFont f = font(-40);
    setFaceName(f, u"VNI-Helve");
    dc.selectFont(f);
    // With a VNI face the five units are converted before measuring and must be as wide as the
    // four Unicode letters. Measuring the raw text would misplace centred and right-aligned
    // labels.
    EXPECT_EQ(dc.textExtent(Str("Kieåu")), dc.textExtent(Str("Kiểu")));
    setFaceName(f, u"DejaVu Sans");
    // The changed face takes effect by selecting the font again; with an ordinary face the two
    // strings differ.
    dc.selectFont(f);
    EXPECT_NE(dc.textExtent(Str("Kieåu")), dc.textExtent(Str("Kiểu")));
}

TEST_F(PainterDcTest, OpaqueTextFillsItsBoxWithTheBackgroundColour) {
    for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
        QImage img = page(200, 100);
        {
            PainterDC dc(img);
            dc.setBkMode(mode);
            dc.setBkColor(colors::blue);
            dc.setTextColor(colors::yellow);
            dc.selectFont(font(-30));
            dc.textOut({10, 10}, Str("1 1"));
        }
        // The gap between the two digits.
        bool blue = false;
        // Row 12 is two pixels below the top of the text box. One pure blue pixel is enough, as
        // glyph edges may blend yellow with the background.
        for (int x = 10; x < 100; ++x) blue = blue || px(img, x, 12) == 0x0000FFu;
        EXPECT_EQ(blue, mode == BkMode::Opaque);
    }
}

// The tile is anchored to device pixels, not to the shape or the logical units, so neighbouring
// fills join without a seam and the pattern keeps its size under any mapping.
TEST_F(PainterDcTest, PatternBrushTilesFollowTheDevicePixels) {
    // The first cut-and-fill pattern: 0 bits in the text colour, 1 bits in the
    // background colour, opaque even with a transparent background.
    const std::array<uint8_t, 8> rows = {0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF};
    struct Case {
        MapMode mode;
        Color text;
        Color back;
        BkMode bk;
    };
    const Case cases[] = {
        {MapMode::Text, colors::black, colors::white, BkMode::Transparent},
        {MapMode::LoMetric, colors::red, colors::blue, BkMode::Transparent},
        {MapMode::LoMetric, colors::magenta, colors::white, BkMode::Opaque},
    };
    for (const Case& c : cases) {
        // None of the cases uses green, so a pixel the polygon missed fails the check.
        QImage img = page(100, 100, Qt::green);
        {
            PainterDC dc(img);
            dc.setMapMode(c.mode);
            dc.setTextColor(c.text);
            dc.setBkColor(c.back);
            dc.setBkMode(c.bk);
            dc.selectPen(Pen::null());
            const Brush old = dc.selectBrush(Brush::pattern(Bitmap::mono8x8(rows)));
            // Converting the whole image back to logical units makes the quad cover it in any
            // mapping; in LoMetric it is about 265 units wide.
            const Rect area = dc.dpToLp(Rect{0, 0, 100, 100});
            const Point quad[] = {
                {area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}};
            dc.polygon(quad);
            dc.selectBrush(old);
        }
        const QRgb zero = qRgb(c.text.r, c.text.g, c.text.b) & 0xFFFFFF;
        const QRgb one = qRgb(c.back.r, c.back.g, c.back.b) & 0xFFFFFF;
        // The margin keeps rounded polygon edges out of the check, and the range still covers ten
        // whole tiles each way.
        for (int y = 8; y < 88; ++y)
            for (int x = 8; x < 88; ++x) {
                // The top bit is the leftmost pixel. For x 10, y 8 the row is 0xDD and the shift
                // 5: 0xDD >> 5 is 110 in binary, so the bit is 0 and the text colour is expected.
                const bool bit = (rows[static_cast<size_t>(y % 8)] >> (7 - x % 8)) & 1;
                ASSERT_EQ(px(img, x, y), bit ? one : zero) << x << "," << y << " mode " << static_cast<int>(c.mode);
            }
    }
}

TEST_F(PainterDcTest, PatternTileKeepsItsPlaceUnderARasterOperation) {
    const std::array<uint8_t, 8> rows = {0xFE, 0xED, 0xDB, 0xBE, 0x7D, 0xDB, 0xB7, 0x7F};
    QImage img = page(64, 64);
    {
        PainterDC dc(img);
        dc.selectPen(Pen::null());
        dc.selectBrush(Brush::pattern(Bitmap::mono8x8(rows)));
        dc.setROP2(Rop2::XorPen);
        // The corner at (5,5) is deliberately no multiple of 8: a tile that started at the shape
        // would be shifted by five pixels and fail.
        dc.rectangle({5, 5, 60, 60});
    }
    // White paper: 0 bits (black ink) leave it white, 1 bits (white) turn it black.
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x) {
            const bool bit = (rows[static_cast<size_t>(y % 8)] >> (7 - x % 8)) & 1;
            ASSERT_EQ(px(img, x, y), bit ? 0x000000u : 0xFFFFFFu) << x << "," << y;
        }
}

TEST_F(PainterDcTest, PatternTileStartsAtTheBrushOrigin) {
    QImage img = page(40, 40);
    {
        PainterDC dc(img);
        dc.selectPen(Pen::null());
        dc.setBrushOrg({3, 5});
        // 0x7F is 0111 1111, so the only 0 bit is the top left pixel of the tile, drawn in the
        // default black text colour.
        dc.selectBrush(Brush::pattern(Bitmap::mono8x8({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})));
        // One unit past the image on the right and bottom, so the last row and column are well
        // inside the shape.
        dc.rectangle({0, 0, 41, 41});
    }
    // The single 0 bit lands at the brush origin and every 8 pixels from it.
    EXPECT_EQ(px(img, 3, 5), 0x000000u);
    // One tile further on both axes: 3 + 8 and 5 + 8.
    EXPECT_EQ(px(img, 11, 13), 0x000000u);
    EXPECT_EQ(px(img, 4, 5), 0xFFFFFFu);
    EXPECT_EQ(px(img, 0, 0), 0xFFFFFFu);
}

TEST_F(PainterDcTest, ColourTileKeepsItsOwnColours) {
    // White and blue dots on the odd rows, blue rows between.
    std::vector<Color> pixels;
    // Pixels are stored row by row, so y is the outer loop. White is put only where both x and y
    // are even.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back(y % 2 == 0 && x % 2 == 0 ? colors::white : colors::blue);
    QImage img = page(32, 32, Qt::black);
    {
        PainterDC dc(img);
        // These colours apply to mono tiles only; red or green showing up would mean the colour
        // tile was treated as one.
        dc.setTextColor(colors::red);
        dc.setBkColor(colors::green);
        dc.selectPen(Pen::null());
        dc.selectBrush(Brush::pattern(Bitmap::colour(8, 8, pixels)));
        dc.rectangle({0, 0, 33, 33});
    }
    // (8,8) is the top left pixel of the second tile, so it also checks that the tile repeats.
    EXPECT_EQ(px(img, 8, 8), 0xFFFFFFu);
    EXPECT_EQ(px(img, 9, 8), 0x0000FFu);
    EXPECT_EQ(px(img, 8, 9), 0x0000FFu);
}

TEST_F(PainterDcTest, DottedPenWiderThanOneUnitDrawsSolid) {
    struct Case {
        int width;
        bool gaps;
    };
    // Widths 0 and 1 keep the dots, while 3 must give an unbroken line.
    for (const Case& c : {Case{1, true}, Case{0, true}, Case{3, false}}) {
        QImage img = page(200, 20);
        {
            PainterDC dc(img);
            // With an opaque background the gaps would be filled with the background colour and
            // couldn't be told from a separate fill.
            dc.setBkMode(BkMode::Transparent);
            dc.selectPen(Pen{PenStyle::Dot, c.width, colors::black});
            dc.moveTo({10, 10});
            dc.lineTo({190, 10});
        }
        int white = 0;
        // Ten pixels are left out at either end, so 160 are counted and line ends have no effect.
        for (int x = 20; x < 180; ++x) white += px(img, x, 10) == 0xFFFFFFu;
        EXPECT_EQ(white > 40, c.gaps) << "width " << c.width << ", white " << white;
        EXPECT_EQ(white == 0, !c.gaps) << "width " << c.width;
    }
}

// The background mode is left at its default, Opaque, which for styled pens means the gaps are
// painted as well.
TEST_F(PainterDcTest, OpaqueBackgroundFillsTheGapsOfADottedPen) {
    QImage img = page(200, 20);
    {
        PainterDC dc(img);
        dc.setBkColor(colors::yellow);
        dc.selectPen(Pen{PenStyle::Dot, 1, colors::black});
        dc.moveTo({10, 10});
        dc.lineTo({190, 10});
    }
    int black = 0, yellow = 0;
    for (int x = 20; x < 180; ++x) {
        black += px(img, x, 10) == 0x000000u;
        yellow += px(img, x, 10) == 0xFFFF00u;
    }
    EXPECT_GT(black, 40);
    EXPECT_GT(yellow, 40);
    // The sum must be the full 160: no pixel stays white and none is a blend of the two colours.
    EXPECT_EQ(black + yellow, 160);
}

TEST_F(PainterDcTest, DefaultBrushIsWhiteAndFillSolidRectIgnoresTheRasterOperation) {
    QImage img = page(100, 100);
    {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoEnglish);
        // 100 pixels are 104.2 units, so the client rectangle is 104 units wide; converted back
        // that is 99.8 pixels, which rounds to the whole page.
        dc.fillSolidRect(dc.clientRect(), colors::black);
        dc.selectPen(Pen{PenStyle::Solid, 1, colors::red});
        dc.ellipse({20, -20, 80, -80});
        dc.setROP2(Rop2::Not);
        // Under Not the black page would turn white here; green shows that the fill ignores the
        // raster operation.
        dc.fillSolidRect({0, -90, 10, -100}, colors::green);
        // 99 * 0.96 = 95.04 and 5 * 0.96 = 4.8, so the pixel is (95,5). It is written in plain
        // blue although Not is still set.
        dc.setPixel({99, -5}, colors::blue); // 0.96 pixel a unit
    }
    EXPECT_EQ(px(img, 50, 50), 0xFFFFFFu); // inside the circle: the default white brush
    EXPECT_EQ(px(img, 5, 5), 0x000000u);
    EXPECT_EQ(px(img, 5, 95), 0x00FF00u);
    EXPECT_EQ(px(img, 95, 5), 0x0000FFu);
}

TEST_F(PainterDcTest, BitmapsAreCopiedOntoTheirLogicalExtent) {
    QImage img = page(100, 100);
    {
        PainterDC dc(img);
        dc.setTextColor(colors::red);
        dc.setBkColor(colors::blue);
        // Mono: 0 bits in the text colour, 1 bits in the background colour.
        dc.bitBlt({0, 0}, Bitmap::mono(2, 1, {0x40}));
        // Two by two pixels stretched to 20 by 20 give blocks of 10, so x 12 lies in the first
        // column and x 25 in the second. Pixel (30,30) is just outside.
        dc.bitBlt({10, 10}, Bitmap::colour(2, 2, {colors::green, colors::black, colors::black, colors::green}),
                  Size{20, 20});
        // y up: the picture keeps its top row at the top.
        dc.setMapMode(MapMode::LoMetric);
        dc.setViewportOrg({50, 90});
        // With y up the extent reaches upward from the given point, which is then the lower left
        // corner. The picture covers rows 50 to 89, yellow in the upper half and cyan in the
        // lower.
        dc.bitBlt({0, 0}, Bitmap::colour(1, 2, {colors::yellow, colors::cyan}), Size{106, 106});
    }
    EXPECT_EQ(px(img, 0, 0), 0xFF0000u);
    EXPECT_EQ(px(img, 1, 0), 0x0000FFu);
    EXPECT_EQ(px(img, 12, 12), 0x00FF00u);
    EXPECT_EQ(px(img, 25, 12), 0x000000u);
    EXPECT_EQ(px(img, 25, 25), 0x00FF00u);
    EXPECT_EQ(px(img, 30, 30), 0xFFFFFFu);
    EXPECT_EQ(px(img, 55, 60), 0xFFFF00u); // 106 units = 40 pixels upwards from y 90
    EXPECT_EQ(px(img, 55, 85), 0x00FFFFu);
}

} // namespace
} // namespace lv::gdi
