// The line work the computation laid out: the strengthening's bottom and layer
// joints, the kerb bases, the design line, the stripping and the benching.
#include <cstddef>

#include "banghi.h"
#include "banvetracngang/vequa_bove.h"
#include "cdocdata.h"
#include "otracngang/duong.h"
#include "vequa_nhom.h"

namespace banvetracngang {

void veDuong(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const auto& kq = doc.ketquatracngang;
    const auto si = static_cast<std::size_t>(i);
    BoVeQua ve(m, i);
    lv::otracngang::veGiaCo<double>(ve, kq, true);
    lv::otracngang::veGiaCo<double>(ve, kq, false);
    lv::otracngang::veBoVia<double>(ve, kq, doc.dayboviatrai[si] > 0.01f, doc.dayboviaphai[si] > 0.01f);
    lv::otracngang::veThietKe<double>(ve, kq);
    lv::otracngang::veVetCap<double>(ve, kq);
}

} // namespace banvetracngang
