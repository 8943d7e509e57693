#include "text/number.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace lv {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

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
    while (i < t.size() && isDigit(t[i])) { ascii += static_cast<char>(t[i++]); ++digits; }
    if (i < t.size() && t[i] == u'.') {
        size_t j = i + 1;
        std::string frac;
        while (j < t.size() && isDigit(t[j])) { frac += static_cast<char>(t[j++]); ++digits; }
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
        while (j < t.size() && isDigit(t[j])) { exp += static_cast<char>(t[j++]); ++expDigits; }
        if (expDigits > 0) {
            ascii += exp;
            i = j;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives HUGE_VAL and underflow 0, as the C library does.
        const bool tiny = ascii.find("e-") != std::string::npos;
        v = tiny ? 0.0 : HUGE_VAL;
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
