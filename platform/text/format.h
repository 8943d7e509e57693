#pragma once
// printf-style formatting into UTF-16 texts, in the C locale, with exact binary
// halves rounded away from zero ("%0.2f" of 0.125 gives "0.13"; "%0.0f" of 2.5
// gives "3"). A negative value that shows as zero keeps its sign ("-0.000").
// Conversions: %d %i %u %x %X %c %s %f %F %e %E %g %G %%, with flags - + space 0 #,
// width and precision (also '*'), and length modifiers l ll h (ignored).
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "text/str.h"

namespace lv {

class FormatArg {
public:
    FormatArg(int v) : v_(static_cast<long long>(v)) {}
    FormatArg(long v) : v_(static_cast<long long>(v)) {}
    FormatArg(long long v) : v_(v) {}
    FormatArg(unsigned v) : v_(static_cast<long long>(v)) {}
    FormatArg(unsigned long v) : v_(static_cast<long long>(v)) {}
    FormatArg(float v) : v_(static_cast<double>(v)) {}
    FormatArg(double v) : v_(v) {}
    FormatArg(const Str& v) : v_(std::u16string_view(v.units())) {}
    FormatArg(std::u16string_view v) : v_(v) {}
    FormatArg(const char16_t* v) : v_(std::u16string_view(v ? v : u"")) {}
    FormatArg(char16_t c) : v_(static_cast<long long>(c)) {}

    using Value = std::variant<long long, double, std::u16string_view>;
    const Value& value() const { return v_; }

private:
    Value v_;
};

// A format text with no matching argument for a conversion writes nothing for it.
Str formatv(std::u16string_view fmt, std::span<const FormatArg> args);
Str formatv(std::string_view asciiFmt, std::span<const FormatArg> args);

template <class... A>
Str format(std::u16string_view fmt, const A&... a) {
    const FormatArg list[] = {FormatArg(a)..., FormatArg(0)};
    return formatv(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}
template <class... A>
Str format(const char* asciiFmt, const A&... a) {
    const FormatArg list[] = {FormatArg(a)..., FormatArg(0)};
    return formatv(std::string_view(asciiFmt), std::span<const FormatArg>(list, sizeof...(A)));
}

// Fixed-point text of v with the given decimals, rounded half away from zero on
// the exact binary value: the "%0.Nf" conversion on its own.
Str formatFixed(double v, int decimals);

} // namespace lv
