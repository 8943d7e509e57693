#pragma once
// Geometry helpers of the cross-section computation, on the real type of the
// build: single precision for the desktop program, double for the plug-in.
// Every comparison is exact except the strip-area helper of the plug-in,
// which counts a strip as wholly cut or wholly fill when the other line lies
// at most 0.001 above at both ends.
#include <algorithm>
#include <cmath>

#include "tracngang/chinhsach.h"

namespace lv::tracngang {

template <class R, class P = BanChuongTrinh>
struct HinhHoc {
    static constexpr R khongco = R(-1111);

    // Elevation at x on the line through (x1, y1) and (x2, y2); 1 when x lies
    // between x1 and x2, ends included. A vertical segment gives -1111 and 0.
    static int chotoadox_tinhcaodoy(R x, R x1, R y1, R x2, R y2, R& y) {
        if (x1 == x2) {
            y = khongco;
            return 0;
        }
        const R k = (y1 - y2) / (x1 - x2);
        y = y1 + k * x - x1 * k;
        const R lo = x1 < x2 ? x1 : x2;
        const R hi = x1 < x2 ? x2 : x1;
        return (lo <= x && x <= hi) ? 1 : 0;
    }

    // Crossing of the line y = y0 + s * (x - x0) with the segment's line;
    // false when parallel (x, y untouched).
    static bool catDoan(R s, R x0, R y0, R x1, R y1, R k, R& x, R& y) {
        if (s == k) return false;
        x = (y1 - k * x1 - y0 + s * x0) / (s - k);
        y = y0 + s * (x - x0);
        return true;
    }

    // A slope 1:m from (x0, y0) running left, fill line first, then cut line.
    static int chogiaodiemtrai(R m, R x0, R y0, R x1, R y1, R x2, R y2, R& x, R& y) {
        if (m == 0 || x1 == x2) {
            x = y = khongco;
            return 0;
        }
        const R k = (y2 - y1) / (x2 - x1);
        const R s = R(1) / m;
        auto trong = [&] { return x < x0 && x1 <= x && x < x2; };
        if (catDoan(s, x0, y0, x1, y1, k, x, y) && trong()) return 1;
        catDoan(-s, x0, y0, x1, y1, k, x, y);
        return trong() ? 1 : 0;
    }

    // The mirror running right; the segment's left end is excluded.
    static int chogiaodiemphai(R m, R x0, R y0, R x1, R y1, R x2, R y2, R& x, R& y) {
        if (m == 0 || x1 == x2) {
            x = y = khongco;
            return 0;
        }
        const R k = (y2 - y1) / (x2 - x1);
        const R s = R(1) / m;
        auto trong = [&] { return x > x0 && x1 < x && x < x2; };
        if (catDoan(-s, x0, y0, x1, y1, k, x, y) && trong()) return 1;
        catDoan(s, x0, y0, x1, y1, k, x, y);
        return trong() ? 1 : 0;
    }

    // A ditch side 1:m from (x0, y0) running left and down to elevation yB.
    static int chogiaodiemx_ranhtrai(R m, R yB, R x0, R y0, R& x, R& y) {
        if (m == 0) {
            x = y = khongco;
            return 0;
        }
        x = x0 + m * (yB - y0);
        y = y0 + (x - x0) / m;
        return (x < x0 && yB < y0) ? 1 : 0;
    }

    static int chogiaodiemx_ranhphai(R m, R yB, R x0, R y0, R& x, R& y) {
        if (m == 0) {
            x = y = khongco;
            return 0;
        }
        x = x0 + m * (y0 - yB);
        y = y0 - (x - x0) / m;
        return (x > x0 && yB < y0) ? 1 : 0;
    }

    // Crossing of two segments given left end first; 1 when inside both.
    static int chogiaodiemgiua(R x1, R y1, R x2, R y2, R x3, R y3, R x4, R y4, R& x, R& y) {
        x = 0;
        y = 0;
        if (x1 == x2) {
            x = x1;
            const R k2 = (y4 - y3) / (x4 - x3);
            y = y3 + k2 * x - k2 * x3;
        } else if (x3 == x4) {
            x = x3;
            const R k1 = (y2 - y1) / (x2 - x1);
            y = y1 + k1 * x - k1 * x1;
        } else {
            const R k1 = (y2 - y1) / (x2 - x1);
            const R k2 = (y4 - y3) / (x4 - x3);
            if (k1 == k2) return 0;
            x = (y3 + k1 * x1 - y1 - k2 * x3) / (k1 - k2);
            y = y3 + k2 * x - k2 * x3;
        }
        return (x1 <= x && x <= x2 && x3 <= x && x <= x4) ? 1 : 0;
    }

    // Whether a ground segment is flat enough to strip: its angle in degrees
    // (pi taken as 3.14) rising from the first point to the second, below the
    // limit. A vertical segment counts as flat.
    static int hamvethuuco(R gioihan, R x1, R y1, R x2, R y2, R& goc) {
        goc = 0;
        if (x1 == x2) return 1;
        const R ti = (y2 - y1) / std::abs(x2 - x1);
        R a = std::atan(ti);
        a = a * R(180);
        goc = R(a / 3.14);
        return gioihan > goc ? 1 : 0;
    }

    // Where lines A and B, on opposite sides of each other at the ends of the
    // strip x1..x2, cross. Where the two lines meet at an end of the strip
    // (a side-slope toe), a rounded height there can fall on the other side
    // and put the computed crossing just outside the strip; the crossing is
    // then interpolated from the height differences and kept in the strip,
    // so that the strip is still measured whole.
    static R giaoTrongDai(R x1, R x2, R yA1, R yA2, R yB1, R yB2) {
        R xc = 0, yc = 0;
        if (chogiaodiemgiua(x1, yA1, x2, yA2, x1, yB1, x2, yB2, xc, yc)) return xc;
        const R d1 = std::abs(yB1 - yA1), d2 = std::abs(yA2 - yB2);
        xc = x1 + (x2 - x1) * (d1 / (d1 + d2));
        // A strip given right to left keeps its crossing between its ends too.
        return std::clamp(xc, std::min(x1, x2), std::max(x1, x2));
    }

    // Areas of the strip x1..x2 between line A and line B: s1 where B lies
    // above A (cut), s2 where A lies above B (fill).
    static int tinhkhoiluong(R x1, R x2, R yA1, R yA2, R yB1, R yB2, R& s1, R& s2) {
        s1 = 0;
        s2 = 0;
        const R w = x2 - x1;
        // The plug-in takes a line lying at most 0.001 above the other at
        // both ends as not above it; the desktop program compares exactly.
        constexpr R e = R(P::dungSaiDienTich);
        int co = 0;
        if (yB1 <= yA1 + e && yB2 <= yA2 + e) {
            s2 = ((yA1 - yB1) + (yA2 - yB2)) / 2 * w;
            co = 1;
        }
        if (yB1 >= yA1 - e && yB2 >= yA2 - e) {
            s1 = ((yB1 - yA1) + (yB2 - yA2)) / 2 * w;
            co = 1;
        }
        if (co) return 1;
        if (yB1 > yA1 && yB2 < yA2) {
            const R xc = giaoTrongDai(x1, x2, yA1, yA2, yB1, yB2);
            s1 = (yB1 - yA1) * (xc - x1) / 2;
            s2 = (yA2 - yB2) * (x2 - xc) / 2;
            return 1;
        }
        if (yB1 < yA1 && yB2 > yA2) {
            const R xc = giaoTrongDai(x1, x2, yA1, yA2, yB1, yB2);
            s2 = (yA1 - yB1) * (xc - x1) / 2;
            s1 = (yB2 - yA2) * (x2 - xc) / 2;
            return 1;
        }
        return 0;
    }
};

} // namespace lv::tracngang
