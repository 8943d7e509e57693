// Contour pieces inside a triangle, end-point matching and the contour records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_dir.h"
#include "thamsochuongtrinh_binhdo.h"

namespace kertavo {
namespace {

// Checks how a contour level is cut out of a triangle, how segment ends are joined, and how
// contour records are written and read. Expected values are worked out by hand in tables, and the
// outputs start at values no case expects, so a result that was never written shows up. The
// writers are tested through a real file, the reader on strings, and a last test passes a written
// record straight to the reader.
struct PieceCase {
    const char* what;
    float z;
    float z1, z2, z3;
    int found;
    float xa, ya, xb, yb; // checked when found
};

TEST(PlanContours, PieceOfALevelInsideATriangle) {
    // A crossing lies on an edge in proportion to the levels. For "corner 2 alone", level 2.5 on
    // edge 1-2 falling from 10 to 0 is three quarters along, at (7.5,0); on edge 2-3 rising from 0
    // to 10 it is a quarter along, at (7.5,2.5).
    const thamsochuongtrinh_binhdo p;
    // Corners at (0,0), (10,0) and (0,10) with the levels of each case.
    for (const PieceCase& c : {
             // A level running along an edge is reported for edge 1-2 only, with its two corners
             // as ends; along 2-3 or 1-3 the answer is 0. A level that touches corner 1 alone
             // gives a piece of zero length, both ends at (0,0).
             PieceCase{"flat", 5, 5, 5, 5, 0, 0, 0, 0, 0},
             PieceCase{"flat at another level", 4, 5, 5, 5, 0, 0, 0, 0, 0},
             PieceCase{"corner 1 below", 2.5f, 0, 10, 10, 1, 2.5f, 0, 0, 2.5f},
             PieceCase{"corner 1 above", 7.5f, 10, 0, 0, 1, 2.5f, 0, 0, 2.5f},
             PieceCase{"corner 2 alone", 2.5f, 10, 0, 10, 1, 7.5f, 0, 7.5f, 2.5f},
             PieceCase{"corner 3 alone", 2.5f, 10, 10, 0, 1, 0, 7.5f, 2.5f, 7.5f},
             PieceCase{"edge 2-3 at the level", 10, 0, 10, 10, 0, 0, 0, 0, 0},
             PieceCase{"edge 1-3 at the level", 10, 10, 0, 10, 0, 0, 0, 0, 0},
             PieceCase{"edge 1-2 at the level", 10, 10, 10, 0, 1, 0, 0, 10, 0},
             PieceCase{"through corner 1", 5, 5, 0, 10, 1, 0, 0, 5, 5},
             PieceCase{"touches corner 1 only", 10, 10, 0, 0, 1, 0, 0, 0, 0},
             PieceCase{"below the triangle", -1, 0, 10, 10, 0, 0, 0, 0, 0},
         }) {
        float xa = -99, ya = -99, xb = -99, yb = -99;
        const int found = p.tinhduongdmtrongtamgiac(c.z, 0, 0, c.z1, 10, 0, c.z2, 0, 10, c.z3, xa, ya, xb, yb);
        EXPECT_EQ(found, c.found) << c.what;
        // The ends are compared only when a piece is found, as they carry no expected value
        // otherwise.
        if (found == 1) {
            EXPECT_FLOAT_EQ(xa, c.xa) << c.what;
            EXPECT_FLOAT_EQ(ya, c.ya) << c.what;
            EXPECT_FLOAT_EQ(xb, c.xb) << c.what;
            EXPECT_FLOAT_EQ(yb, c.yb) << c.what;
        }
    }
}

TEST(PlanContours, FlatTriangleLeavesOutputsAlone) {
    const thamsochuongtrinh_binhdo p;
    float xa = 1, ya = 2, xb = 3, yb = 4;
    // All three levels equal the asked one, so the plane has no single line at it; the call
    // answers 0 and must not touch the four outputs.
    EXPECT_EQ(p.tinhduongdmtrongtamgiac(5, 0, 0, 5, 10, 0, 5, 0, 10, 5, xa, ya, xb, yb), 0);
    EXPECT_EQ(xa, 1);
    EXPECT_EQ(ya, 2);
    EXPECT_EQ(xb, 3);
    EXPECT_EQ(yb, 4);
}

struct MatchCase {
    const char* what;
    float x, y;
    int matched;
    float xn, yn;
};

TEST(PlanContours, EndPointMatchingGivesTheOtherEnd) {
    const thamsochuongtrinh_binhdo p;
    // Segment (1,1)-(5,5), tolerance 0.01.
    for (const MatchCase& c : {
             MatchCase{"first end", 1.005f, 0.995f, 1, 5, 5},
             MatchCase{"second end", 5, 5.009f, 1, 1, 1},
             MatchCase{"no end", 3, 3, 0, 0, 0},
             MatchCase{"just outside", 1.02f, 1, 0, 0, 0},
         }) {
        // With no match the outputs are set to 0 rather than left at -1, so a caller has to look
        // at the return value before using them.
        float xn = -1, yn = -1;
        EXPECT_EQ(p.kiemduocdiemnoi(0.01f, c.x, c.y, 1, 1, 5, 5, xn, yn), c.matched) << c.what;
        EXPECT_EQ(xn, c.xn) << c.what;
        EXPECT_EQ(yn, c.yn) << c.what;
    }
    // This segment is 0.005 long, shorter than the tolerance of 0.01, so the point is near both of
    // its ends.
    float xn = 0, yn = 0;
    EXPECT_EQ(p.kiemduocdiemnoi(0.01f, 2, 2, 2, 2, 2.005f, 2, xn, yn), 1);
    EXPECT_EQ(xn, 2); // both ends match: the first end is the next point
    EXPECT_EQ(yn, 2);
}

TEST(PlanContours, RecordTexts) {
    // Segment records carry nine decimals for coordinates, point records six, and the level three
    // in both. The text ends in a bare line feed.
    EXPECT_EQ(thamsochuongtrinh_binhdo::chuoidongmuc2(12.5f, 1.5f, 2.25f, -3, 4),
              Str("DONGMUC\t12.500\t1.500000000\t2.250000000\t-3.000000000\t4.000000000\n"));
    EXPECT_EQ(thamsochuongtrinh_binhdo::chuoidongmucmoi(12.5f), Str("MOI\t12.500\n"));
    EXPECT_EQ(thamsochuongtrinh_binhdo::chuoidiemdongmuc(12.5f, 1.5f, 2.25f),
              Str("DONGMUC\t12.500\t1.500000\t2.250000\n"));
}

TEST(PlanContours, WritersProduceTheTwoFilesLineByLine) {
    const thamsochuongtrinh_binhdo p;
    const auto path = lvtest::processTempDir() / "lv_plan_contour_records.txt";
    {
        // The inner scope closes the writer before the file is opened for reading, so the bytes
        // are complete on disk.
        lv::TextFileWriter file(path.string());
        ASSERT_TRUE(file.ok());
        p.savediemdongmuc2(file, 10, 1, 2, 3, 4);
        // The first piece of a line gives three records: the MOI line, then each end as a point.
        // Later pieces add one point through savediemdongmuc.
        p.savediemdongmucdautien(file, 10, 1, 2, 3, 4);
        p.savediemdongmuc(file, 10, 5, 6);
        ASSERT_TRUE(file.close());
    }
    // Binary mode keeps the carriage returns visible: the records end in \n, the file must hold
    // \r\n.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "DONGMUC\t10.000\t1.000000000\t2.000000000\t3.000000000\t4.000000000\r\n"
                           "MOI\t10.000\r\n"
                           "DONGMUC\t10.000\t1.000000\t2.000000\r\n"
                           "DONGMUC\t10.000\t3.000000\t4.000000\r\n"
                           "DONGMUC\t10.000\t5.000000\t6.000000\r\n");
    std::filesystem::remove(path);
}

struct ReadCase {
    const char* record;
    int z10;
    float x1, y1, x2, y2;
};

TEST(PlanContours, SegmentRecordReadBack) {
    const thamsochuongtrinh_binhdo p;
    // The level comes back in tenths, cut toward zero: 12.34 gives 123, -12.34 gives -123 and
    // -0.05 gives 0. 0.7 has to give 7 although it has no exact binary form, and 1e30 stops at the
    // largest int. Text that is no number, or an empty field, reads as 0.
    for (const ReadCase& c : {
             ReadCase{"DONGMUC\t12.340\t1.5\t2.5\t3.5\t4.5", 123, 1.5f, 2.5f, 3.5f, 4.5f},
             ReadCase{"DONGMUC\t-0.050\t1\t2\t3\t4\n", 0, 1, 2, 3, 4},
             ReadCase{"DONGMUC\t-12.340\t0\t0\t0\t0", -123, 0, 0, 0, 0},
             ReadCase{"DONGMUC\t0.700\t0\t0\t0\t0", 7, 0, 0, 0, 0},
             ReadCase{"DONGMUC\t150.500\tx\t2\t\t4", 1505, 0, 2, 0, 4},
             // A point record read as a segment: the remaining text is read again at the end.
             ReadCase{"DONGMUC\t5.000\t1.500000\t2.500000\n", 50, 1.5f, 0, 0, 2.5f},
             ReadCase{"DONGMUC\t1e30\t1\t2\t3\t4", 2147483647, 1, 2, 3, 4},
         }) {
        // None of these start values is an expected result, so the zeros below must really have
        // been written.
        int z10 = -7;
        float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        p.phantichchuoidongmuc(Str(c.record), z10, x1, y1, x2, y2);
        EXPECT_EQ(z10, c.z10) << c.record;
        EXPECT_FLOAT_EQ(x1, c.x1) << c.record;
        EXPECT_FLOAT_EQ(y1, c.y1) << c.record;
        EXPECT_FLOAT_EQ(x2, c.x2) << c.record;
        EXPECT_FLOAT_EQ(y2, c.y2) << c.record;
    }
}

TEST(PlanContours, SegmentWrittenThenRead) {
    const thamsochuongtrinh_binhdo p;
    int z10 = 0;
    float x1, y1, x2, y2;
    p.phantichchuoidongmuc(
        thamsochuongtrinh_binhdo::chuoidongmuc2(97.3f, 512345.5f, 1234567.25f, 512346.75f, 1234568.5f), z10, x1, y1, x2,
        y2);
    EXPECT_EQ(z10, 973);
    // Exact comparison works because these coordinates are multiples of 0.25, which a float of
    // this size still holds exactly.
    EXPECT_EQ(x1, 512345.5f);
    EXPECT_EQ(y1, 1234567.25f);
    EXPECT_EQ(x2, 512346.75f);
    EXPECT_EQ(y2, 1234568.5f);
}

} // namespace
} // namespace kertavo
