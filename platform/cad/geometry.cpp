// Moves of entities and the meeting points of lines and lightweight polylines.
#include "cad/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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
    elevation = m.apply({0, 0, elevation}).z;
    return Status::Ok;
}

// ---- intersections ----------------------------------------------------------

namespace {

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
        extend = extend && !pl->closed;
    } else {
        return false;
    }
    c.extendStart = c.extendEnd = extend;
    return true;
}

// The range of fractions segment i of a curve covers.
void fractionRange(const Curve& c, std::size_t i, double& lo, double& hi) {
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
        const double wrap = 2 * std::numbers::pi / std::fabs(s.sweep());
        if (t > wrap - kSame) t -= wrap; // just before the start
        if (t > hi) {
            // Past the end: it may still lie on a run before the start.
            if (t - wrap >= lo) t -= wrap;
        } else if (lo < -1 && hi > 1 && t > 1 && wrap - t < t - 1) {
            t -= wrap; // both ends run on: the nearer side
        }
    } else {
        const double dx = s.end.x - s.start.x, dy = s.end.y - s.start.y;
        const double len2 = dx * dx + dy * dy;
        if (len2 == 0) return std::numeric_limits<double>::quiet_NaN();
        t = ((p.x - s.start.x) * dx + (p.y - s.start.y) * dy) / len2;
    }
    if (t < lo || t > hi) return std::numeric_limits<double>::quiet_NaN();
    return t;
}

void lineLine(const Segment& a, const Segment& b, std::vector<Point2d>& out) {
    const double rx = a.end.x - a.start.x, ry = a.end.y - a.start.y;
    const double sx = b.end.x - b.start.x, sy = b.end.y - b.start.y;
    const double den = rx * sy - ry * sx;
    if (den == 0) return;
    const double qx = b.start.x - a.start.x, qy = b.start.y - a.start.y;
    const double t = (qx * sy - qy * sx) / den;
    out.push_back({a.start.x + t * rx, a.start.y + t * ry});
}

void lineCircle(const Segment& l, Point2d o, double r, std::vector<Point2d>& out) {
    const double dx = l.end.x - l.start.x, dy = l.end.y - l.start.y;
    const double fx = l.start.x - o.x, fy = l.start.y - o.y;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), k = fx * fx + fy * fy - r * r;
    if (a == 0) return;
    double delta = b * b - 4 * a * k;
    if (delta < 0) {
        if (delta < -kSame * a * r * r) return;
        delta = 0; // touching
    }
    const double root = std::sqrt(delta);
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
        out.push_back({l.start.x + t * dx, l.start.y + t * dy});
}

void circleCircle(Point2d o1, double r1, Point2d o2, double r2, std::vector<Point2d>& out) {
    const double d = std::hypot(o2.x - o1.x, o2.y - o1.y);
    if (d == 0 || d > r1 + r2 + kSame || d < std::fabs(r1 - r2) - kSame) return;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double mx = o1.x + a * (o2.x - o1.x) / d, my = o1.y + a * (o2.y - o1.y) / d;
    for (const double side : {1.0, -1.0})
        out.push_back({mx + side * h * (o2.y - o1.y) / d, my - side * h * (o2.x - o1.x) / d});
}

void candidates(const Segment& a, const Segment& b, std::vector<Point2d>& out) {
    if (a.chord() == 0 || b.chord() == 0) return;
    if (!a.isArc() && !b.isArc()) lineLine(a, b, out);
    else if (!a.isArc()) lineCircle(a, b.center(), b.radius(), out);
    else if (!b.isArc()) lineCircle(b, a.center(), a.radius(), out);
    else circleCircle(a.center(), a.radius(), b.center(), b.radius(), out);
}

struct Found {
    double param;
    Point3d p;
};

} // namespace

Status intersectWith(const Entity& first, const Entity& second, Intersect mode, std::vector<Point3d>& points) {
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
                const double z = a.isLine ? a.z0 + ta * (a.z1 - a.z0) : a.z0;
                found.push_back({static_cast<double>(i) + ta, {p.x, p.y, z}});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.param < y.param; });
    for (const Found& f : found) {
        const bool seen = std::any_of(points.begin(), points.end(),
                                      [&](const Point3d& q) { return std::hypot(q.x - f.p.x, q.y - f.p.y) < kSame; });
        if (!seen) points.push_back(f.p);
    }
    return Status::Ok;
}

} // namespace lv::cad
