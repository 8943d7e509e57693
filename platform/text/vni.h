#pragma once
// VNI: the single-byte Vietnamese encoding (a base letter followed by diacritic
// bytes) in which captions and drawing labels are kept, one byte per UTF-16 unit
// in U+0000..U+00FF. Storage keeps those units; these conversions serve display
// and the places that need VNI from Unicode.
#include "text/str.h"

namespace lv {

// VNI units to composed Unicode ("Kieåu" gives "Kiểu"). Units above 0xFF pass through.
Str vniToUnicode(const Str& vni);
// Composed (or decomposed) Unicode to VNI units. Characters with no VNI form pass through.
Str unicodeToVni(const Str& text);

} // namespace lv
