// Outer cut and fill hatches: every area outside the pavement proper between
// a designed outline and the ground, all with the outer cut/fill pattern.
#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

namespace banvetracngang {

namespace {

// A work-area list as an outline.
template <class A>
Duong duong(int n, const A& x, const A& y) {
    return Duong{n, x.data(), y.data()};
}

} // namespace

void veDaoDapNgoai(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    if (doc.vedaodapngoai == 0) return;
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const auto& ts = kq.thongsotinh;
    const KieuTo kieu{doc.hatchdaodapngoai, doc.tylehatchdaodapngoai, data.tenlayer[kLopHatchDaoDapNgoaiTn],
                      data.tenlayer[kLopAnTn], i};
    constexpr HamTo tomau = httracngangthongso::tomaupolygon;
    constexpr HamTo dao = httracngangthongso::tomau_dao_polygon;
    constexpr HamTo dap = httracngangthongso::tomau_dap_polygon;

    const Duong nen = duong(kq.sodiemnen, kq.nen_x, kq.nen_y);
    const Duong nenVet = duong(kq.sodiemnenvet, kq.nenvet_x, kq.nenvet_y);
    const Duong tk = duong(kq.sodiemtk, kq.tk_x, kq.tk_y);
    const Duong mongViaT = duong(kq.sodiemdayviatrai, kq.dayviatrai_x, kq.dayviatrai_y);
    const Duong mongViaP = duong(kq.sodiemdayviaphai, kq.dayviaphai_x, kq.dayviaphai_y);
    const Duong viaT = duong(kq.sodiemboviatrai, kq.boviatrai_x, kq.boviatrai_y);
    const Duong viaP = duong(kq.sodiemboviaphai, kq.boviaphai_x, kq.boviaphai_y);
    const Duong bacT = duong(kq.sodiembactrai, kq.bactrai_x, kq.bactrai_y);
    const Duong bacP = duong(kq.sodiembacphai, kq.bacphai_x, kq.bacphai_y);
    const Duong dayBacT = duong(kq.sodiemdaykctrai, kq.daykctrai_x, kq.daykctrai_y);
    const Duong dayBacP = duong(kq.sodiemdaykcphai, kq.daykcphai_x, kq.daykcphai_y);
    const Duong gcT = duong(kq.sodiemgctrai, kq.gctrai_xduoi, kq.gctrai_yduoi);
    const Duong gcP = duong(kq.sodiemgcphai, kq.gcphai_xduoi, kq.gcphai_yduoi);
    const Duong muongT = duong(kq.sodiemtktrai, kq.tktrai_x, kq.tktrai_y);
    const Duong muongP = duong(kq.sodiemtkphai, kq.tkphai_x, kq.tkphai_y);
    // Outer end and inner end of the structure steps on each side.
    const double bacNgoaiT = kq.vitrikc[0], mepKcT = kq.vitrikc[1];
    const double bacNgoaiP = kq.vitrikc[2], mepKcP = kq.vitrikc[3];

    // Under the kerbs: their base, then the kerbs themselves, against the ground.
    toTheoKhoang(gopDiem({nen, mongViaT, mongViaP, nenVet}),
                 {{kq.xkhetrai, kq.xmeptrai, mongViaT}, {kq.xmepphai, kq.xkhephai, mongViaP}}, Tim::Cuoi,
                 {{nen, Tim::Cuoi, tomau}}, m, kieu);
    toTheoKhoang(gopDiem({nen, viaT, viaP, nenVet}),
                 {{kq.xviatrai, kq.xkhetrai, viaT}, {kq.xkhephai, kq.xviaphai, viaP}}, Tim::Cuoi,
                 {{nen, Tim::Cuoi, tomau}}, m, kieu);

    // Between the steps of the structure layers and the strengthening's bottom
    // (fill only) or, without strengthening, the design line.
    const auto bac = [&](const Duong& buoc, const Duong& giaCo, double rong, double day, double dau, double cuoi) {
        const bool coGiaCo = rong > 0.001 && day > 0.001;
        const Duong& A = coGiaCo ? giaCo : tk;
        toTheoKhoang(gopDiem({buoc, A}, {dau, cuoi}), {{dau, cuoi, A}}, Tim::Dau,
                     {{buoc, Tim::Dau, coGiaCo ? dap : tomau}}, m, kieu);
    };
    bac(bacT, gcT, ts.giacole_rongtrai, ts.giacole_tongdaytrai, bacNgoaiT, mepKcT);
    bac(bacP, gcP, ts.giacole_rongphai, ts.giacole_tongdayphai, mepKcP, bacNgoaiP);

    // Under the strengthening and under the bottom of the structure: cut up to
    // the ground after stripping, fill down to the ground after box excavation.
    toTheoKhoang(gopDiem({nen, gcT, gcP, nenVet}, {bacNgoaiT, bacNgoaiP}),
                 {{kq.gctrai_ngoai - 0.01, bacNgoaiT, gcT}, {bacNgoaiP, kq.gcphai_ngoai + 0.01, gcP}}, Tim::Cuoi,
                 {{nenVet, Tim::NenVet, dao}, {nen, Tim::Cuoi, dap}}, m, kieu);
    toTheoKhoang(gopDiem({nen, dayBacT, dayBacP, nenVet}, {bacNgoaiT, bacNgoaiP}),
                 {{bacNgoaiT, mepKcT, dayBacT}, {mepKcP, bacNgoaiP, dayBacP}}, Tim::Cuoi,
                 {{nenVet, Tim::NenVet, dao}, {nen, Tim::Cuoi, dap}}, m, kieu);

    // The side slopes, from the design line's ends to the outer end of the side structure.
    if (tk.n >= 1)
        toTheoKhoang(gopDiem({nen, tk}, {kq.gctrai_ngoai, kq.gcphai_ngoai, kq.gctrai_trong, kq.gcphai_trong,
                                         kq.xngoaicungtrai, kq.xngoaicungphai}),
                     {{tk.x[1], kq.xngoaicungtrai, tk}, {kq.xngoaicungphai, tk.x[tk.n], tk}}, Tim::Dau,
                     {{nen, Tim::Dau, tomau}}, m, kieu);

    // A ditch that a berm separates from the slope.
    for (const Duong& muong : {muongT, muongP})
        if (muong.n > 1)
            toTheoKhoang(gopDiem({nen, muong}), {{muong.x[1], muong.x[muong.n], muong}}, Tim::Dau,
                         {{nen, Tim::Dau, tomau}}, m, kieu);
}

} // namespace banvetracngang
