#include "hthotroluachotuden.h"

#include <algorithm>

#include "banghi.h"
#include "cdocdata.h"
#include "text/format.h"

void hthotroluachotuden::tinhmucsosanh(int tu, int den, double sau) {
    CDocData& doc = layCDocData();
    den = std::min({den, doc.sotracngang, CDocData::kSoPhanTu - 1});
    for (int i = std::max(tu, 1); i <= den; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Ground that does not reach the centre has been reported by the level
        // operation; its level reads as 0.
        lv::Str caodo;
        (void)doc.tinhcaodotrenchuoiTN(0.0, doc.tunhien[k], caodo);
        doc.mucsosanh[k] = lv::format("%0.3f", caodo.toDouble() - sau);
    }
}
