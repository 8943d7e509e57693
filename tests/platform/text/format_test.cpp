/*
 * Checks printf-style formatting and fixed-decimal output by comparing the resulting UTF-8 text
 * with literal expectations. Most tests hand a table of cases to one helper, which reports the
 * source line of each case that fails. Random values are checked differently: a reference routine
 * rounds the exact decimal expansion digit by digit, and both results must agree. The rule behind
 * most numeric cases is that exact halves round away from zero, judged on the binary value and not
 * on the decimal literal in the source. The tests are parameterised, so each runs again for every
 * parameter of the locale fixture.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "locale_param.h"
#include "text/format.h"

using lv::format;
using lv::formatFixed;
using lv::Str;

namespace {

// The text is already formatted when the case is built, so the table holds results and not calls.
struct Case {
    Str got;
    const char* want;
    // All cases are compared in the same statement, so the failure message needs this to tell
    // which one it was.
    int line;
};
// __LINE__ expands where the macro is used, giving the case's own line. Commas inside a format
// call are shielded by that call's parentheses, so the macro still sees two arguments.
#define C(expr, want)                                                                                                  \
    Case { (expr), (want), __LINE__ }

// Goes on after a mismatch, so one run shows all failing cases of a table.
void expectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.got.toUtf8(), c.want) << "case at line " << c.line;
}

// Reference: the exact decimal expansion (to_chars with enough digits is
// exact), rounded by hand: a dropped digit of 5 or more always rounds the
// magnitude up, which is "halves away from zero" on the exact value.
std::string referenceFixed(double v, int p) {
    // Room for the longest result: a sign, 309 digits before the point, the point and 1100
    // decimals make 1411 characters. The smallest double needs 1074 decimals, so 1100 lose
    // nothing.
    std::string exact(1500, '\0');
    const auto r = std::to_chars(exact.data(), exact.data() + exact.size(), v, std::chars_format::fixed, 1100);
    exact.resize(static_cast<size_t>(r.ptr - exact.data()));
    const size_t point = exact.find('.');
    // Looks at the first dropped digit only. For 12.25 and one decimal the point is at 2, so index
    // 4 holds the '5' and the result rounds up to 12.3. p must be from 0 to 1099.
    const bool up = exact[point + static_cast<size_t>(p) + 1] >= '5';
    // With no decimals the point is dropped too.
    std::string kept = exact.substr(0, point + (p > 0 ? static_cast<size_t>(p) + 1 : 0));
    if (up) {
        size_t i = kept.size();
        bool carry = true;
        // Adds one to the last kept digit and moves left while nines turn to zeros, stepping over
        // the point. For 99.5 without decimals, "99" becomes "00" with the carry still set.
        while (carry && i > 0) {
            --i;
            if (kept[i] == '.') continue;
            // Reached only when all digits were nines; the carry stays set for the insertion
            // below.
            if (kept[i] == '-') {
                ++i;
                break;
            }
            if (kept[i] == '9') kept[i] = '0';
            else {
                ++kept[i];
                carry = false;
            }
        }
        // The number grows by a digit, placed behind a minus sign: "00" becomes "100" and "-00.0"
        // becomes "-100.0".
        if (carry) kept.insert(kept[0] == '-' ? 1 : 0, 1, '1');
    }
    // The sign stays even if all kept digits are zero, as the formatter is expected to do: -0.0004
    // with three decimals gives "-0.000".
    return kept;
}

} // namespace

class FormatTest : public lvtest::UnderLocale {};
LV_INSTANTIATE_UNDER_LOCALES(FormatTest);

// Halves such as 0.125 or 2.5 are exact in binary and go away from zero, where rounding to even
// would give 0.12 and 2. A literal like 2.675 is stored slightly below the half and so rounds
// down, while 12.345 is stored slightly above and rounds up.
TEST_P(FormatTest, FixedRoundsExactHalvesAwayFromZero) {
    expectAll({
        C(format("%0.2f", 0.125), "0.13"),
        C(format("%0.0f", 2.5), "3"),
        C(format("%0.0f", -2.5), "-3"),
        C(format("%0.0f", 0.5), "1"),
        C(format("%0.0f", -0.5), "-1"),
        C(format("%0.0f", 1.5), "2"),
        C(format("%0.2f", 0.375), "0.38"),
        C(format("%0.2f", -0.625), "-0.63"),
        C(format("%0.1f", 12.25), "12.3"),
        C(format("%0.0f", 1e15 + 0.5), "1000000000000001"),
        C(format("%0.0f", 9.5), "10"),
        C(format("%0.0f", 99.5), "100"),
        C(format("%0.1f", -99.95), "-100.0"), // not a tie: 99.95 lies above in binary
        C(format("%0.3f", 0.9995), "1.000"),  // 0.9995 lies just above the half in binary
        // Values that only look like halves round to the nearer side.
        C(format("%0.2f", 2.675), "2.67"),
        C(format("%0.2f", 9.995), "9.99"),
        C(format("%0.2f", 1.005), "1.00"),
        C(format("%0.3f", 0.0005), "0.001"),
        C(format("%0.1f", 0.05), "0.1"),
        C(format("%0.2f", 12.345), "12.35"),
    });
}

TEST_P(FormatTest, FixedShowsSingleValuesExactly) {
    // Floats are widened without change: the text shows the float's own value.
    expectAll({
        C(format("%0.2f", 3.14159f), "3.14"),
        C(format("%0.5f", 3.14159f), "3.14159"),
        C(format("%0.10f", 3.14159f), "3.1415901184"),
        C(format("%0.2f", 1.005f), "1.00"),
        C(format("%0.2f", 12.345f), "12.35"),
        C(format("%0.3f", 0.001f), "0.001"),
        C(format("%0.0f", 2.6f), "3"),
        C(format("%0.5f", 1.0f), "1.00000"),
    });
}

// The sign comes from the value, not from the rounded digits, so a small negative number keeps its
// minus when only zeros remain, and so does -0.0 itself.
TEST_P(FormatTest, NegativeZeroKeepsItsSign) {
    expectAll({
        C(format("%0.3f", -0.0001), "-0.000"),
        C(format("%0.2f", -0.001f), "-0.00"),
        C(format("%0.3f", -0.0), "-0.000"),
        C(format("%0.0f", -0.4), "-0"),
        C(format("%0.3f", 0.0), "0.000"),
        C(formatFixed(-0.0004, 3), "-0.000"),
    });
}

// In "%03f" the 3 is a minimum width and not a precision, so the default six decimals apply and
// the width has no effect.
TEST_P(FormatTest, FormatsUsedByTheProgram) {
    expectAll({
        C(format("%03f", 5.2), "5.200000"),
        C(format("%0.5f ", 1.0), "1.00000 "),
        C(format("%.10f", 0.1), "0.1000000000"),
        C(format("%.10f", 1.0 / 3.0), "0.3333333333"),
        C(format("%.2f", 1234.5678), "1234.57"),
        C(format("%.3f", 100.0), "100.000"),
        C(format("%.5f", 123456.789012345), "123456.78901"),
        C(format("%dd%d'%d\"", 12, 30, 5), "12d30'5\""),
        C(format("%d  Km%s+%s   %s", 2, Str("0"), Str("20"), Str("B")), "2  Km0+20   B"),
        C(format("P%d ", 3), "P3 "),
        C(format("Trang : %d/%d", 1, 5), "Trang : 1/5"),
        C(format("  KM%d+%.0f,H=%.1fm", 1, 250.5, 12.25), "  KM1+251,H=12.3m"),
        C(format("%0.4f  %s", 2.5f, Str("row")), "2.5000  row"),
        C(format("%0.2f", 1e20), "100000000000000000000.00"),
        C(format("%0.2f", 5e-324), "0.00"),
    });
}

// Cases to watch: a negative width passed through '*' means left alignment, zero padding goes
// between sign and digits, precision 0 with the value 0 writes no digit, and '#' adds no prefix to
// zero. A negative int under %u or %x is taken as 32 bits, under %llx a long long as 64.
TEST_P(FormatTest, FlagsWidthAndPrecision) {
    expectAll({
        C(format("%8.3f", 3.14159), "   3.142"),
        C(format("%-8.2f|", 3.14159), "3.14    |"),
        C(format("%08.3f", -3.14159), "-003.142"),
        C(format("%+.1f", 2.25), "+2.3"),
        C(format("% .1f", 1.0), " 1.0"),
        C(format("%#.0f", 3.0), "3."),
        C(format("%.*f", 2, 3.14159), "3.14"),
        C(format("%*.*f", 7, 1, 2.25), "    2.3"),
        C(format("%5d", 42), "   42"),
        C(format("%-5d|", 42), "42   |"),
        C(format("%05d", -42), "-0042"),
        C(format("%+d", 5), "+5"),
        C(format("% d", 5), " 5"),
        C(format("%.3d", 7), "007"),
        C(format("%.0d", 0), ""),
        C(format("%*d", 4, 7), "   7"),
        C(format("%*d|", -4, 7), "7   |"),
        C(format("%i", -3), "-3"),
        C(format("%ld %lld", 7L, 1LL << 40), "7 1099511627776"),
        C(format("%hd", 12), "12"),
        C(format("%u", 42u), "42"),
        C(format("%u", -1), "4294967295"),
        C(format("%x %X %#x %#x", 255, 255, 255, 0), "ff FF 0xff 0"),
        C(format("%x", -1), "ffffffff"),
        C(format("%llx", -1LL), "ffffffffffffffff"),
        C(format("%04x", 10), "000a"),
        C(format("%d", INT32_MIN), "-2147483648"),
    });
}

TEST_P(FormatTest, TextsAndCharacters) {
    expectAll({
        C(format("%s", Str("Kiểu")), "Kiểu"),
        C(format("%s", std::u16string_view(u"Số")), "Số"),
        C(format("%s", u"abc"), "abc"),
        C(format("%.3s", Str("abcdef")), "abc"),
        C(format("%5s", Str("ab")), "   ab"),
        C(format("%-5s|", Str("ab")), "ab   |"),
        C(format("%c%c", u'A', 0x1EA0), "AẠ"),
        C(format("%3c|", u'x'), "  x|"),
        C(format("100%%"), "100%"),
        C(format("50%"), "50%"),
        C(format("%q"), "%q"),
        C(format("Số %d", 5), "Số 5"),
        C(format(u"%d-%s", 3, Str("x")), "3-x"),
        C(format("%s", 12), "12"),
        C(format("%d", 3.9), "3"),
        C(format("%.1f", 2), "2.0"),
    });
    // A VNI caption in a format keeps its units.
    EXPECT_EQ(format("S veùt %d", 2).units(), Str("S veùt 2").units());
}

// A narrow (UTF-8) text is converted for the call and read while it lives.
// The texts are longer than a short string holds, so a converted copy freed
// before the read would leave its heap block to the result being written.
TEST_P(FormatTest, NarrowTextArgumentsLiveThroughTheCall) {
    // An argument cannot be built straight from narrow text, so a call has to convert it first and
    // keep the converted copy alive until the result is written.
    static_assert(!std::is_constructible_v<lv::FormatArg, const char*>);
    static_assert(!std::is_constructible_v<lv::FormatArg, std::string_view>);
    static_assert(!std::is_constructible_v<lv::FormatArg, std::string>);
    for (const bool trai : {true, false}) {
        const char* ben = trai ? "trái (bên trái của tuyến đường)" : "phải (bên phải của tuyến đường)";
        const std::string benChu(ben);
        EXPECT_EQ(format("Rãnh %s đã đủ %d điểm: không thêm được điểm mới.", ben, 149).toUtf8(),
                  "Rãnh " + benChu + " đã đủ 149 điểm: không thêm được điểm mới.");
        // A pointer, a view, a string and a literal in one call: four converted copies must be
        // alive at the same time, and none may take the place of another.
        EXPECT_EQ(format(u"%s|%s|%s|%s", ben, std::string_view(benChu), benChu, "một văn bản dài khác nữa").toUtf8(),
                  benChu + "|" + benChu + "|" + benChu + "|một văn bản dài khác nữa");
    }
    // A null narrow pointer counts as empty text.
    const char* khong = nullptr;
    EXPECT_EQ(format("[%s]", khong).toUtf8(), "[]");
}

// A conversion without an argument vanishes with its width and precision, so "[%5.2f]" gives "[]"
// and not five blanks. The text around it is kept.
TEST_P(FormatTest, MissingArgumentsWriteNothing) {
    expectAll({
        C(format("a%db"), "ab"),
        C(format("%d %d", 1), "1 "),
        C(format("[%5.2f]"), "[]"),
        C(format("%s|%s", Str("x")), "x|"),
    });
}

// The same rounding rule holds here, and rounding can change the exponent: 9.96 becomes 1.0e+01.
// For %g the form is chosen after rounding: 999999.5 rounds at six digits to 1000000, whose
// exponent 6 is no longer below the precision, so it prints as 1e+06.
TEST_P(FormatTest, ScientificAndGeneral) {
    expectAll({
        C(format("%e", 12345.678), "1.234568e+04"),
        C(format("%.2e", 0.125), "1.25e-01"),
        C(format("%.1e", 0.125), "1.3e-01"),
        C(format("%.0e", 2.5), "3e+00"),
        C(format("%.0e", -2.5), "-3e+00"),
        C(format("%.1e", 9.96), "1.0e+01"),
        C(format("%.1e", 9.95), "9.9e+00"), // 9.95 lies below in binary
        C(format("%.1e", 99.5), "1.0e+02"), // an exact tie that carries into the exponent
        C(format("%E", 1e-300), "1.000000E-300"),
        C(format("%e", 0.0), "0.000000e+00"),
        C(format("%#.0e", 2.0), "2.e+00"),
        C(format("%12.3e|", 1234.5), "   1.235e+03|"),
        C(format("%g", 0.0001), "0.0001"),
        C(format("%g", 0.00001), "1e-05"),
        C(format("%g", 123456.0), "123456"),
        C(format("%g", 1234567.0), "1.23457e+06"),
        C(format("%g", 100.0), "100"),
        C(format("%g", 0.0), "0"),
        C(format("%g", -0.0), "-0"),
        C(format("%.3g", 2.5), "2.5"),
        C(format("%.1g", 2.5), "3"),
        C(format("%.2g", 0.125), "0.13"),
        C(format("%g", 999999.5), "1e+06"),
        C(format("%#g", 1.0), "1.00000"),
        C(format("%G", 1e-10), "1E-10"),
        C(format("%.0g", 0.5), "0.5"),
        C(format("%.20g", 0.1), "0.10000000000000000555"),
    });
}

// Precision has no effect on these values, and the zero flag pads with blanks, since zeros before
// "inf" would not read as a number. Upper-case conversions give upper-case words.
TEST_P(FormatTest, InfinitiesAndNotANumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectAll({
        C(format("%f", inf), "inf"),
        C(format("%f", -inf), "-inf"),
        C(format("%f", nan), "nan"),
        C(format("%F", inf), "INF"),
        C(format("%5.1f", inf), "  inf"),
        C(format("%05.1f", -inf), " -inf"),
        C(format("%e", inf), "inf"),
        C(format("%g", -inf), "-inf"),
    });
}

TEST_P(FormatTest, FixedMatchesTheExactExpansionOnManyValues) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(2014);
    std::uniform_int_distribution<int> prec(0, 6);
    // An odd number divided by 2 to the power s has exactly s decimals, the last a 5. It is a tie
    // when p is s - 1, as 5 / 2 = 2.5 is for p = 0, so shifts 1 to 7 yield ties for all precisions
    // used.
    std::uniform_int_distribution<int> shift(1, 12);
    std::uniform_int_distribution<long long> mant(-2000000000LL, 2000000000LL);
    std::uniform_real_distribution<double> real(-5000.0, 5000.0);
    for (int i = 0; i < 20000; ++i) {
        const int p = prec(rng);
        // Half the values are dyadic (many exact ties), half arbitrary.
        const double v = (i % 2) ? std::ldexp(static_cast<double>(mant(rng)), -shift(rng)) : real(rng);
        ASSERT_EQ(formatFixed(v, p).toUtf8(), referenceFixed(v, p)) << "value " << v << " decimals " << p;
        // Narrowing may change the value, so the float is compared with its own expansion and not
        // with that of v.
        const float f = static_cast<float>(v);
        ASSERT_EQ(formatFixed(f, p).toUtf8(), referenceFixed(f, p)) << "float " << f << " decimals " << p;
    }
}

// A negative count of decimals acts as 0, so 2.5 gives "3". The last line ties formatFixed to
// format: both must round alike.
TEST_P(FormatTest, FormatFixedClampsDecimals) {
    EXPECT_EQ(formatFixed(2.5, -1), Str("3"));
    EXPECT_EQ(formatFixed(1.0, 5), Str("1.00000"));
    EXPECT_EQ(formatFixed(0.125, 2), format("%0.2f", 0.125));
}
