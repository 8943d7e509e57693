// The field-book form: field-book grids to natural-ground rows, the review
// back into grids, and the blank-separated record readers.
#include <gtest/gtest.h>

#include "dlgnhaptheocdmia.h"
#include "headless.h"

namespace kertavo {
namespace {

using lvtest::Headless;
using lvtest::u8;
using Messages = std::vector<std::string>;

// Drives dlgnhaptheocdmia through its public fields, with no dialog opened, and compares the text
// left in those same fields. xulysolieudauvao turns the centre height and the two grids into
// ground rows and rewrites the grids in one format; OnClickedButtonKiemtrasltnnv goes the other
// way, from ground rows to centre and grids. Inputs and mode flags have to be set before either
// call, because the form holds both input and output. The constant here is the message expected
// when two distances in one grid coincide; the conversion cases compare it with what shown()
// collected.
const std::string sameDistance =
    "THÔNG BÁO\nKhông được nhập số liệu có toạ độ X trùng nhau ?\nDữ liệu sẽ mất, bạn phải nhập lại mặt cắt này.\n"
    "Ví dụ _ nhập đúng\n\t-25.000\t1.560\n\t-15.001\t1.610\n\t-15.000\t2.156\nVí dụ _ nhập sai\n\t-25.000\t1.560\n"
    "\t-15.000\t1.610\n\t-15.000\t2.156\n";

// Serves as the expected ground of the worked example and as the input of the review tests, so
// both directions are held to one text. Left points carry negative distances and run from the
// outermost inwards, then come the centre at 0.000 and the right side. The layout is compared
// exactly: three decimals, a blank and a tab between the fields, the mark right after the height,
// and CRLF at the end of the row.
const char* const surveyed = "-12.000 \t9.100\r\n-5.000 \t9.800\r\n0.000 \t10.000\r\n3.000 \t10.200*\r\n";

// Says how the second number of a grid row is read: as a height, as a staff reading below the
// instrument, or as a height difference from the neighbouring point nearer the centre.
enum class Mode { Elevation, Staff, Difference };

struct ForwardCase {
    const char* name;
    Mode mode;
    // With 1, a grid distance is measured from the previous point instead of from the centre.
    int odd;
    const char* centre;
    // Enters the result in Staff mode, where ground = centre + instrument - reading.
    const char* instrument;
    const char* left;
    const char* right;
    // The conversion writes the grids back sorted and formatted, so the expected grid text differs
    // from what was typed even when no row is dropped.
    const char* leftAfter;
    const char* rightAfter;
    const char* ground;
    // Compared in full, so an empty list also asserts that the conversion showed nothing.
    Messages messages;
};

// Writes all three flags, because the form keeps the mode as separate fields; setting just one
// could leave two modes on together.
void setMode(dlgnhaptheocdmia& f, Mode m) {
    f.theocaodo = m == Mode::Elevation;
    f.theosodocmia = m == Mode::Staff;
    f.theochenhcao = m == Mode::Difference;
}

class ForwardConversion : public Headless, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardConversion, GivesTheNaturalGroundRows) {
    const ForwardCase& c = GetParam();
    dlgnhaptheocdmia f;
    setMode(f, c.mode);
    f.khoangcachle = c.odd;
    f.caodotim = Str(c.centre);
    f.chieucaomay = Str(c.instrument);
    f.chuoibentrai = Str(c.left);
    f.chuoibenphai = Str(c.right);
    f.xulysolieudauvao();
    EXPECT_EQ(u8(f.chuoibentrai), c.leftAfter);
    EXPECT_EQ(u8(f.chuoibenphai), c.rightAfter);
    EXPECT_EQ(u8(f.chuoitunhien), c.ground);
    EXPECT_EQ(shown(), c.messages);
}

// The later cases fix how typed text is split. A tab without a blank does not separate fields: the
// row "2\t5" is dropped, and "5\t8 " becomes distance 5 with height 0.000 because the blank comes
// after both numbers. Leading minus signs are ignored, the side being given by the grid. A star in
// front of the distance marks nothing and turns the distance into 0.000, so that row sorts first
// and follows the centre row. Distances 5 and 5.0004 coincide and the later height wins, while 5
// and 5.001 stay apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForwardConversion,
    ::testing::Values(ForwardCase{"workedExample",
                                  Mode::Elevation,
                                  0,
                                  "10",
                                  "",
                                  "5 9.8\r\n12 9.1\r\n",
                                  "-3 10.2*\r\n",
                                  "5.000 \t9.800\r\n12.000 \t9.100\r\n",
                                  "3.000 \t10.200*\r\n",
                                  surveyed,
                                  {}},
                      ForwardCase{
                          "bothGridsEmpty", Mode::Elevation, 0, "98.5", "", "", "", "", "", "0.000 \t98.500\r\n", {}},
                      ForwardCase{"emptyCentre", Mode::Elevation, 0, "", "", "", "", "", "", "0.000 \t0.000\r\n", {}},
                      ForwardCase{"cumulativeSorted",
                                  Mode::Elevation,
                                  0,
                                  "10",
                                  "",
                                  "",
                                  "12 1\r\n5 2\r\n8 3\r\n",
                                  "",
                                  "5.000 \t2.000\r\n8.000 \t3.000\r\n12.000 \t1.000\r\n",
                                  "0.000 \t10.000\r\n5.000 \t2.000\r\n8.000 \t3.000\r\n12.000 \t1.000\r\n",
                                  {}},
                      ForwardCase{"sameDistanceKeepsTheLaterRow",
                                  Mode::Elevation,
                                  0,
                                  "10",
                                  "",
                                  "",
                                  "5 9\r\n5.0004 8\r\n",
                                  "",
                                  "5.000 \t8.000\r\n",
                                  "0.000 \t10.000\r\n5.000 \t8.000\r\n",
                                  {sameDistance}},
                      ForwardCase{"oneMillimetreApartIsKept",
                                  Mode::Elevation,
                                  0,
                                  "10",
                                  "",
                                  "",
                                  "5 9\r\n5.001 8\r\n",
                                  "",
                                  "5.000 \t9.000\r\n5.001 \t8.000\r\n",
                                  "0.000 \t10.000\r\n5.000 \t9.000\r\n5.001 \t8.000\r\n",
                                  {}},
                      ForwardCase{"oddDistances",
                                  Mode::Elevation,
                                  1,
                                  "10",
                                  "",
                                  "",
                                  "2 1\r\n3 2\r\n5 3\r\n",
                                  "",
                                  "2.000 \t1.000\r\n3.000 \t2.000\r\n5.000 \t3.000\r\n",
                                  "0.000 \t10.000\r\n2.000 \t1.000\r\n5.000 \t2.000\r\n10.000 \t3.000\r\n",
                                  {}},
                      ForwardCase{"staffReadings",
                                  Mode::Staff,
                                  0,
                                  "100",
                                  "1.5",
                                  "",
                                  "4 2.3\r\n",
                                  "",
                                  "4.000 \t2.300\r\n",
                                  "0.000 \t100.000\r\n4.000 \t99.200\r\n",
                                  {}},
                      ForwardCase{"heightDifferences",
                                  Mode::Difference,
                                  0,
                                  "100",
                                  "",
                                  "5 -0.2\r\n10 -0.3\r\n",
                                  "",
                                  "5.000 \t-0.200\r\n10.000 \t-0.300\r\n",
                                  "",
                                  "-10.000 \t99.500\r\n-5.000 \t99.800\r\n0.000 \t100.000\r\n",
                                  {}},
                      ForwardCase{"leadingMinusIgnored",
                                  Mode::Elevation,
                                  0,
                                  "1",
                                  "",
                                  "-4 2\r\n",
                                  "--3 5\r\n",
                                  "4.000 \t2.000\r\n",
                                  "3.000 \t5.000\r\n",
                                  "-4.000 \t2.000\r\n0.000 \t1.000\r\n3.000 \t5.000\r\n",
                                  {}},
                      // The last line typed without Enter is a row like the others.
                      ForwardCase{"lastLineWithoutEnterIsARow",
                                  Mode::Elevation,
                                  0,
                                  "1",
                                  "",
                                  "",
                                  "2 5\r\n4 6",
                                  "",
                                  "2.000 \t5.000\r\n4.000 \t6.000\r\n",
                                  "0.000 \t1.000\r\n2.000 \t5.000\r\n4.000 \t6.000\r\n",
                                  {}},
                      ForwardCase{"separators",
                                  Mode::Elevation,
                                  0,
                                  "1",
                                  "",
                                  "",
                                  "2\t5\r\n3   6\r\n4 \t7\r\n5\t8 \r\n",
                                  "",
                                  "3.000 \t6.000\r\n4.000 \t7.000\r\n5.000 \t0.000\r\n",
                                  "0.000 \t1.000\r\n3.000 \t6.000\r\n4.000 \t7.000\r\n5.000 \t0.000\r\n",
                                  {}},
                      ForwardCase{"markAsFirstCharacterIsNoMark",
                                  Mode::Elevation,
                                  0,
                                  "1",
                                  "",
                                  "",
                                  "2 5*\r\n*4 6\r\n",
                                  "",
                                  "0.000 \t6.000\r\n2.000 \t5.000*\r\n",
                                  "0.000 \t1.000\r\n0.000 \t6.000\r\n2.000 \t5.000*\r\n",
                                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enters 120 rows to pass the limit; the rows beyond the 98th are dropped from the grid.
TEST_F(Headless, ForwardConversionReadsAtMost98Lines) {
    dlgnhaptheocdmia f;
    f.caodotim = Str("1");
    for (int i = 1; i <= 120; ++i) f.chuoibenphai += Str(std::to_string(i) + " 5\r\n");
    f.xulysolieudauvao();
    int rows = 0;
    // A written row ends in one line feed, so counting line feeds counts rows.
    for (char16_t c : f.chuoibenphai.units()) rows += c == u'\n';
    EXPECT_EQ(rows, 98);
    // The row for 98 is 15 characters long, so the tail shows that the first 98 lines were kept
    // rather than the last 98.
    EXPECT_EQ(f.chuoibenphai.units().substr(f.chuoibenphai.length() - 15), u"98.000 \t5.000\r\n");
}

// Has no ground or centre field: the cases share the surveyed rows, and the centre is expected to
// come out of them.
struct ReviewCase {
    const char* name;
    Mode mode;
    int odd;
    const char* instrument;
    const char* left;
    const char* right;
};

class Review : public Headless, public ::testing::WithParamInterface<ReviewCase> {};

// The reverse of the conversion. Only the ground text is given, so the centre 10.000 has to be
// taken from the row at distance 0.000, and the ground must come through unchanged.
TEST_P(Review, RebuildsTheFieldBookGrids) {
    const ReviewCase& c = GetParam();
    dlgnhaptheocdmia f;
    setMode(f, c.mode);
    f.khoangcachle = c.odd;
    f.chieucaomay = Str(c.instrument);
    f.chuoitunhien = Str(surveyed);
    // The button's handler is called directly; it works on the fields without an open window.
    f.OnClickedButtonKiemtrasltnnv();
    EXPECT_EQ(u8(f.chuoibentrai), c.left);
    EXPECT_EQ(u8(f.chuoibenphai), c.right);
    EXPECT_EQ(u8(f.caodotim), "10.000");
    EXPECT_EQ(u8(f.chuoitunhien), surveyed);
    EXPECT_TRUE(shown().empty());
}

// The left grid comes out nearest point first, so -5 precedes -12 with the sign removed. Odd
// distances give 12 - 5 = 7. Differences are taken from the neighbour towards the centre: 9.8 - 10
// = -0.200, then 9.1 - 9.8 = -0.700. Staff readings are centre + instrument - height: 10 + 1.5 -
// 9.8 = 1.700. The mark stays with its row in each mode.
INSTANTIATE_TEST_SUITE_P(Cases, Review,
                         ::testing::Values(ReviewCase{"elevations", Mode::Elevation, 0, "",
                                                      "5.000 \t9.800\r\n12.000 \t9.100\r\n", "3.000 \t10.200*\r\n"},
                                           ReviewCase{"oddDistances", Mode::Elevation, 1, "",
                                                      "5.000 \t9.800\r\n7.000 \t9.100\r\n", "3.000 \t10.200*\r\n"},
                                           ReviewCase{"heightDifferences", Mode::Difference, 0, "",
                                                      "5.000 \t-0.200\r\n12.000 \t-0.700\r\n", "3.000 \t0.200*\r\n"},
                                           ReviewCase{"staffReadings", Mode::Staff, 0, "1.5",
                                                      "5.000 \t1.700\r\n12.000 \t2.400\r\n", "3.000 \t1.300*\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Review and conversion have to undo each other under the same flags. With odd distances the left
// grid passes through 5 and 7, which add up again to 5 and 12.
TEST_F(Headless, ReviewThenConvertGivesTheGroundBack) {
    dlgnhaptheocdmia f;
    f.khoangcachle = 1;
    f.chuoitunhien = Str(surveyed);
    f.OnClickedButtonKiemtrasltnnv();
    // Needs the review first: it fills the centre and both grids that the conversion reads.
    f.xulysolieudauvao();
    EXPECT_EQ(u8(f.chuoitunhien), surveyed);
}

TEST_F(Headless, ReviewOfSixtyRowsKeepsThemAll) {
    dlgnhaptheocdmia f;
    // Counts down so that the left rows run from the outermost inwards, as in a ground text. These
    // rows use a bare blank as separator and there is no centre row.
    for (int i = 30; i >= 1; --i) f.chuoitunhien += Str("-" + std::to_string(i) + " 1\r\n");
    for (int i = 1; i <= 30; ++i) f.chuoitunhien += Str(std::to_string(i) + " 2\r\n");
    f.OnClickedButtonKiemtrasltnnv();
    int left = 0, right = 0;
    for (char16_t c : f.chuoibentrai.units()) left += c == u'\n';
    for (char16_t c : f.chuoibenphai.units()) right += c == u'\n';
    EXPECT_EQ(left, 30);
    EXPECT_EQ(right, 30);
    // The first row takes 14 characters, so the fifteenth is the start of the next distance and
    // proves the order 1, 2 and not 30, 29.
    EXPECT_EQ(f.chuoibentrai.units().substr(0, 15), u"1.000 \t1.000\r\n2");
}

// The grids start with a row each, so their emptiness afterwards shows that the review cleared
// them. Without a centre row the old centre text stays, here "7", instead of becoming 0.000.
TEST_F(Headless, ReviewOfNothingEmptiesBothGridsAndKeepsTheCentre) {
    dlgnhaptheocdmia f;
    f.chuoibentrai = Str("5 1\r\n");
    f.chuoibenphai = Str("5 1\r\n");
    f.caodotim = Str("7");
    f.OnClickedButtonKiemtrasltnnv();
    EXPECT_EQ(u8(f.chuoibentrai), "");
    EXPECT_EQ(u8(f.chuoibenphai), "");
    EXPECT_EQ(u8(f.caodotim), "7");
}

// The second field is returned together with the blank that ends it. A field ended by the end of
// the text does not count, so "POLE K12" gives an empty result, while leading and repeated blanks
// are skipped.
TEST(FieldBookRecords, SecondFieldOfARecord) {
    const dlgnhaptheocdmia f;
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"POLE K12 35.5", "K12 "}, Case{"POLE K12", ""}, Case{"   POLE   K12 x", "K12 "},
                          Case{"POLE", ""}, Case{"", ""}}) {
        EXPECT_EQ(u8(f.haihoa_tencoc(Str(c.in))), c.out) << c.in;
        EXPECT_EQ(u8(f.haihoa_khoangcachle(Str(c.in))), c.out) << c.in;
    }
}

// A side record carries four fields per point, of which the first two are distance and height; the
// next point starts at the fifth. The centre height is the third field of its record, here
// followed by one more.
TEST_F(Headless, RecordsOfCentreLeftAndRight) {
    dlgnhaptheocdmia f;
    const Str ground =
        f.haihoa_duongtunhien(Str("TIM 0.000 10.000 0"), Str("TRAI 5.000 9.800 0.000 0.000 12.000 9.100 0.000 0.000"),
                              Str("PHAI 3.000 10.200 0.000 0.000"));
    EXPECT_EQ(u8(ground), "-12.000 \t9.100\r\n-5.000 \t9.800\r\n0.000 \t10.000\r\n3.000 \t10.200\r\n");
    // The ground is both returned and stored in the form, and the two have to agree.
    EXPECT_EQ(u8(f.chuoitunhien), u8(ground));
    EXPECT_EQ(u8(f.chuoibentrai), "5.000 \t9.800\r\n12.000 \t9.100\r\n");
    EXPECT_EQ(u8(f.caodotim), "10.000");
}

// The same layout with short fields yields one left point instead of two. In "TIM 0 10" no blank
// ends the height, so the centre becomes 0.000, and the empty right record adds no row.
TEST_F(Headless, ShortRecordFieldsStopAfterTheFirstPoint) {
    dlgnhaptheocdmia f;
    f.haihoa_duongtunhien(Str("TIM 0 10"), Str("TRAI 5 9.8 0 0 12 9.1 0 0"), Str(""));
    EXPECT_EQ(u8(f.chuoibentrai), "5.000 \t9.800\r\n");
    EXPECT_EQ(u8(f.chuoitunhien), "-5.000 \t9.800\r\n0.000 \t0.000\r\n");
}

} // namespace
} // namespace kertavo
