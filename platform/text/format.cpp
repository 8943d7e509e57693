#include "text/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace lv {
namespace {

// Width and precision beyond this come only from a broken format text; capping
// them keeps such a text from asking for gigabytes.
constexpr int kMaxField = 100000;
// A double has at most 767 significant decimal digits, so this many digits
// after the point in scientific form is always the exact value.
constexpr int kExactScientific = 770;

// ---------------------------------------------------------------------------
// Number texts (ASCII)

// A buffer for to_chars: a small one on the stack, a heap one for long texts.
class CharBuffer {
public:
    explicit CharBuffer(size_t need) {
        if (need > sizeof(small_)) {
            big_.resize(need);
            data_ = big_.data();
            size_ = need;
        }
    }
    char* begin() { return data_; }
    char* end() { return data_ + size_; }

private:
    char small_[512];
    std::string big_;
    char* data_ = small_;
    size_t size_ = sizeof(small_);
};

// Exponent of the lowest set bit of a finite, non-zero magnitude: a is an odd
// integer times 2 to this power.
int lowestBitExponent(double a) {
    int exp = 0;
    const double f = std::frexp(a, &exp);
    const auto m = static_cast<uint64_t>(std::ldexp(f, 53));
    return exp - 53 + std::countr_zero(m);
}

// Adds one unit in the last digit of the digits in text[from..]; the point is
// skipped, and a carry out of the leading digit puts a new "1" in front.
void incrementLastDigit(std::string& text, size_t from) {
    size_t i = text.size();
    while (i > from) {
        --i;
        char& c = text[i];
        if (c == '.') continue;
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
    text.insert(from, 1, '1');
}

// Appends |v| with p decimals (no sign): the exact binary value rounded to p
// decimals, an exact half going away from zero. to_chars rounds exactly but
// sends ties to even, and a tie is only possible when the binary expansion ends
// exactly one decimal after the last digit shown: then that longer text is
// exact and ends in 5, and the rounding is done here.
void appendFixedMagnitude(std::string& out, double a, int p) {
    bool tie = false;
    if (a != 0.0) tie = -lowestBitExponent(a) == p + 1;
    const int digits = tie ? p + 1 : p;
    CharBuffer buf(static_cast<size_t>(digits) + 330);
    const auto r = std::to_chars(buf.begin(), buf.end(), a, std::chars_format::fixed, digits);
    const size_t start = out.size();
    out.append(buf.begin(), r.ptr);
    if (tie) {
        out.pop_back();             // the 5
        if (p == 0) out.pop_back(); // and the point before it
        incrementLastDigit(out, start);
    }
}

// Significant digits of |a| (a finite) rounded to n digits, halves away from
// zero: digits holds n digits, the value is 0.d1d2... times 10^(exp10 + 1),
// that is d1.d2d3... times 10^exp10.
struct Decimal {
    std::string digits;
    int exp10 = 0;
};

Decimal parseScientific(const char* b, const char* e) {
    Decimal d;
    const char* p = b;
    for (; p != e && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    if (p != e) {
        ++p;
        int x = 0;
        std::from_chars(*p == '+' ? p + 1 : p, e, x);
        d.exp10 = x;
    }
    return d;
}

Decimal roundedDigits(double a, int n) {
    if (n > kExactScientific) {
        // Past the exact expansion there is nothing to round: only zeros follow.
        Decimal d = roundedDigits(a, kExactScientific);
        d.digits.append(static_cast<size_t>(n - kExactScientific), '0');
        return d;
    }
    const int p = n - 1; // digits after the point
    char buf[kExactScientific + 32];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p + 1);
    const char* ePos = std::find(buf, r.ptr, 'e');
    bool tie = false;
    if (a != 0.0 && ePos[-1] == '5') {
        // A true tie only when nothing follows that 5 in the exact expansion.
        char exact[kExactScientific + 32];
        const auto x = std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, kExactScientific);
        const char* xe = std::find(exact, x.ptr, 'e');
        const char* rest = exact + (ePos - buf); // same layout up to the 5
        tie = std::all_of(rest, xe, [](char c) { return c == '0'; });
    }
    if (!tie) {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p);
        return parseScientific(buf, r.ptr);
    }
    Decimal d = parseScientific(buf, r.ptr);
    d.digits.pop_back();
    incrementLastDigit(d.digits, 0);
    if (static_cast<int>(d.digits.size()) > n) { // 9.99 became 10.00
        d.digits.pop_back();
        ++d.exp10;
    }
    return d;
}

void appendExponent(std::string& out, int exp10, bool upper) {
    out += upper ? 'E' : 'e';
    out += exp10 < 0 ? '-' : '+';
    const int x = exp10 < 0 ? -exp10 : exp10;
    if (x < 10) out += '0';
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, r.ptr);
}

void appendScientificMagnitude(std::string& out, double a, int p, bool alt, bool upper) {
    const Decimal d = roundedDigits(a, p + 1);
    out += d.digits[0];
    if (p > 0 || alt) out += '.';
    out.append(d.digits, 1, std::string::npos);
    appendExponent(out, d.exp10, upper);
}

void stripTrailingZeros(std::string& out, size_t from) {
    const size_t point = out.find('.', from);
    if (point == std::string::npos) return;
    const size_t ePos = out.find_first_of("eE", point);
    const size_t endMantissa = ePos == std::string::npos ? out.size() : ePos;
    size_t keep = endMantissa;
    while (keep > point + 1 && out[keep - 1] == '0') --keep;
    if (keep == point + 1) keep = point;
    out.erase(keep, endMantissa - keep);
}

void appendGeneralMagnitude(std::string& out, double a, int precision, bool alt, bool upper) {
    const int p = precision < 0 ? 6 : (precision == 0 ? 1 : precision);
    const int x = a == 0.0 ? 0 : roundedDigits(a, p).exp10;
    const size_t start = out.size();
    if (x < p && x >= -4) {
        appendFixedMagnitude(out, a, p - 1 - x);
        if (alt && p - 1 - x == 0) out += '.';
    } else {
        appendScientificMagnitude(out, a, p - 1, alt, upper);
    }
    if (!alt) stripTrailingZeros(out, start);
}

// ---------------------------------------------------------------------------
// Conversion specifications

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alt = false;
    int width = 0;
    int precision = -1;
    bool longLong = false;
    char conv = 0;
};

class Writer {
public:
    explicit Writer(std::u16string& out) : out_(out) {}

    void ascii(std::string_view s) {
        for (char c : s) out_ += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    void pad(int n, char16_t c) {
        if (n > 0) out_.append(static_cast<size_t>(n), c);
    }
    // prefix (sign, "0x") and body, padded to the width: blanks on the left or
    // right, or zeros between prefix and body.
    void field(const Spec& s, std::string_view prefix, std::string_view body, bool zeroPad) {
        const int len = static_cast<int>(prefix.size() + body.size());
        const int fill = s.width - len;
        if (s.left) {
            ascii(prefix);
            ascii(body);
            pad(fill, u' ');
        } else if (zeroPad) {
            ascii(prefix);
            pad(fill, u'0');
            ascii(body);
        } else {
            pad(fill, u' ');
            ascii(prefix);
            ascii(body);
        }
    }
    void text(const Spec& s, std::u16string_view t) {
        if (s.precision >= 0 && static_cast<size_t>(s.precision) < t.size())
            t = t.substr(0, static_cast<size_t>(s.precision));
        const int fill = s.width - static_cast<int>(t.size());
        if (!s.left) pad(fill, u' ');
        out_.append(t);
        if (s.left) pad(fill, u' ');
    }

private:
    std::u16string& out_;
};

const char* signPrefix(const Spec& s, bool negative) {
    if (negative) return "-";
    if (s.plus) return "+";
    if (s.space) return " ";
    return "";
}

void writeSigned(Writer& w, const Spec& s, long long v) {
    const bool negative = v < 0;
    const unsigned long long mag =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, mag);
    std::string digits(buf, r.ptr);
    if (s.precision >= 0) {
        if (s.precision == 0 && mag == 0) digits.clear();
        else if (static_cast<int>(digits.size()) < s.precision)
            digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
    }
    w.field(s, signPrefix(s, negative), digits, s.zero && !s.left && s.precision < 0);
}

void writeUnsigned(Writer& w, const Spec& s, long long v) {
    // A negative value shows as the unsigned number of its width, as in C.
    const unsigned long long mag =
        (v < 0 && !s.longLong) ? static_cast<uint32_t>(v) : static_cast<unsigned long long>(v);
    const int base = (s.conv == 'x' || s.conv == 'X') ? 16 : 10;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, mag, base);
    std::string digits(buf, r.ptr);
    if (s.conv == 'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (s.precision >= 0) {
        if (s.precision == 0 && mag == 0) digits.clear();
        else if (static_cast<int>(digits.size()) < s.precision)
            digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
    }
    const char* prefix = (s.alt && base == 16 && mag != 0) ? (s.conv == 'X' ? "0X" : "0x") : "";
    w.field(s, prefix, digits, s.zero && !s.left && s.precision < 0);
}

void writeFloating(Writer& w, const Spec& s, double v) {
    const bool upper = s.conv == 'F' || s.conv == 'E' || s.conv == 'G';
    const bool negative = std::signbit(v);
    std::string body;
    if (!std::isfinite(v)) {
        body = std::isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        w.field(s, std::isnan(v) ? "" : signPrefix(s, negative), body, false);
        return;
    }
    const double a = std::fabs(v);
    const int p = s.precision < 0 ? 6 : s.precision;
    switch (s.conv) {
        case 'f':
        case 'F':
            appendFixedMagnitude(body, a, p);
            if (s.alt && p == 0) body += '.';
            break;
        case 'e':
        case 'E': appendScientificMagnitude(body, a, p, s.alt, upper); break;
        default: appendGeneralMagnitude(body, a, s.precision, s.alt, upper); break;
    }
    w.field(s, signPrefix(s, negative), body, s.zero && !s.left);
}

long long asInteger(const FormatArg::Value& v) {
    if (const auto* i = std::get_if<long long>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) {
        if (!(*d == *d)) return 0;
        if (*d >= 9.2e18) return INT64_MAX;
        if (*d <= -9.2e18) return INT64_MIN;
        return static_cast<long long>(*d);
    }
    return 0;
}

double asDouble(const FormatArg::Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    return 0.0;
}

void writeText(Writer& w, const Spec& s, const FormatArg::Value& v) {
    if (const auto* t = std::get_if<std::u16string_view>(&v)) {
        w.text(s, *t);
        return;
    }
    // A number given for %s shows as %d or %g would show it.
    std::u16string tmp;
    Writer inner(tmp);
    Spec plain;
    if (const auto* i = std::get_if<long long>(&v)) {
        plain.conv = 'd';
        writeSigned(inner, plain, *i);
    } else {
        plain.conv = 'g';
        writeFloating(inner, plain, std::get<double>(v));
    }
    w.text(s, tmp);
}

void writeChar(Writer& w, const Spec& s, const FormatArg::Value& v) {
    char16_t c = 0;
    if (const auto* t = std::get_if<std::u16string_view>(&v)) c = t->empty() ? u'\0' : (*t)[0];
    else c = static_cast<char16_t>(asInteger(v));
    Spec one = s;
    one.precision = -1;
    w.text(one, std::u16string_view(&c, 1));
}

// The format parser, shared by UTF-16 and ASCII format texts.
template <class Char>
class Formatter {
public:
    Formatter(std::basic_string_view<Char> fmt, std::span<const FormatArg> args) : fmt_(fmt), args_(args) {}

    Str run() {
        std::u16string out;
        out.reserve(fmt_.size() + 16);
        Writer w(out);
        size_t i = 0;
        while (i < fmt_.size()) {
            const size_t pct = fmt_.find(Char('%'), i);
            const size_t stop = pct == fmt_.npos ? fmt_.size() : pct;
            for (; i < stop; ++i) out += static_cast<char16_t>(fmt_[i]);
            if (pct == fmt_.npos) break;
            i = conversion(w, out, pct);
        }
        return Str(std::move(out));
    }

private:
    const FormatArg::Value* nextArg() { return next_ < args_.size() ? &args_[next_++].value() : nullptr; }

    Char at(size_t i) const { return i < fmt_.size() ? fmt_[i] : Char(0); }
    static bool isDigit(Char c) { return c >= Char('0') && c <= Char('9'); }

    int number(size_t& i) const {
        int n = 0;
        while (isDigit(at(i))) {
            n = std::min(n * 10 + static_cast<int>(at(i) - Char('0')), kMaxField);
            ++i;
        }
        return n;
    }

    // Writes the conversion that starts at the '%' at pct; returns the index after it.
    size_t conversion(Writer& w, std::u16string& out, size_t pct) {
        Spec s;
        size_t i = pct + 1;
        for (;; ++i) {
            const Char c = at(i);
            if (c == Char('-')) s.left = true;
            else if (c == Char('+')) s.plus = true;
            else if (c == Char(' ')) s.space = true;
            else if (c == Char('0')) s.zero = true;
            else if (c == Char('#')) s.alt = true;
            else break;
        }
        if (at(i) == Char('*')) {
            ++i;
            const FormatArg::Value* a = nextArg();
            const long long wv = a ? asInteger(*a) : 0;
            if (wv < 0) s.left = true;
            s.width = static_cast<int>(std::min<long long>(wv < 0 ? -wv : wv, kMaxField));
        } else {
            s.width = number(i);
        }
        if (at(i) == Char('.')) {
            ++i;
            if (at(i) == Char('*')) {
                ++i;
                const FormatArg::Value* a = nextArg();
                const long long pv = a ? asInteger(*a) : 0;
                s.precision = pv < 0 ? -1 : static_cast<int>(std::min<long long>(pv, kMaxField));
            } else {
                s.precision = number(i);
            }
        }
        while (at(i) == Char('h') || at(i) == Char('l')) {
            if (at(i) == Char('l') && at(i + 1) == Char('l')) {
                s.longLong = true;
                ++i;
            }
            ++i;
        }
        const Char c = at(i);
        if (c == Char(0) && i >= fmt_.size()) {
            // A lone '%' at the end is kept as typed.
            for (size_t k = pct; k < fmt_.size(); ++k) out += static_cast<char16_t>(fmt_[k]);
            return fmt_.size();
        }
        s.conv = static_cast<unsigned>(c) < 0x80 ? static_cast<char>(c) : '?';
        switch (s.conv) {
            case '%': out += u'%'; break;
            case 'd':
            case 'i':
                if (const auto* a = nextArg()) writeSigned(w, s, asInteger(*a));
                break;
            case 'u':
            case 'x':
            case 'X':
                if (const auto* a = nextArg()) writeUnsigned(w, s, asInteger(*a));
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
                if (const auto* a = nextArg()) writeFloating(w, s, asDouble(*a));
                break;
            case 'c':
                if (const auto* a = nextArg()) writeChar(w, s, *a);
                break;
            case 's':
            case 'S':
                if (const auto* a = nextArg()) writeText(w, s, *a);
                break;
            default:
                // Not a conversion: the text is kept as typed.
                for (size_t k = pct; k <= i; ++k) out += static_cast<char16_t>(fmt_[k]);
                break;
        }
        return i + 1;
    }

    std::basic_string_view<Char> fmt_;
    std::span<const FormatArg> args_;
    size_t next_ = 0;
};

} // namespace

Str formatv(std::u16string_view fmt, std::span<const FormatArg> args) { return Formatter<char16_t>(fmt, args).run(); }

Str formatv(std::string_view fmt, std::span<const FormatArg> args) {
    const bool ascii = std::all_of(fmt.begin(), fmt.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return Formatter<char>(fmt, args).run();
    // Literal text in a UTF-8 format reads as the rest of the source does.
    const Str wide = Str::fromUtf8(fmt);
    return Formatter<char16_t>(wide.units(), args).run();
}

Str formatFixed(double v, int decimals) {
    Spec s;
    s.conv = 'f';
    s.precision = std::clamp(decimals, 0, kMaxField);
    std::u16string out;
    Writer w(out);
    writeFloating(w, s, v);
    return Str(std::move(out));
}

} // namespace lv
