// The cell's frame, band height, mapping from metres to sheet units, pens and
// the differences between the screen and paper painters.
#include "cell_fixture.h"

using namespace lvtest;
using lv::gdi::Pen;
using lv::gdi::PenStyle;
namespace colors = lv::gdi::colors;

// kX is 1000 and kRong 2000, so the cell spans 0 to 2000 across. Heights grow upward: the top is
// -2000 + 1500 = -500, a larger number than the bottom.
TEST(CellEntry, FrameBlanksTheCellWithTheFramePenAndWhiteBrush) {
    Cell c;
    c.ve();
    const auto rects = c.ops(DrawOp::Kind::Rectangle);
    ASSERT_FALSE(rects.empty());
    const DrawOp& f = rects.front();
    EXPECT_EQ(f.rect.left, kX - kRong / 2);
    EXPECT_EQ(f.rect.top, kY + kCao);
    EXPECT_EQ(f.rect.right, kX + kRong / 2);
    EXPECT_EQ(f.rect.bottom, kY);
    EXPECT_EQ(f.pen, (Pen{PenStyle::Solid, 2, colors::black}));
    EXPECT_EQ(f.brush, lv::gdi::Brush::solid(colors::white));
    // The frame is filled white, so it must come before anything else in the log; drawn later, it
    // would cover the cell's line work and texts.
    EXPECT_EQ(c.dc.ops().front().kind, DrawOp::Kind::Rectangle);
}

TEST(CellEntry, BandHeightFollowsTheZoomOnScreenOnly) {
    struct Case {
        NoiVe noi;
        float z;
        int band;
    } cases[] = {
        {NoiVe::ManHinh, 1.0f, 280}, {NoiVe::ManHinh, 0.5f, 140}, {NoiVe::ManHinh, 0.3f, 84},
        {NoiVe::MayIn, 0.5f, 280},   {NoiVe::MayIn, 1.0f, 280},
    };
    for (const Case& k : cases) {
        Cell c(k.noi, k.z);
        // Cleared first, so the height checked below can only have been written by the drawing
        // itself.
        c.doc->caokhungghichu = 0;
        c.ve();
        EXPECT_EQ(c.doc->caokhungghichu, k.band) << k.z;
    }
}

// At zoom 0.5 the band is 140 high and a metre is 50 units: offset -4 lands at 1000 - 200 = 800
// and elevation 11 at -2000 + 140 + 50 = -1810. Y() reads the band height from the document, so
// expected positions have to be computed after ve().
TEST(CellEntry, MappingPutsTheDatumOnTheBandTopAndTheCentreOnTheCellCentre) {
    for (const float z : {1.0f, 0.5f}) {
        Cell c(NoiVe::ManHinh, z);
        c.thietke({{-4.0f, 10.5f}, {0.0f, 11.0f}, {4.0f, 10.5f}});
        c.ve();
        // The design polyline: pen of width 5, red on screen.
        const auto d = c.lines(5);
        ASSERT_EQ(d.size(), 3u); // the polyline repeats its first point
        EXPECT_EQ(d[1].points[0], (Point{cat(c.X(-4)), cat(c.Y(10.5))}));
        EXPECT_EQ(d[1].points[1], (Point{kX, cat(c.Y(11))}));
        EXPECT_EQ(d[2].points[1], (Point{cat(c.X(4)), cat(c.Y(10.5))}));
        EXPECT_EQ(d[1].pen.color, colors::red);
        // One metre is 100 units times the zoom; the datum 10 sits on the band top.
        EXPECT_EQ(d[1].points[1].y, kY + c.band() + static_cast<int>(100 * z));
    }
}

TEST(CellEntry, ScalesShiftTheMappingAndAZeroScaleLeavesOnlyTheFrame) {
    Cell c;
    c.doc->tylengang = 200;
    c.doc->tyledung = 50;
    c.thietke({{-4.0f, 10.5f}, {0.0f, 11.0f}, {4.0f, 10.5f}});
    c.ve();
    const auto d = c.lines(5);
    ASSERT_EQ(d.size(), 3u);
    // Written out by hand: 4 m at 1:200 is 4 * 10000 / 200 = 200 units to the left, and 0.5 m at
    // 1:50 is 100 units above the band top.
    EXPECT_EQ(d[1].points[0], (Point{kX - 200, kY + 280 + 100}));

    Cell zero;
    // One zero scale is enough to stop the drawing after the frame; the vertical scale keeps its
    // default here. X() divides by this scale, so the test counts operations instead of comparing
    // positions.
    zero.doc->tylengang = 0;
    zero.thietke({{-4.0f, 10.5f}, {0.0f, 11.0f}, {4.0f, 10.5f}});
    zero.ve();
    ASSERT_EQ(zero.dc.ops().size(), 1u);
    EXPECT_EQ(zero.dc.ops()[0].kind, DrawOp::Kind::Rectangle);
}

TEST(CellEntry, PenFoundAtEntryIsSelectedAgainAndPaperRestoresTheTextColour) {
    for (const NoiVe noi : {NoiVe::ManHinh, NoiVe::MayIn}) {
        Cell c(noi);
        c.doc->inmau = 1;
        // The constructor already built the pens with the old inmau, so they are made again after
        // the change.
        c.chuanbi();
        c.thietke({{-4.0f, 10.5f}, {0.0f, 11.0f}, {4.0f, 10.5f}});
        // Style, width and colour together match none of the cell's own pens, so finding this pen
        // afterwards proves it was selected again.
        const Pen vao{PenStyle::Dash, 7, colors::green};
        c.dc.selectPen(vao);
        c.dc.setTextColor(colors::green);
        c.ve();
        EXPECT_EQ(c.dc.pen(), vao);
        if (noi == NoiVe::MayIn) EXPECT_EQ(c.dc.textColor(), colors::green);
        else EXPECT_EQ(c.dc.textColor(), colors::black);
    }
}

// The widths are, in order, design, natural ground, matduong, design leader, natural leader and
// frame. Some repeat here, so the pens are compared directly and not looked up by width in a log.
// On screen colours are used even with inmau 0; on paper inmau 0 turns every pen black.
TEST(CellPens, ColoursOnScreenInColourPrintAndInBlackAndWhite) {
    const lumvira::Mang<int, 6> netve = {5, 2, 5, 1, 1, 2};
    struct Case {
        NoiVe noi;
        int inmau;
        lv::gdi::Color thietke, tunhien, matduong, khung, cong;
    } cases[] = {
        {NoiVe::ManHinh, 0, colors::red, colors::black, colors::blue, colors::black, colors::magenta},
        {NoiVe::MayIn, 1, colors::red, colors::blue, colors::magenta, colors::blue, colors::magenta},
        {NoiVe::MayIn, 0, colors::black, colors::black, colors::black, colors::black, colors::black},
    };
    for (const Case& k : cases) {
        const lumvira::vetracngang::ButVe b = lumvira::vetracngang::taoButVe(netve, k.noi, k.inmau);
        EXPECT_EQ(b.butthietke, (Pen{PenStyle::Solid, 5, k.thietke}));
        EXPECT_EQ(b.butgiongthietke, (Pen{PenStyle::Solid, 1, k.thietke}));
        EXPECT_EQ(b.buttunhien, (Pen{PenStyle::Solid, 2, k.tunhien}));
        EXPECT_EQ(b.butgiongtunhien, (Pen{PenStyle::Dot, 1, k.tunhien}));
        EXPECT_EQ(b.butmatduong, (Pen{PenStyle::Solid, 5, k.matduong}));
        EXPECT_EQ(b.butkhung, (Pen{PenStyle::Solid, 2, k.khung}));
        EXPECT_EQ(b.butcong, (Pen{PenStyle::Solid, 1, k.cong}));
        EXPECT_EQ(b.butrong.style, PenStyle::Null);
    }
}

// The project's escapement of 900 must not come through: the horizontal font gets 0 and the
// vertical one 2700, in tenths of a degree. The large font is one and a half times the scaled
// height, cut to a whole number: 50 * 0.5 * 1.5 = 37.5 gives 37.
TEST(CellFonts, EscapementsHeightsAndThePaperVerticalFont) {
    lv::LogFont g{};
    g.lfHeight = 50;
    g.lfEscapement = 900;
    g.lfQuality = 5;
    g.lfWeight = 700;
    const auto mh = lumvira::vetracngang::taoFontVe(g, 0.5, NoiVe::ManHinh);
    EXPECT_EQ(mh.fontngang.lfHeight, 25);
    EXPECT_EQ(mh.fontngang.lfEscapement, 0);
    EXPECT_EQ(mh.fontdung.lfEscapement, 2700);
    EXPECT_EQ(mh.fontdung.lfQuality, 5);
    EXPECT_EQ(mh.fontlon.lfHeight, 37);
    EXPECT_EQ(mh.fontlon.lfWeight, 700);
    const auto in = lumvira::vetracngang::taoFontVe(g, 1.0, NoiVe::MayIn);
    EXPECT_EQ(in.fontngang.lfHeight, 50);
    EXPECT_EQ(in.fontlon.lfHeight, 75);
    EXPECT_EQ(in.fontdung.lfClipPrecision, 16);
    EXPECT_EQ(in.fontdung.lfQuality, 2);
    EXPECT_EQ(in.fontdung.lfPitchAndFamily, 18);
    EXPECT_EQ(in.fontdung.lfOutPrecision, 0);
    EXPECT_EQ(in.fontngang.lfQuality, 5);
}

// The angle is that of the way back from the second point to the first, counter-clockwise from the
// positive x axis. From (0,0) to (1,1) the way back points down and left, which gives pi/4 + pi.
TEST(CellAngles, DirectionOfALineByQuadrant) {
    constexpr double pi = 3.14159265358979;
    struct Case {
        float x1, y1, x2, y2;
        bool ok;
        double goc;
    } cases[] = {
        {0, 0, 0, 0, false, 9},          {0, 0, 0, 1, true, 3 * pi / 2},    {0, 1, 0, 0, true, pi / 2},
        {0, 0, 1, 1, true, pi / 4 + pi}, {0, 0, 1, -1, true, -pi / 4 + pi}, {0, 0, -1, 1, true, -pi / 4 + 2 * pi},
        {0, 0, -1, -1, true, pi / 4},
    };
    for (const Case& k : cases) {
        // A value no case expects as an angle: when both points coincide the call returns false
        // and must leave it as it was.
        float g = 9;
        EXPECT_EQ(lumvira::vetracngang::tinhgocduongthang(k.x1, k.y1, k.x2, k.y2, g), k.ok);
        EXPECT_NEAR(g, k.goc, 1e-5) << k.x2 << "," << k.y2;
    }
}
