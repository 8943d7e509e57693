/*
 * Builds the design surface of each side from the centre outward, then joins both halves into one
 * line from left to right. Each stage starts at the last point the previous one added, so their
 * order fixes the shape. The ground from c.nen() must already be ordered by x, because the choice
 * between near and far intersections relies on scanning it from the left. Ditch points extend the
 * design line itself when there is no berm, but go to a separate outer line when there is one.
 * sapXepNenVaTk orders the ground and the design line afterwards for code that walks them segment
 * by segment.
 */
#pragma once
// The design surface of each side from the centre outward: pavement break
// points, shoulder, side slope, berm and ditch; then the design line of the
// whole section.
#include "tracngang/ngucanh.h"

namespace lv::tracngang {

// Settings of one side, so that both sides share the construction.
template <class R>
struct BenThietKe {
    bool trai; // left side: x decreases outward
    View nua;  // pavement half, centre first
    // Shoulder width and its crossfall in percent, side slope, and berm width.
    R ble, ile, mnen, bthem;
    View bthemText;
    bool coRanh;
    bool ganNhat; // keep the slope point nearest the road
    // Slopes of the inner and outer ditch walls, then the elevation of the ditch bottom and its
    // width.
    R ranhDocTrong, ranhDocNgoai, ranhDay, ranhRong;
};

// Builds one side. The references below pick the left or right targets, so results go straight
// into c and kq. Point lists count from 1, and point 1 is the centre at x = 0.
template <class R, class P, class K>
void thietKeBen(NguCanh<R, P, K>& c, const BenThietKe<R>& b) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    const R lech = c.ts().lechtamtk;
    auto& xs = b.trai ? c.amtkx : c.duongtkx;
    auto& ys = b.trai ? c.amtky : c.duongtky;
    int& n = b.trai ? c.soam : c.soduong;
    R& ngoai = b.trai ? c.ngoaitrai : c.ngoaiphai;
    int& covai = b.trai ? c.gt.covaitrai : c.gt.covaiphai;
    R& vai = b.trai ? c.gt.vaitrai : c.gt.vaiphai;
    R& xvai = b.trai ? kq.xvaitrai : kq.xvaiphai;
    int& cochan = b.trai ? c.gt.cochantaluytrai : c.gt.cochantaluyphai;
    R& chan = b.trai ? c.gt.chantaluytrai : c.gt.chantaluyphai;
    int& songoai = b.trai ? kq.sodiemtktrai : kq.sodiemtkphai;
    auto& ngx = b.trai ? kq.tktrai_x : kq.tkphai_x;
    auto& ngy = b.trai ? kq.tktrai_y : kq.tkphai_y;
    const size_t ben = b.trai ? 0 : 1;
    const auto nen = c.nen();
    auto giao = [&](R m, R x0, R y0, int v, R& x, R& y) {
        return b.trai ? H::chogiaodiemtrai(m, x0, y0, nen.x[v], nen.y[v], nen.x[v + 1], nen.y[v + 1], x, y)
                      : H::chogiaodiemphai(m, x0, y0, nen.x[v], nen.y[v], nen.x[v + 1], nen.y[v + 1], x, y);
    };
    auto day = [&](R m, R yB, R x0, R y0, R& x, R& y) {
        return b.trai ? H::chogiaodiemx_ranhtrai(m, yB, x0, y0, x, y) : H::chogiaodiemx_ranhphai(m, yB, x0, y0, x, y);
    };
    auto them = [&](R x, R y) { return c.them(n, xs, ys, x, y); };
    auto cuoiX = [&] { return xs[static_cast<size_t>(n)]; };
    auto cuoiY = [&] { return ys[static_cast<size_t>(n)]; };
    // Restarts the outer line with this single point and records it as the slope toe. The toe,
    // like vai, is stored shifted by lechtamtk, while the line itself keeps x measured from the
    // design centre.
    auto datChan = [&](R x, R y) {
        songoai = 0;
        c.them(songoai, ngx, ngy, x, y);
        cochan = 1;
        chan = x + lech;
    };

    n = 0;
    them(0, c.ts().caodothietke);
    // Only the shoulder and the slope point of step 4 move this value later; pavement break points
    // leave it alone.
    ngoai = -lech;

    // 1. Pavement break points.
    DocDong doc(b.nua, 4, 4);
    View dong, so1, so2;
    while (doc.tiep(dong)) {
        // A line lacking either number is skipped, and the next point then slopes from the last
        // good one.
        if (!tachDong(dong, so1, so2) || so1.empty() || so2.empty()) continue;
        const R x = docSo<R>(so1);
        const R i = docSo<R>(so2);
        // The first number is a position, not a width, and a positive percentage falls outward.
        // From (0, 10), a left point at x = -3.5 with 2 % lands at 10 - 2 * 3.5 / 100 = 9.93.
        const R y = b.trai ? R(cuoiY() - i * (cuoiX() - x) / 100) : R(cuoiY() - i * (x - cuoiX()) / 100);
        them(x, y);
        covai = 1;
        vai = x + lech;
        xvai = x;
    }
    // 2. Shoulder.
    if (b.ble > 0.01) {
        const R x = b.trai ? R(cuoiX() - b.ble) : R(cuoiX() + b.ble);
        const R y = cuoiY() - b.ble * b.ile / 100;
        them(x, y);
        ngoai = x;
        covai = 1;
        vai = x + lech;
        xvai = x;
    }
    // Without a shoulder this is the elevation of the last pavement point, or of the centre if
    // there are no break points either.
    kq.caodovai[ben] = cuoiY();

    // 3. In cut with a ditch: the ground stands above the shoulder edge.
    bool daoCoRanh = false;
    // Cut is looked for only when a ditch is wanted. Without one the flag stays false and step 4
    // handles the side whatever the ground does.
    if (b.coRanh) {
        for (int v = 1; v < nen.n; ++v) {
            R g = 0;
            if (H::chotoadox_tinhcaodoy(cuoiX(), nen.x[v], nen.y[v], nen.x[v + 1], nen.y[v + 1], g) && g > cuoiY()) {
                daoCoRanh = true;
                break;
            }
        }
    }
    bool coDiemTaluy = false;
    if (!daoCoRanh) {
        // 4. Side slope: nearest to the road with a ditch or the option set.
        const bool ganNhat = b.coRanh || b.ganNhat;
        // Scanning from the left, the first find is the farthest on the left
        // and the nearest on the right.
        const bool dungNgay = b.trai ? !ganNhat : ganNhat;
        // A scan that does not stop overwrites the point at each hit, so the last hit wins. With
        // right-hand hits at 6 and 9, the nearest option stops at 6 and the other runs on to 9.
        R gx = 0, gy = 0;
        bool co = false;
        const R x0 = cuoiX(), y0 = cuoiY();
        for (int v = 1; v < nen.n; ++v) {
            R x = 0, y = 0;
            if (giao(b.mnen, x0, y0, v, x, y)) {
                gx = x;
                gy = y;
                co = true;
                if (dungNgay) break;
            }
        }
        // If the slope meets no ground, the design line ends at the shoulder and caodochantaluy
        // below receives the shoulder elevation.
        if (co) {
            them(gx, gy);
            ngoai = gx;
            datChan(gx, gy);
            coDiemTaluy = true;
        }
        // 5.
        kq.caodochantaluy[ben] = cuoiY();
    }
    // The text decides whether a berm was entered at all; an empty one switches it off whatever
    // the number holds.
    const bool coBerm = !b.bthemText.empty() && (b.trai ? b.bthem != 0 : b.bthem > 0);
    // 6. Cut slope up to a berm.
    if (coBerm && daoCoRanh) {
        for (int v = 1; v < nen.n; ++v) {
            R x = 0, y = 0;
            if (giao(b.mnen, cuoiX(), cuoiY(), v, x, y)) {
                them(x, y);
                // Each hit restarts the outer line, so ngx[1] is the last one found, and step 7
                // starts the berm there.
                datChan(x, y);
                coDiemTaluy = true;
                if (!b.trai) break;
            }
        }
    }
    // 7. Ditch.
    if (!b.coRanh) return;
    if (coBerm) {
        // The berm starts at the slope point, or at the last design point
        // when no slope point was found.
        R x1 = coDiemTaluy ? ngx[1] : cuoiX();
        x1 = b.trai ? R(x1 - b.bthem) : R(x1 + b.bthem);
        songoai = 0;
        // The zero only holds the place; the elevation follows once a ground segment containing x1
        // is found.
        c.them(songoai, ngx, ngy, x1, R(0));
        bool trong = false, ngoaiCo = false;
        for (int v = 1; v < nen.n; ++v) {
            R g = 0;
            if (!H::chotoadox_tinhcaodoy(x1, nen.x[v], nen.y[v], nen.x[v + 1], nen.y[v + 1], g)) continue;
            ngy[1] = g;
            R xd = 0, yd = 0;
            // The inner wall runs from the berm's end down to the ditch bottom elevation.
            if (day(b.ranhDocTrong, b.ranhDay, x1, g, xd, yd)) {
                c.them(songoai, ngx, ngy, xd, yd);
                trong = true;
            }
            R ox = b.trai ? R(xd - b.ranhRong) : R(xd + b.ranhRong);
            R oy = yd;
            c.them(songoai, ngx, ngy, ox, oy);
            for (int w = 1; w < nen.n; ++w) {
                R x = 0, y = 0;
                if (giao(b.ranhDocNgoai, ox, oy, w, x, y)) {
                    c.them(songoai, ngx, ngy, x, y);
                    ox = x;
                    oy = y;
                    ngoaiCo = true;
                    if (!b.trai) break;
                }
            }
            // One ground segment is enough. Going on would build the ditch twice when x1 falls on
            // a vertex shared by two segments.
            break;
        }
        // The outer line is kept only if both walls were found; a half-built ditch, or a berm end
        // beyond the ground, empties it.
        if (!trong || !ngoaiCo) songoai = 0;
    } else {
        R xd = 0, yd = 0;
        // Without a berm the ditch hangs on the last design point: the shoulder edge in cut,
        // otherwise the slope point if one was found. If the inner wall cannot reach the bottom,
        // no ditch point is added.
        if (!day(b.ranhDocTrong, b.ranhDay, cuoiX(), cuoiY(), xd, yd)) return;
        them(xd, yd);
        const R ox = b.trai ? R(xd - b.ranhRong) : R(xd + b.ranhRong);
        them(ox, yd);
        R gx = 0, gy = 0;
        bool co = false;
        for (int v = 1; v < nen.n; ++v) {
            R x = 0, y = 0;
            if (giao(b.ranhDocNgoai, ox, yd, v, x, y)) {
                gx = x;
                gy = y;
                co = true;
                // The right side stops at its first hit and the left keeps its last, so both end
                // at the intersection nearest the road.
                if (!b.trai) break;
            }
        }
        if (co) {
            // The top of the outer wall closes the design line and replaces any toe recorded in
            // step 4. Without a hit, the line ends at the ditch bottom and that earlier toe
            // stands.
            them(gx, gy);
            cochan = 1;
            chan = gx + lech;
        }
    }
}

template <class R, class P, class K>
void thietKe(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    auto& t = c.ts();
    const auto& in = c.in;
    // The initialisers are positional and must follow the field order of BenThietKe. The inner
    // wall of the left ditch is its right-hand one, so docphai comes before doctrai here and after
    // it in the right-hand call.
    thietKeBen(c, BenThietKe<R>{true, View(c.chuoiam), t.bletrai, t.iletrai, t.mnentrai, t.bthemtrai, in.bthemtrai,
                                in.ranhtrai == 1, in.chantaluytraigannhat != 0, t.ranhtrai_docphai, t.ranhtrai_doctrai,
                                t.ranhtrai_caododay, t.ranhtrai_rongday});
    // The left outer line is collected away from the road, with x falling, so it needs reordering;
    // the right one is collected with x rising.
    sapXep(kq.sodiemtktrai, kq.tktrai_x, kq.tktrai_y);
    thietKeBen(c, BenThietKe<R>{false, View(c.chuoiduong), t.blephai, t.ilephai, t.mnenphai, t.bthemphai, in.bthemphai,
                                in.ranhphai != 0, in.chantaluyphaigannhat != 0, t.ranhphai_doctrai, t.ranhphai_docphai,
                                t.ranhphai_caododay, t.ranhphai_rongday});
    // 9. The design line from the left end to the right end.
    kq.sodiemtk = 0;
    for (int i = c.soam; i >= 1; --i)
        c.them(kq.sodiemtk, kq.tk_x, kq.tk_y, c.amtkx[static_cast<size_t>(i)], c.amtky[static_cast<size_t>(i)]);
    // Starts at 2 because both halves hold the centre as point 1. Three left and four right points
    // give six, not seven.
    for (int i = 2; i <= c.soduong; ++i)
        c.them(kq.sodiemtk, kq.tk_x, kq.tk_y, c.duongtkx[static_cast<size_t>(i)], c.duongtky[static_cast<size_t>(i)]);
}

// The ground gets a vertex under the design centre when it is offset.
template <class R, class P, class K>
void sapXepNenVaTk(NguCanh<R, P, K>& c) {
    using H = HinhHoc<R, P>;
    auto& kq = c.kq;
    // The search below treats neighbouring points as segments, so the ground must be in order
    // first.
    sapXep(kq.sodiemnen, kq.nen_x, kq.nen_y);
    if (c.ts().lechtamtk != 0) {
        // The count is frozen because them appends to the same list; otherwise the loop would also
        // test segments ending in the new points.
        const int n = kq.sodiemnen;
        for (int v = 1; v < n; ++v) {
            R g = 0;
            if (H::chotoadox_tinhcaodoy(R(0), kq.nen_x[static_cast<size_t>(v)], kq.nen_y[static_cast<size_t>(v)],
                                        kq.nen_x[static_cast<size_t>(v) + 1], kq.nen_y[static_cast<size_t>(v) + 1], g))
                c.them(kq.sodiemnen, kq.nen_x, kq.nen_y, R(0), g);
        }
        // The new vertex was appended at the end and has to move to its place by x.
        sapXep(kq.sodiemnen, kq.nen_x, kq.nen_y);
    }
    sapXep(kq.sodiemtk, kq.tk_x, kq.tk_y);
}

} // namespace lv::tracngang
