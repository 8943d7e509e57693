// Number texts of the cross-section form and of the one-value prompt: the two
// families differ on purpose and are tested side by side.
#include <gtest/gtest.h>

#include "dlgselectiontd.h"
#include "f3f4dlg.h"
#include "headless.h"

namespace kertavo {
namespace {

using lvtest::u8;

// Checks how numbers become text in f3f4dlg and in dlgselectiontd, mostly by running one table
// through both. The fixed-decimals conversion gives the same texts in the two classes, and so does
// trimming with a number of decimals; trimming without one differs for values that print as zero.
// The later tests cover the form alone: trimming a typed text, and turning a slope into a ratio
// text. No dialog is involved, so plain TEST is enough.
struct FixedCase {
    int decimals;
    float v;
    const char* text;
};

TEST(NumberText, DoichuoiClampsDecimalsToZeroThroughFive) {
    const f3f4dlg dlg;
    const dlgselectiontd prompt;
    // Decimals below 0 act as 0 and those above 5 as 5. Exact halves go away from zero, so 0.125
    // gives 0.13 and 2.5 gives 3, and a small negative value keeps its sign as "-0.00".
    for (const FixedCase& c : {FixedCase{-3, 2.6f, "3"}, FixedCase{-1, 2.6f, "3"}, FixedCase{9, 1.0f, "1.00000"},
                               FixedCase{7, 1.0f, "1.00000"}, FixedCase{2, 3.14159f, "3.14"},
                               FixedCase{2, 0.125f, "0.13"}, FixedCase{0, 2.5f, "3"}, FixedCase{2, -0.001f, "-0.00"},
                               FixedCase{4, 1.23456f, "1.2346"}, FixedCase{1, -7.25f, "-7.3"}}) {
        EXPECT_EQ(u8(dlg.doichuoi(c.decimals, c.v)), c.text) << c.decimals << " " << c.v;
        EXPECT_EQ(u8(prompt.doichuoi(c.decimals, c.v)), c.text) << c.decimals << " " << c.v;
    }
}

struct TrimCase {
    float v;
    const char* formText;
    const char* promptText;
};

// Two decimals with trailing zeros dropped: the form keeps "0.00" and small
// values, the prompt gives "0" for everything that prints as zero.
TEST(NumberText, Doichuoibo0WithoutDecimals) {
    const f3f4dlg dlg;
    const dlgselectiontd prompt;
    // Zeros are dropped only behind the decimal point, so 10.00 becomes 10 and not 1. A value such
    // as 0.004 is judged by its printed form "0.00", which the form keeps and the prompt shortens.
    for (const TrimCase& c :
         {TrimCase{2.5f, "2.5", "2.5"}, TrimCase{2.0f, "2", "2"}, TrimCase{10.0f, "10", "10"},
          TrimCase{0.5f, "0.5", "0.5"}, TrimCase{0.05f, "0.05", "0.05"}, TrimCase{0.0f, "0.00", "0"},
          TrimCase{250.5f, "250.5", "250.5"}, TrimCase{250.0f, "250", "250"}, TrimCase{100.0f, "100", "100"},
          TrimCase{0.004f, "0.00", "0"}, TrimCase{-0.001f, "-0.00", "0"}, TrimCase{-2.5f, "-2.5", "-2.5"},
          TrimCase{12.345f, "12.35", "12.35"}, TrimCase{1234.5f, "1234.5", "1234.5"}, TrimCase{1.0f, "1", "1"}}) {
        EXPECT_EQ(u8(dlg.doichuoibo0(c.v)), c.formText) << c.v;
        EXPECT_EQ(u8(prompt.doichuoibo0(c.v)), c.promptText) << c.v;
    }
}

TEST(NumberText, Doichuoibo0WithDecimalsKeepsAtMostThree) {
    const f3f4dlg dlg;
    const dlgselectiontd prompt;
    // Asking for 5 decimals gives 3, so 1.23456 becomes 1.235. Zero keeps its decimals in both
    // classes here. The float nearest to 1.005 lies slightly below it, so two decimals give 1.00
    // and then "1".
    for (const FixedCase& c :
         {FixedCase{3, 1.0f, "1"}, FixedCase{3, 12.5f, "12.5"}, FixedCase{2, 10.0f, "10"}, FixedCase{0, 120.0f, "120"},
          FixedCase{3, 0.0f, "0.000"}, FixedCase{2, 1.25f, "1.25"}, FixedCase{2, 2.5f, "2.5"}, FixedCase{2, 3.0f, "3"},
          FixedCase{3, 100.0f, "100"}, FixedCase{5, 1.23456f, "1.235"}, FixedCase{2, 0.0f, "0.00"},
          FixedCase{0, 12.0f, "12"}, FixedCase{1, 10.0f, "10"}, FixedCase{2, 0.05f, "0.05"}, FixedCase{2, 1.005f, "1"},
          FixedCase{-4, 7.6f, "8"}, FixedCase{3, -0.5f, "-0.5"}}) {
        EXPECT_EQ(u8(dlg.doichuoibo0(c.decimals, c.v)), c.text) << c.decimals << " " << c.v;
        EXPECT_EQ(u8(prompt.doichuoibo0(c.decimals, c.v)), c.text) << c.decimals << " " << c.v;
    }
}

TEST(NumberText, Doichuoibo0OfATextReadsItFirst) {
    const f3f4dlg dlg;
    struct Case {
        const char* in;
        const char* out;
    };
    // Reading stops at the first character that does not fit: " 3,5" gives 3 and "abc" gives 0,
    // while "1e2" is read as 100.
    for (const Case& c : {Case{"125.5000", "125.5"}, Case{"12", "12"}, Case{"0", "0.000"}, Case{"7.10", "7.1"},
                          Case{"abc", "0.000"}, Case{" 3,5", "3"}, Case{"1e2", "100"}}) {
        EXPECT_EQ(u8(dlg.doichuoibo0(3, Str(c.in))), c.out) << c.in;
    }
}

TEST(NumberText, SideSlopeRatioTexts) {
    const f3f4dlg dlg;
    struct Case {
        float i;
        const char* m;
    };
    // The text is 100 divided by the slope without its sign: 100 / 150 gives 0.67. Zero and values
    // very close to it give an empty text instead of a division.
    for (const Case& c :
         {Case{50.0f, "2"}, Case{66.667f, "1.5"}, Case{-150.0f, "0.67"}, Case{0.0f, ""}, Case{0.000001f, ""}}) {
        EXPECT_EQ(u8(dlg.tinhmmaidoc(c.i)), c.m) << c.i;
    }
}

TEST(NumberText, StandardSideSlopes) {
    const f3f4dlg dlg;
    struct Case {
        float i;
        int result;
        const char* m;
    };
    // A slope must lie close to a listed ratio: 50.004 still gives 2, but 50.006 does not. The
    // sign is ignored, and 10 is refused although 100 / 10 is a whole number.
    for (const Case& c :
         {Case{-50.0f, 1, "2"}, Case{50.006f, 0, ""}, Case{50.004f, 1, "2"}, Case{400.0f, 1, "0.25"},
          Case{333.33f, 1, "0.3"}, Case{33.3333f, 1, "3"}, Case{33.34f, 0, ""}, Case{-66.6667f, 1, "1.5"},
          Case{100.0f, 1, "1"}, Case{36.3636f, 1, "2.75"}, Case{10.0f, 0, ""}}) {
        // Filled beforehand to show that a refused slope clears the text.
        Str m(u"old");
        EXPECT_EQ(dlg.dodocthietke(c.i, m), c.result) << c.i;
        EXPECT_EQ(u8(m), c.m) << c.i;
    }
}

} // namespace
} // namespace kertavo
