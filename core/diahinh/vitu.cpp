/*
 * Settles the sign of orientation and in-circle determinants that double rounding leaves open, and
 * also computes circumcentres and sorts points by y, then x. Products and differences are held as
 * a rounded value plus its exact error, and these pairs are merged into expansions, sums of
 * doubles whose last component carries the sign. The orientation path raises its precision in
 * stages and stops once an error bound proves the sign; the in-circle path goes straight to the
 * full expansion. Sorting draws pivots from the process-wide randomSeed, so each draw affects
 * later ones.
 */
#include "diahinh/vitu.h"

#include <cmath>
#include <utility>

namespace lv::diahinh {

namespace {

// Error-free transformations and expansion arithmetic of the adaptive
// predicates. Expansions are ordered by increasing magnitude.
constexpr double kEps = 1.1102230246251565e-16; // 2^-53
constexpr double kSplitter = 134217729.0;       // 2^27 + 1
// Relative error limits used by orientationExact: B covers the rounding of the coordinate
// differences, C what the first-order tail correction leaves out, and kResultBound the rounding of
// det itself.
constexpr double kCcwBoundB = (2.0 + 12.0 * kEps) * kEps;
constexpr double kCcwBoundC = (9.0 + 64.0 * kEps) * kEps * kEps;
constexpr double kResultBound = (3.0 + 8.0 * kEps) * kEps;

// x is the rounded sum and y what rounding lost: for 1 + 2^-60, x is 1 and y is 2^-60. This relies
// on each operation being rounded as written; letting the compiler reassociate would reduce y to
// zero.
inline void twoSum(double a, double b, double& x, double& y) {
    x = a + b;
    const double bv = x - a;
    const double av = x - bv;
    y = (a - av) + (b - bv);
}
// Needs |a| >= |b|, or a zero; otherwise y may miss part of the error.
inline void fastTwoSum(double a, double b, double& x, double& y) {
    x = a + b;
    y = b - (x - a);
}
inline double twoDiffTail(double a, double b, double x) {
    const double bv = a - x;
    const double av = x + bv;
    return (a - av) + (bv - b);
}
inline void twoDiff(double a, double b, double& x, double& y) {
    x = a - b;
    y = twoDiffTail(a, b, x);
}
// Cuts a into two halves short enough that products of halves are exact, which twoProduct relies
// on. The multiplication overflows for magnitudes near the top of the double range.
inline void split(double a, double& hi, double& lo) {
    const double c = kSplitter * a;
    const double big = c - a;
    hi = c - big;
    lo = a - hi;
}
inline void twoProduct(double a, double b, double& x, double& y) {
    x = a * b;
    double ahi, alo, bhi, blo;
    split(a, ahi, alo);
    split(b, bhi, blo);
    const double e1 = x - ahi * bhi;
    const double e2 = e1 - alo * bhi;
    const double e3 = e2 - ahi * blo;
    y = alo * blo - e3;
}
// (a1 + a0) - (b1 + b0) as four components x[0..3].
inline void twoTwoDiff(double a1, double a0, double b1, double b0, double* x) {
    double i, j, k;
    twoDiff(a0, b0, i, x[0]);
    twoSum(a1, i, j, k);
    twoDiff(k, b1, i, x[1]);
    twoSum(j, i, x[3], x[2]);
}
// Gives ax * by - bx * ay; the parameters are ordered by factor, not by point.
inline void crossProduct(double ax, double by, double bx, double ay, double* x) {
    double p1, p0, q1, q0;
    twoProduct(ax, by, p1, p0);
    twoProduct(bx, ay, q1, q0);
    twoTwoDiff(p1, p0, q1, q0, x);
}

// e + f with zero elimination; h needs elen + flen slots.
int expansionSum(int elen, const double* e, int flen, const double* f, double* h) {
    int ei = 0, fi = 0, hi = 0;
    double enow = e[0], fnow = f[0], q, qnew, hh;
    // True when enow is the smaller in magnitude, without calling fabs. For enow = 3 and fnow = -5
    // both comparisons are false, hence equal, and enow is taken.
    if ((fnow > enow) == (fnow > -enow)) {
        q = enow;
        enow = ++ei < elen ? e[ei] : 0.0;
    } else {
        q = fnow;
        fnow = ++fi < flen ? f[fi] : 0.0;
    }
    // Both inputs were consumed smallest first, so the next component outweighs q and the cheaper
    // fastTwoSum is enough for this one step.
    if (ei < elen && fi < flen) {
        if ((fnow > enow) == (fnow > -enow)) {
            fastTwoSum(enow, q, qnew, hh);
            enow = ++ei < elen ? e[ei] : 0.0;
        } else {
            fastTwoSum(fnow, q, qnew, hh);
            fnow = ++fi < flen ? f[fi] : 0.0;
        }
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
        while (ei < elen && fi < flen) {
            if ((fnow > enow) == (fnow > -enow)) {
                twoSum(q, enow, qnew, hh);
                enow = ++ei < elen ? e[ei] : 0.0;
            } else {
                twoSum(q, fnow, qnew, hh);
                fnow = ++fi < flen ? f[fi] : 0.0;
            }
            q = qnew;
            if (hh != 0.0) h[hi++] = hh;
        }
    }
    while (ei < elen) {
        twoSum(q, enow, qnew, hh);
        enow = ++ei < elen ? e[ei] : 0.0;
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
    }
    while (fi < flen) {
        twoSum(q, fnow, qnew, hh);
        fnow = ++fi < flen ? f[fi] : 0.0;
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
    }
    // A zero result still keeps one component, so callers can read h[len - 1] without testing for
    // an empty expansion.
    if (q != 0.0 || hi == 0) h[hi++] = q;
    return hi;
}

// e * b with zero elimination; h needs 2 * elen slots.
int scaleExpansion(int elen, const double* e, double b, double* h) {
    double q, hh, product1, product0, sum;
    int hi = 0;
    twoProduct(e[0], b, q, hh);
    if (hh != 0.0) h[hi++] = hh;
    for (int i = 1; i < elen; ++i) {
        twoProduct(e[i], b, product1, product0);
        twoSum(q, product0, sum, hh);
        if (hh != 0.0) h[hi++] = hh;
        // product1 comes from a larger component than those already summed, which meets the
        // ordering fastTwoSum needs.
        fastTwoSum(product1, sum, q, hh);
        if (hh != 0.0) h[hi++] = hh;
    }
    if (q != 0.0 || hi == 0) h[hi++] = q;
    return hi;
}

double orientationExact(const PT3D& a, const PT3D& b, const PT3D& c, double detsum) {
    const double acx = a.x - c.x, bcx = b.x - c.x;
    const double acy = a.y - c.y, bcy = b.y - c.y;
    double detleft, detlefttail, detright, detrighttail;
    twoProduct(acx, bcy, detleft, detlefttail);
    twoProduct(acy, bcx, detright, detrighttail);
    double B[4];
    twoTwoDiff(detleft, detlefttail, detright, detrighttail, B);
    // B is exact for the rounded differences, so the only error left to bound here comes from the
    // subtractions of c.
    double det = B[0] + B[1] + B[2] + B[3];
    double errbound = kCcwBoundB * detsum;
    if (det >= errbound || -det >= errbound) return det;

    const double acxtail = twoDiffTail(a.x, c.x, acx);
    const double bcxtail = twoDiffTail(b.x, c.x, bcx);
    const double acytail = twoDiffTail(a.y, c.y, acy);
    const double bcytail = twoDiffTail(b.y, c.y, bcy);
    // With no tails the differences were exact, so B already is the true determinant.
    if (acxtail == 0.0 && acytail == 0.0 && bcxtail == 0.0 && bcytail == 0.0) return det;

    errbound = kCcwBoundC * detsum + kResultBound * std::fabs(det);
    // Adds the products of one difference and one tail; tail times tail is left to the error
    // bound.
    det += (acx * bcytail + bcy * acxtail) - (acy * bcxtail + bcx * acytail);
    if (det >= errbound || -det >= errbound) return det;

    // Each merge adds up to four components to B's four, hence 8, 12 and 16 slots.
    double u[4], C1[8], C2[12], D[16];
    crossProduct(acxtail, bcy, acytail, bcx, u);
    const int c1 = expansionSum(4, B, 4, u, C1);
    crossProduct(acx, bcytail, acy, bcxtail, u);
    const int c2 = expansionSum(c1, C1, 4, u, C2);
    crossProduct(acxtail, bcytail, acytail, bcxtail, u);
    const int d = expansionSum(c2, C2, 4, u, D);
    return D[d - 1];
}

// The lifted 4x4 determinant evaluated exactly on the raw coordinates.
double inCircleExact(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d) {
    double ab[4], bc[4], cd[4], da[4], ac[4], bd[4];
    crossProduct(a.x, b.y, b.x, a.y, ab);
    crossProduct(b.x, c.y, c.x, b.y, bc);
    crossProduct(c.x, d.y, d.x, c.y, cd);
    crossProduct(d.x, a.y, a.x, d.y, da);
    crossProduct(a.x, c.y, c.x, a.y, ac);
    crossProduct(b.x, d.y, d.x, b.y, bd);

    double temp8[8], cda[12], dab[12], abc[12], bcd[12];
    int t = expansionSum(4, cd, 4, da, temp8);
    const int cdaLen = expansionSum(t, temp8, 4, ac, cda);
    t = expansionSum(4, da, 4, ab, temp8);
    const int dabLen = expansionSum(t, temp8, 4, bd, dab);
    // The flip must come after cda and dab, which use ac and bd as computed, and before abc and
    // bcd, which need ca and db.
    for (int i = 0; i < 4; ++i) {
        bd[i] = -bd[i];
        ac[i] = -ac[i];
    }
    t = expansionSum(4, ab, 4, bc, temp8);
    const int abcLen = expansionSum(t, temp8, 4, ac, abc);
    t = expansionSum(4, bc, 4, cd, temp8);
    const int bcdLen = expansionSum(t, temp8, 4, bd, bcd);

    // |p|^2 times the cofactor, with the given sign.
    auto lifted = [](const double* cof, int len, const PT3D& p, double sign, double* out) {
        // Each scaling can double the length: 12 components become 24, then 48, and the x and y
        // parts together fill 96.
        double x24[24], x48[48], y24[24], y48[48];
        int xl = scaleExpansion(len, cof, p.x, x24);
        xl = scaleExpansion(xl, x24, sign * p.x, x48);
        int yl = scaleExpansion(len, cof, p.y, y24);
        yl = scaleExpansion(yl, y24, sign * p.y, y48);
        return expansionSum(xl, x48, yl, y48, out);
    };
    double adet[96], bdet[96], cdet[96], ddet[96], abdet[192], cddet[192], det[384];
    const int al = lifted(bcd, bcdLen, a, 1.0, adet);
    const int bl = lifted(cda, cdaLen, b, -1.0, bdet);
    const int cl = lifted(dab, dabLen, c, 1.0, cdet);
    const int dl = lifted(abc, abcLen, d, -1.0, ddet);
    const int abl = expansionSum(al, adet, bl, bdet, abdet);
    const int cdl = expansionSum(cl, cdet, dl, ddet, cddet);
    const int n = expansionSum(abl, abdet, cdl, cddet, det);
    return det[n - 1];
}

inline bool keyLess(const PT3D& p, double py, double px) { return p.y < py || (p.y == py && p.x < px); }
inline bool keyGreater(const PT3D& p, double py, double px) { return p.y > py || (p.y == py && p.x > px); }

} // namespace

double OrientationSlow(const PT3D& a, const PT3D& b, const PT3D& c, double detsum) {
    return orientationExact(a, b, c, detsum);
}

// Has neither the error bound nor the exact fallback of InCircle, so the sign can be wrong for
// nearly cocircular points.
double InCircleEstimate(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d) {
    const double adx = a.x - d.x, bdx = b.x - d.x, cdx = c.x - d.x;
    const double ady = a.y - d.y, bdy = b.y - d.y, cdy = c.y - d.y;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    return (alift * (bdx * cdy - cdx * bdy) + blift * (cdx * ady - adx * cdy)) + clift * (adx * bdy - bdx * ady);
}

double InCircleSlow(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d) { return inCircleExact(a, b, c, d); }

void Circumcenter(const PT3D& org, const PT3D& dest, const PT3D& apex, PT3D& center, double& xi, double& eta) {
    const double xdo = dest.x - org.x, ydo = dest.y - org.y;
    const double xao = apex.x - org.x, yao = apex.y - org.y;
    const double dodist = xdo * xdo + ydo * ydo;
    const double aodist = xao * xao + yao * yao;
    // The three points must not lie on one line, since the area divides here. For (0,0), (2,0),
    // (0,2) the orientation is 4 and this is 0.125, giving centre (1,1) and xi = eta = 0.5.
    const double denominator = 0.5 / Orientation(dest, apex, org);
    const double dx = (yao * dodist - ydo * aodist) * denominator;
    const double dy = (xdo * aodist - xao * dodist) * denominator;
    center.x = org.x + dx;
    center.y = org.y + dy;
    xi = (yao * dx - xao * dy) * (2.0 * denominator);
    eta = (xdo * dy - ydo * dx) * (2.0 * denominator);
}

// n must not be 0. The product may wrap at 32 bits, and the sequence depends on that, so a wider
// type would change the pivots.
unsigned RandomIndex(unsigned n) {
    randomSeed = (randomSeed * 13661u + 1508891u) % 7140251u;
    // The divisor exceeds 7140251 / n, which keeps the result below n: with n = 10 it is 714026,
    // and the largest seed, 7140250, gives 9.
    return randomSeed / (7140251u / n + 1u);
}

void SwapPoints(PT3D& a, PT3D& b) { std::swap(a, b); }

// n must be at least 1, because RandomIndex divides by it. Points with equal x and y end up in an
// order that depends on the pivots drawn.
void SortPoints(PT3D* a, unsigned n) {
    if (n == 2) {
        if (keyGreater(a[0], a[1].y, a[1].x)) SwapPoints(a[0], a[1]);
        return;
    }
    const unsigned p = RandomIndex(n);
    // The key is copied because the swaps below may move the pivot.
    const double py = a[p].y, px = a[p].x;
    long left = -1, right = static_cast<long>(n);
    // Both scans stop on keys equal to the pivot, so runs of duplicates are split between the
    // sides instead of piling up on one.
    while (left < right) {
        do {
            ++left;
        } while (left <= right && keyLess(a[left], py, px));
        do {
            --right;
        } while (left <= right && keyGreater(a[right], py, px));
        if (left < right) SwapPoints(a[left], a[right]);
    }
    // Everything before left is now at most the pivot and everything after right at least the
    // pivot; sides of fewer than two points are skipped.
    if (left > 1) SortPoints(a, static_cast<unsigned>(left));
    if (right < static_cast<long>(n) - 2)
        SortPoints(a + right + 1, static_cast<unsigned>(static_cast<long>(n) - right - 1));
}

} // namespace lv::diahinh
