// The kerbs hatched between the design line above and their lower outline.
#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

namespace banvetracngang {

void veBoVia(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    if (doc.tomaubovia == 0) return;
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const KieuTo kieu{doc.hatchbovia, doc.tylehatchbovia, data.tenlayer[kLopHatchBoViaTn], data.tenlayer[kLopAnTn], i};
    const Duong tk{kq.sodiemtk, kq.tk_x.data(), kq.tk_y.data()};
    // From the outer face to the pavement edge on the left, from the pavement
    // edge to the outer face on the right.
    const auto mot = [&](const Duong& via, double dau, double cuoi) {
        toTheoKhoang(gopDiem({via, tk}), {{dau, cuoi, tk}}, Tim::Dau,
                     {{via, Tim::Dau, httracngangthongso::tomaupolygon}}, m, kieu);
    };
    mot({kq.sodiemboviatrai, kq.boviatrai_x.data(), kq.boviatrai_y.data()}, kq.xviatrai, kq.xmeptrai);
    mot({kq.sodiemboviaphai, kq.boviaphai_x.data(), kq.boviaphai_y.data()}, kq.xmepphai, kq.xviaphai);
}

} // namespace banvetracngang
