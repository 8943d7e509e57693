#pragma once
// Turning a single-precision number into the texts the sheets, reports and
// grids print. Shared by the classes that carry these methods.
#include "text/str.h"

namespace lv::numbertext {

using lv::Str;

// The value of a text, held in single precision.
float valueOf(const Str& text);

// Fixed notation with 0..5 decimals (fewer clamps to 0, more to 5).
Str fixed(int decimals, float v);
// The same for a chainage held in double: far along the kilometre table a
// float steps by 1/8 m.
Str fixedLyTrinh(int decimals, double v);

// Drops trailing units of t, at most `passes` of them, while the shortened
// text keeps the same single-precision value and does not read 0.
Str dropTrailing(Str t, int passes);

// Fixed notation with 0..3 decimals, then at most four trailing units
// dropped as dropTrailing does.
Str trimmed(int decimals, float v);

} // namespace lv::numbertext
