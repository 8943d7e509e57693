// The drawing context's settings, mapping and log, on the recording context.
#include <gtest/gtest.h>

#include "gdi/recording_dc.h"

namespace lv::gdi {
namespace {

// Checks coordinate mapping, context state, pen rules, text metrics and the font and bitmap value
// types without painting any pixels. A test sets up a RecordingDC, calls it, and compares either
// returned values or the logged operations, which carry the settings in force when the call was
// made. No context is shared between tests, so a test starts from the defaults that InitialState
// pins down. fontOf builds the fonts the text tests need; its default width of 0 leaves the
// character width to the context.
LogFont fontOf(int height, std::u16string_view face, int width = 0) {
    LogFont f;
    f.lfHeight = height;
    f.lfWidth = width;
    setFaceName(f, face);
    return f;
}

// LoMetric counts 0.1 mm and LoEnglish 0.01 inch, both with y pointing up, so a negative logical y
// gives a positive device y. Text passes coordinates through whatever the resolution.
TEST(DcMapping, LogicalToDeviceByModeAndResolution) {
    struct Case {
        MapMode mode;
        double dpi;
        Point logical;
        Point device;
    };
    // Results round to the nearest pixel: 2100 units are 210 mm, which is 4960.6 pixels at 600 dpi
    // and gives 4961.
    const Case cases[] = {
        {MapMode::Text, 96, {100, -100}, {100, -100}},
        // 10 mm right and 10 mm down: 37.8 pixels at 96 dpi, 118.1 at 300 dpi.
        {MapMode::LoMetric, 96, {100, -100}, {38, 38}},
        {MapMode::LoMetric, 300, {100, -100}, {118, 118}},
        {MapMode::LoMetric, 600, {2100, -2970}, {4961, 7016}},
        // one inch
        {MapMode::LoEnglish, 96, {100, -100}, {96, 96}},
        {MapMode::LoEnglish, 300, {-50, 50}, {-150, -150}},
    };
    for (const Case& c : cases) {
        RecordingDC dc({800, 600}, c.dpi);
        dc.setMapMode(c.mode);
        EXPECT_EQ(dc.lpToDp(c.logical), c.device) << static_cast<int>(c.mode) << " at " << c.dpi;
    }
}

TEST(DcMapping, OriginsShiftBothWays) {
    RecordingDC dc({800, 600}, 254); // one pixel per 0.1 mm
    dc.setMapMode(MapMode::LoMetric);
    dc.setViewportOrg({10, 20});
    dc.setWindowOrg({100, -50});
    // The window origin is the logical point that lands exactly on the viewport origin.
    EXPECT_EQ(dc.lpToDp(Point{100, -50}), (Point{10, 20}));
    // x: 150 - 100 = 50, plus 10 gives 60. y: -80 - (-50) = -30, flipped to 30, plus 20 gives 50.
    EXPECT_EQ(dc.lpToDp(Point{150, -80}), (Point{60, 50}));
    EXPECT_EQ(dc.dpToLp(Point{60, 50}), (Point{150, -80}));
    EXPECT_EQ(dc.dpToLp(Point{10, 20}), (Point{100, -50}));
}

TEST(DcMapping, CoordinatesBeyondTheDeviceRangeSaturate) {
    RecordingDC dc({800, 600}, 96);
    dc.setViewportOrg({100, 100});
    dc.setWindowOrg({-2000000000, 0});
    // The true result is 2000000000 + 2000000000 + 100, beyond a 32-bit int. It must stop at the
    // largest int, since a wrapped value would land on the opposite side.
    EXPECT_EQ(dc.lpToDp(Point{2000000000, 0}).x, 2147483647);
    dc.setWindowOrg({0, 0});
    dc.setMapMode(MapMode::LoEnglish);
    dc.setViewportOrg({0, 0});
    dc.setWindowOrg({2000000000, -2000000000});
    // Both axes come to about -3.84 billion. The lower limit is -2147483647, one above the
    // smallest int, so the range is symmetric and a clamped value can still be negated.
    EXPECT_EQ(dc.lpToDp(Point{-2000000000, 2000000000}), (Point{-2147483647, -2147483647}));
}

// The client rectangle is the device area converted to logical units. With y up its bottom lies
// below zero, so code that takes bottom - top as a height gets a negative number.
TEST(DcMapping, ClientRectOfYUpMappingHasNegativeHeight) {
    RecordingDC dc({800, 600}, 96);
    EXPECT_EQ(dc.clientRect(), (Rect{0, 0, 800, 600}));
    dc.setMapMode(MapMode::LoMetric);
    const Rect r = dc.clientRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 2117);   // 800 px = 211.7 mm
    // The exact value is -1587.5, so halves round away from zero here.
    EXPECT_EQ(r.bottom, -1588); // 600 px = 158.75 mm, y up
    dc.setMapMode(MapMode::LoEnglish);
    // At 0.96 pixel a unit, 800 / 0.96 = 833.3 and 600 / 0.96 = 625.
    EXPECT_EQ(dc.clientRect(), (Rect{0, 0, 833, -625}));
}

TEST(DcDevice, PageSizeInMillimetres) {
    // A page of 200 x 287 mm at 600 dpi.
    RecordingDC dc({4724, 6780}, 600, true);
    // 4724 / 600 * 25.4 = 199.98, so the size has to be rounded; truncating would give 199.
    EXPECT_EQ(dc.horzSizeMm(), 200);
    EXPECT_EQ(dc.vertSizeMm(), 287);
    EXPECT_TRUE(dc.isPrinting());
    EXPECT_FALSE(RecordingDC().isPrinting());
}

TEST(DcSettings, InitialState) {
    RecordingDC dc;
    EXPECT_EQ(dc.mapMode(), MapMode::Text);
    // Width 0 is the default pen width. The next test relies on this pen being equal to a
    // default-constructed Pen.
    EXPECT_EQ(dc.pen(), (Pen{PenStyle::Solid, 0, colors::black}));
    EXPECT_EQ(dc.brush(), Brush::solid(colors::white));
    EXPECT_EQ(dc.textColor(), colors::black);
    EXPECT_EQ(dc.bkColor(), colors::white);
    EXPECT_EQ(dc.bkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.textAlign(), align::left | align::top);
    EXPECT_EQ(dc.rop2(), Rop2::CopyPen);
    EXPECT_EQ(dc.arcDirection(), ArcDirection::CounterClockwise);
    EXPECT_EQ(dc.polyFillMode(), FillMode::Alternate);
    EXPECT_EQ(dc.currentPosition(), (Point{0, 0}));
}

// Callers put a setting back by passing the returned value to the same setter, so the old value
// must come back complete. Most settings here are changed twice, which shows that the second call
// returns the first call's value and not the default.
TEST(DcSettings, EverySetterAndSelectReturnsWhatItReplaces) {
    RecordingDC dc;
    const Pen red{PenStyle::Solid, 3, colors::red};
    const Pen dotted{PenStyle::Dot, 1, colors::blue};
    EXPECT_EQ(dc.selectPen(red), (Pen{}));
    EXPECT_EQ(dc.selectPen(dotted), red);
    EXPECT_EQ(dc.selectPen(red), dotted);

    const Brush tile = Brush::pattern(Bitmap::mono8x8({0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF}));
    EXPECT_EQ(dc.selectBrush(tile), Brush::solid(colors::white));
    // The pattern brush must compare equal to the one selected, bitmap bits included.
    EXPECT_EQ(dc.selectBrush(Brush::null()), tile);

    const LogFont turned = [] {
        LogFont f = fontOf(-50, u"VNI-Helve");
        f.lfEscapement = 2700;
        return f;
    }();
    EXPECT_EQ(dc.selectFont(turned), LogFont{});
    // The font comes back with its escapement of 2700 as well as its height and face.
    EXPECT_EQ(dc.selectFont(LogFont{}), turned);

    EXPECT_EQ(dc.setMapMode(MapMode::LoMetric), MapMode::Text);
    EXPECT_EQ(dc.setMapMode(MapMode::LoEnglish), MapMode::LoMetric);
    EXPECT_EQ(dc.setTextColor(colors::yellow), colors::black);
    EXPECT_EQ(dc.setTextColor(colors::blue), colors::yellow);
    EXPECT_EQ(dc.setBkColor(colors::black), colors::white);
    EXPECT_EQ(dc.setBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(dc.setTextAlign(align::baseline | align::center), 0u);
    // The flags are returned as one combined number: baseline | center is 30, and left | top is 0.
    EXPECT_EQ(dc.setTextAlign(0), 30u);
    EXPECT_EQ(dc.setROP2(Rop2::Not), Rop2::CopyPen);
    EXPECT_EQ(dc.setROP2(Rop2::CopyPen), Rop2::Not);
    EXPECT_EQ(dc.setArcDirection(ArcDirection::Clockwise), ArcDirection::CounterClockwise);
    EXPECT_EQ(dc.setPolyFillMode(FillMode::Winding), FillMode::Alternate);
    EXPECT_EQ(dc.setViewportOrg({5, 6}), (Point{0, 0}));
    EXPECT_EQ(dc.setViewportOrg({0, 0}), (Point{5, 6}));
    EXPECT_EQ(dc.setWindowOrg({7, 8}), (Point{0, 0}));
    EXPECT_EQ(dc.setBrushOrg({3, 4}), (Point{0, 0}));
    EXPECT_EQ(dc.moveTo({1, 2}), (Point{0, 0}));
    EXPECT_EQ(dc.moveTo({3, 4}), (Point{1, 2}));
}

// SavedState saves on construction and restores at the end of its block, so nested blocks unwind
// innermost first.
TEST(DcSettings, RestorePutsBackTheSavedStateInOrder) {
    RecordingDC dc;
    dc.setMapMode(MapMode::LoMetric);
    dc.selectPen(Pen{PenStyle::Solid, 5, colors::red});
    dc.moveTo({10, -10});
    {
        SavedState outer(dc);
        dc.setMapMode(MapMode::LoEnglish);
        dc.selectPen(Pen::null());
        dc.setROP2(Rop2::Not);
        dc.moveTo({99, 99});
        {
            SavedState inner(dc);
            dc.setTextColor(colors::green);
        }
        // Only the inner level has been undone: the text colour is back to black, while the
        // LoEnglish mode set in the outer block still holds.
        EXPECT_EQ(dc.textColor(), colors::black);
        EXPECT_EQ(dc.mapMode(), MapMode::LoEnglish);
    }
    EXPECT_EQ(dc.mapMode(), MapMode::LoMetric);
    EXPECT_EQ(dc.pen(), (Pen{PenStyle::Solid, 5, colors::red}));
    EXPECT_EQ(dc.rop2(), Rop2::CopyPen);
    // The current position is part of the saved state, so the move to (99,99) is undone too.
    EXPECT_EQ(dc.currentPosition(), (Point{10, -10}));
    dc.restore(); // nothing saved: no change
    EXPECT_EQ(dc.mapMode(), MapMode::LoMetric);
}

// A dotted or dashed pen keeps its pattern only at width 0 or 1. From 2 on it is logged as solid
// with its width unchanged; null pens stay null at any width.
TEST(DcPens, StyledPensWiderThanOneUnitDrawSolid) {
    struct Case {
        PenStyle style;
        int width;
        PenStyle drawn;
    };
    const Case cases[] = {
        {PenStyle::Dot, 0, PenStyle::Dot},    {PenStyle::Dot, 1, PenStyle::Dot},
        {PenStyle::Dot, 2, PenStyle::Solid},  {PenStyle::Dot, 3, PenStyle::Solid},
        {PenStyle::Dash, 3, PenStyle::Solid}, {PenStyle::DashDot, 1, PenStyle::DashDot},
        {PenStyle::Null, 5, PenStyle::Null},  {PenStyle::Solid, 5, PenStyle::Solid},
    };
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.selectPen(Pen{c.style, c.width, colors::blue});
        dc.moveTo({0, 0});
        dc.lineTo({100, 0});
        // moveTo only sets the position and logs nothing, so the line is the sole operation.
        ASSERT_EQ(dc.ops().size(), 1u);
        EXPECT_EQ(dc.ops()[0].pen.style, c.drawn) << static_cast<int>(c.style) << " width " << c.width;
        EXPECT_EQ(dc.ops()[0].pen.width, c.width);
        // The selected pen itself is kept as made.
        EXPECT_EQ(dc.pen().style, c.style);
    }
}

// The log keeps logical coordinates: y stays -20 under LoMetric although the device point lies
// below the origin. A change to the mapping therefore doesn't alter the dumps.
TEST(DcRecording, LogsCoordinatesAsPassedWithTheSettingsInForce) {
    RecordingDC dc;
    dc.setMapMode(MapMode::LoMetric);
    dc.selectPen(Pen{PenStyle::Solid, 3, colors::red});
    dc.setTextColor(colors::blue);
    dc.setTextAlign(align::baseline | align::center);
    dc.moveTo({10, -20});
    dc.lineTo({30, -40});
    // This line starts where the last one ended, as the second line of the dump shows.
    dc.lineTo({50, -40});
    const Point tri[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    dc.polygon(tri);
    dc.rectangle({0, 0, 100, -50});
    dc.ellipse({-5, 5, 5, -5});
    dc.arc({0, 10, 10, 0}, {10, 5}, {5, 10});
    dc.pie({0, 10, 10, 0}, {0, 5}, {5, 0});
    dc.setPixel({3, 4}, colors::red);
    dc.fillSolidRect({0, 0, 20, -20}, colors::black);
    dc.textOut({5, -5}, Str("Km"));
    dc.textOut({5, -5}, Str("")); // nothing to draw
    // No extent is given, so the log shows the bitmap's own 8x8 size.
    dc.bitBlt({1, 2}, Bitmap::mono8x8({}));

    EXPECT_EQ(dc.dump(), "line 10,-20 30,-40\n"
                         "line 30,-40 50,-40\n"
                         "polygon 0,0 10,0 10,10 0,0\n"
                         "rect 0,0 100,-50\n"
                         "ellipse -5,5 5,-5\n"
                         "arc 0,10 10,0 10,5 5,10\n"
                         "pie 0,10 10,0 0,5 5,0\n"
                         "pixel 3,4 #ff0000\n"
                         "fill 0,0 20,-20 #000000\n"
                         "text 5,-5 \"Km\"\n"
                         "bitmap 1,2 8x8\n");
    // Only moveTo and lineTo move the current position; the shapes, text and bitmap after them
    // leave it alone.
    EXPECT_EQ(dc.currentPosition(), (Point{50, -40}));
    // Index 9 counts two lines, polygon, rectangle, ellipse, arc, pie, pixel and fill before the
    // text.
    const DrawOp& text = dc.ops()[9];
    EXPECT_EQ(text.textColor, colors::blue);
    EXPECT_EQ(text.textAlign, 30u);
    EXPECT_EQ(text.mapMode, MapMode::LoMetric);
    EXPECT_EQ(dc.ops()[0].pen.color, colors::red);
}

// The recording context uses a fixed metric, so extents don't depend on installed fonts. A
// character is half the font height wide unless lfWidth is set, and the sign of the height is
// ignored.
TEST(DcText, RecordingMetricFollowsTheFontAndTheDisplayedText) {
    struct Case {
        int height;
        int width;
        std::u16string_view face;
        const char* text;
        Size extent;
    };
    // "12.50" at height 50 is 5 * 25 = 125 wide. Height 0 falls back to 16, giving 2 * 8 = 16 for
    // "ab", and at height 1 a character still takes one whole unit.
    const Case cases[] = {
        {-50, 0, u"Arial", "12.50", {125, 50}},
        {50, 0, u"Arial", "12.50", {125, 50}},
        {0, 0, u"Arial", "ab", {16, 16}},
        {-30, 7, u"Arial", "abc", {21, 30}},
        // "Kieåu" is five VNI units that show as the four letters "Kiểu".
        {-40, 0, u"VNI-Helve", "Kieåu", {80, 40}},
        {-40, 0, u"Arial", "Kieåu", {100, 40}},
        {-1, 0, u"Arial", "ab", {2, 1}},
    };
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.selectFont(fontOf(c.height, c.face, c.width));
        EXPECT_EQ(dc.textExtent(Str(c.text)), c.extent) << c.text;
    }
}

// The face name is compared by its prefix, ignoring case, and a name shorter than the prefix
// doesn't match. Only such faces have their text converted to Unicode for display.
TEST(DcText, VniFacesAreRecognisedByTheirName) {
    EXPECT_TRUE(DC::isVniFace(fontOf(0, u"VNI-Helve")));
    EXPECT_TRUE(DC::isVniFace(fontOf(0, u"VNI-Times")));
    EXPECT_TRUE(DC::isVniFace(fontOf(0, u"vni-helve")));
    EXPECT_FALSE(DC::isVniFace(fontOf(0, u"Tahoma")));
    EXPECT_FALSE(DC::isVniFace(fontOf(0, u"VN")));
    EXPECT_EQ(DC::displayText(fontOf(0, u"VNI-Helve"), Str("Kieåu")), Str("Kiểu"));
    EXPECT_EQ(DC::displayText(fontOf(0, u"Arial"), Str("Kieåu")), Str("Kieåu"));
}

TEST(DcObjects, FaceNameIsCutToStayTerminated) {
    LogFont f;
    setFaceName(f, u"An extremely long face name that does not fit");
    // The array has 32 elements, and the last is kept for the terminator.
    EXPECT_EQ(faceName(f).size(), 31u);
    EXPECT_EQ(f.lfFaceName[31], u'\0');
    // A shorter name written over a longer one must not leave the old tail readable.
    setFaceName(f, u"VNI-Helve");
    EXPECT_EQ(faceName(f), u"VNI-Helve");
}

TEST(DcObjects, MonoBitmapBitsAndEnlargement) {
    const Bitmap tile = Bitmap::mono8x8({0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF});
    // 0xDD = 1101 1101, most significant bit leftmost.
    const bool row0[] = {true, true, false, true, true, true, false, true};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(tile.bit(x, 0), row0[x]) << x;
    // Reading past the edge gives false instead of touching memory outside the rows.
    EXPECT_FALSE(tile.bit(8, 0));
    // The first colour stands for 0 bits and the second for 1 bits; column 2 of 0xDD is a 0.
    EXPECT_EQ(tile.pixel(2, 0, colors::red, colors::blue), colors::red);
    EXPECT_EQ(tile.pixel(0, 0, colors::red, colors::blue), colors::blue);

    // Each source bit becomes a 10 by 10 block, so dividing by 10 finds the bit a pixel came from.
    const Bitmap big = tile.enlarged(10);
    ASSERT_EQ(big.width(), 80);
    ASSERT_EQ(big.height(), 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(big.bit(x, y), tile.bit(x / 10, y / 10)) << x << "," << y;

    // 0xA0 is 1010 0000, so the three columns read 1, 0, 1.
    const Bitmap odd = Bitmap::mono(3, 2, {0xA0}); // second row missing: zeros
    EXPECT_TRUE(odd.bit(0, 0));
    EXPECT_FALSE(odd.bit(1, 0));
    EXPECT_TRUE(odd.bit(2, 0));
    EXPECT_FALSE(odd.bit(0, 1));
    EXPECT_TRUE(Bitmap::mono(0, 8, {}).isNull());
}

} // namespace
} // namespace lv::gdi
