#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>

#include "cad/dxf.h"

namespace lv::cad {

std::string encodeDxfText(const Str& s) {
    std::string out;
    appendDxfText(out, s);
    return out;
}

void appendDxfText(std::string& out, const Str& s) {
    const auto& u = s.units();
    // Printable ASCII other than the two escape leaders goes over as it is.
    auto plain = [](char16_t c) { return c >= 0x20 && c < 0x7F && c != u'^' && c != u'\\'; };
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::size_t j = i;
        while (j < u.size() && plain(u[j])) ++j;
        if (j > i) {
            const std::size_t at = out.size();
            out.resize(at + (j - i));
            for (std::size_t k = i; k < j; ++k) out[at + (k - i)] = static_cast<char>(u[k]);
            i = j;
            if (i == u.size()) break;
        }
        const char16_t c = u[i];
        if (c < 0x20) {
            out += '^';
            out += static_cast<char>(c + 64);
        } else if (c == u'^') {
            out += "^ ";
        } else if (c == u'\\' && i + 2 < u.size() && u.compare(i + 1, 2, u"U+") == 0) {
            out += "\\U+005C"; // a backslash that would read as an escape
        } else if (c >= 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const char code[] = {
                '\\', 'U', '+', kHex[(c >> 12) & 0xF], kHex[(c >> 8) & 0xF], kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
            out.append(code, sizeof code);
        } else {
            out += static_cast<char>(c);
        }
    }
}

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

Str decodeDxfText(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '^' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == ' ') {
                out += u'^';
                ++i;
                continue;
            }
            if (n >= 64 && n < 96) {
                out += static_cast<char16_t>(n - 64);
                ++i;
                continue;
            }
        }
        if (c == '\\' && i + 6 < s.size() && s.substr(i + 1, 2) == "U+") {
            int v = 0;
            bool ok = true;
            for (std::size_t k = i + 3; k < i + 7; ++k) {
                int h = hexValue(s[k]);
                if (h < 0) ok = false;
                v = v * 16 + (h < 0 ? 0 : h);
            }
            if (ok) {
                out += static_cast<char16_t>(v);
                i += 6;
                continue;
            }
        }
        // Bytes above ASCII in files of other writers: taken as Latin-1.
        out += static_cast<char16_t>(c);
    }
    return Str(std::move(out));
}

namespace {

// The shortest digits of a value of at most 15 significant digits between
// 1e-5 and 1e15, laid out as std::to_chars lays them out: fixed, or scientific
// where that is shorter. Drawings are mostly made of such short decimals, and
// this is several times quicker for them; any other value answers null.
char* putShortDecimal(char* p, double v) {
    static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(v);
    if (!(a >= 1e-5 && a < 1e15)) return nullptr;
    // The decimal exponent from the binary one, put right by one comparison.
    const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1023;
    int e10 = (e2 * 78913) >> 18;
    if (e10 + 1 >= 0 ? a >= kTen[e10 + 1] : a * kTen[-(e10 + 1)] >= 1) ++e10;
    // Fifteen digits n: a decimal of at most fifteen digits that reads back as
    // the value is the only one, so if n / 10^k (both exact, the division
    // rounded once) is the value, n without its trailing zeros is the shortest.
    const int k = 14 - e10;
    if (k < 0 || k > 22) return nullptr;
    const double x = a * kTen[k];
    if (!(x < 999999999999999.5)) return nullptr;
    std::uint64_t n = static_cast<std::uint64_t>(x + 0.5);
    if (static_cast<double>(n) / kTen[k] != a) return nullptr;
    int exp = -k; // the value is n * 10^exp
    for (const auto& [div, zeros] : {std::pair{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}})
        if (n % div == 0) {
            n /= div;
            exp += zeros;
        }
    char digits[16];
    const int len = static_cast<int>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    const int sciExp = exp + len - 1;
    const int sciDigits = std::abs(sciExp) >= 100 ? 3 : 2;
    const int fixedLen = exp >= 0 ? len + exp : -exp < len ? len + 1 : 2 - exp;
    const int sciLen = len + (len > 1 ? 1 : 0) + 2 + sciDigits;
    if (v < 0) *p++ = '-';
    auto put = [&p](const char* s, int count) {
        std::memcpy(p, s, static_cast<std::size_t>(count));
        p += count;
    };
    auto zeros = [&p](int count) {
        std::memset(p, '0', static_cast<std::size_t>(count));
        p += count;
    };
    if (fixedLen <= sciLen) {
        if (exp >= 0) {
            put(digits, len);
            zeros(exp);
        } else if (-exp < len) {
            put(digits, len + exp);
            *p++ = '.';
            put(digits + len + exp, -exp);
        } else {
            put("0.", 2);
            zeros(-exp - len);
            put(digits, len);
        }
    } else {
        *p++ = digits[0];
        if (len > 1) {
            *p++ = '.';
            put(digits + 1, len - 1);
        }
        *p++ = 'e';
        *p++ = sciExp < 0 ? '-' : '+';
        const int e = std::abs(sciExp);
        if (sciDigits == 3) *p++ = static_cast<char>('0' + e / 100);
        *p++ = static_cast<char>('0' + e / 10 % 10);
        *p++ = static_cast<char>('0' + e % 10);
    }
    return p;
}

} // namespace

std::string formatDxfDouble(double v) {
    std::string s;
    appendDxfDouble(s, v);
    return s;
}

void appendDxfDouble(std::string& out, double v) {
    char buf[32];
    out.append(buf, putDxfDouble(buf, v));
}

std::size_t putDxfDouble(char* buf, double v) {
    if (!std::isfinite(v) || v == 0) { // no file reader takes nan or inf
        std::memcpy(buf, "0.0", 3);
        return 3;
    }
    char* end = putShortDecimal(buf, v);
    if (!end) end = std::to_chars(buf, buf + 32, v).ptr;
    // A whole number still reads as a real.
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return static_cast<std::size_t>(end - buf);
}

double dxfRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double dxfDegrees(double radians) {
    const double near = radians * 180.0 / std::numbers::pi;
    if (!std::isfinite(near)) return near;
    // The degrees that give these radians lie within a step or two of the
    // product; of those the one of fewest digits, the nearest on a tie. The
    // product itself when none gives them exactly.
    double best = near;
    std::size_t bestLength = 0;
    char buf[32];
    double up = near, down = near;
    for (int step = 0; step <= 3; ++step) {
        for (const double d : {down, up}) {
            if (dxfRadians(d) != radians) continue;
            const std::size_t length = putDxfDouble(buf, d);
            if (bestLength == 0 || length < bestLength) {
                best = d;
                bestLength = length;
            }
        }
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
    }
    return best;
}

bool dxfKeepsDegrees(double degrees) { return std::isfinite(degrees) && dxfDegrees(dxfRadians(degrees)) != degrees; }

} // namespace lv::cad
