/*
 * Computes the section's areas by cutting it into vertical strips at every breakpoint of the lines
 * compared, so that both lines are straight within a strip. For each zone dienTich merges the
 * offsets with tron, then don or cap measures the accepted strips and adds them to dientich. Those
 * entries are added to and mostly not cleared here, so they must start at zero. dienTichLop
 * follows, as its totals read the areas of dienTich. congNgang stands apart: it derives positions
 * in vitrighichu from the inputs and the design elevation.
 */
#pragma once
// Cut and fill areas by vertical strips between the merged breakpoints of
// the lines involved, then the per-layer areas and the totals.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "tracngang/khecong.h"
#include "tracngang/odientich.h"
#include "tracngang/phan_khuon.h"

namespace lv::tracngang {

namespace o = odientich;

// Work lists of the area phase: the merged breakpoints and the combined
// structure line of a paired measurement. Sized for the largest lines the
// record can hold, so no merge can overrun them.
template <class R, class K>
struct VungDienTich {
    // The 8 leaves room for the longest list of extra limits given to tron, the eight offsets of
    // the zone between shoulder edge and structure.
    static constexpr int kSoXTong =
        soPhanTu<decltype(K::nen_x)> + soPhanTu<decltype(K::nenvet_x)> + 2 * soPhanTu<decltype(K::gctrai_xduoi)> + 8;
    // The factor 3 allows for dayDuoi, which can turn a surface point at a mark into a step point
    // and a lowered point, with another step point when an end mark is equally near. The second
    // term covers the left and right lines joined by noi.
    static constexpr int kSoT = 3 * soPhanTu<decltype(K::mdtrenhh_x)> + 2 * soPhanTu<decltype(K::gctrai_xduoi)>;
    std::array<R, kSoXTong> xtong{};
    std::array<R, kSoT> xtamkl{}, ytamkl{};
    int soT = 0;
};

// Measures strips for one section using work lists owned by the caller. The lines returned by noi
// and dayDuoi point into those lists, so each must be used up before the next call to either; tron
// writes to a separate list and may run in between.
template <class R, class P, class K>
class DoDienTich {
public:
    using H = HinhHoc<R, P>;
    DoDienTich(NguCanh<R, P, K>& c, VungDienTich<R, K>& w) : c_(c), w_(w) {}

    // Zone bounds are widened by 0.001 in the plug-in.
    static constexpr R e = R(P::dungSaiDienTich);
    // The whole strip must lie in the zone, within the tolerance e. A strip that crosses a zone
    // limit is rejected entirely, which is why callers pass limits that are not line points to
    // tron as extra breakpoints.
    static bool trong(R lo, R x1, R x2, R hi) { return lo - e <= x1 && x2 <= hi + e; }

    struct Nguon {
        const R* x;
        int n;
    };
    static Nguon diem(const Duong<R>& d) { return {d.x, d.n}; }

    // Merges and sorts the breakpoints; returns their count.
    int tron(std::initializer_list<Nguon> duong, std::initializer_list<R> le) {
        // Offsets fill slots 1 to I. Duplicates are kept and only produce strips of zero width; an
        // offset that finds the list full is left out.
        int I = 0;
        auto them = [&](R x) {
            if (I + 1 >= static_cast<int>(w_.xtong.size())) return;
            w_.xtong[static_cast<size_t>(++I)] = x;
        };
        for (const auto& d : duong)
            for (int i = 1; i <= d.n; ++i) them(d.x[i]);
        for (R x : le) them(x);
        auto& xt = w_.xtong;
        // Exchanging only on strictly smaller values lets a pass over equal offsets end without an
        // exchange, which stops the loop early.
        for (int lan = 1; lan <= I; ++lan) {
            bool doi = false;
            for (int p = 1; p < I; ++p) {
                if (xt[static_cast<size_t>(p) + 1] < xt[static_cast<size_t>(p)]) {
                    std::swap(xt[static_cast<size_t>(p)], xt[static_cast<size_t>(p) + 1]);
                    doi = true;
                }
            }
            if (!doi) break;
        }
        return I;
    }

    // A single row: f(s1, s2) for each accepted strip where both lines have
    // heights at both ends.
    template <class Vung, class F>
    void don(int I, const Duong<R>& A, const Duong<R>& B, Vung&& vung, F&& f) {
        for (int p = 1; p < I; ++p) {
            const R x1 = w_.xtong[static_cast<size_t>(p)], x2 = w_.xtong[static_cast<size_t>(p) + 1];
            if (!vung(x1, x2)) continue;
            R a1 = 0, a2 = 0, b1 = 0, b2 = 0;
            // A strip reaching beyond either line adds nothing, since there is no height to
            // compare at one of its ends.
            if (!caoDo<R, P>(A, x1, a1) || !caoDo<R, P>(A, x2, a2) || !caoDo<R, P>(B, x1, b1) ||
                !caoDo<R, P>(B, x2, b2))
                continue;
            R s1 = 0, s2 = 0;
            // The order of A and B gives the results their meaning: with the design line first and
            // the ground second, callers take s1 as cut and s2 as fill. The box excavation passes
            // the natural ground first and therefore takes s2.
            H::tinhkhoiluong(x1, x2, a1, a2, b1, b2, s1, s2);
            f(s1, s2);
        }
    }

    // A paired row: T against the ground after stripping (cut), and T against
    // the ground after box excavation (fill).
    template <class Vung>
    void cap(int I, const Duong<R>& T, Vung&& vung, size_t dao, size_t dap) {
        // Cut and fill are measured against different ground lines, so the merged offsets must
        // hold the points of both nenvet and nen, besides those of T.
        auto& kq = c_.kq;
        const Duong<R> nv{kq.nenvet_x.data(), kq.nenvet_y.data(), kq.sodiemnenvet};
        const Duong<R> nen = c_.nen();
        for (int p = 1; p < I; ++p) {
            const R x1 = w_.xtong[static_cast<size_t>(p)], x2 = w_.xtong[static_cast<size_t>(p) + 1];
            if (!vung(x1, x2)) continue;
            R t1 = 0, t2 = 0;
            const bool coT = caoDo<R, P>(T, x1, t1) && caoDo<R, P>(T, x2, t2);
            if (!coT) continue;
            R b1 = 0, b2 = 0, s1 = 0, s2 = 0;
            // At a vertical step of the stripped ground the strip right of the
            // step takes the segment continuing to the right.
            const bool cuoi = !(x2 <= x1 + 0.00001);
            // Only the left end may ask for the last segment. The right end keeps the first one,
            // which at a step is the segment arriving from the left, so both heights come from the
            // strip's own side. A failure here skips the cut only; the fill below is still tried.
            if (caoDo<R, P>(nv, x1, b1, cuoi) && caoDo<R, P>(nv, x2, b2)) {
                H::tinhkhoiluong(x1, x2, t1, t2, b1, b2, s1, s2);
                kq.dientich[dao] = kq.dientich[dao] + s1;
            }
            if (caoDo<R, P>(nen, x1, b1) && caoDo<R, P>(nen, x2, b2)) {
                H::tinhkhoiluong(x1, x2, t1, t2, b1, b2, s1, s2);
                kq.dientich[dap] = kq.dientich[dap] + s2;
            }
        }
    }

    // T = left line then right line, in the work list.
    Duong<R> noi(const Duong<R>& a, const Duong<R>& b) {
        // Joining the lines also creates a segment from the last left point to the first right
        // point. caoDo answers on it, so the caller's zone test has to keep strips of that middle
        // part out.
        w_.soT = 0;
        for (const auto* d : {&a, &b})
            for (int i = 1; i <= d->n && w_.soT + 1 < static_cast<int>(w_.xtamkl.size()); ++i) {
                ++w_.soT;
                w_.xtamkl[static_cast<size_t>(w_.soT)] = d->x[i];
                w_.ytamkl[static_cast<size_t>(w_.soT)] = d->y[i];
            }
        return {w_.xtamkl.data(), w_.ytamkl.data(), w_.soT};
    }

    // The bottom line D under a surface inside the marked pavement stretches,
    // with steps 0.0005 wide at the marks.
    Duong<R> dayDuoi(const Duong<R>& S, R D) {
        // With marks at -3 and 3 and D = 0.5, a level surface at 10 with points at -4, -3, 3 and 4
        // becomes (-4, 10), (-3.0005, 10), (-3, 9.5), (3, 9.5), (3.0005, 10), (4, 10). The steps
        // have a small width because caoDo gets no height from a vertical segment. A step appears
        // only where the surface has a point within 0.0005 of the mark.
        const auto& kq = c_.kq;
        const double d = 0.0005;
        // Only the counted marks bound a stretch: the one dropped from an odd
        // count reads as the unused entries do, so its pair bounds nothing.
        const auto m = [&kq](size_t i) { return static_cast<int>(i) <= kq.sodanhdaumd ? kq.danhdaumd_x[i] : R(1000); };
        w_.soT = 0;
        auto them = [&](R x, R y) {
            if (w_.soT + 1 >= static_cast<int>(w_.xtamkl.size())) return;
            ++w_.soT;
            w_.xtamkl[static_cast<size_t>(w_.soT)] = x;
            w_.ytamkl[static_cast<size_t>(w_.soT)] = y;
        };
        for (int i = 1; i <= S.n; ++i) {
            const R x = S.x[i], y = S.y[i];
            // A point is outside only if it lies clear of all seven pairs. Uncounted marks read
            // 1000, so for ordinary offsets an unused pair lets the point pass.
            bool ngoai = true;
            for (size_t j = 1; j <= 7; ++j)
                if (!(x <= m(2 * j - 1) - d || x >= m(2 * j) + d)) ngoai = false;
            if (ngoai) {
                them(x, y);
                continue;
            }
            // At a start mark the point at full height comes before the lowered one, at an end
            // mark after it, which keeps the offsets rising.
            for (int j = 1; j <= kq.sodanhdaumd; j += 2)
                if (m(static_cast<size_t>(j)) - d < x && x < m(static_cast<size_t>(j)) + d) them(R(x - d), y);
            them(x, R(y - D));
            for (int j = 2; j <= kq.sodanhdaumd; j += 2)
                if (m(static_cast<size_t>(j)) - d < x && x < m(static_cast<size_t>(j)) + d) them(R(x + d), y);
        }
        return {w_.xtamkl.data(), w_.ytamkl.data(), w_.soT};
    }

private:
    NguCanh<R, P, K>& c_;
    VungDienTich<R, K>& w_;
};

template <class R, class P, class K>
void dienTich(NguCanh<R, P, K>& c, VungDienTich<R, K>& w) {
    auto& kq = c.kq;
    const auto& t = c.ts();
    auto& dt = kq.dientich;
    DoDienTich<R, P, K> dd(c, w);
    using D = Duong<R>;
    auto tr = [](R lo, R x1, R x2, R hi) { return DoDienTich<R, P, K>::trong(lo, x1, x2, hi); };
    const D tn{kq.tn_x.data(), kq.tn_y.data(), kq.sodiemtn};
    const D nen = c.nen();
    const D tk = c.tk();
    const D nv{kq.nenvet_x.data(), kq.nenvet_y.data(), kq.sodiemnenvet};
    const D tktrai{kq.tktrai_x.data(), kq.tktrai_y.data(), kq.sodiemtktrai};
    const D tkphai{kq.tkphai_x.data(), kq.tkphai_y.data(), kq.sodiemtkphai};
    const D gctrai{kq.gctrai_xduoi.data(), kq.gctrai_yduoi.data(), kq.sodiemgctrai};
    const D gcphai{kq.gcphai_xduoi.data(), kq.gcphai_yduoi.data(), kq.sodiemgcphai};
    const D bactrai{kq.bactrai_x.data(), kq.bactrai_y.data(), kq.sodiembactrai};
    const D bacphai{kq.bacphai_x.data(), kq.bacphai_y.data(), kq.sodiembacphai};
    const D dkctrai{kq.daykctrai_x.data(), kq.daykctrai_y.data(), kq.sodiemdaykctrai};
    const D dkcphai{kq.daykcphai_x.data(), kq.daykcphai_y.data(), kq.sodiemdaykcphai};
    const D bvtrai{kq.boviatrai_x.data(), kq.boviatrai_y.data(), kq.sodiemboviatrai};
    const D bvphai{kq.boviaphai_x.data(), kq.boviaphai_y.data(), kq.sodiemboviaphai};
    const D dvtrai{kq.dayviatrai_x.data(), kq.dayviatrai_y.data(), kq.sodiemdayviatrai};
    const D dvphai{kq.dayviaphai_x.data(), kq.dayviaphai_y.data(), kq.sodiemdayviaphai};
    auto N = [](const D& d) { return typename DoDienTich<R, P, K>::Nguon{d.x, d.n}; };
    const auto& kc = kq.vitrikc;

    // 1. Box excavation.
    if (c.coKhuon) {
        // The number of points of the box line is held in trangthaidaokhuon, and the zone runs
        // from its point 1 to its point 5.
        const D kh{kq.khuon_x.data(), kq.khuon_y.data(), kq.trangthaidaokhuon};
        const int I = dd.tron({N(tn), N(kh)}, {});
        dd.don(
            I, tn, kh, [&](R x1, R x2) { return x1 > kq.khuon_x[1] - 0.001 && x2 < kq.khuon_x[5] + 0.001; },
            [&](R, R s2) { dt[o::kDaoKhuon] = dt[o::kDaoKhuon] + s2; });
    }
    // 2, 3. Under the outer polylines.
    if (kq.sodiemtktrai > 2) {
        // More than two points are required before a ditch line is measured. Only its cut is kept;
        // the fill result s2 is ignored.
        const int I = dd.tron({N(nen), N(tktrai)}, {});
        dd.don(
            I, tktrai, nen, [&](R x1, R x2) { return tr(tktrai.x[1], x1, x2, tktrai.x[tktrai.n]); },
            [&](R s1, R) { dt[o::kDaoRanhTrai] = dt[o::kDaoRanhTrai] + s1; });
    }
    if (kq.sodiemtkphai > 2) {
        const int I = dd.tron({N(nen), N(tkphai)}, {});
        dd.don(
            I, tkphai, nen, [&](R x1, R x2) { return tr(tkphai.x[1], x1, x2, tkphai.x[tkphai.n]); },
            [&](R s1, R) { dt[o::kDaoRanhPhai] = dt[o::kDaoRanhPhai] + s1; });
    }
    // 4. Side-slope zones.
    {
        // The shoulder edges are added as breakpoints so that strips end there. A strip running
        // across an edge would fit neither side-slope zone and its area would be lost.
        const int I = dd.tron({N(nen), N(tk)}, {kq.xvaitrai, kq.xvaiphai});
        dd.don(
            I, tk, nen,
            [&](R x1, R x2) {
                // The check on the point count comes first because the limits are read from the
                // first and last points of the line.
                return (tk.n > 0 && tr(tk.x[1], x1, x2, kq.xvaitrai)) ||
                       (tk.n > 0 && tr(kq.xvaiphai, x1, x2, tk.x[tk.n]));
            },
            [&](R s1, R s2) {
                dt[o::kDaoTaLuy] = dt[o::kDaoTaLuy] + s1;
                dt[o::kDapTaLuy] = dt[o::kDapTaLuy] + s2;
            });
    }
    // 5. Between the shoulder edge and the outermost structure edge. Without
    // marks the outermost positions stay at the surveyed centre, which may lie
    // beyond a shoulder edge; they are held between the shoulder edges so that
    // this zone never reaches into the side-slope zones.
    {
        // With shoulder edges at -5 and 5 and both outermost positions at 6, each is held at 5:
        // the left zone then covers -5 to 5, the right one has no width, and no area is counted
        // twice.
        auto giuaVai = [&](R x) { return std::min(std::max(x, kq.xvaitrai), kq.xvaiphai); };
        const R ngoaiTrai = giuaVai(kq.xngoaicungtrai), ngoaiPhai = giuaVai(kq.xngoaicungphai);
        // The unclamped positions are enough as breakpoints, because a clamped value is either the
        // position itself or a shoulder edge, and both are in the list.
        const int I =
            dd.tron({N(nen), N(tk)}, {kq.xvaitrai, kq.xvaiphai, kq.gctrai_ngoai, kq.gcphai_ngoai, kq.gctrai_trong,
                                      kq.gcphai_trong, kq.xngoaicungtrai, kq.xngoaicungphai});
        dd.don(
            I, tk, nen,
            [&](R x1, R x2) { return tr(kq.xvaitrai, x1, x2, ngoaiTrai) || tr(ngoaiPhai, x1, x2, kq.xvaiphai); },
            [&](R s1, R s2) {
                dt[o::kDaoPhanNgoai] = dt[o::kDaoPhanNgoai] + s1;
                dt[o::kDapPhanNgoai] = dt[o::kDapPhanNgoai] + s2;
            });
    }
    // 6. Under the shoulder strengthening.
    {
        // nenvet takes part because cap measures the cut against it. vitrikc[0] and vitrikc[2] are
        // the inner limits of the two zones, so strips have to end there.
        const int I = dd.tron({N(nen), N(gctrai), N(gcphai), N(nv)}, {kc[0], kc[2]});
        const D T = dd.noi(gctrai, gcphai);
        dd.cap(
            I, T, [&](R x1, R x2) { return tr(kq.gctrai_ngoai, x1, x2, kc[0]) || tr(kc[2], x1, x2, kq.gcphai_ngoai); },
            o::kDaoGiaCo, o::kDapGiaCo);
    }
    // 7. Under the structure extension.
    {
        // The zones lie inward of vitrikc[0] and vitrikc[2], where those of the strengthening end,
        // so the two measurements adjoin without overlapping.
        const int I = dd.tron({N(nen), N(dkctrai), N(dkcphai), N(nv)}, {kc[0], kc[2]});
        const D T = dd.noi(dkctrai, dkcphai);
        dd.cap(
            I, T, [&](R x1, R x2) { return tr(kc[0], x1, x2, kc[1]) || tr(kc[3], x1, x2, kc[2]); }, o::kDaoMrkc,
            o::kDapMrkc);
    }
    // 8-11. Between the design surface (or the strengthening bottom) and the
    // stepped layer ends.
    {
        // Where strengthening exists its bottom is the upper line, since the space above belongs
        // to the strengthening itself. Width and thickness must both exceed 0.001; otherwise the
        // design surface is used.
        const bool gc = t.giacole_rongtrai > 0.001 && t.giacole_tongdaytrai > 0.001;
        const D& A = gc ? gctrai : tk;
        const int I = dd.tron({N(bactrai), N(A)}, {kc[0], kc[1]});
        dd.don(
            I, A, bactrai, [&](R x1, R x2) { return tr(kc[0], x1, x2, kc[1]); },
            [&](R, R s2) { dt[o::kDapBacKetCau] = dt[o::kDapBacKetCau] + s2; });
    }
    {
        // Mirror of the left side: vitrikc[3] is the inner limit here and vitrikc[2] the outer
        // one. Both sides add to the same entry.
        const bool gc = t.giacole_rongphai > 0.001 && t.giacole_tongdayphai > 0.001;
        const D& A = gc ? gcphai : tk;
        const int I = dd.tron({N(bacphai), N(A)}, {kc[3], kc[2]});
        dd.don(
            I, A, bacphai, [&](R x1, R x2) { return tr(kc[3], x1, x2, kc[2]); },
            [&](R, R s2) { dt[o::kDapBacKetCau] = dt[o::kDapBacKetCau] + s2; });
    }
    // 12, 13. Under the kerbs.
    {
        // This zone reaches from the outer kerb position to xkhe, and the next one from xkhe to
        // the pavement edge, so they share a limit but no area. Where docVia found no kerb rows,
        // these limits coincide.
        const int I = dd.tron({N(nen), N(bvtrai), N(bvphai), N(nv)}, {});
        const D T = dd.noi(bvtrai, bvphai);
        dd.cap(
            I, T,
            [&](R x1, R x2) { return tr(kq.xviatrai, x1, x2, kq.xkhetrai) || tr(kq.xkhephai, x1, x2, kq.xviaphai); },
            o::kDaoBoVia1, o::kDapBoVia1);
    }
    {
        const int I = dd.tron({N(nen), N(dvtrai), N(dvphai), N(nv)}, {});
        const D T = dd.noi(dvtrai, dvphai);
        dd.cap(
            I, T,
            [&](R x1, R x2) { return tr(kq.xkhetrai, x1, x2, kq.xmeptrai) || tr(kq.xmepphai, x1, x2, kq.xkhephai); },
            o::kDaoBoVia2, o::kDapBoVia2);
    }
    // Sums.
    dt[o::kDaoNgoai] = 0;
    // The sum depends on the numbering in odientich: the parts must stay consecutive from
    // kDaoRanhTrai to kDaoBoVia2. The same holds for the fill parts from kDapTaLuy to kDapBoVia2
    // below.
    for (size_t i = o::kDaoRanhTrai; i <= o::kDaoBoVia2; ++i) dt[o::kDaoNgoai] = dt[o::kDaoNgoai] + dt[i];
    dt[o::kDapNgoai] = 0;
    for (size_t i = o::kDapTaLuy; i <= o::kDapBoVia2; ++i) dt[o::kDapNgoai] = dt[o::kDapNgoai] + dt[i];
    // Thickness times width for each side: 0.2 * 0.5 on the right and 0.2 * 1 on the left give
    // 0.3. The index lies outside both sums above, so this area does not enter the cut or fill
    // totals.
    dt[o::kGiaCoLe] = t.giacole_tongdayphai * t.giacole_rongphai + t.giacole_tongdaytrai * t.giacole_rongtrai;
    // 14-16. Existing-pavement part and widenings.
    auto phan = [&](const D& S, R Dsau, size_t dao, size_t dap) {
        // The surface is lowered by the full layer thickness inside the marked stretches, so cut
        // and fill are measured to the underside of the layers there and to the surface itself
        // elsewhere.
        const D T = dd.dayDuoi(S, Dsau);
        const int I = dd.tron({N(nen), N(T), N(nv)}, {});
        dd.cap(
            I, T, [&](R x1, R x2) { return T.n > 0 && tr(T.x[1], x1, x2, T.x[T.n]); }, dao, dap);
    };
    // A surface needs two points to form a segment.
    if (kq.sodiemmdtrenhh > 1) {
        R D0 = 0;
        for (int k = 1; k <= kq.solopvlhh; ++k) D0 = D0 + kq.dayvlhh[static_cast<size_t>(k)];
        phan(D{kq.mdtrenhh_x.data(), kq.mdtrenhh_y.data(), kq.sodiemmdtrenhh}, D0, o::kDaoMatCu, o::kDapMatCu);
    }
    // Both widenings use the same layer list, hence one thickness, and they add to the same two
    // area entries.
    R Dmr = 0;
    for (int k = 1; k <= kq.solopvlmr; ++k) Dmr = Dmr + kq.dayvlmr[static_cast<size_t>(k)];
    if (kq.comorongtrai)
        phan(D{kq.morongtrai_x.data(), kq.morongtrai_y.data(), kq.sodiemmorongtrai}, Dmr, o::kDaoMoRong, o::kDapMoRong);
    if (kq.comorongphai)
        phan(D{kq.morongphai_x.data(), kq.morongphai_y.data(), kq.sodiemmorongphai}, Dmr, o::kDaoMoRong, o::kDapMoRong);
}

// Overlap of the marked pavement stretches with [L, R].
template <class R, class K>
R chongLan(const K& kq, R L, R Rr) {
    // For stretches -4 to -1 and 1 to 4 and the range -2 to 3, the first gives -1 - (-2) = 1 and
    // the second 3 - 1 = 2, together 3. The four cases are: range starting inside a stretch, range
    // wholly inside, stretch wholly inside, and range ending inside. A stretch apart from the
    // range adds nothing.
    R tong = 0;
    for (int j = 2; j <= kq.sodanhdaumd; j += 2) {
        const R a = kq.danhdaumd_x[static_cast<size_t>(j) - 1], b = kq.danhdaumd_x[static_cast<size_t>(j)];
        if (L > a && L < b && b <= Rr) tong = tong + (b - L);
        else if (L > a && Rr < b) tong = tong + (Rr - L);
        else if (L <= a && a <= Rr && Rr >= b) tong = tong + (b - a);
        else if (L <= a && a <= Rr && Rr < b) tong = tong + (Rr - a);
    }
    return tong;
}

template <class R, class P, class K>
void dienTichLop(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    auto& lop = kq.dientichlop;
    // These are references into the record, so the widening below changes the stored limits, and a
    // second run would widen them again.
    R& L = kq.vitrilechtam[4];
    R& Rr = kq.vitrilechtam[5];
    // 1. Existing-pavement layers.
    if (L != Rr) {
        // The margin lets a mark or kerb position lying on a limit pass the comparisons in
        // chongLan and tren despite rounding.
        Rr = R(Rr + 0.00001);
        L = R(L - 0.00001);
        if (kq.sodiemmdtrenhh > 1) {
            const R w = chongLan<R>(kq, L, Rr);
            for (int k = 1; k <= kq.solopvlhh; ++k)
                lop[o::kLopMatCu][static_cast<size_t>(k)] = kq.dayvlhh[static_cast<size_t>(k)] * w;
        }
    } else {
        // Equal limits mean no separate existing pavement, so every marked stretch counts in full:
        // marks -4, -1, 1, 4 give a width of 6, and a layer 0.05 thick gets 0.3.
        R w = 0;
        for (int j = 2; j <= kq.sodanhdaumd; j += 2)
            w = w + (kq.danhdaumd_x[static_cast<size_t>(j)] - kq.danhdaumd_x[static_cast<size_t>(j) - 1]);
        for (int k = 1; k <= kq.solopvlhh; ++k)
            lop[o::kLopMatCu][static_cast<size_t>(k)] = kq.dayvlhh[static_cast<size_t>(k)] * w;
    }
    const bool khongHH = L == Rr;
    // 2. Widening ranges.
    kq.khoangmorongtrai[0] = R(kq.morongtrai_x[static_cast<size_t>(kq.sodiemmorongtrai > 0 ? 1 : 0)] - 0.00001);
    // Without any points both ends are taken around slot 0. The layer areas below are skipped in
    // that case, as they need at least two points.
    kq.khoangmorongtrai[1] = R(kq.morongtrai_x[static_cast<size_t>(kq.sodiemmorongtrai)] + 0.00001);
    kq.khoangmorongphai[0] = R(kq.morongphai_x[static_cast<size_t>(kq.sodiemmorongphai > 0 ? 1 : 0)] - 0.00001);
    kq.khoangmorongphai[1] = R(kq.morongphai_x[static_cast<size_t>(kq.sodiemmorongphai)] + 0.00001);
    // 3, 4. Widening layers.
    if (kq.comorongtrai && kq.sodiemmorongtrai > 1) {
        // Only the part of the widening lying within marked stretches carries layers. The areas
        // are assigned here and added to by the later steps, so this must come before them.
        const R w = chongLan<R>(kq, kq.khoangmorongtrai[0], kq.khoangmorongtrai[1]);
        for (int k = 1; k <= kq.solopvlmr; ++k)
            lop[o::kLopMoRongTrai][static_cast<size_t>(k)] = kq.dayvlmr[static_cast<size_t>(k)] * w;
    }
    if (kq.comorongphai && kq.sodiemmorongphai > 1) {
        const R w = chongLan<R>(kq, kq.khoangmorongphai[0], kq.khoangmorongphai[1]);
        for (int k = 1; k <= kq.solopvlmr; ++k)
            lop[o::kLopMoRongPhai][static_cast<size_t>(k)] = kq.dayvlmr[static_cast<size_t>(k)] * w;
    }
    // Tells whether an offset belongs to the existing pavement. With no separate limits every
    // offset does, and the existing-pavement layers are then used throughout.
    auto tren = [&](R x) { return (L <= x && x <= Rr) || khongHH; };
    // 5, 6. Extra widths beyond the pavement edges.
    auto them = [&](size_t mr) {
        // Extra widths of the existing pavement take precedence; those of the widening apply only
        // when it has none. The widths are the running sums from docLop, so each is multiplied by
        // its own layer's thickness without adding up the layers above.
        if (kq.covlhhthem) {
            for (int k = 1; k <= kq.solopvlhh; ++k) {
                const size_t i = static_cast<size_t>(k);
                if (kq.themvlhh[i] > 0.0005)
                    lop[o::kLopMatCu][i] = lop[o::kLopMatCu][i] + kq.themvlhh[i] * kq.dayvlhh[i];
            }
        } else if (kq.covlmrthem) {
            for (int k = 1; k <= kq.solopvlmr; ++k) {
                const size_t i = static_cast<size_t>(k);
                if (kq.themvlmr[i] > 0.0005) lop[mr][i] = lop[mr][i] + kq.themvlmr[i] * kq.dayvlmr[i];
            }
        }
    };
    // docVia moves xviatrai only outward from the pavement edge, so this condition holds when no
    // kerb lies beyond the edge. With a kerb there, the extra widths are not added.
    if (kq.vitrilechtam[0] <= kq.xviatrai && tren(kq.vitrikc[1])) them(1);
    if (kq.vitrilechtam[2] >= kq.xviaphai && tren(kq.vitrikc[3])) them(2);
    // 7, 8. Layers under the kerbs.
    auto via = [&](R h, R w, R xmep, size_t mr) {
        // Layer count, thicknesses and target list are all chosen by this one test, so they refer
        // to the same structure.
        const bool hh = tren(xmep);
        const int n = hh ? kq.solopvlhh : kq.solopvlmr;
        const auto& d = hh ? kq.dayvlhh : kq.dayvlmr;
        auto& a = hh ? lop[o::kLopMatCu] : lop[mr];
        // Only what lies below the depth h counts. With h = 0.25 and layers of 0.05, 0.15 and 0.2,
        // the first two end at 0.2 and add nothing, the third spans 0.2 to 0.4 and adds w * 0.15,
        // and deeper layers add their full thickness.
        R tren0 = 0;
        for (int k = 1; k <= n; ++k) {
            const size_t i = static_cast<size_t>(k);
            const R duoi = tren0 + d[i];
            if (tren0 < h && h < duoi) a[i] = a[i] + w * (duoi - h);
            else if (h <= tren0) a[i] = a[i] + w * d[i];
            tren0 = duoi;
        }
    };
    // The width runs from the pavement edge to xkhe, and is taken the other way round on the right
    // so that it is positive on both sides. It is zero when docVia found no "K" row.
    via(c.in.dayboviatrai, kq.xmeptrai - kq.xkhetrai, kq.xmeptrai, 1);
    via(c.in.dayboviaphai, kq.xkhephai - kq.xmepphai, kq.xmepphai, 2);
    // 9.
    for (size_t k = 1; k <= 10; ++k) lop[o::kLopMoRong][k] = lop[o::kLopMoRongTrai][k] + lop[o::kLopMoRongPhai][k];
    // 10. Totals.
    const auto& dt = kq.dientich;
    // kDaoNgoai and kDapNgoai already contain their parts, so these must not be added again.
    // Stripping, benching and the strengthening area stay out of both totals.
    kq.tongdientichdao = dt[o::kDaoMatCu] + dt[o::kDaoNgoai] + dt[o::kDaoMoRong] + dt[o::kDaoKhuon];
    kq.tongdientichdap = dt[o::kDapMatCu] + dt[o::kDapNgoai] + dt[o::kDapMoRong];
}

// Fills vitrighichu only when congngang is 1 and otherwise leaves it untouched. Many entries are
// computed from earlier ones, so the assignments must keep their order. The design elevation must
// already have been corrected by chinhCaoDoThietKe.
template <class R, class P, class K>
void congNgang(NguCanh<R, P, K>& c) {
    const auto& in = c.in;
    if (in.congngang != 1) return;
    using namespace cong;
    auto& g = c.kq.vitrighichu;
    const R Z = c.ts().caodothietke, Kc = in.cong_kcmieng, G = in.cong_dodoc, e = in.cong_lechtim;
    // The count is used directly as a length, one unit for each piece.
    const R n = static_cast<R>(in.cong_sodot);
    // The length is split evenly about e and the slope turns about the middle: with n = 10, e = 0,
    // G = 2 and Z - Kc = 5, the ends lie at -5 and 5 with elevations 4.9 and 5.1, so a positive G
    // falls to the left.
    g[kXTrai] = e - n / 2;
    g[kDayTrai] = Z - Kc - n * G / 100 / 2;
    g[kXPhai] = e + n / 2;
    g[kDayPhai] = Z - Kc + n * G / 100 / 2;
    g[kChanTuongTrai] = in.cong_caodotdtrai - in.cong_caodinhtd;
    g[kDinhTuongTrai] = in.cong_caodotdtrai;
    g[kXDinhTuongTrai] = g[kXTrai] + in.cong_rongdinhtd;
    g[kXDeTuongTrai] = g[kXTrai] + in.cong_rongdetd;
    g[kDeTuongTrai] = g[kDayTrai] - in.cong_caodetd;
    g[kXMong1Trai] = R(g[kXDeTuongTrai] + 0.1);
    g[kMongTrai] = R(g[kDeTuongTrai] - 0.1);
    g[kXMong2Trai] = R(g[kXTrai] - 0.1);
    g[kSanTrai] = R(g[kDayTrai] - 0.2);
    g[kTuongCanhTrai] = g[kDayTrai] + in.cong_caotuongcanh;
    // The height difference times cong_doctuongcanh gives the distance outward from the end: 6
    // against 5 with a factor of 1.5 puts this point 1.5 to the left of kXTrai.
    g[kXTuongCanhTrai] = g[kXTrai] - (g[kChanTuongTrai] - g[kTuongCanhTrai]) * in.cong_doctuongcanh;
    g[kChanKhayTrai] = R(g[kDayTrai] - 0.7);
    g[kXChan1Trai] = R(g[kXTuongCanhTrai] - 0.1);
    g[kChan2Trai] = R(g[kChanKhayTrai] - 0.1);
    g[kXChan2Trai] = R(g[kXChan1Trai] + 0.4);
    g[kXSanTrai] = R(g[kXTuongCanhTrai] + 0.2);
    // Works out to 0.2 below kDayTrai (-0.7 + 0.5), the level of kSanTrai, so a change to one of
    // these constants has to be matched in the others.
    g[kDinhKhayTrai] = R(g[kChanKhayTrai] + 0.5);
    // The right side mirrors the left: steps in offset change sign, steps in elevation keep
    // theirs. A change on one side needs its counterpart on the other.
    g[kChanTuongPhai] = in.cong_caodotdphai - in.cong_caodinhtd;
    g[kDinhTuongPhai] = in.cong_caodotdphai;
    g[kXDinhTuongPhai] = g[kXPhai] - in.cong_rongdinhtd;
    g[kXDeTuongPhai] = g[kXPhai] - in.cong_rongdetd;
    g[kDeTuongPhai] = g[kDayPhai] - in.cong_caodetd;
    g[kXMong1Phai] = R(g[kXDeTuongPhai] - 0.1);
    g[kMongPhai] = R(g[kDeTuongPhai] - 0.1);
    g[kXMong2Phai] = R(g[kXPhai] + 0.1);
    g[kSanPhai] = R(g[kDayPhai] - 0.2);
    g[kTuongCanhPhai] = g[kDayPhai] + in.cong_caotuongcanh;
    g[kXTuongCanhPhai] = (g[kChanTuongPhai] - g[kTuongCanhPhai]) * in.cong_doctuongcanh + g[kXPhai];
    g[kChanKhayPhai] = R(g[kDayPhai] - 0.7);
    g[kXChan1Phai] = R(g[kXTuongCanhPhai] + 0.1);
    g[kChan2Phai] = R(g[kChanKhayPhai] - 0.1);
    g[kXChan2Phai] = R(g[kXChan1Phai] - 0.4);
    g[kXSanPhai] = R(g[kXTuongCanhPhai] - 0.2);
    g[kDinhKhayPhai] = R(g[kChanKhayPhai] + 0.5);
}

} // namespace lv::tracngang
