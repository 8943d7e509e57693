#pragma once
// Box excavation and the ground line after it; the stretches of the design
// line over the existing pavement and the widenings; the kerb bottom lines.
#include "tracngang/ngucanh.h"

namespace lv::tracngang {

template <class R, class P, class K>
bool khuonApDung(const NguCanh<R, P, K>& c) {
    const auto& in = c.in;
    return in.daokhuon != 0 && !in.daokhuon_hstrai.empty() && !in.daokhuon_hsphai.empty() &&
           !in.daokhuon_rongtrai.empty() && !in.daokhuon_rongphai.empty() &&
           in.daokhuon_caododay < c.kq.caodotunhientim;
}

// A box whose side slope meets no natural ground has no sound outline, so it
// is left out rather than built to a meaningless point.
template <class R, class P, class K>
void daoKhuonVaNen(NguCanh<R, P, K>& c) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    const auto& in = c.in;
    c.coKhuon = false;
    if (khuonApDung(c)) {
        const R day = in.daokhuon_caododay;
        const R x2 = -std::abs(docSo<R>(in.daokhuon_rongtrai));
        const R x4 = std::abs(docSo<R>(in.daokhuon_rongphai));
        const R mt = docSo<R>(in.daokhuon_hstrai);
        const R mp = docSo<R>(in.daokhuon_hsphai);
        R x1 = 0, y1 = 0, x5 = 0, y5 = 0;
        bool trai = false, phai = false;
        for (int v = 1; v < kq.sodiemtn && !trai; ++v) {
            const size_t i = static_cast<size_t>(v);
            trai = H::chogiaodiemtrai(mt, x2, day, kq.tn_x[i], kq.tn_y[i], kq.tn_x[i + 1], kq.tn_y[i + 1], x1, y1);
        }
        for (int v = 1; v < kq.sodiemtn && !phai; ++v) {
            const size_t i = static_cast<size_t>(v);
            phai = H::chogiaodiemphai(mp, x4, day, kq.tn_x[i], kq.tn_y[i], kq.tn_x[i + 1], kq.tn_y[i + 1], x5, y5);
        }
        if (trai && phai) {
            c.coKhuon = true;
            kq.trangthaidaokhuon = 5;
            const R xs[6] = {0, x1, x2, 0, x4, x5};
            const R ys[6] = {0, y1, day, day, day, y5};
            for (size_t i = 1; i <= 5; ++i) {
                kq.khuon_x[i] = xs[i];
                kq.khuon_y[i] = ys[i];
                c.them(kq.sodiemnen, kq.nen_x, kq.nen_y, xs[i], ys[i]);
            }
        }
    }
    const R x1 = kq.khuon_x[1], x5 = kq.khuon_x[5];
    for (int i = 1; i <= kq.sodiemtn; ++i) {
        const R x = kq.tn_x[static_cast<size_t>(i)];
        if (x < x1 + 0.0001 || x > x5 - 0.0001)
            c.them(kq.sodiemnen, kq.nen_x, kq.nen_y, x, kq.tn_y[static_cast<size_t>(i)]);
    }
    sapXep(kq.sodiemnen, kq.nen_x, kq.nen_y);
}

// The stretch of the design line from K to J (K < J). An end on a design
// vertex comes twice, once from each segment holding it.
template <class R, class P, class K, size_t N>
void doanThietKe(NguCanh<R, P, K>& c, R Kx, R J, int& n, std::array<R, N>& xs, std::array<R, N>& ys) {
    using H = HinhHoc<R, P>;
    const auto& kq = c.kq;
    const int m = kq.sodiemtk;
    auto seg = [&](int v, R x, R& y) {
        const size_t i = static_cast<size_t>(v);
        return H::chotoadox_tinhcaodoy(x, kq.tk_x[i], kq.tk_y[i], kq.tk_x[i + 1], kq.tk_y[i + 1], y);
    };
    for (int v = 1; v < m; ++v) {
        R y = 0;
        if (seg(v, Kx, y)) c.them(n, xs, ys, Kx, y);
    }
    for (int v = 2; v < m; ++v) {
        const R x = kq.tk_x[static_cast<size_t>(v)];
        if (Kx < x && x < J) c.them(n, xs, ys, x, kq.tk_y[static_cast<size_t>(v)]);
    }
    for (int v = 2; v < m; ++v) {
        R y = 0;
        if (seg(v, J, y)) c.them(n, xs, ys, J, y);
    }
}

template <class R, class P, class K>
void vungMatDuong(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    const R A = kq.vitrilechtam[0], B = kq.vitrilechtam[2];
    const R E1 = kq.vitrilechtam[4], E2 = kq.vitrilechtam[5];
    if (B > E1 && A < E2 && E1 != E2) {
        kq.comdtrenhh = 1;
        doanThietKe(c, std::max(A, E1), std::min(B, E2), kq.sodiemmdtrenhh, kq.mdtrenhh_x, kq.mdtrenhh_y);
    }
    for (int i = 1; i <= kq.sodiemtn; ++i) {
        const R x = kq.tn_x[static_cast<size_t>(i)];
        if (E1 <= x && x <= E2)
            c.them(kq.sodiemhienhuu, kq.hienhuu_x, kq.hienhuu_y, x, kq.tn_y[static_cast<size_t>(i)]);
    }
    if (A < E1 && E1 != E2) {
        kq.comorongtrai = 1;
        doanThietKe(c, A, std::min(B, E1), kq.sodiemmorongtrai, kq.morongtrai_x, kq.morongtrai_y);
    }
    if (B > E2 && E1 != E2) {
        kq.comorongphai = 1;
        doanThietKe(c, std::max(A, E2), B, kq.sodiemmorongphai, kq.morongphai_x, kq.morongphai_y);
    }
    if (E2 == E1) {
        kq.comdtrenhh = 1;
        doanThietKe(c, A, B, kq.sodiemmdtrenhh, kq.mdtrenhh_x, kq.mdtrenhh_y);
    }
}

// Kerb bottoms under the pavement edges. An edge off the design line has no
// elevation to hang a kerb from, so it gets no kerb line.
template <class R, class P, class K>
void dayBoVia(NguCanh<R, P, K>& c) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    auto ben = [&](R xmep, R xvia, R xkhe, R dayvia, R& z, int& n, auto& xs, auto& ys) {
        for (int v = 1; v < kq.sodiemtk; ++v) {
            const size_t i = static_cast<size_t>(v);
            R y = 0;
            if (!H::chotoadox_tinhcaodoy(xmep, kq.tk_x[i], kq.tk_y[i], kq.tk_x[i + 1], kq.tk_y[i + 1], y)) continue;
            z = y;
            const R d = y - dayvia;
            n = 0;
            c.them(n, xs, ys, xvia, d);
            c.them(n, xs, ys, xkhe, d);
            c.them(n, xs, ys, xmep, d);
        }
    };
    ben(kq.xmeptrai, kq.xviatrai, kq.xkhetrai, c.in.dayboviatrai, kq.vitrilechtam[1], kq.sodiemboviatrai,
        kq.boviatrai_x, kq.boviatrai_y);
    ben(kq.xmepphai, kq.xviaphai, kq.xkhephai, c.in.dayboviaphai, kq.vitrilechtam[3], kq.sodiemboviaphai,
        kq.boviaphai_x, kq.boviaphai_y);
}

} // namespace lv::tracngang
