// The geometric tests of the terrain triangulation and the order in which
// its vertices are inserted. Only x and y of a vertex are read.
#pragma once

#include <cmath>
#include <cstdint>

#include "diahinh/tamgiac.h"

namespace lv::diahinh {

// The exact stages behind the filters below, for the cases the plain
// arithmetic cannot decide.
double OrientationSlow(const PT3D& a, const PT3D& b, const PT3D& c, double detsum);
double InCircleSlow(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d);

// Twice the signed area of a, b, c: positive counterclockwise, negative
// clockwise, zero on one line. The sign is exact (adaptive precision).
inline double Orientation(const PT3D& a, const PT3D& b, const PT3D& c) {
    const double detleft = (a.x - c.x) * (b.y - c.y);
    const double detright = (a.y - c.y) * (b.x - c.x);
    const double det = detleft - detright;
    double detsum;
    if (detleft > 0.0) {
        if (detright <= 0.0) return det;
        detsum = detleft + detright;
    } else if (detleft < 0.0) {
        if (detright >= 0.0) return det;
        detsum = -detleft - detright;
    } else {
        return det;
    }
    // Deliberately wider than needed: it only sends more cases to the exact stages.
    const double errbound = 3.000016e-6 * detsum;
    if (det >= errbound || -det >= errbound) return det;
    return OrientationSlow(a, b, c, detsum);
}

// Positive when d lies inside the circle through the counterclockwise a, b, c,
// negative outside, zero on it. The sign is exact (adaptive precision).
inline double InCircle(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d) {
    const double adx = a.x - d.x, bdx = b.x - d.x, cdx = c.x - d.x;
    const double ady = a.y - d.y, bdy = b.y - d.y, cdy = c.y - d.y;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double errbound = 1.1102230246251577e-15 * permanent; // (10 + 96 eps) eps
    if (det > errbound || -det > errbound) return det;
    return InCircleSlow(a, b, c, d);
}

// The same determinant in plain double arithmetic, as a quick estimate.
double InCircleEstimate(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d);

// The circumcentre of org, dest, apex (x and y into center) and its
// coordinates xi, eta in the frame org + xi (dest - org) + eta (apex - org).
void Circumcenter(const PT3D& org, const PT3D& dest, const PT3D& apex, PT3D& center, double& xi, double& eta);

// The pivot generator: one state for the whole process, 0 at load.
inline std::uint32_t randomSeed = 0;
unsigned RandomIndex(unsigned n);

void SwapPoints(PT3D& a, PT3D& b);
// Ascending by y, then x, in place.
void SortPoints(PT3D* a, unsigned n);

} // namespace lv::diahinh
