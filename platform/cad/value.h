#pragma once
// Typed values: one group code and one value, as in extended data, in the
// fields a custom object files, and in selection filters.
#include <cstdint>
#include <memory>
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

// A text that many values hold alike, as the application names heading the
// extended data of a drawing's entities do: one copy instead of one each.
using SharedText = std::shared_ptr<const Str>;

struct TypedValue {
    using Value =
        std::variant<std::monostate, std::int16_t, std::int32_t, std::uint32_t, bool, double, Str, Point3d, SharedText>;
    int code = 0;
    Value value;

    TypedValue() = default;
    TypedValue(int c, Value v) : code(c), value(std::move(v)) {}
    static TypedValue string(int c, const Str& s) { return {c, s}; }

    // A text of its own and a shared one read alike.
    bool isString() const { return str() != nullptr; }
    const Str* str() const {
        if (const Str* own = std::get_if<Str>(&value)) return own;
        const SharedText* shared = std::get_if<SharedText>(&value);
        return shared ? shared->get() : nullptr;
    }
    // The value as a double when it is any number, else 0.
    double number() const;
    // Texts compare by what they say, however they are held.
    friend bool operator==(const TypedValue& a, const TypedValue& b) {
        if (a.code != b.code) return false;
        const Str* sa = a.str();
        const Str* sb = b.str();
        if (sa || sb) return sa && sb && *sa == *sb;
        return a.value == b.value;
    }
};

using ValueList = std::vector<TypedValue>;

// The kind of value a group code carries in extended data and in DXF.
enum class ValueKind { None, String, Point, Double, Int16, Int32, UInt32, Bool, Handle };
ValueKind kindOfCode(int code);

} // namespace lv::cad
