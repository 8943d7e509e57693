/*
 * Checks how text is read as a double and as an int, running each test under the C locale and
 * under one with a decimal comma. Both tests walk a table of texts, each with the value expected
 * and the count of units the reader must report as consumed. The same tables serve both locales,
 * so a reader that followed the C library's decimal point would fail on "12.5" or "3,5" in one of
 * the two runs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "locale_param.h"
#include "text/number.h"
#include "text/str.h"

using lv::Str;

namespace {

struct DoubleCase {
    const char* text;
    double value;
    // Leading blanks count: "  12abc" gives 4, two blanks and two digits. It is 0 when no number
    // was read, even after a sign.
    int consumed;
};

struct IntCase {
    const char* text;
    int value;
    int consumed;
};

} // namespace

class NumberTest : public lvtest::UnderLocale {};
LV_INSTANTIATE_UNDER_LOCALES(NumberTest);

TEST_P(NumberTest, ReadsTheCGrammarOnly) {
    // The first text is 1e-401, too small for a double, and the second 1e400, too large; both must
    // still be consumed to the last digit.
    const std::string longZeros = "0." + std::string(400, '0') + "1";
    const std::string longDigits = "1" + std::string(400, '0');
    const DoubleCase cases[] = {
        {"12.5", 12.5, 4},
        {"  12abc", 12.0, 4},
        {" \t\r\n\v\f7", 7.0, 7},
        {"\t-3.25e2x", -325.0, 8},
        {"+7", 7.0, 2},
        {"-0.5", -0.5, 4},
        {"3,5", 3.0, 1},  // the comma is no decimal point
        {"0x10", 0.0, 1}, // no hexadecimal numbers
        {"inf", 0.0, 0},
        {"-inf", 0.0, 0},
        {"nan", 0.0, 0},
        {"INFINITY", 0.0, 0},
        {"1e", 1.0, 1}, // an exponent needs digits
        {"1e+", 1.0, 1},
        {"1E-2", 0.01, 4},
        {"2e3.5", 2000.0, 3},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"-.e1", 0.0, 0},
        {".", 0.0, 0},
        {"-", 0.0, 0},
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"1.5.5", 1.5, 3},
        {"0.1", 0.1, 3},
        {"125.5000", 125.5, 8},
        {"-12.250*", -12.25, 7},
        {"1e999", HUGE_VAL, 5}, // overflow gives HUGE_VAL, as the C library
        {"-1e999", -HUGE_VAL, 6},
        {"1e-999", 0.0, 6}, // underflow gives 0
        {"1e99999999999999999999", HUGE_VAL, 22},
        {longZeros.c_str(), 0.0, static_cast<int>(longZeros.size())},
        {longDigits.c_str(), HUGE_VAL, static_cast<int>(longDigits.size())},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a reader that never sets the count fails.
        int consumed = -1;
        const double v = lv::toDouble(Str(c.text), &consumed);
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        EXPECT_EQ(consumed, c.consumed) << '"' << c.text << '"';
        EXPECT_EQ(Str(c.text).toDouble(), c.value) << '"' << c.text << '"';
    }
    // A full-width digit is no digit.
    EXPECT_EQ(lv::toDouble(Str("１２")), 0.0);
    // -0.0 compares equal to 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(lv::toDouble(Str("-0"))));
}

TEST_P(NumberTest, ReadsIntegers) {
    const IntCase cases[] = {
        {"42", 42, 2},
        {"  -42x", -42, 5},
        {"+0", 0, 2},
        {"3.9", 3, 1},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"0x1A", 0, 1},
        {"2147483647", INT_MAX, 10},
        {"2147483648", INT_MAX, 10}, // saturates
        {"99999999999999999999", INT_MAX, 20},
        {"-2147483648", INT_MIN, 11},
        {"-99999999999", INT_MIN, 12},
    };
    for (const auto& c : cases) {
        int consumed = -1;
        EXPECT_EQ(lv::toInt(Str(c.text), &consumed), c.value) << '"' << c.text << '"';
        EXPECT_EQ(consumed, c.consumed) << '"' << c.text << '"';
    }
}
