#pragma once
// Numbers read from text with the C grammar only, never the process locale:
// leading white space, optional sign, digits, optional point and digits,
// optional exponent. Reading stops at the first character that cannot continue
// a number; no number gives 0. No hex, "inf" or "nan"; "3,5" reads 3.
#include <string_view>

namespace lv {

// consumed (if given) receives the count of units read, 0 when no number.
double toDouble(std::u16string_view text, int* consumed = nullptr);
// Optional white space and sign, then leading digits; no digits gives 0.
// Values beyond int range saturate.
int toInt(std::u16string_view text, int* consumed = nullptr);

} // namespace lv
