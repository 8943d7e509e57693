/*
 * Formats numbers with clamped decimals and shortens a text by re-reading it one unit shorter and
 * comparing both as floats.
 */
#include "chuoi/numbertext.h"

#include <algorithm>

#include "text/format.h"
#include "text/number.h"

namespace lv::numbertext {

float valueOf(const Str& text) { return static_cast<float>(lv::toDouble(text)); }

Str fixed(int decimals, float v) { return lv::formatFixed(static_cast<double>(v), std::clamp(decimals, 0, 5)); }

Str fixedLyTrinh(int decimals, double v) { return lv::formatFixed(v, std::clamp(decimals, 0, 5)); }

Str dropTrailing(Str t, int passes) {
    for (int i = 0; i < passes; ++i) {
        const Str cut = t.left(t.length() - 1);
        const float p = valueOf(t);
        const float q = valueOf(cut);
        // A cut that reads 0 is refused, so "0.000" stays whole, while "2.500" shrinks to "2.5".
        if (q != 0.0f && p == q) t = cut;
    }
    return t;
}

Str trimmed(int decimals, float v) {
    return dropTrailing(lv::formatFixed(static_cast<double>(v), std::clamp(decimals, 0, 3)), 4);
}

} // namespace lv::numbertext
