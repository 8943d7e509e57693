#pragma once
// Reading and writing the rows of the cross-section text grids: rows end with
// CR LF (the last one, typed or written by another program, may have none),
// values are separated by blanks.
#include <cfloat>
#include <string_view>

#include "text/format.h"
#include "text/number.h"
#include "text/str.h"

namespace lv::tracngang::gridtext {

using lv::Str;

inline double value(std::u16string_view text) { return lv::toDouble(text); }
inline float valuef(std::u16string_view text) { return static_cast<float>(lv::toDouble(text)); }
// True when the whole text is one number a single-precision value holds.
inline bool isWholeNumber(std::u16string_view text) {
    int used = 0;
    const double v = lv::toDouble(text, &used);
    return used > 0 && used == static_cast<int>(text.size()) && v <= FLT_MAX && v >= -FLT_MAX && text.front() != u' ' &&
           text.front() != u'\t';
}
// Three decimals, as every grid writes its numbers.
inline Str f3(double v) { return lv::formatFixed(v, 3); }

inline const Str& crlf() {
    static const Str s(u"\r\n");
    return s;
}

// Removes at most max leading units c, one at a time.
inline void dropLeading(Str& s, char16_t c, int max) {
    int n = 0;
    while (n < max && n < s.length() && s.at(n) == c) ++n;
    if (n > 0) s.remove(0, n);
}

// Tabs become blanks, at most 99 of them, working from the front. With
// stopAtFront a tab among the first two units stops the replacement there.
inline Str tabsToBlanks(Str s, bool stopAtFront = false) {
    if (!stopAtFront) {
        s.replaceAtMost(Str(u"\t"), Str(u" "), 99);
        return s;
    }
    for (int n = 0; n < 99; ++n) {
        const int tab = s.find(u'\t');
        if (tab < 2) break;
        s.setAt(tab, u' ');
    }
    return s;
}

// True when c stands in s after its first unit.
inline bool holdsAfterFirst(const Str& s, char16_t c) { return s.find(c, 1) > 0; }

// The text before the first blank, and the text after it ("" and all of the
// row when there is no blank).
inline Str firstValue(const Str& row) {
    const int b = row.find(u' ');
    return b < 0 ? Str() : row.left(b);
}
inline Str afterFirstBlank(const Str& row) {
    const int b = row.find(u' ');
    return b < 0 ? row : row.mid(b + 1);
}

// Walks the rows of a grid: the current row is the text up to the next CR;
// the row, its CR and the unit after it are then removed. The walk ends when at
// most two units are left or after `limit` rows. Before a row is taken up to
// maxBlanks leading blanks and then up to maxTabs leading tabs are dropped.
// Every row taken counts toward the limit, used or not. A last line without a
// line end is a row like the others when anything is left of it, in a grid
// typed or stored alike: every reader of a section's ground walks its rows
// here or with DocDong::luoiTuNhien (docchuoi.h), which reads them the same way.
template <class Fn>
void forEachRow(const Str& grid, int limit, int maxBlanks, int maxTabs, Fn&& fn) {
    const std::u16string& u = grid.units();
    const int len = grid.length();
    int pos = 0;
    for (int k = 0; k < limit; ++k) {
        if (len - pos <= 2) break;
        for (int n = 0; n < maxBlanks && pos < len && u[pos] == u' '; ++n) ++pos;
        for (int n = 0; n < maxTabs && pos < len && u[pos] == u'\t'; ++n) ++pos;
        const auto cr = u.find(u'\r', static_cast<size_t>(pos));
        if (cr == std::u16string::npos) {
            if (pos < len) fn(Str(std::u16string_view(u).substr(static_cast<size_t>(pos))));
            break;
        }
        fn(Str(std::u16string_view(u).substr(pos, cr - pos)));
        pos = static_cast<int>(cr) + 2;
    }
}

// The text with its last line ended when it holds anything but blanks, so a
// row typed last without a line end stays a row when more rows are appended.
inline Str endLastRow(Str grid) {
    const std::u16string& u = grid.units();
    const size_t lf = u.rfind(u'\n');
    if (u.find_first_not_of(u" \t\r", lf == std::u16string::npos ? 0 : lf + 1) != std::u16string::npos) grid += crlf();
    return grid;
}

} // namespace lv::tracngang::gridtext
