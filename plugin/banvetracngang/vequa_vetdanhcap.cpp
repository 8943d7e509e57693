// Stripping and benching hatches: on each side the area between the line the
// computation left and the ground.
#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

namespace banvetracngang {

void veVetDanhCap(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const Duong nen{kq.sodiemnen, kq.nen_x.data(), kq.nen_y.data()};
    // The right lines run from their outer end inwards, so the zone is always
    // from the smallest offset to the largest.
    const auto mot = [&](const Duong& d, bool trai, double dungsai, const KieuTo& kieu) {
        if (d.n <= 1) return;
        const double dau = trai ? d.x[1] : d.x[d.n], cuoi = trai ? d.x[d.n] : d.x[1];
        toTheoKhoang(gopDiem({nen, d}, {}, dungsai), {{dau, cuoi, d}}, Tim::Dau,
                     {{nen, Tim::Dau, httracngangthongso::tomaupolygon}}, m, kieu);
    };
    if (doc.vevethuuco != 0) {
        const KieuTo kieu{doc.hatchvethuuco, doc.tylehatchvethuuco, data.tenlayer[kLopHatchVetHuuCoTn],
                          data.tenlayer[kLopAnTn], i};
        mot({kq.sodiemranh[0], kq.vettrai_x.data(), kq.vettrai_y.data()}, true, 0, kieu);
        mot({kq.sodiemranh[1], kq.vetphai_x.data(), kq.vetphai_y.data()}, false, 0, kieu);
    }
    if (doc.vedanhcap != 0) {
        const KieuTo kieu{doc.hatchdanhcap, doc.tylehatchdanhcap, data.tenlayer[kLopHatchDanhCapTn],
                          data.tenlayer[kLopAnTn], i};
        // The left benching is sorted with a tolerance of 0.001.
        mot({kq.sodiemranh[2], kq.captrai_x.data(), kq.captrai_y.data()}, true, 0.001, kieu);
        mot({kq.sodiemranh[3], kq.capphai_x.data(), kq.capphai_y.data()}, false, 0, kieu);
    }
}

} // namespace banvetracngang
