#pragma once
// Two chainages compared by a distance. A chainage is read from a text of at
// most six decimals and held in double, far along the kilometre table as near
// Km0: a difference within a tenth of a micrometre of the distance is the
// distance itself (100.05 - 100.00 is 0.04999999999999716 in double), so two
// stations the distance apart stay apart, as they did in single precision.
#include <cmath>

namespace lv::tracdoc {

inline bool ganHon(double a, double b, double kc) { return std::fabs(a - b) < kc - 1e-7; }

} // namespace lv::tracdoc
