// The design pavement grid with its codes, the layer grids and the shoulder
// strengthening grids.
#include <gtest/gtest.h>

#include "f3f4dlg.h"
#include "headless.h"

namespace kertavo {
namespace {

using lvtest::Headless;
using lvtest::u8;
using Messages = std::vector<std::string>;

// Checks the pavement grid, whose rows carry an offset, a crossfall and a code, and the simpler
// layer and strengthening grids. Each table row goes through one normalising method of f3f4dlg and
// its text is compared exactly, including the tab that stays when a code is empty. For the
// pavement grid the stars set the edges first, and the other codes are then kept or removed by
// where they lie. Boxes are compared as well; the layer and strengthening grids must show none.
const std::string oddMarks = "Số điểm đánh dấu mặt đường là một số chẵn, bạm xem lại ?";
// Expected for a grid that has rows but no star; an empty grid stays quiet.
const std::string noMark = "Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*";

// The natural-ground tests have a struct of the same name. The two do not clash because each is in
// an unnamed namespace, which has to stay so.
struct GridCase {
    const char* name;
    const char* input;
    const char* expected;
    Messages messages;
};

class NormalisePavement : public Headless, public ::testing::WithParamInterface<GridCase> {};

TEST_P(NormalisePavement, GivesTheNormalFormWithCodes) {
    const GridCase& c = GetParam();
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.xulychuoimatduong(Str(c.input))), c.expected);
    EXPECT_EQ(shown(), c.messages);
}

// The queued answer is Cancel, yet the complete normal form is returned, so the answer does not
// stop the work.
TEST_F(Headless, OddMarksAskWithOkAndCancelAndGoOnWhateverTheAnswer) {
    ui.answerMessage(lv::ui::IdCancel);
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.xulychuoimatduong(Str("-3.5 2 *\r\n3.5 2\r\n"))), "-3.500 \t2.000\t*\r\n3.500 \t2.000\t\r\n");
    // Stops the test here when the count is wrong, since the next line reads the first event.
    ASSERT_EQ(ui.events().size(), 1u);
    EXPECT_EQ(ui.events()[0].message.buttons, lv::ui::Buttons::OkCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalisePavement,
    ::testing::Values(
        GridCase{
            "kerbsAndDitches",
            "-7 2 R\r\n-6 2 V\r\n-5.5 2 K\r\n-3.5 2 *\r\n3.5 2 *T\r\n5.5 2 K\r\n6 2 V\r\n7 2 M\r\n",
            "-7.000 \t2.000\tR\r\n-6.000 \t2.000\tV\r\n-5.500 \t2.000\tK\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*T\r\n"
            "5.500 \t2.000\tK\r\n6.000 \t2.000\tV\r\n7.000 \t2.000\tM\r\n",
            {}},
        GridCase{
            "marksDirectlyAfterTheCrossfall", "-3.5 3*\r\n3.5 3*\r\n", "-3.500 \t3.000\t*\r\n3.500 \t3.000\t*\r\n", {}},
        GridCase{
            "oneMarkKeepsItsStar", "-3.5 2 *\r\n3.5 2\r\n", "-3.500 \t2.000\t*\r\n3.500 \t2.000\t\r\n", {oddMarks}},
        GridCase{"lowerCaseCodes",
                 "-3.5 2 *\r\n3.5 2 *\r\n-5 2 tv\r\n5 2 vk\r\n-4 2 L\r\n4 2 N\r\n",
                 "-5.000 \t2.000\tTV\r\n-4.000 \t2.000\tL\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n"
                 "4.000 \t2.000\tN\r\n5.000 \t2.000\tVK\r\n",
                 {}},
        // xR is the second of three marks, so a kerb end at 2 lies outside.
        GridCase{"threeMarksUseTheFirstTwo",
                 "-3.5 2 *\r\n0 2 *\r\n2 2 V\r\n3.5 2 *\r\n",
                 "-3.500 \t2.000\t*\r\n0.000 \t2.000\t*\r\n2.000 \t2.000\tV\r\n3.500 \t2.000\t*\r\n",
                 {oddMarks}},
        // vL is the V nearest the left edge, so the K at -4.5 is outside its kerb.
        GridCase{"kerbBreaksOnlyBetweenKerbEndAndEdge",
                 "-5 2 V\r\n-4.5 2 K\r\n-4 2 V\r\n-3.5 2 *\r\n3.5 2 *\r\n5 2 V\r\n5.5 2 K\r\n6 2 V\r\n",
                 "-5.000 \t2.000\tV\r\n-4.500 \t2.000\t\r\n-4.000 \t2.000\tV\r\n-3.500 \t2.000\t*\r\n"
                 "3.500 \t2.000\t*\r\n5.000 \t2.000\tV\r\n5.500 \t2.000\tK\r\n6.000 \t2.000\tV\r\n",
                 {}},
        GridCase{"kerbEndBetweenTheEdgesLosesItsCode",
                 "-3.5 2 *\r\n1 2 V\r\n3.5 2 *\r\n",
                 "-3.500 \t2.000\t*\r\n1.000 \t2.000\t\r\n3.500 \t2.000\t*\r\n",
                 {}},
        GridCase{"ditchBottomsInsideTheEdgesLoseTheirCodes",
                 "-3.5 2 *\r\n-2 2 R\r\n2 2 M\r\n3.5 2 *\r\n",
                 "-3.500 \t2.000\t*\r\n-2.000 \t2.000\t\r\n2.000 \t2.000\t\r\n3.500 \t2.000\t*\r\n",
                 {}},
        GridCase{"ditchBottomInsideTheKerbLosesItsCode",
                 "-6 2 V\r\n-5 2 R\r\n-3.5 2 *\r\n3.5 2 *\r\n",
                 "-6.000 \t2.000\tV\r\n-5.000 \t2.000\t\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n",
                 {}},
        GridCase{"noMarks", "-3.5 2\r\n3.5 2\r\n", "-3.500 \t2.000\t\r\n3.500 \t2.000\t\r\n", {noMark}},
        GridCase{"sameOffsetRows",
                 "-3.5 3*\r\n-3.5 2 T\r\n3.5 3*\r\n",
                 "-3.500 \t2.000\tT\r\n-3.499 \t3.000\t*\r\n3.500 \t3.000\t*\r\n",
                 {}},
        GridCase{"tabSeparated", "-3.5\t2\t*\r\n3.5\t2\t*\r\n", "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n", {}},
        // Tab-separated kerb rows count as kerb ends for the K rule.
        GridCase{"tabSeparatedKerb",
                 "-6\t2\tV\r\n-5\t2\tK\r\n-3.5\t2\t*\r\n3.5\t2\t*\r\n",
                 "-6.000 \t2.000\tV\r\n-5.000 \t2.000\tK\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n",
                 {}},
        GridCase{"lastRowWithoutLineEndIsARow", "-3.5 2 *\r\n3.5 2 *", "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n", {}},
        GridCase{"emptyGridIsQuiet", "", "", {}},
        GridCase{"normalFormIsStable",
                 "-3.500 \t2.000\t*\r\n0.000 \t2.000\tT\r\n3.500 \t2.000\t*\r\n",
                 "-3.500 \t2.000\t*\r\n0.000 \t2.000\tT\r\n3.500 \t2.000\t*\r\n",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Headless, MoreThanFourteenMarksAreReadSafely) {
    Str grid;
    // Offsets run from -8 to 7, each with a star. Sixteen is an even number, so no box is
    // expected.
    for (int i = 0; i < 16; ++i) grid += Str(std::to_string(i - 8) + " 2 *\r\n");
    f3f4dlg dlg;
    const Str out = dlg.xulychuoimatduong(grid);
    int marks = 0;
    // Counting the stars in the result shows that none was lost, however many there are beyond the
    // two used as edges.
    for (char16_t c : out.units()) marks += c == u'*';
    EXPECT_EQ(marks, 16);
    EXPECT_TRUE(shown().empty());
}

// Serves two suites. It has no messages because both expect silence.
struct LayerCase {
    const char* name;
    const char* input;
    const char* expected;
};

class NormaliseLayers : public Headless, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(NormaliseLayers, KeepsThickLayersInTheirOrder) {
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.xulychuoivlmrvlmd(Str(GetParam().input))), GetParam().expected);
    EXPECT_TRUE(shown().empty());
}

// Rows thinner than a millimetre are dropped first, and then the first row left gets 0.000 as its
// second value. With 0.0005, 0.2 and 0.1 the row 0.2 becomes the first, so its 0.1 turns into
// 0.000 while the next row keeps its 0.4. A missing second value is 0.000 and a third is ignored.
// The order is that of the input, as "noSort" shows with 0.3 before 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseLayers,
    ::testing::Values(
        LayerCase{"example", "0.05 0.5\r\n0.1 0.3\r\n0.12\r\n0\r\n",
                  "0.050 \t0.000\r\n0.100 \t0.300\r\n0.120 \t0.000\r\n"},
        LayerCase{"thinRowsDroppedBeforeCounting", "0.0005 1\r\n0.2 0.1\r\n0.1 0.4 9\r\n",
                  "0.200 \t0.000\r\n0.100 \t0.400\r\n"},
        LayerCase{"tabsAndLeadingWhiteSpace", "  0.05\t0.5\r\n\t0.1\t0.3\r\n", "0.050 \t0.000\r\n0.100 \t0.300\r\n"},
        LayerCase{"lastRowWithoutLineEndIsARow", "0.05 0\r\n0.1 0.3", "0.050 \t0.000\r\n0.100 \t0.300\r\n"},
        LayerCase{"noSort", "0.3 0\r\n0.1 0.2\r\n", "0.300 \t0.000\r\n0.100 \t0.200\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class NormaliseStrengthening : public Headless, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(NormaliseStrengthening, KeepsThicknessesAboveOneMillimetre) {
    f3f4dlg dlg;
    EXPECT_EQ(u8(dlg.xulychuoigiacole(Str(GetParam().input))), GetParam().expected);
    EXPECT_TRUE(shown().empty());
}

// The bound itself is kept: 0.001 stays and 0.0009 goes. Zero, negative and empty rows are dropped
// without a box, and text behind the number is ignored, so "0.12 x" gives 0.120.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseStrengthening,
    ::testing::Values(LayerCase{"example", "0.05\r\n0\r\n-1\r\n0.12 x\r\n", "0.050\r\n0.120\r\n"},
                      LayerCase{"millimetreBound", "0.0009\r\n0.001\r\n", "0.001\r\n"},
                      LayerCase{"leadingWhiteSpaceRead", "  0.2\r\n\r\n\t0.3\r\n", "0.200\r\n0.300\r\n"},
                      LayerCase{"lastRowWithoutLineEndIsARow", "0.05\r\n0.1", "0.050\r\n0.100\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kertavo
