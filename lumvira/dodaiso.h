#pragma once
// How long a number's label can be, known before the text is composed: the
// sheet painters ask the device whether a label that long would be left out
// and compose it only when it may show.
#include <cmath>
#include <cstddef>

namespace lumvira {

// Units a number takes in fixed notation with at most five decimals: a float
// reaches 39 digits.
inline size_t dodaiso(double v) { return std::abs(v) < 1e6 ? 16 : 48; }

} // namespace lumvira
