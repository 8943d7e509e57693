#pragma once
// Typed values: one group code and one value, as in extended data, in the
// fields a custom object files, and in selection filters.
#include <cstdint>
#include <variant>
#include <vector>

#include "cad/types.h"
#include "text/str.h"

namespace lv::cad {

// Group codes used by the host itself.
namespace code {
inline constexpr int String = 1;     // a filed text
inline constexpr int EntityType = 0; // selection filter: entity kind
inline constexpr int LayerName = 8;  // selection filter: layer
inline constexpr int Point = 10;
inline constexpr int Double = 40;
inline constexpr int Int16 = 70;
inline constexpr int Int32 = 90;
inline constexpr int UInt32 = 91;
inline constexpr int Bool = 290;
inline constexpr int XString = 1000;
inline constexpr int XAppName = 1001;
inline constexpr int XControl = 1002; // "{" or "}"
inline constexpr int XLayerName = 1003;
inline constexpr int XHandle = 1005;
inline constexpr int XPoint = 1010;
inline constexpr int XReal = 1040;
inline constexpr int XDistance = 1041;
inline constexpr int XScale = 1042;
inline constexpr int XInt16 = 1070;
inline constexpr int XInt32 = 1071;
} // namespace code

struct TypedValue {
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, std::uint32_t, bool, double, Str, Point3d>;
    int code = 0;
    Value value;

    TypedValue() = default;
    TypedValue(int c, Value v) : code(c), value(std::move(v)) {}
    static TypedValue string(int c, const Str& s) { return {c, s}; }

    bool isString() const { return std::holds_alternative<Str>(value); }
    const Str* str() const { return std::get_if<Str>(&value); }
    // The value as a double when it is any number, else 0.
    double number() const;
    friend bool operator==(const TypedValue&, const TypedValue&) = default;
};

using ValueList = std::vector<TypedValue>;

// The kind of value a group code carries in extended data and in DXF.
enum class ValueKind { None, String, Point, Double, Int16, Int32, UInt32, Bool, Handle };
ValueKind kindOfCode(int code);

} // namespace lv::cad
