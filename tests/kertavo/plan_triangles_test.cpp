// Triangle tests of the terrain model and the triangle record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "temp_dir.h"
#include "thamsochuongtrinh_binhdo.h"

namespace kertavo {
namespace {

using tamgiac = thamsochuongtrinh_binhdo::tamgiac;

// Checks the geometry behind the terrain model: whether three points make a usable triangle,
// whether segments and triangles cross, and whether a point lies outside, followed by the
// triangle's text record. The calls answer 0 or 1, and which of them means "good" differs from one
// to the next, so read the expected column before reusing one. A tamgiac holds nine floats, x, y
// and level for each corner. Records are built with chuoitamgiac and read with
// phantichchuoitamgiac.
struct CollinearCase {
    float tol, x1, y1, x2, y2, x3, y3;
    int expected;
};

TEST(PlanTriangles, CollinearityIsMeasuredAlongY) {
    const thamsochuongtrinh_binhdo p;
    for (const CollinearCase& c : {
             // 0 means on one line, 1 means not. On the line from (0,0) to (10,10), y at x = 5 is
             // 5: a third point at 5.05 is 0.05 off and within 0.1, one at 5.2 is not.
             CollinearCase{0.1f, 0, 0, 0.05f, 5, 0.02f, 10, 0}, // nearly vertical line
             CollinearCase{0.1f, 0, 0, 0.05f, 0, 100, 50, 0},   // x within tol, equal y
             CollinearCase{0.1f, 0, 0, 0.05f, 5, 3, 10, 1},     // vertical pair, third off it
             CollinearCase{0.1f, 0, 0, 10, 0, 5, 5, 1}, CollinearCase{0.1f, 0, 0, 10, 10, 5, 5.05f, 0},
             CollinearCase{0.1f, 0, 0, 10, 10, 5, 5.2f, 1},
             CollinearCase{0.0f, 3, 0, 3, 5, 3, 9, 1}, // no tolerance, no division by 0
         }) {
        // When the first two points agree in x within the tolerance and have equal y, the answer
        // is 0 wherever the third lies. With a tolerance of 0, three points on one exact vertical
        // still give 1.
        EXPECT_EQ(p.badiem0namtrenduongthang(c.tol, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.x3 << "," << c.y3;
    }
}

TEST(PlanTriangles, AcceptableTriangleNeedsSpreadCorners) {
    const thamsochuongtrinh_binhdo p;
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 10, 0, 0, 10), 1);
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 0.1f, 5, 0.2f, 10), 0); // nearly vertical line
    // Corners 2 and 3 differ by only 0.2 in x but by 5 in y, which is enough: closeness on one
    // axis alone does not refuse a triangle.
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 10, 0, 10.2f, 5), 1);
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 10, 0, 10.2f, 0.25f), 0);  // collinear
    // Closeness is judged per axis: 0.25 and 0.2 are both under 0.3, although the straight
    // distance is about 0.32. In the next case x differs by 0.35, and the triangle is accepted.
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 10, 10, 0.25f, -0.2f), 0); // 1 and 3 too close
    EXPECT_EQ(p.kt3diemtamgiachople(0.3f, 0, 0, 10, 10, 0.35f, -0.2f), 1);
}

TEST(PlanTriangles, SideLengthsStrictlyBelowLimit) {
    const thamsochuongtrinh_binhdo p;
    EXPECT_FLOAT_EQ(p.khoangcach2diem(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(p.tinhkhoangcach(1, 1, 4, 5), 5.0f);
    // The longest side of this 3-4-5 triangle equals the limit and is refused; 5.01 lets it
    // through.
    EXPECT_EQ(p.ktcdcanhtamgiac(5.0f, 0, 0, 3, 0, 0, 4), 0);
    EXPECT_EQ(p.ktcdcanhtamgiac(5.01f, 0, 0, 3, 0, 0, 4), 1);
}

struct SegmentCase {
    const char* what;
    float x1, y1, x2, y2, x3, y3, x4, y4;
    int expected;
};

TEST(PlanTriangles, SegmentsCrossOnlyInsideBoth) {
    const thamsochuongtrinh_binhdo p;
    // Touching is not crossing: a shared end, an end lying on the other segment and an overlap
    // along one line all give 0. Vertical segments have no slope, so the vertical, horizontal and
    // sloped pairs are tried in both orders. In "lines cross beyond" the lines meet at (5,5), but
    // the first segment stops at (1,1).
    for (const SegmentCase& c : {
             SegmentCase{"diagonals", 0, 0, 10, 10, 0, 10, 10, 0, 1},
             SegmentCase{"shared end", 0, 0, 10, 10, 10, 10, 20, 0, 0},
             SegmentCase{"ends on the other", 0, 0, 10, 0, 5, 0, 5, 10, 0},
             SegmentCase{"horizontal x vertical", 0, 5, 10, 5, 5, 0, 5, 10, 1},
             SegmentCase{"vertical x horizontal", 5, 0, 5, 10, 0, 5, 10, 5, 1},
             SegmentCase{"vertical x sloped", 5, 0, 5, 10, 0, 10, 10, 0, 1},
             SegmentCase{"sloped x vertical", 0, 10, 10, 0, 5, 0, 5, 10, 1},
             SegmentCase{"horizontal x sloped", 0, 5, 10, 5, 0, 0, 10, 10, 1},
             SegmentCase{"sloped x horizontal", 0, 0, 10, 10, 0, 5, 10, 5, 1},
             SegmentCase{"two horizontal overlapping", 0, 0, 10, 0, 5, 0, 15, 0, 0},
             SegmentCase{"two horizontal apart", 0, 0, 10, 0, 0, 1, 10, 1, 0},
             SegmentCase{"two vertical", 0, 0, 0, 10, 0, 5, 0, 15, 0},
             SegmentCase{"parallel", 0, 0, 10, 10, 0, 1, 10, 11, 0},
             SegmentCase{"collinear overlap", 0, 0, 10, 10, 5, 5, 15, 15, 0},
             SegmentCase{"lines cross beyond", 0, 0, 1, 1, 0, 10, 10, 0, 0},
             SegmentCase{"vertical point segment", 5, 3, 5, 3, 0, 0, 10, 10, 0},
         }) {
        EXPECT_EQ(p.haiduongthanggiaonhau(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.expected) << c.what;
    }
}

TEST(PlanTriangles, SegmentAcrossATriangleEdge) {
    const thamsochuongtrinh_binhdo p;
    // Enters through the edge on x = 0 at (0,2) and ends inside; one crossed edge is enough.
    EXPECT_EQ(p.duongthangcattamgiac(-1, 2, 5, 2, 0, 0, 10, 0, 0, 10), 1);
    EXPECT_EQ(p.duongthangcattamgiac(3, 3, 8, 8, 0, 0, 10, 0, 0, 10), 1); // across BC
    // An answer of 0 does not mean the segment is clear of the triangle: one wholly inside crosses
    // no edge either.
    EXPECT_EQ(p.duongthangcattamgiac(1, 1, 2, 2, 0, 0, 10, 0, 0, 10), 0); // wholly inside
    EXPECT_EQ(p.duongthangcattamgiac(20, 20, 30, 25, 0, 0, 10, 0, 0, 10), 0);
    EXPECT_EQ(p.duongthangcattamgiac(0, 0, 10, 0, 0, 0, 10, 0, 0, 10), 0); // along an edge
}

TEST(PlanTriangles, OverlapAndTheTriangleThatStays) {
    const thamsochuongtrinh_binhdo p;
    // Area 50. The triangle that stays is the smaller one, and the first one on a tie: areas 2 and
    // 0.5 replace it, 50 and 612.5 do not.
    const tamgiac big{0, 0, 1, 10, 0, 2, 0, 10, 3};
    struct Case {
        const char* what;
        tamgiac other;
        int overlap;
        bool keepsOther;
    };
    for (const Case& c : {
             Case{"identical", big, 0, false},
             Case{"shifted, same size", {2, 2, 0, 12, 2, 0, 2, 12, 0}, 1, false},
             Case{"small across an edge", {5, -1, 7, 6, -1, 7, 5, 3, 7}, 1, true},
             Case{"shares an edge", {10, 0, 0, 0, 10, 0, 10, 10, 0}, 0, false},
             Case{"wholly inside", {1, 1, 4, 2, 1, 5, 1, 2, 6}, 0, true},
             Case{"larger around", {-5, -5, 0, 30, -5, 0, -5, 30, 0}, 0, false},
         }) {
        // The kept triangle is written even when the answer is 0, as for the one wholly inside, so
        // every case compares it.
        tamgiac tot{};
        EXPECT_EQ(p.haitamgiaccatnhau(big, c.other, tot), c.overlap) << c.what;
        // All nine floats are compared, so levels must be carried over along with the corners.
        EXPECT_EQ(tot, c.keepsOther ? c.other : big) << c.what;
    }
}

struct InsideCase {
    const char* what;
    float px, py;
    float x1, y1, x2, y2, x3, y3;
    int outside;
};

TEST(PlanTriangles, PointOutsideATriangle) {
    const thamsochuongtrinh_binhdo p;
    // A point on an edge counts as inside. The later cases put the point straight above corner 1,
    // level with it, or opposite a vertical edge 2-3, where a slope would be undefined or zero. In
    // the last three the point is level with corner 1: x = 5 is inside, 12 is past the edge at 10,
    // and -3 is behind the corner.
    for (const InsideCase& c : {
             InsideCase{"inside", 2, 2, 0, 0, 10, 0, 0, 10, 0},
             InsideCase{"beyond the far edge", 20, 20, 0, 0, 10, 0, 0, 10, 1},
             InsideCase{"left of it", -1, 5, 0, 0, 10, 0, 0, 10, 1},
             InsideCase{"on an edge", 5, 0, 0, 0, 10, 0, 0, 10, 0},
             InsideCase{"on the far edge", 5, 5, 0, 0, 10, 0, 0, 10, 0},
             InsideCase{"above V1", 0, 5, 3, 0, 10, 10, 0, 10, 1},
             InsideCase{"straight above V1 inside", 3, 5, 3, 0, 10, 10, 0, 10, 0},
             InsideCase{"vertical edge, inside", 5, 1, 0, 0, 10, -5, 10, 5, 0},
             InsideCase{"vertical edge, past it", 12, 1, 0, 0, 10, -5, 10, 5, 1},
             InsideCase{"vertical edge, level with V1", 5, 0, 0, 0, 10, -5, 10, 5, 0},
             InsideCase{"vertical edge, level with V1, past", 12, 0, 0, 0, 10, -5, 10, 5, 1},
             InsideCase{"vertical edge, level with V1, behind", -3, 0, 0, 0, 10, -5, 10, 5, 1},
         }) {
        EXPECT_EQ(p.yxnamngoaitamgiac(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.outside) << c.what;
    }
}

TEST(PlanTriangles, RecordWrittenAndReadBack) {
    const thamsochuongtrinh_binhdo p;
    // Values chosen to be hard on the text form: large coordinates, a negative, a zero, and
    // 12.345, which a float cannot hold exactly.
    const tamgiac t{512345.125f, 1234567.5f, 12.345f, -3.25f, 0.5f, 0, 7, 8, -9.75f};
    const Str record = thamsochuongtrinh_binhdo::chuoitamgiac(42, t);
    // Nine decimals print the stored float, hence 12.345000267, and that is enough here to get the
    // same float back. The leading 42 is the record's number.
    EXPECT_EQ(record, Str("42\t512345.125000000\t1234567.500000000\t12.345000267\t-3.250000000\t"
                          "0.500000000\t0.000000000\t7.000000000\t8.000000000\t-9.750000000\n"));
    tamgiac back{};
    p.phantichchuoitamgiac(record, back);
    // The record number has no place in the nine floats, so the reader has to step over it.
    EXPECT_EQ(back, t);

    const auto path = lvtest::processTempDir() / "lv_plan_triangle_record.txt";
    {
        lv::TextFileWriter file(path.string());
        ASSERT_TRUE(file.ok());
        p.savetamgiac(file, 42, t);
        ASSERT_TRUE(file.close());
    }
    lv::TextFileReader in(path.string());
    Str line;
    ASSERT_TRUE(in.readLine(line));
    // Overwrites the first result; without this the comparison would pass even if the line from
    // the file were never parsed.
    back.fill(1);
    p.phantichchuoitamgiac(line, back);
    EXPECT_EQ(back, t);
    std::filesystem::remove(path);
}

TEST(PlanTriangles, ShortRecordReadsZeros) {
    const thamsochuongtrinh_binhdo p;
    tamgiac t;
    // No expected value is 5, so each zero below must have been written for a field that is
    // missing or not a number.
    t.fill(5);
    p.phantichchuoitamgiac(Str("3\t1.5\tabc\t2"), t);
    // With the tabs used up, the remaining text is read again as the last field.
    EXPECT_EQ(t, (tamgiac{1.5f, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(PlanTriangles, CoincidentCornersInAnyOrder) {
    const thamsochuongtrinh_binhdo p;
    const Str a = thamsochuongtrinh_binhdo::chuoitamgiac(1, {0, 0, 1, 10, 0, 2, 0, 10, 3});
    // The same corners in another order, each coordinate at most 0.04 off, and with other levels:
    // only x and y decide.
    const Str permuted = thamsochuongtrinh_binhdo::chuoitamgiac(2, {0.04f, 9.96f, 30, 0, 0, 20, 10.04f, 0, 10});
    // One coordinate is 0.06 off and the answer turns to 0, so the limit lies between 0.04 and
    // 0.06.
    const Str offByMore = thamsochuongtrinh_binhdo::chuoitamgiac(3, {0, 0, 1, 10, 0.06f, 2, 0, 10, 3});
    EXPECT_EQ(p.haitamgiackhongtrungnhau(a, permuted), 1);
    EXPECT_EQ(p.haitamgiackhongtrungnhau(a, offByMore), 0);
    EXPECT_EQ(p.haitamgiackhongtrungnhau(a, a), 1);
}

} // namespace
} // namespace kertavo
