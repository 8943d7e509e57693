// The geometric tests of the terrain triangulation and the order in which
// its vertices are inserted. Only x and y of a vertex are read.
#pragma once

#include <cstdint>

#include "diahinh/tamgiac.h"

namespace lv::diahinh {

// Twice the signed area of a, b, c: positive counterclockwise, negative
// clockwise, zero on one line. The sign is exact (adaptive precision).
double Orientation(const PT3D& a, const PT3D& b, const PT3D& c);

// Positive when d lies inside the circle through the counterclockwise a, b, c,
// negative outside, zero on it. The sign is exact (adaptive precision).
double InCircle(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d);

// The same determinant in plain double arithmetic, as a quick estimate.
double InCircleEstimate(const PT3D& a, const PT3D& b, const PT3D& c, const PT3D& d);

// The circumcentre of org, dest, apex (x and y into center) and its
// coordinates xi, eta in the frame org + xi (dest - org) + eta (apex - org).
void Circumcenter(const PT3D& org, const PT3D& dest, const PT3D& apex, PT3D& center,
                  double& xi, double& eta);

// The pivot generator: one state for the whole process, 0 at load.
inline std::uint32_t randomSeed = 0;
unsigned RandomIndex(unsigned n);

void SwapPoints(PT3D& a, PT3D& b);
// Ascending by y, then x, in place.
void SortPoints(PT3D* a, unsigned n);

}  // namespace lv::diahinh
