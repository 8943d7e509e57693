#pragma once
// Texts in test failures: GoogleTest prints an lv::Str as its UTF-8 in
// quotes, and u8 gives that UTF-8 for comparisons with readable failures.
#include <ostream>
#include <string>

#include "text/str.h"

namespace lv {
inline void PrintTo(const Str& s, std::ostream* os) { *os << '"' << s.toUtf8() << '"'; }
} // namespace lv

namespace lvtest {
inline std::string u8(const lv::Str& s) { return s.toUtf8(); }
} // namespace lvtest
