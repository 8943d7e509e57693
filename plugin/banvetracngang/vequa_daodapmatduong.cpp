// Cut and fill under the new pavement: the piece on the existing pavement and
// the widenings left and right of it, between the bottom of their structure
// and the ground.
#include <cstddef>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

namespace banvetracngang {

namespace {

template <class A>
double tongDay(int n, const A& day) {
    double t = 0;
    for (int k = 1; k <= n; ++k) t += day[static_cast<std::size_t>(k)];
    return t;
}

} // namespace

void veDaoDapMatDuong(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const Duong nen{kq.sodiemnen, kq.nen_x.data(), kq.nen_y.data()};
    const Duong nenVet{kq.sodiemnenvet, kq.nenvet_x.data(), kq.nenvet_y.data()};
    // Cut up to the ground after stripping, fill down to the ground after box excavation.
    const auto manh = [&](const Duong& mat, double t, const KieuTo& kieu) {
        const DiemRieng day = haTrongMatDuong(mat, t);
        const Duong d = day.duong();
        if (d.n < 1) return;
        toTheoKhoang(gopDiem({nen, d, nenVet}), {{d.x[1], d.x[d.n], d}}, Tim::Cuoi,
                     {{nenVet, Tim::NenVet, httracngangthongso::tomau_dao_polygon},
                      {nen, Tim::Cuoi, httracngangthongso::tomau_dap_polygon}},
                     m, kieu);
    };
    if (doc.vedaodapmathh != 0 && kq.sodiemmdtrenhh > 1)
        manh({kq.sodiemmdtrenhh, kq.mdtrenhh_x.data(), kq.mdtrenhh_y.data()}, tongDay(kq.solopvlhh, kq.dayvlhh),
             {doc.hatchdaodapmathh, doc.tylehatchdaodapmathh, data.tenlayer[kLopHatchDaoDapMatDuongTn],
              data.tenlayer[kLopAnTn], i});
    if (doc.vedaodapmorong == 0) return;
    const double t = tongDay(kq.solopvlmr, kq.dayvlmr);
    const KieuTo kieu{doc.hatchdaodapmorong, doc.tylehatchdaodapmorong, data.tenlayer[kLopHatchDaoDapMoRongTn],
                      data.tenlayer[kLopAnTn], i};
    if (kq.comorongtrai != 0) manh({kq.sodiemmorongtrai, kq.morongtrai_x.data(), kq.morongtrai_y.data()}, t, kieu);
    if (kq.comorongphai != 0) manh({kq.sodiemmorongphai, kq.morongphai_x.data(), kq.morongphai_y.data()}, t, kieu);
}

} // namespace banvetracngang
