// Title and name of a cell, the mark of the surveyed centre when the design
// centre is shifted, and the inverted frame of the current section.
#include "cell_fixture.h"

using namespace lvtest;

namespace {
// Natural ground pen 3.
constexpr int kTn = 3;
// Two thirds of the way up from the band to kY + kCao. The product is taken before the division,
// so integer truncation happens once.
int topT(const Cell& c) { return kY + c.band() + (2 * kCao - 2 * c.band()) / 3; }
} // namespace

TEST(CellTitle, ChainageAndNameAboveTheCentreMark) {
    struct Case {
        NoiVe noi;
        float z;
        int title, name; // above T
    } cases[] = {
        {NoiVe::ManHinh, 1.0f, 70, 140},
        {NoiVe::MayIn, 1.0f, 75, 140},
        {NoiVe::ManHinh, 0.5f, 35, 25 + 45},
    };
    for (const Case& k : cases) {
        Cell c(k.noi, k.z);
        c.ve();
        const int T = topT(c);
        const auto t = c.texts(Str("KM0+100"));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].points[0], (Point{kX, T + k.title}));
        EXPECT_EQ(t[0].textAlign, 6u);
        const auto n = c.texts(Str("C1"));
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(n[0].points[0], (Point{kX, T + k.name}));
        // Holds at zoom 0.5 as well: the offsets from T shrink with the zoom, the height of this
        // font does not.
        EXPECT_EQ(n[0].font.lfHeight, 75); // the large font
    }
}

TEST(CellTitle, ShiftedDesignCentreShowsTheExistingCentreAndTheShift) {
    struct Case {
        float lech;
        int xs, dimFrom, dimTo, textX;
    } cases[] = {
        {-2.0f, 1200, 1215, 985, 1100},
        {2.0f, 800, 785, 1015, 900},
    };
    for (const Case& k : cases) {
        Cell c;
        // The places drawn follow this number, while the figure written is the text in lechtam[1],
        // so the two are set to agree. A shift of -2 puts the existing centre 200 units right of
        // the design centre at 1000, at 1200.
        c.kq->thongsotinh.lechtamtk = k.lech;
        c.doc->lechtam[1] = k.lech < 0 ? Str("-2.0") : Str("2.0");
        c.ve();
        const int B = kY + 280, T = topT(c);
        const int M = static_cast<int>(B + (kCao - 280) * 1.5 / 3);
        EXPECT_TRUE(c.hasLine(kTn, {k.xs, B}, {k.xs, T - 30}));
        // A slanting stroke whose middle, (xs, T - 30), is the upper end of the vertical line.
        EXPECT_TRUE(c.hasLine(kTn, {k.xs - 30, T - 60}, {k.xs + 30, T}));
        // The dimension line runs 15 units past both centres: from 1200 + 15 to 1000 - 15 in the
        // first case.
        EXPECT_TRUE(c.hasLine(kTn, {k.dimFrom, M}, {k.dimTo, M}));
        EXPECT_TRUE(c.hasLine(kTn, {k.xs + 10, M + 12}, {k.xs - 10, M - 12}));
        EXPECT_TRUE(c.hasLine(kTn, {kX + 10, M + 12}, {kX - 10, M - 12}));
        const auto cu = c.texts(Str("cuõ"));
        ASSERT_EQ(cu.size(), 1u);
        EXPECT_EQ(cu[0].points[0], (Point{k.xs, T}));
        EXPECT_EQ(cu[0].textAlign, 14u);
        const auto lech = c.texts(c.doc->lechtam[1]);
        ASSERT_EQ(lech.size(), 1u);
        EXPECT_EQ(lech[0].points[0], (Point{k.textX, M + 50}));
    }
    Cell none;
    none.ve();
    EXPECT_TRUE(none.texts(Str("cuõ")).empty());
}

TEST(CellTitle, CurrentSectionFrameIsInvertedOnScreenOnly) {
    struct Case {
        NoiVe noi;
        float z;
        int hienhanh;
        bool frame;
    } cases[] = {
        {NoiVe::ManHinh, 1.0f, 1, true},
        {NoiVe::ManHinh, 0.5f, 1, true},
        {NoiVe::ManHinh, 1.0f, 2, false},
        {NoiVe::MayIn, 1.0f, 1, false},
    };
    for (const Case& k : cases) {
        Cell c(k.noi, k.z);
        c.doc->tracnganghienhanh = k.hienhanh;
        c.ve();
        std::vector<DrawOp> inv;
        for (const DrawOp& op : c.ops(DrawOp::Kind::Rectangle))
            if (op.rop2 == lv::gdi::Rop2::Not) inv.push_back(op);
        ASSERT_EQ(inv.size(), k.frame ? 1u : 0u);
        // The mode must be back to CopyPen after drawing, or whatever is drawn next would be
        // inverted too.
        EXPECT_EQ(c.dc.rop2(), lv::gdi::Rop2::CopyPen);
        // Without a frame inv is empty, so the reads of inv[0] below must not be reached.
        if (!k.frame) continue;
        // Fixed sheet units whatever the zoom.
        const int T = topT(c);
        EXPECT_EQ(inv[0].rect.left, kX - 60);
        EXPECT_EQ(inv[0].rect.right, kX + 60);
        // Sheet y grows upwards, so top is the larger value; the frame is 60 units high.
        EXPECT_EQ(inv[0].rect.top, T + 70);
        EXPECT_EQ(inv[0].rect.bottom, T + 10);
    }
}
