/*
 * Reads typed values as numbers and tells from a group code which kind of value belongs to it. The
 * two are independent: number() goes by the type actually held and does not consult the code.
 */
#include "cad/value.h"

namespace lv::cad {

double TypedValue::number() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time, so the cast is compiled for the numeric types
            // alone. decay_t strips the const reference from the type of v, without which no
            // comparison would match. A bool true gives 1.0; an empty value, a text or a point
            // gives 0.0.
            if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, std::uint32_t> || std::is_same_v<T, double>)
                return static_cast<double>(v);
            else if constexpr (std::is_same_v<T, bool>) return v ? 1.0 : 0.0;
            else return 0.0;
        },
        value);
}

// Tests run from low codes to high and the first match wins. Codes in the gaps between ranges,
// such as 103 or 150, fall through to None.
ValueKind kindOfCode(int c) {
    if (c < 0) return ValueKind::None;
    if (c <= 4 || (c >= 6 && c <= 9)) return ValueKind::String;
    if (c == 5) return ValueKind::Handle;
    if (c >= 10 && c <= 39) return ValueKind::Point;
    if (c >= 40 && c <= 59) return ValueKind::Double;
    if (c >= 60 && c <= 79) return ValueKind::Int16;
    // Must come before the 90 to 99 range, which would otherwise claim 91 as Int32.
    if (c == 91) return ValueKind::UInt32;
    if (c >= 90 && c <= 99) return ValueKind::Int32;
    if (c == 100 || c == 101 || c == 102 || c == 105) return ValueKind::String;
    if (c >= 110 && c <= 139) return ValueKind::Point;
    if (c >= 140 && c <= 149) return ValueKind::Double;
    if (c >= 160 && c <= 169) return ValueKind::Int32;
    if (c >= 170 && c <= 179) return ValueKind::Int16;
    if (c >= 210 && c <= 239) return ValueKind::Point;
    if (c >= 270 && c <= 289) return ValueKind::Int16;
    if (c >= 290 && c <= 299) return ValueKind::Bool;
    if (c >= 300 && c <= 309) return ValueKind::String;
    if (c >= 310 && c <= 369) return ValueKind::Handle;
    if (c >= 370 && c <= 389) return ValueKind::Int16;
    if (c >= 390 && c <= 399) return ValueKind::Handle;
    if (c >= 400 && c <= 409) return ValueKind::Int16;
    if (c >= 410 && c <= 419) return ValueKind::String;
    if (c >= 420 && c <= 429) return ValueKind::Int32;
    if (c >= 430 && c <= 439) return ValueKind::String;
    if (c >= 440 && c <= 459) return ValueKind::Int32;
    if (c >= 460 && c <= 469) return ValueKind::Double;
    if (c >= 470 && c <= 479) return ValueKind::String;
    if (c >= 480 && c <= 481) return ValueKind::Handle;
    if (c == 999) return ValueKind::String;
    if (c >= 1000 && c <= 1004) return ValueKind::String;
    if (c == 1005) return ValueKind::Handle;
    if (c >= 1010 && c <= 1013) return ValueKind::Point;
    if (c >= 1040 && c <= 1042) return ValueKind::Double;
    if (c == 1070) return ValueKind::Int16;
    if (c == 1071) return ValueKind::Int32;
    return ValueKind::None;
}

} // namespace lv::cad
