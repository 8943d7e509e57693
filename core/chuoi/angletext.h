#pragma once
// Angle texts: degrees, "d", minutes, an apostrophe, seconds and a double
// quote ("30d15'20\""); a text without "d" is decimal degrees.
#include "text/str.h"

namespace lv::angletext {

// Radians of an angle text, with the given value of pi. A "-" in the degrees
// makes the whole angle negative, also for minus zero degrees. Unreadable
// parts read 0; a text of two units or fewer that holds "d" gives 0.
float toRadians(const lv::Str& text, double pi);
// The same angle in double precision, for geometry that must not lose it.
double toRadiansDouble(const lv::Str& text, double pi);

} // namespace lv::angletext
