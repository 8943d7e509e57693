// Removing one section and the small shared steps of the cross-section commands.
#include <algorithm>
#include <cmath>

#include "mangmatcat.h"
#include "text/number.h"

namespace lumvira::lenhtracngang {

void tinhlaimoimatcat(ClumviraDoc& d) {
    const int n = std::min(d.sotracngang, kSoMatCat - 1);
    for (int i = 1; i <= n; ++i) d.tinhtoantracngang(i);
}

double lytrinhmatcatkep(const ClumviraDoc& d, int i) {
    const double km = lv::toDouble(d.lytrinhkm[static_cast<size_t>(i)]);
    // The Km text is taken toward zero, as every chainage of a section is.
    const int k = std::isfinite(km) ? static_cast<int>(std::clamp(km, -2147483648.0, 2147483647.0)) : 0;
    return static_cast<double>(d.tinhlytrinhkm(k)) + lv::toDouble(d.lytrinhm[static_cast<size_t>(i)]);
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
