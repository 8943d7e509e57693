/*
 * Takes the finished design line and kerb bottoms and derives what lies under and beside the
 * pavement: strengthening strips, kerb-zone bottoms, the structure bottom with its layer steps,
 * and the outermost x of each side. It must run after dayBoVia, which sets the edge elevations
 * vitrilechtam[1] and [3] and the kerb points, and after the design line is complete, because
 * doanThietKe cuts pieces out of it. The steps pass results on through kq: the extents set first
 * are read again by the last three.
 */
#pragma once
// Outlines beside and under the pavement edges: shoulder strengthening,
// the zone between the inner kerb face and the pavement edge, the structure
// bottom beyond the edge and the stepped layer ends.
#include "tracngang/phan_khuon.h"

namespace lv::tracngang {

template <class R, class P, class K>
void ketCau(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    auto& t = c.ts();
    const R A = kq.vitrilechtam[0], B = kq.vitrilechtam[2];
    const R ZA = kq.vitrilechtam[1], ZB = kq.vitrilechtam[3];
    const R E1 = kq.vitrilechtam[4], E2 = kq.vitrilechtam[5];
    // With E1 == E2 there is no separate existing stretch, so each x counts as lying on it and the
    // vlhh layers and thickness apply across the whole width.
    auto trenHienHuu = [&](R x) { return (E1 <= x && x <= E2) || E1 == E2; };

    // 1. Strengthening extents.
    kq.gctrai_ngoai = kq.gctrai_trong = kq.xviatrai;
    kq.gcphai_ngoai = kq.gcphai_trong = kq.xviaphai;
    // Width and thickness must both exceed 0.001. Otherwise the strip keeps zero width at the kerb
    // line.
    if (t.giacole_rongtrai > 0.001 && t.giacole_tongdaytrai > 0.001) {
        kq.gctrai_ngoai = kq.xviatrai - t.giacole_rongtrai;
        kq.gctrai_trong = kq.xviatrai;
    }
    if (t.giacole_rongphai > 0.001 && t.giacole_tongdayphai > 0.001) {
        kq.gcphai_ngoai = kq.xviaphai + t.giacole_rongphai;
        kq.gcphai_trong = kq.xviaphai;
    }

    // 2. Kerb-zone bottoms.
    {
        const R T = trenHienHuu(kq.xmeptrai) ? kq.tongdayvlhh : kq.tongdayvlmr;
        for (int i = 1; i <= kq.sodiemboviatrai; ++i) {
            const R x = kq.boviatrai_x[static_cast<size_t>(i)];
            // The bottom follows the deeper of kerb and structure. With ZA = 10 and T = 0.6, a
            // kerb depth of 0.5 gives 9.4, while a depth of 0.7 keeps the kerb bottom at 9.3.
            if (kq.xkhetrai <= x && x <= kq.xmeptrai)
                c.them(kq.sodiemdayviatrai, kq.dayviatrai_x, kq.dayviatrai_y, x,
                       c.in.dayboviatrai >= T ? kq.boviatrai_y[static_cast<size_t>(i)] : R(ZA - T));
        }
    }
    {
        const R T = trenHienHuu(kq.xmepphai) ? kq.tongdayvlhh : kq.tongdayvlmr;
        for (int i = 1; i <= kq.sodiemboviaphai; ++i) {
            const R x = kq.boviaphai_x[static_cast<size_t>(i)];
            if (kq.xmepphai <= x && x <= kq.xkhephai)
                c.them(kq.sodiemdayviaphai, kq.dayviaphai_x, kq.dayviaphai_y, x,
                       c.in.dayboviaphai >= T ? kq.boviaphai_y[static_cast<size_t>(i)] : R(ZB - T));
        }
    }

    // 3. Strengthening top and bottom lines along the design line.
    auto giaCo = [&](R Kx, R J, R day, int& n, auto& xd, auto& yd, auto& xt, auto& yt) {
        std::remove_reference_t<decltype(kq.gctrai_xtren)> px{}, py{};
        int m = 0;
        doanThietKe(c, Kx, J, m, px, py);
        n = 0;
        for (int i = 1; i <= m; ++i) {
            const size_t k = static_cast<size_t>(i);
            // Top and bottom share the count n, so the bottom point is written only once them has
            // accepted its top point.
            if (!c.them(n, xt, yt, px[k], py[k])) break;
            xd[k] = px[k];
            yd[k] = py[k] - day;
        }
    };
    giaCo(kq.gctrai_ngoai, kq.gctrai_trong, t.giacole_tongdaytrai, kq.sodiemgctrai, kq.gctrai_xduoi, kq.gctrai_yduoi,
          kq.gctrai_xtren, kq.gctrai_ytren);
    // doanThietKe needs the smaller x first, hence the inner end leads here and the outer end on
    // the left.
    giaCo(kq.gcphai_trong, kq.gcphai_ngoai, t.giacole_tongdayphai, kq.sodiemgcphai, kq.gcphai_xduoi, kq.gcphai_yduoi,
          kq.gcphai_xtren, kq.gcphai_ytren);

    // 4. Structure edges and layer ends. Layer i steps out by i * 0.00025 so
    // that no two successive points share an x.
    auto bac = [&](bool trai) {
        const R canh = trai ? A : B;
        const R z = trai ? ZA : ZB;
        // The pavement edge stops short of the kerb line, so the structure ends at the kerb and
        // gets no steps.
        if (trai ? (A > kq.xviatrai) : (B < kq.xviaphai)) {
            kq.vitrikc[trai ? 0 : 2] = kq.vitrikc[trai ? 1 : 3] = trai ? kq.xviatrai : kq.xviaphai;
            return;
        }
        const bool hh = trenHienHuu(trai ? kq.gctrai_trong : kq.gcphai_trong);
        const int n = hh ? kq.solopvlhh : kq.solopvlmr;
        auto& d = hh ? kq.dayvlhh : kq.dayvlmr;
        auto& w = hh ? kq.themvlhh : kq.themvlmr;
        const R T = hh ? kq.tongdayvlhh : kq.tongdayvlmr;
        const int co = hh ? kq.covlhhthem : kq.covlmrthem;
        if (n == 0) return;
        // The extension of the last layer sets the outer end: an edge at -3.5 with w[n] = 0.3
        // gives -3.8 on the left.
        const R ngoai = trai ? R(canh - w[static_cast<size_t>(n)]) : R(canh + w[static_cast<size_t>(n)]);
        kq.vitrikc[trai ? 0 : 2] = ngoai;
        kq.vitrikc[trai ? 1 : 3] = canh;
        if (!co) return;
        int& nd = trai ? kq.sodiemdaykctrai : kq.sodiemdaykcphai;
        auto& dx = trai ? kq.daykctrai_x : kq.daykcphai_x;
        auto& dy = trai ? kq.daykctrai_y : kq.daykcphai_y;
        c.them(nd, dx, dy, canh, R(z - T));
        c.them(nd, dx, dy, ngoai, R(z - T));
        // Layer 1 reads w[k - 1], so slot 0 must be zero for its step to start at the edge itself.
        w[0] = 0;
        int& nb = trai ? kq.sodiembactrai : kq.sodiembacphai;
        auto& bx = trai ? kq.bactrai_x : kq.bacphai_x;
        auto& by = trai ? kq.bactrai_y : kq.bacphai_y;
        R sau = 0;
        for (int i = 1; i <= n; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (trai) {
                // Each layer adds the two ends of its exposed top. With an edge at -3.5, w = 0.1,
                // 0.2 and d[1] = 0.05, layer 1 runs from -3.50025 to -3.60025 at z and layer 2
                // from -3.6005 to -3.7005 at z - 0.05.
                c.them(nb, bx, by, R(canh - w[k - 1] - i * 0.00025), R(z - sau));
                c.them(nb, bx, by, R(canh - w[k] - i * 0.00025), R(z - sau));
            } else {
                c.them(nb, bx, by, R(canh + w[k - 1] + i * 0.00025), R(z - sau));
                c.them(nb, bx, by, R(canh + w[k] + i * 0.00025), R(z - sau));
            }
            sau = sau + d[k];
        }
    };
    bac(true);
    bac(false);

    // 5. Outermost positions.
    kq.xngoaicungtrai = kq.vitrikc[0] > kq.gctrai_ngoai ? kq.gctrai_ngoai : kq.vitrikc[0];
    // The larger x wins on the right, the smaller on the left, so a strip wider than the structure
    // decides the limit.
    kq.xngoaicungphai = kq.vitrikc[2] < kq.gcphai_ngoai ? kq.gcphai_ngoai : kq.vitrikc[2];
}

} // namespace lv::tracngang
