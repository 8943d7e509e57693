// Moves of entities, the meeting points of lines and lightweight polylines,
// and the point of an entity nearest to another point.
#include "cad/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "cad/classes.h"
#include "cad/entities.h"
#include "cad/segment.h"

namespace lv::cad {

// ---- transforms -------------------------------------------------------------

Matrix3d Matrix3d::rotationZ(double angle, Point3d center) {
    Matrix3d m;
    m.setToRotation(angle, center);
    return m;
}

Matrix3d Matrix3d::translation(double dx, double dy, double dz) {
    Matrix3d m;
    m.tx_ = dx;
    m.ty_ = dy;
    m.tz_ = dz;
    return m;
}

// Overwrites the whole transform, an earlier shift included, and ignores center.z. The shift is
// what keeps the center in place: a quarter turn about (1, 0) gives tx_ = 1 and ty_ = -1, so (2,
// 0) goes to (1, 1).
Matrix3d& Matrix3d::setToRotation(double angle, Point3d center) {
    angle_ = angle;
    c_ = std::cos(angle);
    s_ = std::sin(angle);
    // p' = R (p - center) + center
    tx_ = center.x - (c_ * center.x - s_ * center.y);
    ty_ = center.y - (s_ * center.x + c_ * center.y);
    tz_ = 0;
    return *this;
}

Point3d Matrix3d::apply(Point3d p) const { return {c_ * p.x - s_ * p.y + tx_, s_ * p.x + c_ * p.y + ty_, p.z + tz_}; }

// The right operand acts first, so its shift has to pass through this whole transform, turn and
// shift, while the cosine and sine follow from the angle-sum formulas. The angles are added
// without reduction and may pass a full turn.
Matrix3d Matrix3d::operator*(const Matrix3d& first) const {
    Matrix3d m;
    m.angle_ = angle_ + first.angle_;
    m.c_ = c_ * first.c_ - s_ * first.s_;
    m.s_ = s_ * first.c_ + c_ * first.s_;
    const Point3d t = apply({first.tx_, first.ty_, first.tz_});
    m.tx_ = t.x;
    m.ty_ = t.y;
    m.tz_ = t.z;
    return m;
}

// The answer for an entity kind that does not override the move: it is refused and nothing
// changes.
Status Entity::transformBy(const Matrix3d&) { return Status::NotApplicable; }

Status Line::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    start = m.apply(start);
    end = m.apply(end);
    return Status::Ok;
}

Status PointEntity::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    position = m.apply(position);
    return Status::Ok;
}

Status Circle::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    center = m.apply(center);
    return Status::Ok;
}

Status Arc::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    center = m.apply(center);
    // Angles run about the normal: seen from below a turn runs the other way.
    const double turn = normal.z < 0 ? -m.rotation() : m.rotation();
    // Both angles take the same turn, which keeps the sweep.
    setStartAngle(startAngle() + turn);
    setEndAngle(endAngle() + turn);
    return Status::Ok;
}

Status Text::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    position = m.apply(position);
    alignmentPoint = m.apply(alignmentPoint);
    setRotation(rotation() + m.rotation());
    return Status::Ok;
}

Status Polyline::transformBy(const Matrix3d& m) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    for (Vertex& v : vertices) {
        const Point3d p = m.apply({v.point.x, v.point.y, elevation});
        v.point = {p.x, p.y};
    }
    // In apply() the new z depends on the old z alone, so any x and y serve here, and one
    // elevation still holds for the whole polyline.
    elevation = m.apply({0, 0, elevation}).z;
    return Status::Ok;
}

// ---- intersections ----------------------------------------------------------

namespace {

// Used in several units: a fraction of a segment in fractionRange, drawing units in circleCircle
// and in the test for repeated points, and a relative bound in lineCircle. A new value shifts all
// of these.
constexpr double kSame = 1e-9;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A curve as segments, with how far its ends run on.
struct Curve {
    std::vector<Segment> segs;
    bool extendStart = false, extendEnd = false;
    double z0 = 0, z1 = 0; // a line's levels at its ends; a polyline's elevation twice
    bool isLine = false;
};

bool curveOf(const Entity& e, bool extend, Curve& c) {
    if (const auto* line = dynamic_cast<const Line*>(&e)) {
        c.segs = {{{line->start.x, line->start.y}, {line->end.x, line->end.y}, 0}};
        c.z0 = line->start.z;
        c.z1 = line->end.z;
        c.isLine = true;
    } else if (const auto* pl = dynamic_cast<const Polyline*>(&e)) {
        c.segs = segmentsOf(*pl);
        c.z0 = c.z1 = pl->elevation;
        // A closed polyline has no free end to run on from, so ExtendBoth treats it as drawn.
        extend = extend && !pl->closed;
    } else {
        return false;
    }
    c.extendStart = c.extendEnd = extend;
    return true;
}

// The range of fractions segment i of a curve covers.
void fractionRange(const Curve& c, std::size_t i, double& lo, double& hi) {
    // Only the outer ends of an extended curve are unbounded. With three segments, the first
    // covers -infinity to 1 + kSame, the middle one -kSame to 1 + kSame, and the last -kSame to
    // infinity. The kSame margin keeps a crossing at a vertex from being lost to rounding.
    lo = (i == 0 && c.extendStart) ? -kInf : -kSame;
    hi = (i + 1 == c.segs.size() && c.extendEnd) ? kInf : 1 + kSame;
}

// The fraction of a point known to lie on segment i's line or circle, or NaN
// when it falls outside the part the curve covers.
double fractionOn(const Curve& c, std::size_t i, Point2d p) {
    const Segment& s = c.segs[i];
    double lo = 0, hi = 0;
    fractionRange(c, i, lo, hi);
    double t = 0;
    if (s.isArc()) {
        t = s.arcFraction(p);
        // A whole circle counted in fractions of this arc: 2 for a half circle, 4 for a quarter.
        const double wrap = 2 * std::numbers::pi / std::fabs(s.sweep());
        // Rounding can put a point at the arc's start almost a full turn on. Taking off the turn
        // makes it a tiny negative fraction, which the lower bound of -kSame still admits.
        if (t > wrap - kSame) t -= wrap; // just before the start
        // Take a quarter arc, where wrap is 4, and a point at t = 3.5. If only the start runs on,
        // 3.5 is past the end, but -0.5 is in range and is taken. If both ends run on, 3.5 is in
        // range too, and the branch below picks -0.5 because it lies 0.5 from the start against
        // 2.5 from the end.
        if (t > hi) {
            // Past the end: it may still lie on a run before the start.
            if (t - wrap >= lo) t -= wrap;
        } else if (lo < -1 && hi > 1 && t > 1 && wrap - t < t - 1) {
            t -= wrap; // both ends run on: the nearer side
        }
    } else {
        const double dx = s.end.x - s.start.x, dy = s.end.y - s.start.y;
        const double len2 = dx * dx + dy * dy;
        // A segment without length has no direction to measure along, and the division below would
        // be by zero.
        if (len2 == 0) return std::numeric_limits<double>::quiet_NaN();
        t = ((p.x - s.start.x) * dx + (p.y - s.start.y) * dy) / len2;
    }
    if (t < lo || t > hi) return std::numeric_limits<double>::quiet_NaN();
    return t;
}

// Solves for the fraction t along a at which the two endless lines cross, using cross products.
// For a from (0, 0) to (2, 0) and b from (1, -1) to (1, 1), den is 4 and t is 2 / 4, giving (1,
// 0). The t may lie outside 0 to 1; fractionOn decides later whether the point counts.
void lineLine(const Segment& a, const Segment& b, std::vector<Point2d>& out) {
    const double rx = a.end.x - a.start.x, ry = a.end.y - a.start.y;
    const double sx = b.end.x - b.start.x, sy = b.end.y - b.start.y;
    const double den = rx * sy - ry * sx;
    // Parallel and overlapping lines both end here without a point. The test is exact, so nearly
    // parallel lines still give a crossing, possibly very far away.
    if (den == 0) return;
    const double qx = b.start.x - a.start.x, qy = b.start.y - a.start.y;
    const double t = (qx * sy - qy * sx) / den;
    out.push_back({a.start.x + t * rx, a.start.y + t * ry});
}

// Puts the line's point at fraction t into the circle's equation, giving a * t * t + b * t + k =
// 0, and adds a point for each root. The line is taken as endless and the circle as whole.
void lineCircle(const Segment& l, Point2d o, double r, std::vector<Point2d>& out) {
    const double dx = l.end.x - l.start.x, dy = l.end.y - l.start.y;
    const double fx = l.start.x - o.x, fy = l.start.y - o.y;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), k = fx * fx + fy * fy - r * r;
    if (a == 0) return;
    double delta = b * b - 4 * a * k;
    if (delta < 0) {
        // The discriminant equals 4 * a * (r * r - h * h), with h the distance from the centre to
        // the line. Scaling the bound by a * r * r makes it independent of the segment's length: a
        // line may miss by about 1.25e-10 of the radius and still touch. Touching gives the same
        // point twice, which intersectWith merges.
        if (delta < -kSame * a * r * r) return;
        delta = 0; // touching
    }
    const double root = std::sqrt(delta);
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
        out.push_back({l.start.x + t * dx, l.start.y + t * dy});
}

void circleCircle(Point2d o1, double r1, Point2d o2, double r2, std::vector<Point2d>& out) {
    const double d = std::hypot(o2.x - o1.x, o2.y - o1.y);
    // Concentric circles, equal ones included, give no point, and d = 0 would break the divisions
    // below. The other tests drop circles too far apart or one inside the other, with kSame of
    // slack for touching.
    if (d == 0 || d > r1 + r2 + kSame || d < std::fabs(r1 - r2) - kSame) return;
    // Here a is the distance from o1 towards o2 at which the common chord crosses the line of
    // centres, and h is half that chord. Radii 5 and 5 with centres 6 apart give a = 3 and h = 4,
    // so centres (0, 0) and (6, 0) yield (3, -4) and (3, 4).
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    // For circles that just touch, rounding or the slack above can make the difference negative;
    // the max keeps sqrt from returning NaN.
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double mx = o1.x + a * (o2.x - o1.x) / d, my = o1.y + a * (o2.y - o1.y) / d;
    for (const double side : {1.0, -1.0})
        out.push_back({mx + side * h * (o2.y - o1.y) / d, my - side * h * (o2.x - o1.x) / d});
}

// Gives the points shared by the full lines or circles under two segments, so the caller must
// still test each against both segments. Swapping the arguments for an arc and a line is harmless,
// since the result holds points and no fractions.
void candidates(const Segment& a, const Segment& b, std::vector<Point2d>& out) {
    if (a.chord() == 0 || b.chord() == 0) return;
    if (!a.isArc() && !b.isArc()) lineLine(a, b, out);
    else if (!a.isArc()) lineCircle(a, b.center(), b.radius(), out);
    else if (!b.isArc()) lineCircle(b, a.center(), a.radius(), out);
    else circleCircle(a.center(), a.radius(), b.center(), b.radius(), out);
}

// The param is the segment's index plus the fraction on it: 1.5 is halfway along the second
// segment, and a negative value lies on an extension before the start.
struct Found {
    double param;
    Point3d p;
};

} // namespace

Status intersectWith(const Entity& first, const Entity& second, Intersect mode, std::vector<Point3d>& points) {
    // Cleared before any check, so a failing call also leaves the list empty.
    points.clear();
    const bool extend = mode == Intersect::ExtendBoth;
    Curve a, b;
    if (!curveOf(first, extend, a) || !curveOf(second, extend, b)) return Status::NotApplicable;
    if (a.segs.empty() || b.segs.empty()) return Status::InvalidInput;

    std::vector<Found> found;
    std::vector<Point2d> cand;
    for (std::size_t i = 0; i < a.segs.size(); ++i) {
        for (std::size_t j = 0; j < b.segs.size(); ++j) {
            cand.clear();
            candidates(a.segs[i], b.segs[j], cand);
            for (const Point2d& p : cand) {
                const double ta = fractionOn(a, i, p);
                if (std::isnan(ta) || std::isnan(fractionOn(b, j, p))) continue;
                // The level comes from the first operand, so swapping the operands can change z.
                // Beyond a line's ends the fraction runs outside 0 to 1 and its slope carries on.
                const double z = a.isLine ? a.z0 + ta * (a.z1 - a.z0) : a.z0;
                found.push_back({static_cast<double>(i) + ta, {p.x, p.y, z}});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.param < y.param; });
    for (const Found& f : found) {
        // A crossing at a vertex is found on both segments that share it, and a touching line
        // gives its point twice. The list is already sorted, so the occurrence earliest along the
        // first curve is the one kept. The comparison is in plan, without z.
        const bool seen = std::any_of(points.begin(), points.end(),
                                      [&](const Point3d& q) { return std::hypot(q.x - f.p.x, q.y - f.p.y) < kSame; });
        if (!seen) points.push_back(f.p);
    }
    return Status::Ok;
}

// ---- nearest points ---------------------------------------------------------

namespace {

// The point of a segment nearest to p, and its fraction t along the segment.
// Worked out from the segment's start, so that the arc's centre keeps its
// digits where coordinates are large (a national grid); an end is given as
// the vertex itself.
Point2d nearestOnSegment(const Segment& s, Point2d p, double& t) {
    const Segment local{{0, 0}, {s.end.x - s.start.x, s.end.y - s.start.y}, s.bulge};
    const Point2d q{p.x - s.start.x, p.y - s.start.y};
    const Point2d e = local.end;
    if (!local.isArc()) {
        const double len2 = e.x * e.x + e.y * e.y;
        // Projects onto the line and clamps to the segment: from (0, 0) to (4, 0), the point (5,
        // 3) gives 20 / 16 = 1.25, hence t = 1 and the end vertex. A segment without length gives
        // its start.
        t = len2 > 0 ? std::clamp((q.x * e.x + q.y * e.y) / len2, 0.0, 1.0) : 0.0;
        if (t == 0) return s.start;
        if (t == 1) return s.end;
        return {s.start.x + t * e.x, s.start.y + t * e.y};
    }
    const Point2d c = local.center();
    const double dx = q.x - c.x, dy = q.y - c.y, d = std::hypot(dx, dy);
    if (d > 0) {
        // A fraction above 1 lies on the part of the circle the arc leaves out, where one of the
        // ends is nearer.
        if (const double f = local.arcFraction(q); f <= 1) {
            t = f;
            const double k = local.radius() / d;
            return {s.start.x + (c.x + dx * k), s.start.y + (c.y + dy * k)};
        }
    }
    // Beyond the sweep, or at the centre: the nearer end, the start when both are.
    t = std::hypot(q.x - e.x, q.y - e.y) < std::hypot(q.x, q.y) ? 1.0 : 0.0;
    return t == 1 ? s.end : s.start;
}

// The nearest point of a run of segments (the first of places equally near):
// its segment and fraction there.
Point2d nearestOnSegments(const std::vector<Segment>& segs, Point2d p, std::size_t& index, double& t) {
    // With no segments, index and t are left as they were and the result means nothing, so callers
    // handle that case first.
    Point2d best;
    double bestDist = kInf;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        double ti = 0;
        const Point2d on = nearestOnSegment(segs[i], p, ti);
        // The strict comparison keeps the earlier segment on a tie: a shared vertex is reported as
        // t = 1 on the segment before it, not t = 0 on the one after.
        if (const double d = std::hypot(on.x - p.x, on.y - p.y); d < bestDist) {
            bestDist = d;
            best = on;
            index = i;
            t = ti;
        }
    }
    return best;
}

Point3d nearestOnCircle(Point3d center, double radius, Point2d p) {
    const double dx = p.x - center.x, dy = p.y - center.y, d = std::hypot(dx, dy);
    // From the centre every point is equally near, and there is no direction to scale; the point
    // at angle 0 is given.
    if (d == 0) return {center.x + radius, center.y, center.z};
    return {center.x + dx * (radius / d), center.y + dy * (radius / d), center.z};
}

Point3d nearestOnArc(const Arc& a, Point2d p) {
    const double turn = 2 * std::numbers::pi;
    const double start = a.startAngle(), sweep = arcEndAfter(start, a.endAngle()) - start;
    const double dx = p.x - a.center.x, dy = p.y - a.center.y;
    // The centre itself has no direction, so it falls through to the ends, where the tie goes to
    // the start.
    if (dx != 0 || dy != 0) {
        // Measures the direction of p from the arc's start, brought into one turn. With the start
        // at 270 degrees and p at 0, the difference of -270 becomes 90, which a sweep of 180
        // covers.
        double along = std::fmod(std::atan2(dy, dx) - start, turn);
        if (along < 0) along += turn;
        if (along <= sweep) return nearestOnCircle(a.center, a.radius, p);
    }
    auto at = [&](double angle) {
        return Point3d{a.center.x + a.radius * std::cos(angle), a.center.y + a.radius * std::sin(angle), a.center.z};
    };
    const Point3d s = at(start), e = at(start + sweep);
    return std::hypot(p.x - e.x, p.y - e.y) < std::hypot(p.x - s.x, p.y - s.y) ? e : s;
}

// The segments of a plain 2D polyline, its arcs as arcs.
std::vector<Segment> segmentsOf2d(const Polyline2d& pl) {
    std::vector<Segment> segs;
    const std::size_t n = pl.vertices.size();
    // Four vertices give three segments when open and four when closed, the index modulo n leading
    // the last one back to vertex 0. Fewer than two give none.
    const std::size_t count = n < 2 ? 0 : pl.closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& v = pl.vertices[i];
        const auto& w = pl.vertices[(i + 1) % n];
        segs.push_back({{v.point.x, v.point.y}, {w.point.x, w.point.y}, v.bulge});
    }
    return segs;
}

Status nearestOnPolyline3d(const Polyline3d& pl, Point2d p, Point3d& nearest) {
    const std::size_t n = pl.vertices.size();
    if (n == 0) return Status::InvalidInput;
    if (n == 1) {
        nearest = pl.vertices[0];
        return Status::Ok;
    }
    std::vector<Segment> segs;
    const std::size_t count = pl.closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const Point3d& v = pl.vertices[i];
        const Point3d& w = pl.vertices[(i + 1) % n];
        segs.push_back({{v.x, v.y}, {w.x, w.y}, 0});
    }
    std::size_t i = 0;
    double t = 0;
    const Point2d q = nearestOnSegments(segs, p, i, t);
    // The nearest place is chosen in plan and only then given its level, from the two vertices of
    // the segment found. The modulo serves the closing segment.
    const double z0 = pl.vertices[i].z, z1 = pl.vertices[(i + 1) % n].z;
    // With levels 10 and 20, t = 0.25 gives 12.5. At t = 1 the vertex's own level is used, as the
    // sum could miss it by rounding.
    nearest = {q.x, q.y, t == 1 ? z1 : z0 + t * (z1 - z0)};
    return Status::Ok;
}

} // namespace

// Tries the kinds in turn and works from x and y alone; given.z plays no part. When the status is
// not Ok, nearest keeps its former value.
Status nearestPoint(const Entity& e, const Point3d& given, Point3d& nearest) {
    const Point2d p{given.x, given.y};
    if (const auto* point = cast<PointEntity>(&e)) {
        nearest = point->position;
        return Status::Ok;
    }
    if (const auto* line = cast<Line>(&e)) {
        double t = 0;
        const Point2d q = nearestOnSegment({{line->start.x, line->start.y}, {line->end.x, line->end.y}, 0}, p, t);
        // At the ends the stored points are returned whole, so their coordinates come back
        // exactly, z included.
        nearest = t == 0   ? line->start
                  : t == 1 ? line->end
                           : Point3d{q.x, q.y, line->start.z + t * (line->end.z - line->start.z)};
        return Status::Ok;
    }
    if (const auto* circle = cast<Circle>(&e)) {
        nearest = nearestOnCircle(circle->center, circle->radius, p);
        return Status::Ok;
    }
    if (const auto* arc = cast<Arc>(&e)) {
        nearest = nearestOnArc(*arc, p);
        return Status::Ok;
    }
    std::vector<Segment> segs;
    // A polyline of one vertex has no segments, and this vertex is then the answer.
    Point2d only;
    double z = 0;
    if (const auto* pl = cast<Polyline>(&e)) {
        if (pl->vertices.empty()) return Status::InvalidInput;
        segs = segmentsOf(*pl);
        only = pl->vertices[0].point;
        z = pl->elevation;
    } else if (const auto* p2 = cast<Polyline2d>(&e); p2 && p2->curve == PolylineCurve::Simple) {
        if (p2->vertices.empty()) return Status::InvalidInput;
        segs = segmentsOf2d(*p2);
        only = {p2->vertices[0].point.x, p2->vertices[0].point.y};
        z = p2->elevation;
    } else if (const auto* p3 = cast<Polyline3d>(&e); p3 && p3->curve == PolylineCurve::Simple) {
        return nearestOnPolyline3d(*p3, p, nearest);
    } else {
        return Status::NotApplicable;
    }
    std::size_t i = 0;
    double t = 0;
    const Point2d q = segs.empty() ? only : nearestOnSegments(segs, p, i, t);
    nearest = {q.x, q.y, z};
    return Status::Ok;
}

} // namespace lv::cad
