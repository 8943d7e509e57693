/*
 * Turns the start of a UTF-16 text into a number. Both readers skip white space, note the sign
 * apart and scan the digits, and the count they report takes in that white space and sign. The
 * double reader copies the accepted part to ASCII for std::from_chars, while the integer reader
 * adds up digits as it goes and clamps at the end.
 */
#include "text/number.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace lv {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The power of ten of the leading significant digit of a number text (digits,
// point, exponent) plus one, saturated: above zero the value is at least 1.
long long decimalMagnitude(const std::string& t) {
    const size_t ePos = t.find('e');
    const std::string mantissa = t.substr(0, ePos);
    long long exp = 0;
    if (ePos != std::string::npos) {
        size_t k = ePos + 1;
        const bool negative = k < t.size() && t[k] == '-';
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
        // The cap stops a very long exponent from overflowing while keeping it far beyond the
        // range of a double.
        for (; k < t.size(); ++k) exp = std::min(exp * 10 + (t[k] - '0'), 1LL << 40);
        if (negative) exp = -exp;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return LLONG_MIN;
    // For "0.001e5" the point is at 1 and the first significant digit at 4, so lead is -2 and the
    // result 3, as 100 has three digits before its point.
    const long long lead =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    return lead + exp;
}

} // namespace

double toDouble(std::u16string_view t, int* consumed) {
    size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    std::string ascii;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        ascii += static_cast<char>(t[i++]);
        ++digits;
    }
    if (i < t.size() && t[i] == u'.') {
        size_t j = i + 1;
        std::string frac;
        while (j < t.size() && isDigit(t[j])) {
            frac += static_cast<char>(t[j++]);
            ++digits;
        }
        // A point counts only with a digit on either side: "5." and ".5" are taken whole, a lone
        // "." is no number.
        if (digits > 0) {
            ascii += '.';
            ascii += frac;
            i = j;
        }
    }
    if (digits == 0) {
        if (consumed) *consumed = 0;
        return 0.0;
    }
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) exp += static_cast<char>(t[j++]);
        size_t expDigits = 0;
        while (j < t.size() && isDigit(t[j])) {
            exp += static_cast<char>(t[j++]);
            ++expDigits;
        }
        // An exponent without digits is left unread, so "1e+" gives 1 and consumes one unit.
        if (expDigits > 0) {
            ascii += exp;
            i = j;
        }
    }
    double v = 0.0;
    // from_chars takes neither leading white space nor a plus sign, which is why both were dropped
    // above. It leaves v untouched when the result is out of range.
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives HUGE_VAL and underflow 0, as the C library does.
        v = decimalMagnitude(ascii) > 0 ? HUGE_VAL : 0.0;
    }
    if (consumed) *consumed = static_cast<int>(i);
    return negative ? -v : v;
}

int toInt(std::u16string_view t, int* consumed) {
    size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    const size_t start = i;
    long long v = 0;
    while (i < t.size() && isDigit(t[i])) {
        // Once v passes 2147483648 it stops growing but the digits are still consumed. That bound
        // itself must stay exact, since negated it is INT_MIN.
        if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (t[i] - u'0');
        ++i;
    }
    if (i == start) {
        if (consumed) *consumed = 0;
        return 0;
    }
    if (consumed) *consumed = static_cast<int>(i);
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace lv
