#pragma once
// The two section lists of the range dialogs: one row per section, "%d  Km%s+%s
// %s" of its number, Km text, metre text and name, inserted at explicit
// positions so the lists keep section order.
#include <vector>

#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

// Entries 1..1250 of the per-section texts; entry 0 is never used.
inline constexpr int sectionListSize = 1251;

// The row of section i.
Str sectionRow(int i, const Str& km, const Str& m, const Str& name);

// The row of section i without its name: "%d Km%s+%s".
Str sectionRowWithoutName(int i, const Str& km, const Str& m);

// Fills both lists with sections 1..n (n bounded by the list size) and
// selects the first section in tu and the last in den; the rows carry the
// names unless withNames is false.
void fillSectionLists(lv::ui::Control& tu, lv::ui::Control& den, int n, const std::vector<Str>& km,
                      const std::vector<Str>& m, const std::vector<Str>& name, bool withNames = true);

// The 1-based positions chosen in both lists; 0 for a list without a selection.
void readSectionRange(const lv::ui::Control* tu, const lv::ui::Control* den, int& tumatcat, int& denmatcat);

} // namespace kertavo
