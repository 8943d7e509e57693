#pragma once
// One segment of a curve, straight or an arc given by its bulge: the pieces the
// curve queries and the intersections work on. Internal to the host.
#include <cmath>
#include <numbers>
#include <vector>

#include "cad/types.h"

namespace lv::cad {

class Polyline;

struct Segment {
    Point2d start, end;
    double bulge = 0; // tan of a quarter of the signed sweep; 0 straight

    double chord() const { return std::hypot(end.x - start.x, end.y - start.y); }
    // An arc needs a bulge and two distinct ends.
    bool isArc() const { return bulge != 0 && chord() > 0; }
    double sweep() const { return 4 * std::atan(bulge); }
    double radius() const { return chord() * (1 + bulge * bulge) / (4 * std::fabs(bulge)); }
    Point2d center() const {
        const double k = (1 - bulge * bulge) / (4 * bulge);
        return {(start.x + end.x) / 2 - (end.y - start.y) * k, (start.y + end.y) / 2 + (end.x - start.x) * k};
    }
    double startAngle() const {
        const Point2d c = center();
        return std::atan2(start.y - c.y, start.x - c.x);
    }
    double length() const { return isArc() ? radius() * std::fabs(sweep()) : chord(); }

    // The point at fraction t of the segment (t outside [0, 1] runs on along the
    // line, or round the circle).
    Point2d pointAt(double t) const {
        if (!isArc()) return {start.x + t * (end.x - start.x), start.y + t * (end.y - start.y)};
        const Point2d c = center();
        const double r = radius(), a = startAngle() + sweep() * t;
        return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }

    // The fraction of an arc at a point of its circle, measured from the start in
    // the sweep's direction, in [0, 2 pi / |sweep|).
    double arcFraction(Point2d p) const {
        const Point2d c = center();
        const double turn = 2 * std::numbers::pi;
        double a = std::atan2(p.y - c.y, p.x - c.x) - startAngle();
        if (sweep() < 0) a = -a;
        a = std::fmod(a, turn);
        if (a < 0) a += turn;
        return a / std::fabs(sweep());
    }
};

// An arc's end angle moved on by whole turns until it lies at or after its start
// (after it, with afterStart, so that an arc of no sweep runs a whole turn).
// Angles many turns apart take one step rather than a turn at a time, and an
// angle too large for a turn to move it (or not finite) is left where it is.
inline double arcEndAfter(double start, double end, bool afterStart = false) {
    const double turn = 2 * std::numbers::pi;
    if (start - end > 4 * turn) end = start - std::fmod(start - end, turn);
    while (end < start || (afterStart && end == start)) {
        const double next = end + turn;
        if (!(next > end)) break;
        end = next;
    }
    return end;
}

// The segments of a polyline in order; a closed one ends with its closing segment.
std::vector<Segment> segmentsOf(const Polyline& pl);

} // namespace lv::cad
