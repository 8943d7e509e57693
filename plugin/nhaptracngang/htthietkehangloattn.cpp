/*
 * Runs the batch form with its lists filled from the record and the whole route preset as range;
 * Cancel returns before the record is written.
 */
#include "htthietkehangloattn.h"

#include <algorithm>

#include "banghi.h"
#include "cdocdata.h"
#include "ui/prompt.h"
#include "vetracngang.h"

htthietkehangloattn::htthietkehangloattn() : kertavo::dlgthamsohieuchinh(kertavo::KieuHangLoat::trinhCam()) {}

void htthietkehangloattn::thietkehangloatthamsohieuchinh() {
    CDocData& d = layCDocData();
    const int n = std::clamp(d.sotracngang, 0, CDocData::kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i) {
        lytrinhkm[static_cast<size_t>(i)] = d.lytrinhkm[i];
        lytrinhm[static_cast<size_t>(i)] = d.lytrinhm[i];
        tenmatcat[static_cast<size_t>(i)] = d.tenmatcat[i];
    }
    tumatcat = 1;
    denmatcat = n;
    if (DoModal() != lv::ui::IdOk) return;
    // Limits the range the form returns: with 12 stations, 0 to 20 becomes 1 to 12.
    kertavo::ghiHangLoat(d, *this, std::max(tumatcat, 1), std::min(denmatcat, n));
    d.sapxeptracngang();
    vebanvetracngang();
}
