// Removing one section and the small shared steps of the cross-section commands.
#include <algorithm>

#include "mangmatcat.h"

namespace lumvira::lenhtracngang {

void tinhlaimoimatcat(ClumviraDoc& d) {
    const int n = std::min(d.sotracngang, kSoMatCat - 1);
    for (int i = 1; i <= n; ++i) d.tinhtoantracngang(i);
}

} // namespace lumvira::lenhtracngang

void ClumviraDoc::xoamatcat(int k) {
    const int n = std::min(sotracngang, lumvira::kSoMatCat - 1);
    if (k < 1 || k > n) return;
    lumvira::lenhtracngang::moiMangMatCat(*this, [k, n](auto& a) {
        for (int i = k; i < n; ++i) a[static_cast<size_t>(i)] = std::move(a[static_cast<size_t>(i + 1)]);
    });
    sotracngang = n - 1;
}
