// Line work of a cell: the natural ground clipped to the cell, leader lines
// and ticks, ditches, box bottom and the centre-line mark.
#include "cell_fixture.h"

using namespace lvtest;

namespace {
// Natural ground pen 3, its dotted leaders 4, frame 2, design leaders 1.
constexpr int kTn = 3, kGiongTn = 4, kKhung = 2, kGiongTk = 1;
} // namespace

TEST(CellGround, LineCrossingBothEdgesGainsTheEdgePointsAndTheRecordStaysAsComputed) {
    Cell c;
    // The cell is 20 m wide: edges at -10 and +10.
    c.tunhien({{-15.0f, 10.0f}, {0.0f, 11.5f}, {15.0f, 10.0f}});
    c.ve();
    const auto tn = c.lines(kTn);
    ASSERT_EQ(tn.size(), 3u); // edge, centre, edge, from a move to the first
    EXPECT_EQ(tn.front().points[0], (Point{0, cat(c.Y(10.5))}));
    EXPECT_EQ(tn[2].points[0], (Point{kX, cat(c.Y(11.5))}));
    EXPECT_EQ(tn.back().points[1], (Point{2000, cat(c.Y(10.5))}));
    EXPECT_EQ(c.kq->sodiemtn, 3);
    // The edges themselves get neither leaders nor natural elevations.
    EXPECT_EQ(c.lines(kGiongTn).size(), 1u);
    EXPECT_EQ(c.texts(Str("11.50")).size(), 1u);
    EXPECT_TRUE(c.texts(Str("10.50")).empty());
    // Natural distances between the clipped points.
    EXPECT_EQ(c.texts(Str("10")).size(), 2u);
}

TEST(CellGround, PointsJustOutsideTheEdgeAreKeptWithoutLeadersOnScreenAndPaper) {
    for (const NoiVe noi : {NoiVe::ManHinh, NoiVe::MayIn}) {
        Cell c(noi);
        c.tunhien({{-10.005f, 10.0f}, {-9.97f, 10.0f}, {0.0f, 10.0f}, {10.005f, 10.0f}});
        c.ve();
        // Kept: -10.005, the edge -10, -9.97, 0, the edge 10, 10.005.
        EXPECT_EQ(c.lines(kTn).size(), 6u);
        // Leaders need the point inside: on paper 0.05 m inside, so -9.97 gets none there.
        const size_t giong = noi == NoiVe::ManHinh ? 2u : 1u;
        EXPECT_EQ(c.lines(kGiongTn).size(), giong);
        size_t ticks = 0;
        for (const DrawOp& op : c.lines(kKhung))
            if (op.points[0].y == kY && op.points[1].y == kY + 50) ++ticks;
        EXPECT_EQ(ticks, giong);
    }
}

TEST(CellGround, EdgeThroughAGroundPointIsAddedTwiceAndDrawsTheSame) {
    Cell c;
    c.doc->ghihieucd = 0;
    c.tunhien({{-12.0f, 10.0f}, {-10.0f, 10.5f}, {0.0f, 10.5f}, {12.0f, 10.0f}});
    c.ve();
    const auto tn = c.lines(kTn);
    ASSERT_GE(tn.size(), 2u);
    EXPECT_EQ(tn.front().points[0], (Point{0, cat(c.Y(10.5))}));
    // Two zero-length distances at the doubled edge point are written as 0.00.
    EXPECT_FALSE(c.texts(Str("0.00")).empty());
}

TEST(CellDesign, DitchNeedsTwoPointsAndGetsLeadersTicksAndPolyline) {
    Cell one;
    one.ranhtrai({{-8.0f, 9.5f}});
    one.ve();
    EXPECT_TRUE(one.lines(5).empty());

    Cell c;
    c.ranhtrai({{-8.0f, 10.0f}, {-7.5f, 9.5f}, {-7.0f, 9.5f}, {-6.5f, 10.0f}});
    c.ve();
    EXPECT_EQ(c.lines(5).size(), 4u);
    // Leader from the band top to each point, tick across row 1 (band top down 50).
    const int B = kY + 280;
    EXPECT_TRUE(c.hasLine(kGiongTk, {200, B}, {200, cat(c.Y(10))}));
    EXPECT_TRUE(c.hasLine(kGiongTk, {250, B - 50}, {250, B}));
}

TEST(CellDesign, CentreLineMarkTwoThirdsUpTheDrawingArea) {
    struct Case {
        float z;
    } cases[] = {{1.0f}, {0.5f}};
    for (const Case& k : cases) {
        Cell c(NoiVe::ManHinh, k.z);
        c.ve();
        const int B = kY + c.band();
        const int T = B + (2 * kCao - 2 * c.band()) / 3;
        EXPECT_TRUE(c.hasLine(kGiongTk, {kX, B}, {kX, T}));
        const auto z = [&](int v) { return static_cast<int>(v * k.z); };
        EXPECT_TRUE(c.hasLine(kGiongTk, {kX - z(30), T - z(30)}, {kX + z(30), T + z(30)}));
        EXPECT_TRUE(c.hasLine(kGiongTk, {kX + z(30), T + z(30)}, {kX + z(50), T + z(10)}));
        EXPECT_TRUE(c.hasLine(kGiongTk, {kX - z(50), T + z(10)}, {kX - z(10), T + z(10)}));
    }
}

TEST(CellDesign, BoxBottomNeedsItsFourTextsAndABottomBelowTheCentreGround) {
    struct Case {
        const char* hstrai;
        float day;
        bool drawn;
    } cases[] = {{"1", 10.0f, true}, {"", 10.0f, false}, {"1", 10.5f, false}, {"1", 11.0f, false}};
    for (const Case& k : cases) {
        Cell c;
        c.doc->daokhuon[1] = 1;
        c.doc->daokhuon_hstrai[1] = Str(k.hstrai);
        c.doc->daokhuon_hsphai[1] = Str("1");
        c.doc->daokhuon_rongtrai[1] = Str("0.5");
        c.doc->daokhuon_rongphai[1] = Str("0.5");
        c.doc->daokhuon_caododay[1] = k.day;
        c.kq->caodotunhientim = 10.5f;
        Cell::dat(c.kq->trangthaidaokhuon, c.kq->khuon_x.data(), c.kq->khuon_y.data(),
                  {{-3.0f, 10.5f}, {-2.5f, 10.0f}, {2.5f, 10.0f}, {3.0f, 10.5f}});
        c.ve();
        EXPECT_EQ(c.hasLine(kTn, {cat(c.X(-2.5)), cat(c.Y(10))}, {cat(c.X(2.5)), cat(c.Y(10))}), k.drawn)
            << k.hstrai << " " << k.day;
    }
}
