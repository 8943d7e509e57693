// The natural-ground grid: normal form, sort, centre row, shift, raise and
// elevations, with the message boxes each call shows.
#include <gtest/gtest.h>

#include "f3f4dlg.h"
#include "headless.h"

namespace kertavo {
namespace {

using lvtest::Headless;
using lvtest::u8;
using Messages = std::vector<std::string>;

// Checks the text grids of the natural ground, where a row is an offset, an elevation and perhaps
// a star for the centre. Each test feeds a grid to a method of f3f4dlg and compares the returned
// text or value, then the list of boxes collected by the headless backend. Normalising and sorting
// are tested first, because shifting and inserting a centre row give sorted rows too. The box list
// grows during a test, so a check for silence has to come before a call that is expected to
// complain.
const std::string noCentre =
    "MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI\nVÍ DỤ\n-2.560    2.560\n0.000    3.564\n5.500    2.789";
// Expected from both the shift and the centre-row insertion when no ground lies on both sides of
// offset zero.
const std::string centreOutside =
    "THÔNG BÁO\nCó một mặt cắt đã dịch tim ngoài phạm vi khảo sát !\nDữ liệu bị mất \nCó thể kiểm tra và phục hồi "
    "dữ liệu cũ !";
const std::string xOutside =
    "THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\nXem dữ liệu \nCó thể kiểm tra và phục hồi "
    "dữ liệu cũ !";

// A surveyed grid in normal form with a marked centre row.
const char* const ground = "-2.000 \t3.000\r\n0.000 \t3.500 \t*\r\n2.000 \t3.100\r\n";

// The name becomes part of the test name, so it must be unique within the suite and hold only
// letters, digits and underscores. The messages are the complete list in order; an empty list
// means that no box may appear.
struct GridCase {
    const char* name;
    const char* input;
    const char* expected;
    Messages messages;
};

// Headless is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class NormaliseGround : public Headless, public ::testing::WithParamInterface<GridCase> {};

TEST_P(NormaliseGround, GivesTheNormalFormAndItsMessages) {
    const GridCase& c = GetParam();
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.xulychuoitunhien(Str(c.input))), c.expected);
    EXPECT_EQ(shown(), c.messages);
}

// Two rows at one offset are told apart by adding 0.001 to the first: 1 and 1 become 1.001 and
// 1.000, left in that order. Normalising the result again sorts the pair, so the normal form is
// not stable for such grids. Numbers are read as far as they go, so "3,5" gives 3 and "*3" gives
// 0. A row needs a blank or a tab between its values, or it is dropped. A centre row is looked for
// by its offset, not by its star.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseGround,
    ::testing::Values(
        GridCase{"plain",
                 "-2.56 2.56\r\n0 3.564\r\n5.5 2.789\r\n",
                 "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n",
                 {}},
        GridCase{"sortedWithMark",
                 "5.5 2.789\r\n-2.56 2.56\r\n0 3.564 *\r\n",
                 "-2.560 \t2.560\r\n0.000 \t3.564 \t*\r\n5.500 \t2.789\r\n",
                 {}},
        // The last row typed without a line end is a row like the others.
        GridCase{"lastRowWithoutLineEndIsARow",
                 "-2.56 2.56\r\n0 3.564\r\n5.5 2.789",
                 "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n",
                 {}},
        GridCase{"codeAndThirdValueDropped", "0 3.5 T\r\n", "0.000 \t3.500\r\n", {}},
        GridCase{"rowsWithoutBlankAndEmptyRowsDropped", "0 3.5\r\n7\r\n\r\n", "0.000 \t3.500\r\n", {}},
        GridCase{"noCentreWarnsOnce", "5 3.5\r\n-5 3\r\n", "-5.000 \t3.000\r\n5.000 \t3.500\r\n", {noCentre}},
        GridCase{"minusZeroIsTheCentre", "-0 3.5\r\n", "-0.000 \t3.500\r\n", {}},
        GridCase{"commaIsNoDecimalPoint", "0 1\r\n3,5 2\r\n", "0.000 \t1.000\r\n3.000 \t2.000\r\n", {}},
        GridCase{"sameOffsetMovesFirstOneMillimetre",
                 "1 5\r\n1 6\r\n0 3\r\n",
                 "0.000 \t3.000\r\n1.001 \t5.000\r\n1.000 \t6.000\r\n",
                 {}},
        GridCase{"normalisedAgainExchangesThePair",
                 "0.000 \t3.000\r\n1.001 \t5.000\r\n1.000 \t6.000\r\n",
                 "0.000 \t3.000\r\n1.000 \t6.000\r\n1.001 \t5.000\r\n",
                 {}},
        GridCase{"tabSeparatedRowsAreRead", "0\t3.5\r\n2\t3\r\n", "0.000 \t3.500\r\n2.000 \t3.000\r\n", {}},
        GridCase{"leadingBlanksBeforeTheCentre", "   0 3.5\r\n", "0.000 \t3.500\r\n", {}},
        GridCase{"emptyFirstRowHidesNoCentre", "\r\n0 3.5\r\n", "0.000 \t3.500\r\n", {}},
        GridCase{"markAsFirstUnitAfterBlankIsNoMark", "0 *3\r\n", "0.000 \t0.000\r\n", {}},
        GridCase{"emptyGrid", "", "", {noCentre}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Headless, NormaliserKeepsTheFirst98RowsOfALongGrid) {
    Str grid;
    // Offsets run down from 99 to 0, so the first 98 rows end at offset 2 and the two that are cut
    // off are 1 and 0.
    for (int i = 0; i < 100; ++i) grid += Str(std::to_string(99 - i) + " 1\r\n");
    f3f4dlg dlg;
    Str expected;
    for (int i = 2; i < 100; ++i) expected += Str(std::to_string(i) + ".000 \t1.000\r\n");
    EXPECT_EQ(u8(dlg.xulychuoitunhien(grid)), u8(expected));
    // The centre row was among the rows cut off, hence the warning.
    EXPECT_EQ(shown(), Messages{noCentre});
}

struct SortCase {
    const char* name;
    const char* input;
    const char* expected;
};

class SortRows : public Headless, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortRows, OrdersByFirstValue) {
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.sapxepchuoinho_lon(Str(GetParam().input))), GetParam().expected);
    EXPECT_TRUE(shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortRows,
    ::testing::Values(SortCase{"threeIdenticalRowsShrinkToTwo", "1 5\r\n1 5\r\n1 5\r\n", "1.001 \t5.000\r\n1 5\r\n"},
                      SortCase{"emptyRowStaysAndSortsAsZero", "2 a\r\n\r\n1 b\r\n", "\r\n1 b\r\n2 a\r\n"},
                      SortCase{"otherGridsKeepTheirSpacingAndCodes", "3.5 \t2.000\tT\r\n-3.5 \t2.000\t*\r\n",
                               "-3.5 \t2.000\t*\r\n3.5 \t2.000\tT\r\n"},
                      SortCase{"leadingBlanksAndTabsDropped", "  \t5 a\r\n 1 b\r\n", "1 b\r\n5 a\r\n"},
                      SortCase{"keysWithinHalfAMillimetreKeepTheirOrder", "1.0004 a\r\n1 b\r\n",
                               "1.001 \t0.000\r\n1 b\r\n"},
                      SortCase{"rewrittenRowKeepsOnlyItsMark", "1 5 *T\r\n1 6\r\n", "1.001 \t5.000 \t*\r\n1 6\r\n"},
                      SortCase{"lastRowWithoutLineEndIsARow", "2 a\r\n1 b", "1 b\r\n2 a\r\n"},
                      SortCase{"stableDescending", "3 a\r\n2 b\r\n1 c\r\n", "1 c\r\n2 b\r\n3 a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Headless, SortReadsAtMost98Rows) {
    Str grid;
    // Offsets run from 200 down to 81; the first 98 rows end at 200 - 97 = 103, which sorts to the
    // top.
    for (int i = 0; i < 120; ++i) grid += Str(std::to_string(200 - i) + " x\r\n");
    f3f4dlg dlg;
    const Str sorted = dlg.sapxepchuoinho_lon(grid);
    EXPECT_EQ(sorted.units().substr(0, 7), u"103 x\r\n");
    int rows = 0;
    for (char16_t c : sorted.units()) rows += c == u'\n';
    EXPECT_EQ(rows, 98);
}

// A positive d increases the offsets, and an empty expected text goes with the box for a centre
// outside the survey.
struct ShiftCase {
    const char* name;
    float d;
    const char* expected;
    Messages messages;
};

class ShiftCentre : public Headless, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftCentre, MovesEveryOffsetAndInsertsACentreRow) {
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.dichtimchuoi(Str(ground), GetParam().d)), GetParam().expected);
    EXPECT_EQ(shown(), GetParam().messages);
}

// With d = 1 the offsets -2, 0 and 2 become -1, 1 and 3, and the new row at 0 gets the height
// halfway between 3.000 and 3.500, which is 3.250. The star stays on the old centre row. With d =
// 0 old and new centre share an offset, so the marked one moves to 0.001. With d = 5 the offsets
// start at 3, zero is outside, and the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftCentre,
    ::testing::Values(
        ShiftCase{"byOne", 1.0f, "-1.000 \t3.000\r\n0.000 \t3.250\r\n1.000 \t3.500*\r\n3.000 \t3.100\r\n", {}},
        ShiftCase{"byZeroGivesASecondCentreRow",
                  0.0f,
                  "-2.000 \t3.000\r\n0.000 \t3.500\r\n0.001 \t3.500 \t*\r\n2.000 \t3.100\r\n",
                  {}},
        ShiftCase{"outsideTheSurvey", 5.0f, "", {centreOutside}},
        ShiftCase{
            "leftByOneAndAHalf", -1.5f, "-3.500 \t3.000\r\n-1.500 \t3.500*\r\n0.000 \t3.200\r\n0.500 \t3.100\r\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Headless, ShiftDropsRowsWithoutABlank) {
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.dichtimchuoi(Str("-2 3\r\n777\r\n2 3\r\n"), 0.0f)),
              "-2.000 \t3.000\r\n0.000 \t3.000\r\n2.000 \t3.000\r\n");
}

TEST_F(Headless, InsertCentreRowAppendsToTheGridAsTyped) {
    f3f4dlg dlg;
    // Filled beforehand to show that the result is replaced, not added to.
    Str result(u"unchanged");
    EXPECT_EQ(dlg.chentimduong(Str("1 4\r\n-1 2\r\n"), result), 1);
    // Halfway between 2 and 4 the height is 3. The typed rows keep their spelling and only the new
    // one has three decimals, but all are sorted.
    EXPECT_EQ(u8(result), "-1 2\r\n0.000 \t3.000\r\n1 4\r\n");
    // A last row without a line end is a row: it keeps its place and does
    // not swallow the new one.
    EXPECT_EQ(dlg.chentimduong(Str("1 4\r\n-1 2\r\n5 6"), result), 1);
    EXPECT_EQ(u8(result), "-1 2\r\n0.000 \t3.000\r\n1 4\r\n5 6\r\n");
    EXPECT_TRUE(shown().empty());

    // Both offsets are positive, so there is nothing to interpolate from: the call returns 0 and
    // clears the earlier result.
    EXPECT_EQ(dlg.chentimduong(Str("1 2\r\n3 4\r\n"), result), 0);
    EXPECT_EQ(u8(result), "");
    EXPECT_EQ(shown(), Messages{centreOutside});
}

TEST_F(Headless, RaiseAddsToEveryElevation) {
    f3f4dlg dlg;
    // The star is kept but moves up against the elevation, without the blank and tab it had
    // before.
    EXPECT_EQ(u8(dlg.nangcaodochuoi(Str(ground), 0.25f)), "-2.000 \t3.250\r\n0.000 \t3.750*\r\n2.000 \t3.350\r\n");
    // No sort, leading blanks dropped, rows shorter than three units dropped.
    EXPECT_EQ(u8(dlg.nangcaodochuoi(Str("  5 1\r\nab\r\n-5 2*\r\n"), -1.0f)), "5 \t0.000\r\n-5 \t1.000*\r\n");
    EXPECT_TRUE(shown().empty());
}

struct ElevationCase {
    float x;
    int result;
    const char* z;
};

TEST_F(Headless, ElevationAtAnOffset) {
    f3f4dlg dlg;
    // Heights are interpolated between neighbouring rows: at 1.0, halfway from 3.500 to 3.100, it
    // is 3.300. The outermost offsets -2 and 2 still belong to the ground.
    for (const ElevationCase& c : {ElevationCase{1.0f, 1, "3.300"}, ElevationCase{-2.0f, 1, "3.000"},
                                   ElevationCase{2.0f, 1, "3.100"}, ElevationCase{-1.0f, 1, "3.250"}}) {
        Str z(u"old");
        EXPECT_EQ(dlg.tinhcaodotrenchuoiTN(c.x, Str(ground), z), c.result) << c.x;
        EXPECT_EQ(u8(z), c.z) << c.x;
    }
    EXPECT_TRUE(shown().empty());

    Str z(u"old");
    // Offset 3 is beyond the last row at 2, so the old text is cleared and a box is shown.
    EXPECT_EQ(dlg.tinhcaodotrenchuoiTN(3.0f, Str(ground), z), 0);
    EXPECT_EQ(u8(z), "");
    EXPECT_EQ(shown(), Messages{xOutside});
}

TEST_F(Headless, CentreElevation) {
    f3f4dlg dlg;
    struct Case {
        const char* grid;
        float expected;
    };
    // An expected 7.25 means that z was left alone. The centre is not interpolated: rows at -1 and
    // 1 give nothing. An offset of 0.0004 still counts as zero and 0.0005 does not, and of two
    // centre rows the later one wins.
    for (const Case& c : {Case{ground, 3.5f}, Case{"-1 2\r\n1 4\r\n", 7.25f}, Case{"0.0004 9\r\n", 9.0f},
                          Case{"0.0005 9\r\n", 7.25f}, Case{"0 1\r\n-0.000 2\r\n", 2.0f}, Case{"0 9", 9.0f}}) {
        float z = 7.25f;
        dlg.laycaodotimduong(Str(c.grid), z);
        // Exact comparison works because these values have exact float forms.
        EXPECT_EQ(z, c.expected) << c.grid;
    }
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kertavo
