/*
 * Compares plan positions, clears and classifies triangles, and grows the point list with its box.
 * Triangles are checked by address against the shared null and super-triangle references, so those
 * must be set first. The box relies on the list's fixed opening entries.
 */
#include "diahinh/tamgiac.h"

#include <algorithm>
#include <cmath>

#include "diahinh/vitu.h"

namespace lv::diahinh {

int relativeEqual(double a, double b, double t) {
    // The tolerance scales with the smaller magnitude: about 1 at 1000000 for t = 1e-6, but none
    // at 0, which equals only 0.
    return std::fabs(a - b) <= t * std::min(std::fabs(a), std::fabs(b)) ? 1 : 0;
}

int absBelow(double v, double t) { return std::fabs(v) < t ? 1 : 0; }

int PT3D::samePlanPosition(const PT3D& other) const {
    constexpr double t = static_cast<double>(1e-6f);
    return relativeEqual(x, other.x, t) && relativeEqual(y, other.y, t) ? 1 : 0;
}

void CTriangle::reset() {
    for (int i = 0; i < 3; ++i) {
        vertex[i] = nullVertex;
        neighbour[i] = nullTriangle;
        neighbourEdge[i] = 0;
    }
}

bool CTriangle::isModelTriangle() const {
    for (int i = 0; i < 3; ++i) {
        if (neighbour[i] == nullTriangle) return false;
        const PT3D* v = vertex[i];
        if (v == superVertex1 || v == superVertex2 || v == superVertex3) return false;
    }
    return true;
}

void CPoints::AddPoint(const PT3D& p) {
    const PT3D copy = p; // p may be an entry of this list
    if (copy.x != kUnset) {
        // The fifth entry is the first input point, so it restarts the box.
        if (items.size() == 4) {
            minX = maxX = copy.x;
            minY = maxY = copy.y;
        } else {
            maxX = std::max(maxX, copy.x);
            minX = std::min(minX, copy.x);
            maxY = std::max(maxY, copy.y);
            minY = std::min(minY, copy.y);
        }
    }
    items.push_back(copy);
}

} // namespace lv::diahinh
