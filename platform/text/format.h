#pragma once
// printf-style formatting into UTF-16 texts, in the C locale, with exact binary
// halves rounded away from zero ("%0.2f" of 0.125 gives "0.13"; "%0.0f" of 2.5
// gives "3"). A negative value that shows as zero keeps its sign ("-0.000").
// Conversions: %d %i %u %x %X %c %s %f %F %e %E %g %G %%, with flags - + space 0 #,
// width and precision (also '*'), and length modifiers l ll h (ignored).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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
    // Narrow text would reach the list only through a temporary Str, gone
    // before the text is read: format() converts it first (see below).
    FormatArg(const char*) = delete;
    FormatArg(std::string_view) = delete;
    FormatArg(const std::string&) = delete;

    using Value = std::variant<long long, double, std::u16string_view>;
    const Value& value() const { return v_; }

private:
    Value v_;
};

// A format text with no matching argument for a conversion writes nothing for it.
Str formatv(std::u16string_view fmt, std::span<const FormatArg> args);
Str formatv(std::string_view asciiFmt, std::span<const FormatArg> args);

namespace detail {

// A narrow text (UTF-8) becomes a Str owned by the caller's full expression,
// so it outlives the view the argument list keeps; anything else passes as is.
template <class T>
constexpr bool isNarrowText = std::is_convertible_v<const T&, const char*> || std::is_same_v<T, std::string_view> ||
                              std::is_same_v<T, std::string>;

template <class T>
decltype(auto) giuChoLoiGoi(const T& a) {
    if constexpr (std::is_same_v<T, std::string>) return Str(std::string_view(a));
    else if constexpr (isNarrowText<T>) return Str(a);
    else return (a);
}

template <class Fmt, class... A>
Str formatHeld(Fmt fmt, const A&... a) {
    const FormatArg list[] = {FormatArg(a)..., FormatArg(0)};
    return formatv(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}

} // namespace detail

template <class... A>
Str format(std::u16string_view fmt, const A&... a) {
    return detail::formatHeld(fmt, detail::giuChoLoiGoi(a)...);
}
template <class... A>
Str format(const char* asciiFmt, const A&... a) {
    return detail::formatHeld(std::string_view(asciiFmt), detail::giuChoLoiGoi(a)...);
}

// Fixed-point text of v with the given decimals, rounded half away from zero on
// the exact binary value: the "%0.Nf" conversion on its own.
Str formatFixed(double v, int decimals);

} // namespace lv
