#pragma once
// Numbers and chainages as the user types them, read one way in both
// programs: digits with an optional sign and one decimal point, white space
// around; a decimal comma, as numbers are written in Vietnamese, is the
// decimal point ("2,5" is 2.5, "250,000" is 250). A chainage is such metres or
// "km+metres". No exponent, thousands separator, "nan" or "inf": a text that
// is no number is refused whole, never read up to where it stops being one.
#include <optional>

#include "text/str.h"

namespace lv::sogo {

// Whether the text is a chainage as it is stored: plain metres, or "km+metres"
// with whole kilometres, each part digits with an optional sign, the metres
// with decimals after a point; white space around.
bool laLyTrinhLuu(const Str& chu);

// A number as typed: the text with a decimal comma made a point and the white
// space around removed, which the number readers then take; nothing for a
// text that is no number (empty, two decimal marks, letters, an exponent).
std::optional<Str> chuSo(const Str& chu);
// Its value; nothing for a text that is no number or whose digits no double
// holds.
std::optional<double> docSo(const Str& chu);

// A chainage as typed, the same way ("0+115,5" is "0+115.5"): plain metres
// with an optional sign, or "km+metres" without one, since "-0+100" or
// "1+-500" would read as another chainage than they say.
std::optional<Str> chuLyTrinh(const Str& chu);

} // namespace lv::sogo
