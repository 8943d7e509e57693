// The lightweight polyline as a curve: parameters, distances and points along it.
#include <algorithm>
#include <cmath>

#include "cad/entities.h"
#include "cad/segment.h"

namespace lv::cad {

std::vector<Segment> segmentsOf(const Polyline& pl) {
    std::vector<Segment> segs;
    const std::size_t n = pl.vertices.size();
    if (n < 2) return segs;
    // Four vertices give three segments when open and four when closed, the last running back to
    // vertex 0.
    const std::size_t count = pl.closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i)
        segs.push_back({pl.vertices[i].point, pl.vertices[(i + 1) % n].point, pl.vertices[i].bulge});
    return segs;
}

namespace {

// Distances at which the polyline has gone no further than the asked one.
constexpr double kDistanceSlack = 1e-9;

} // namespace

Status Polyline::getPointAt(int index, Point3d& p) const {
    Point2d q;
    if (Status s = getPointAt(index, q); s != Status::Ok) return s;
    p = {q.x, q.y, elevation};
    return Status::Ok;
}

Status Polyline::setPointAt(int index, Point2d p) {
    // Both checks come before the write, so a refused call changes nothing. The vertex keeps its
    // bulge, so an arc beside it is reshaped to the new chord.
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (index < 0 || index >= numVerts()) return Status::InvalidInput;
    vertices[static_cast<std::size_t>(index)].point = p;
    return Status::Ok;
}

Status Polyline::getEndParam(double& param) const {
    if (vertices.empty()) return Status::InvalidInput;
    // Each segment spans 1 of the parameter whatever its length; a single vertex ends at 0.
    param = static_cast<double>(segmentsOf(*this).size());
    return Status::Ok;
}

Status Polyline::getDistAtParam(double param, double& dist) const {
    double end = 0;
    if (Status s = getEndParam(end); s != Status::Ok) return s;
    // Written as a negation so that a NaN is refused too.
    if (!(param >= 0 && param <= end)) return Status::InvalidInput;
    const std::vector<Segment> segs = segmentsOf(*this);
    double d = 0;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const double t = param - static_cast<double>(i);
        if (t <= 1) {
            // With lengths 10, 4 and 6, parameter 2.5 gives 10 + 4 + 0.5 * 6 = 17.
            dist = d + std::max(0.0, t) * segs[i].length();
            return Status::Ok;
        }
        d += segs[i].length();
    }
    // Reached only by a single vertex, where the distance is 0.
    dist = d;
    return Status::Ok;
}

// The inverse of getDistAtParam: with lengths 10, 4 and 6, distance 17 passes two segments and
// gives 2 + 3 / 6 = 2.5.
Status Polyline::getParamAtDist(double dist, double& param) const {
    if (vertices.empty()) return Status::InvalidInput;
    const std::vector<Segment> segs = segmentsOf(*this);
    double total = 0;
    for (const Segment& s : segs) total += s.length();
    if (!(dist >= -kDistanceSlack && dist <= total + kDistanceSlack)) return Status::InvalidInput;
    double d = 0;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const double len = segs[i].length();
        if (dist <= d + len) {
            // The clamp brings a distance just below 0 back to the start, and a segment of no
            // length must not be divided by.
            param = static_cast<double>(i) + (len > 0 ? std::clamp((dist - d) / len, 0.0, 1.0) : 0.0);
            return Status::Ok;
        }
        d += len;
    }
    // A distance past the total but within the slack ends here, as does a single vertex, which
    // gives 0.
    param = static_cast<double>(segs.size());
    return Status::Ok;
}

Status Polyline::getPointAtParam(double param, Point3d& p) const {
    double end = 0;
    if (Status s = getEndParam(end); s != Status::Ok) return s;
    if (!(param >= 0 && param <= end)) return Status::InvalidInput;
    const std::vector<Segment> segs = segmentsOf(*this);
    if (segs.empty()) {
        p = {vertices[0].point.x, vertices[0].point.y, elevation};
        return Status::Ok;
    }
    // The end parameter has no segment of its own: with three segments, 3 becomes segment 2 at
    // fraction 1.
    const std::size_t i = std::min(static_cast<std::size_t>(param), segs.size() - 1);
    const Point2d q = segs[i].pointAt(param - static_cast<double>(i));
    p = {q.x, q.y, elevation};
    return Status::Ok;
}

// Works in plan, ignoring p's z. Segments are tried in order and the first within tolerance wins,
// so the start of a closed polyline gives 0, not the full length.
Status Polyline::getDistAtPoint(const Point3d& p, double& dist) const {
    if (vertices.empty()) return Status::InvalidInput;
    const Point2d q{p.x, p.y};
    const std::vector<Segment> segs = segmentsOf(*this);
    if (segs.empty()) {
        const Point2d v = vertices[0].point;
        if (std::hypot(q.x - v.x, q.y - v.y) > kOnCurveTolerance) return Status::InvalidInput;
        dist = 0;
        return Status::Ok;
    }
    double d = 0;
    for (const Segment& s : segs) {
        double t = 0;
        if (s.isArc()) {
            t = s.arcFraction(q);
            // A point just before the start reads as a fraction near a whole turn.
            const double wrap = 2 * std::numbers::pi / std::fabs(s.sweep());
            // For a half circle wrap is 2: t = 1.9 is nearer the start and becomes 0, while 1.2 is
            // nearer the end and is cut to 1.
            if (t > 1 && wrap - t < t - 1) t = 0;
            t = std::min(t, 1.0);
        } else {
            const double len2 =
                (s.end.x - s.start.x) * (s.end.x - s.start.x) + (s.end.y - s.start.y) * (s.end.y - s.start.y);
            // A segment of no length keeps t at 0, so its start is what gets tested.
            if (len2 > 0)
                t = std::clamp(((q.x - s.start.x) * (s.end.x - s.start.x) + (q.y - s.start.y) * (s.end.y - s.start.y)) /
                                   len2,
                               0.0, 1.0);
        }
        const Point2d on = s.pointAt(t);
        if (std::hypot(q.x - on.x, q.y - on.y) <= kOnCurveTolerance) {
            // Length grows evenly with t on lines and arcs alike, so the fraction scales it
            // directly.
            dist = d + t * s.length();
            return Status::Ok;
        }
        d += s.length();
    }
    return Status::InvalidInput;
}

} // namespace lv::cad
