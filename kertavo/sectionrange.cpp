/*
 * Formats section rows, fills a pair of lists with them and reads the choice back. Section i sits
 * at row i - 1 in both lists, and filling and reading both rely on that shift.
 */
#include "sectionrange.h"

#include <algorithm>

#include "text/format.h"

namespace kertavo {

Str sectionRow(int i, const Str& km, const Str& m, const Str& name) {
    return lv::format("%d  Km%s+%s   %s", i, km, m, name);
}

Str sectionRowWithoutName(int i, const Str& km, const Str& m) { return lv::format("%d Km%s+%s", i, km, m); }

void fillSectionLists(lv::ui::Control& tu, lv::ui::Control& den, int n, const std::vector<Str>& km,
                      const std::vector<Str>& m, const std::vector<Str>& name, bool withNames) {
    // Entry 0 is unused, so vectors of 1251 texts allow 1250 rows; the shortest vector sets the
    // limit.
    const int last = std::min<int>(n, static_cast<int>(std::min({km.size(), m.size(), name.size()})) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto k = static_cast<size_t>(i);
        const Str row = withNames ? sectionRow(i, km[k], m[k], name[k]) : sectionRowWithoutName(i, km[k], m[k]);
        tu.insertString(i - 1, row);
        den.insertString(i - 1, row);
    }
    tu.setCurSel(0);
    den.setCurSel(last - 1);
}

void readSectionRange(const lv::ui::Control* tu, const lv::ui::Control* den, int& tumatcat, int& denmatcat) {
    // A null list counts as one without a selection: -1 + 1 gives 0.
    tumatcat = (tu ? tu->curSel() : -1) + 1;
    denmatcat = (den ? den->curSel() : -1) + 1;
}

} // namespace kertavo
