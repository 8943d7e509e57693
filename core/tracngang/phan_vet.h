/*
 * Walks the ground from each outer side toward the middle and, where it lies under the design
 * line, builds boxes on segments that pass the slope test and steps on the others. gioiHanVet must
 * run first, because both walks only take vertices up to the limits it stores in the context.
 * veThuuCo and danhCap then write polylines and areas into kq, and nenSauVet merges the stripping
 * polylines into a copy of the ground. Polylines are 1-based and run from outside to inside, so
 * the right-hand ones have falling x.
 */
#pragma once
// Organic stripping and benching under the fill, and the ground line on which
// the fill is placed.
#include "tracngang/odientich.h"
#include "tracngang/phan_khuon.h"

namespace lv::tracngang {

namespace o = odientich;

// Sets how far inward each side may be worked: the left walk takes vertices up to LL, the right
// one down to LR. Limits that miss the design line altogether fall back to 0, as they do with
// fewer than two design points.
template <class R, class P, class K>
void gioiHanVet(NguCanh<R, P, K>& c) {
    const auto& kq = c.kq;
    const int M = kq.sodiemtk;
    R LL = 0, LR = 0;
    if (M > 1) {
        LL = kq.vitrilechtam[4];
        LR = kq.vitrilechtam[5];
        if (kq.vitrilechtam[5] < kq.tk_x[1]) LL = LR = 0;
        if (kq.vitrilechtam[4] > kq.tk_x[static_cast<size_t>(M)]) LL = LR = 0;
        if (c.coKhuon) {
            if (kq.khuon_x[1] < LL) LL = kq.khuon_x[1];
            if (kq.khuon_x[5] > LR) LR = kq.khuon_x[5];
        }
    }
    c.gioihantrai = LL;
    c.gioihanphai = LR;
}

// One side's polyline of the stripping or the benching, with the ground and
// design line it walks along.
template <class R, class P, class K, class A>
struct DuongVet {
    using H = HinhHoc<R, P>;
    NguCanh<R, P, K>& c;
    int& n;
    A& xs;
    A& ys;
    bool trai;

    // A small step toward the middle. It gives the two ends of a box side different x, so the sort
    // in nenSauVet, which ignores differences up to 0.0001, can keep drop and rise apart.
    R s() const { return trai ? R(0.001) : R(-0.001); }
    bool them(R x, R y) { return c.them(n, xs, ys, x, y); }

    // The last point; with none yet (the start lay over no ground) the
    // polyline starts from the ground point the walk has reached.
    void cuoi(R ox, R oy, R& x, R& y) {
        if (n == 0) them(ox, oy);
        x = xs[static_cast<size_t>(n)];
        y = ys[static_cast<size_t>(n)];
    }

    // Start point (S, ground at S) for every ground segment holding S.
    void batDau(R S) {
        const auto nen = c.nen();
        for (int v = 1; v < nen.n; ++v) {
            R g = 0;
            if (H::chotoadox_tinhcaodoy(S, nen.x[v], nen.y[v], nen.x[v + 1], nen.y[v + 1], g)) them(S, g);
        }
    }

    // Calls f(z) for each design segment holding x, z the design elevation.
    template <class F>
    void moiDoanTk(R x, F&& f) {
        // Where no design segment holds x, f never runs, so ground beyond the design line counts
        // as neither fill nor cut. An x that two adjoining segments both accept runs f twice.
        const auto tk = c.tk();
        for (int k = 1; k < tk.n; ++k) {
            R z = 0;
            if (H::chotoadox_tinhcaodoy(x, tk.x[k], tk.y[k], tk.x[k + 1], tk.y[k + 1], z)) f(z);
        }
    }

    // Calls f(X, Y) for each design segment the ground segment crosses.
    template <class F>
    void moiGiaoDiem(R ax, R ay, R bx, R by, F&& f) {
        const auto tk = c.tk();
        for (int i = 1; i < tk.n; ++i) {
            R X = 0, Y = 0;
            if (H::chogiaodiemgiua(ax, ay, bx, by, tk.x[i], tk.y[i], tk.x[i + 1], tk.y[i + 1], X, Y)) f(X, Y);
        }
    }
};

// Stripping boxes along one side; returns the stripped width.
template <class R, class P, class K>
R vetBen(NguCanh<R, P, K>& c, bool trai) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    const auto& t = c.ts();
    const R d = t.vethuuco_day;
    const auto nen = c.nen();
    const int M = kq.sodiemtk;
    const R tk1 = kq.tk_x[1], tkM = kq.tk_x[static_cast<size_t>(M)];
    const R LL = c.gioihantrai, LR = c.gioihanphai;
    DuongVet<R, P, K, std::remove_reference_t<decltype(kq.vettrai_x)>> dv{
        c, kq.sodiemranh[trai ? 0 : 1], trai ? kq.vettrai_x : kq.vetphai_x, trai ? kq.vettrai_y : kq.vetphai_y, trai};
    dv.n = 0;
    R rong = 0;
    // When the ranh flag is not 1, the start lies outside the design line by the extra width: tk1
    // = -12 with vethuuco_themtrai = 0.5 starts at -12.5.
    const R S = trai ? ((c.in.ranhtrai == 1) ? c.ngoaitrai : R(tk1 - t.vethuuco_themtrai))
                     : ((c.in.ranhphai == 1) ? c.ngoaiphai : R(tkM + t.vethuuco_themphai));
    dv.batDau(S);
    R C = S;
    // A box from the last point down by d, along to below Q and back up.
    auto hop = [&](R ox, R oy, R qx, R qy, bool demRong) {
        // The box starts at the last polyline point; O only serves an empty polyline. With d = 0.3
        // on the left, from (-10, 5) to Q (-8, 5.2) it adds (-9.999, 4.7), (-8, 4.9) and (-7.999,
        // 5.2), and counts a width of 1.999.
        R x0 = 0, y0 = 0;
        dv.cuoi(ox, oy, x0, y0);
        dv.them(R(x0 + dv.s()), R(y0 - d));
        dv.them(qx, R(qy - d));
        const R b = qx - R(x0 + dv.s());
        if (demRong) rong = rong + (trai ? b : std::abs(b));
        dv.them(R(qx + dv.s()), qy);
    };
    for (int b = 0; b + 1 < nen.n && !c.tran; ++b) {
        const int v = trai ? 1 + b : nen.n - b;
        const int vi = trai ? v + 1 : v - 1;
        const R Ox = nen.x[v], Oy = nen.y[v], Ix = nen.x[vi], Iy = nen.y[vi];
        R goc = 0;
        // danhCapBen makes the same call with the same danhcap_doc and steps the segments rejected
        // here, so the two tests must stay alike or ground would be both stripped and benched, or
        // neither.
        const bool phang = H::hamvethuuco(t.danhcap_doc, Ox, Oy, Ix, Iy, goc) == 1;
        const bool trongC = trai ? (tk1 < Ix && Ix <= LL && Ix >= S) : (LR <= Ix && Ix <= tkM && Ix <= S);
        const bool trongD = trai ? trongC : (LR <= Ix && Ix < tkM && Ix <= S);
        const bool trongE = trai ? (Ix <= LL && Ix >= S) : (LR <= Ix && Ix <= S);
        // The crossing service takes the ground segment left end first.
        const R ax = trai ? Ox : Ix, ay = trai ? Oy : Iy, bx = trai ? Ix : Ox, by = trai ? Iy : Oy;
        // Crossings within 0.1 of the outer design end are dropped: with tk1 = -12, one at -11.95
        // is ignored and one at -11.8 is kept.
        auto giuGiao = [&](R X) { return trai ? X > tk1 + 0.1 : X < tkM - 0.1; };
        if (phang && trongC) {
            dv.moiDoanTk(Ix, [&](R z) {
                if (Iy <= z) {
                    // The outer design end falls inside this segment, so O has no design elevation
                    // and the lookup at Ox below finds nothing; the box is made here instead.
                    if (trai ? (tk1 > Ox && tk1 <= Ix) : (tkM < Ox && tkM >= Ix)) hop(Ox, Oy, Ix, Iy, true);
                    dv.moiDoanTk(Ox, [&](R zo) {
                        if (Oy <= zo) hop(Ox, Oy, Ix, Iy, true);
                    });
                    dv.moiDoanTk(Ox, [&](R zo) {
                        if (!(Oy > zo)) return;
                        dv.moiGiaoDiem(ax, ay, bx, by, [&](R X, R Y) {
                            if (!giuGiao(X)) return;
                            dv.them(X, Y);
                            // C is the inner end of the last box made from a crossing, so a
                            // crossing delivered twice counts once: after a box from -6 to -4, C
                            // is -3.999, and a second pass with X = -6 fails X > C - 0.0001.
                            const bool dem =
                                trai ? (X > C - 0.0001 && C - 0.0001 < Ix) : (X < C + 0.0001 && C + 0.0001 > Ix);
                            // The desktop program ends the right box 0.001
                            // short of the ground vertex.
                            const R qx = trai ? Ix : R(Ix - P::luiHopVetPhai);
                            hop(X, Y, qx, Iy, dem);
                            C = dv.xs[static_cast<size_t>(dv.n)];
                        });
                    });
                }
                // Fill that ends inside the segment gets a box up to the crossing. On the left, Iy
                // == z passes here as well as above; a box made above already ends 0.001 beyond
                // Ix, so the X > lx test rejects the crossing.
                if (trai ? Iy >= z : Iy > z) {
                    dv.moiGiaoDiem(ax, ay, bx, by, [&](R X, R Y) {
                        R lx = 0, ly = 0;
                        dv.cuoi(Ox, Oy, lx, ly);
                        if ((trai ? X > lx : X < lx) && giuGiao(X)) hop(Ox, Oy, X, Y, true);
                    });
                }
            });
        }
        // A segment left to benching is followed as it lies, so the next box starts from this
        // vertex and does not bridge the slope.
        if (!phang && trongD) dv.them(Ix, Iy);
        dv.moiDoanTk(Ix, [&](R z) {
            if (Iy > z && trongE) dv.them(Ix, Iy);
        });
    }
    return rong;
}

template <class R, class P, class K>
void veThuuCo(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    // Cleared even when d is zero, because nenSauVet reads these counts and then leaves the ground
    // as it is.
    kq.sodiemranh[0] = kq.sodiemranh[1] = 0;
    const R d = c.ts().vethuuco_day;
    R rong = 0;
    if (d > 0) {
        rong = rong + vetBen(c, true);
        rong = rong + vetBen(c, false);
    }
    kq.dientich[o::kVetHuuCo] = d > 0 ? R(d * rong) : R(0);
}

// Same walk as vetBen with the slope test reversed. The step area is added to
// kq.dientich[o::kDanhCap], not assigned, so that entry must be zero before the first side;
// tinhToanTracNgang clears it in its reset.
template <class R, class P, class K>
void danhCapBen(NguCanh<R, P, K>& c, bool trai) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    const auto& t = c.ts();
    const R B = t.danhcap_rong;
    const auto nen = c.nen();
    const int M = kq.sodiemtk;
    const R tk1 = kq.tk_x[1], tkM = kq.tk_x[static_cast<size_t>(M)];
    const R LL = c.gioihantrai, LR = c.gioihanphai;
    DuongVet<R, P, K, std::remove_reference_t<decltype(kq.captrai_x)>> dv{
        c, kq.sodiemranh[trai ? 2 : 3], trai ? kq.captrai_x : kq.capphai_x, trai ? kq.captrai_y : kq.capphai_y, trai};
    dv.n = 0;
    const R S = trai ? ((c.in.ranhtrai == 1) ? c.ngoaitrai : tk1) : ((c.in.ranhphai == 1) ? c.ngoaiphai : tkM);
    dv.batDau(S);
    // Treads of width B toward X, each closed by a riser up to the ground.
    auto bac = [&](R ox, R oy, R X) {
        R x0 = 0, y0 = 0;
        dv.cuoi(ox, oy, x0, y0);
        // B must be above zero for the treads to advance, which danhCap ensures. The last tread is
        // cut at X: B = 1 from -5 to X = -3.5 gives treads ending at -4 and -3.5.
        while ((trai ? X > x0 : X < x0) && !c.tran) {
            R tx = trai ? R(x0 + B) : R(x0 - B);
            if (trai ? tx > X : tx < X) tx = X;
            if (!dv.them(tx, y0)) break;
            for (int j = 1; j < nen.n; ++j) {
                R g = 0;
                if (!H::chotoadox_tinhcaodoy(tx, nen.x[j], nen.y[j], nen.x[j + 1], nen.y[j + 1], g)) continue;
                if (!dv.them(trai ? R(tx + 0.001) : R(tx - 0.001), g)) break;
                const size_t k = static_cast<size_t>(dv.n);
                // Triangle between tread and ground: point k-2 starts the tread, k-1 ends it and k
                // lies on the ground. A tread of 1 with a riser of 0.4 adds 0.2.
                kq.dientich[o::kDanhCap] = kq.dientich[o::kDanhCap] + std::abs(dv.xs[k - 1] - dv.xs[k - 2]) *
                                                                          std::abs(dv.ys[k] - dv.ys[k - 1]) / 2;
            }
            x0 = dv.xs[static_cast<size_t>(dv.n)];
            y0 = dv.ys[static_cast<size_t>(dv.n)];
        }
    };
    for (int b = 0; b + 1 < nen.n && !c.tran; ++b) {
        const int v = trai ? 1 + b : nen.n - b;
        const int vi = trai ? v + 1 : v - 1;
        const R Ox = nen.x[v], Oy = nen.y[v], Ix = nen.x[vi], Iy = nen.y[vi];
        R goc = 0;
        const bool phang = H::hamvethuuco(t.danhcap_doc, Ox, Oy, Ix, Iy, goc) == 1;
        const bool trongCD = trai ? (tk1 < Ix && Ix <= LL && Ix >= S) : (LR <= Ix && Ix < tkM && Ix <= S);
        const bool trongE = trai ? (Ix <= LL && Ix >= S) : (LR <= Ix && Ix <= S);
        const R ax = trai ? Ox : Ix, ay = trai ? Oy : Iy, bx = trai ? Ix : Ox, by = trai ? Iy : Oy;
        if (phang && trongCD) dv.them(Ix, Iy);
        if (!phang && trongCD) {
            dv.moiDoanTk(Ix, [&](R z) {
                if (Iy <= z) {
                    bac(Ox, Oy, Ix);
                } else {
                    dv.moiDoanTk(Ox, [&](R zo) {
                        if (!(Oy < zo)) return;
                        dv.moiGiaoDiem(ax, ay, bx, by, [&](R X, R) { bac(Ox, Oy, X); });
                    });
                }
            });
        }
        dv.moiDoanTk(Ix, [&](R z) {
            if (Iy > z && trongE) dv.them(Ix, Iy);
        });
    }
}

template <class R, class P, class K>
void danhCap(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    kq.sodiemranh[2] = kq.sodiemranh[3] = 0;
    const R B = c.ts().danhcap_rong;
    if (B > 0.2) danhCapBen(c, true);
    if (B > 0.1) danhCapBen(c, false);
}

// The ground after stripping: the stripping polylines replace the ground
// they span.
template <class R, class P, class K>
void nenSauVet(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    int& n = kq.sodiemnenvet;
    auto& xs = kq.nenvet_x;
    auto& ys = kq.nenvet_y;
    n = 0;
    for (int i = 1; i <= kq.sodiemnen; ++i)
        c.them(n, xs, ys, kq.nen_x[static_cast<size_t>(i)], kq.nen_y[static_cast<size_t>(i)]);
    auto bo = [&](R lo, R hi) {
        for (int i = 1; i <= n; ++i) {
            // The next point slides into slot i, so the same index is tested again; one point
            // stays even when the range covers them all.
            while (i <= n && lo <= xs[static_cast<size_t>(i)] && xs[static_cast<size_t>(i)] <= hi) {
                for (int k = i; k < n; ++k) {
                    xs[static_cast<size_t>(k)] = xs[static_cast<size_t>(k) + 1];
                    ys[static_cast<size_t>(k)] = ys[static_cast<size_t>(k) + 1];
                }
                --n;
                if (n == 1) return;
            }
        }
    };
    const int nt = kq.sodiemranh[0], np = kq.sodiemranh[1];
    if (nt > 3) bo(kq.vettrai_x[1], kq.vettrai_x[static_cast<size_t>(nt)]);
    // The right polyline has falling x, so its last point is the low bound here, and it is
    // appended backwards below.
    if (np > 3) bo(kq.vetphai_x[static_cast<size_t>(np)], kq.vetphai_x[1]);
    if (nt > 3)
        for (int i = 1; i <= nt; ++i)
            c.them(n, xs, ys, kq.vettrai_x[static_cast<size_t>(i)], kq.vettrai_y[static_cast<size_t>(i)]);
    if (np > 3)
        for (int i = np; i >= 1; --i)
            c.them(n, xs, ys, kq.vetphai_x[static_cast<size_t>(i)], kq.vetphai_y[static_cast<size_t>(i)]);
    // Points closer than 0.0001 keep their order, so each box keeps its drop
    // and rise in polyline order.
    for (int lan = 1; lan <= n; ++lan) {
        bool doi = false;
        for (int i = 1; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (xs[k] > xs[k + 1] + 0.0001) {
                std::swap(xs[k], xs[k + 1]);
                std::swap(ys[k], ys[k + 1]);
                doi = true;
            }
        }
        if (!doi) break;
    }
}

} // namespace lv::tracngang
