/*
 * Turns curve entities into point lists and builds surfaces from them as grids of rows. The three
 * create functions gather input curves and directions and pass them to restore, which runs rebuild
 * on a scratch surface and takes over the result only if that succeeds. rebuild first brings all
 * curves to the same number of points through commonRows, so that points with the same index can
 * be joined across rows. Edges and faces are not stored but derived from the grid when asked for,
 * and an edge read that way can in turn become one end of a blend.
 */
#include "cad/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/database.h"
#include "cad/segment.h"

namespace lv::cad {

namespace {

// Used both as a distance in drawing units and as a difference between curve parameters, which run
// from 0 to 1; changing it shifts both tests.
constexpr double kSame = 1e-9;
// Arcs use this count too, whatever their sweep, so both a circle and a short arc give 65 points.
constexpr int kCircleChords = 64;
constexpr int kBlendSteps = 8;

Point3d operator+(Point3d a, Point3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d operator-(Point3d a, Point3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d operator*(double k, Point3d a) { return {k * a.x, k * a.y, k * a.z}; }
double length(Point3d a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Point3d cross(Point3d a, Point3d b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector stays zero instead of dividing by zero; rebuild reads a zero direction as "no
// tangent given".
Point3d unit(Point3d a) {
    const double l = length(a);
    return l > 0 ? (1.0 / l) * a : Point3d{};
}

// The two axes of the plane with this normal (the drawing's arbitrary-axis rule).
void planeAxes(Point3d normal, Point3d& ax, Point3d& ay) {
    const Point3d n = unit(normal);
    // Near the Z axis a cross product with Z would almost vanish, so Y is used instead. For the
    // normal (0,0,1) this gives ax = (1,0,0) and ay = (0,1,0).
    const bool nearZ = std::abs(n.x) < 1.0 / 64 && std::abs(n.y) < 1.0 / 64;
    ax = unit(cross(nearZ ? Point3d{0, 1, 0} : Point3d{0, 0, 1}, n));
    ay = cross(n, ax);
}

// Gives chords + 1 points with both ends included, at angles in radians from ax. The angle runs
// straight from a0 to a1, so a1 below a0 goes round the other way.
std::vector<Point3d> arcPoints(Point3d c, double r, Point3d normal, double a0, double a1, int chords) {
    Point3d ax, ay;
    planeAxes(normal, ax, ay);
    std::vector<Point3d> out;
    for (int k = 0; k <= chords; ++k) {
        const double a = a0 + (a1 - a0) * k / chords;
        out.push_back(c + (r * std::cos(a)) * ax + (r * std::sin(a)) * ay);
    }
    return out;
}

// Arc length from the first point, divided by the whole length; empty when
// the curve has fewer than two points or no length.
std::vector<double> parameters(const std::vector<Point3d>& pts) {
    // Points at 0, 3 and 4 along a line give the parameters 0, 0.75 and 1.
    if (pts.size() < 2) return {};
    std::vector<double> t{0};
    for (std::size_t i = 1; i < pts.size(); ++i) t.push_back(t.back() + length(pts[i] - pts[i - 1]));
    const double total = t.back();
    if (total <= kSame) return {};
    for (double& v : t) v /= total;
    return t;
}

Point3d pointAt(const std::vector<Point3d>& pts, const std::vector<double>& t, double u) {
    // Searching from slightly below u lets a vertex that differs only by rounding be found and
    // returned unchanged, not interpolated. Otherwise u lies between i - 1 and i: with parameters
    // 0, 0.75, 1 for points at 0, 3, 4, u = 0.5 gives f = 2/3 and the point at 2.
    const auto it = std::lower_bound(t.begin(), t.end(), u - kSame);
    const auto i = static_cast<std::size_t>(it - t.begin());
    if (i >= t.size()) return pts.back();
    if (std::abs(t[i] - u) <= kSame || i == 0) return pts[i];
    const double span = t[i] - t[i - 1];
    const double f = span > 0 ? (u - t[i - 1]) / span : 0;
    return pts[i - 1] + f * (pts[i] - pts[i - 1]);
}

// The curves taken at the same parameters, the vertices of every curve among
// them, so each row passes through all vertices of its curve. Empty when a
// curve has no length.
std::vector<std::vector<Point3d>> commonRows(const std::vector<std::vector<Point3d>>& curves) {
    std::vector<std::vector<double>> ts;
    std::vector<double> all;
    for (const auto& c : curves) {
        ts.push_back(parameters(c));
        // One unusable curve fails the whole set, because a row missing here would shift the
        // pairing of curves and rows.
        if (ts.back().empty()) return {};
        all.insert(all.end(), ts.back().begin(), ts.back().end());
    }
    std::sort(all.begin(), all.end());
    // Parameters closer than kSame merge into one, and pointAt matches with the same tolerance.
    // Curves with 0, 0.5, 1 and 0, 0.25, 1 both get the four points at 0, 0.25, 0.5 and 1.
    std::vector<double> u;
    for (double v : all)
        if (u.empty() || v - u.back() > kSame) u.push_back(v);
    std::vector<std::vector<Point3d>> rows;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        std::vector<Point3d> row;
        for (double v : u) row.push_back(pointAt(curves[k], ts[k], v));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Compares index by index, so the same curve run in the opposite direction does not count as the
// same row.
bool sameRow(const std::vector<Point3d>& a, const std::vector<Point3d>& b) {
    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j)
        if (length(a[j] - b[j]) > kSame) return false;
    return true;
}

// Judged by the points alone: an open polyline whose last vertex lies on its first counts as
// closed as well.
bool isClosed(const std::vector<Point3d>& row) { return row.size() > 2 && length(row.front() - row.back()) <= kSame; }

// The mean of (a[j] - b[j]) as a unit direction.
Point3d meanDirection(const std::vector<Point3d>& a, const std::vector<Point3d>& b) {
    // The sum is not divided by the number of points, since unit removes the scale anyway.
    Point3d s;
    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) s = s + (a[j] - b[j]);
    return unit(s);
}

std::vector<Point3d> column(const std::vector<std::vector<Point3d>>& rows, std::size_t j) {
    std::vector<Point3d> c;
    for (const auto& r : rows) c.push_back(r[j]);
    return c;
}

} // namespace

// An unsupported entity or a radius that is not positive gives an empty list, not an error; the
// refusal comes later, when parameters finds fewer than two points.
std::vector<Point3d> curvePoints(const Entity& e) {
    std::vector<Point3d> pts;
    if (auto* p3 = cast<Polyline3d>(&e)) {
        pts = p3->vertices;
        // Repeating the first vertex gives the closing segment its share of the length and lets
        // isClosed recognise the row.
        if (p3->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* pl = cast<Polyline>(&e)) {
        for (const auto& v : pl->vertices) pts.push_back({v.point.x, v.point.y, pl->elevation});
        if (pl->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* p2 = cast<Polyline2d>(&e)) {
        for (const auto& v : p2->vertices) pts.push_back({v.point.x, v.point.y, p2->elevation});
        if (p2->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* l = cast<Line>(&e)) {
        pts = {l->start, l->end};
    } else if (auto* c = cast<Circle>(&e)) {
        if (c->radius > 0) pts = arcPoints(c->center, c->radius, c->normal, 0, 2 * std::numbers::pi, kCircleChords);
        // The point computed at a full turn differs from the first by rounding, so it is
        // overwritten to close the ring exactly.
        if (!pts.empty()) pts.back() = pts.front();
    } else if (auto* a = cast<Arc>(&e)) {
        // arcPoints steps straight from one angle to the other, so an arc from 270 to 90 degrees
        // has to be given an end of 450.
        const double end = arcEndAfter(a->startAngle(), a->endAngle(), true);
        if (a->radius > 0) pts = arcPoints(a->center, a->radius, a->normal, a->startAngle(), end, kCircleChords);
    } else if (auto* s = cast<Spline>(&e)) {
        // The points are joined by straight pieces; the spline itself is not evaluated.
        pts = s->fitPoints.empty() ? s->controlPoints : s->fitPoints;
    }
    return pts;
}

LoftProfile::LoftProfile(const Entity& curve) : points_(curvePoints(curve)) {}

Status Surface::createLofted(const std::vector<const Entity*>& sections, std::unique_ptr<Surface>& surface) {
    std::vector<std::vector<Point3d>> inputs;
    // A null section becomes an empty curve, so it makes the loft fail instead of being skipped.
    for (const Entity* e : sections) inputs.push_back(e ? curvePoints(*e) : std::vector<Point3d>{});
    auto s = std::make_unique<Surface>();
    if (s->restore(SurfaceKind::Lofted, false, std::move(inputs), {}) != Status::Ok) return Status::InvalidInput;
    // Assigned only on success; after a failure the caller's pointer still holds what it held
    // before.
    surface = std::move(s);
    return Status::Ok;
}

Status Surface::createExtruded(const Entity& profile, Point3d direction, std::unique_ptr<Surface>& surface) {
    auto s = std::make_unique<Surface>();
    if (s->restore(SurfaceKind::Extruded, false, {curvePoints(profile)}, {direction}) != Status::Ok)
        return Status::InvalidInput;
    surface = std::move(s);
    return Status::Ok;
}

Status Surface::createBlend(Database& db, const LoftProfile& start, const LoftProfile& end, bool associative,
                            ObjectId& id) {
    std::vector<std::vector<Point3d>> inputs;
    std::vector<Point3d> directions;
    for (const LoftProfile* p : {&start, &end}) {
        if (!p->isEdge()) {
            inputs.push_back(p->points());
            // The zero entry keeps directions in step with inputs, as rebuild expects two of each.
            directions.push_back({});
            continue;
        }
        const auto* owner = db.peekAs<Surface>(p->edge().object);
        std::vector<Point3d> pts;
        Point3d outward;
        if (!owner || owner->isErased() || owner->edgeCurve(p->edge().subent, pts, outward) != Status::Ok)
            return Status::InvalidInput;
        // The edge's points are copied into the inputs, so rebuild never has to look up the owning
        // surface.
        inputs.push_back(std::move(pts));
        // The blend leaves its start across the edge and enters its end against it.
        directions.push_back(p == &start ? outward : -1.0 * outward);
    }
    auto s = std::make_unique<Surface>();
    if (s->restore(SurfaceKind::Blend, associative, std::move(inputs), std::move(directions)) != Status::Ok)
        return Status::InvalidInput;
    // The caller's id is written only after the append has succeeded.
    ObjectId newId;
    const Status st = db.appendEntity(std::move(s), &newId);
    if (st != Status::Ok) return st;
    id = newId;
    return Status::Ok;
}

Status Surface::restore(SurfaceKind kind, bool associative, std::vector<std::vector<Point3d>> inputs,
                        std::vector<Point3d> directions) {
    // Working on a scratch surface means that inputs which make no grid leave this surface with
    // its old kind, inputs and rows.
    Surface trial;
    trial.kind_ = kind;
    trial.associative_ = associative;
    trial.inputs_ = std::move(inputs);
    trial.directions_ = std::move(directions);
    if (trial.rebuild() != Status::Ok) return Status::InvalidInput;
    kind_ = kind;
    associative_ = associative;
    inputs_ = std::move(trial.inputs_);
    directions_ = std::move(trial.directions_);
    rows_ = std::move(trial.rows_);
    return Status::Ok;
}

Status Surface::rebuild() {
    std::vector<std::vector<Point3d>> rows;
    switch (kind_) {
        case SurfaceKind::Lofted: {
            if (inputs_.size() < 2) return Status::InvalidInput;
            // An empty result, from a section without length, is caught by the size check after
            // the switch.
            rows = commonRows(inputs_);
            break;
        }
        case SurfaceKind::Extruded: {
            if (inputs_.size() != 1 || directions_.size() != 1 || length(directions_[0]) <= kSame)
                return Status::InvalidInput;
            rows = commonRows(inputs_);
            if (rows.empty()) return Status::InvalidInput;
            std::vector<Point3d> top;
            // The direction carries the distance too: (0,0,5) puts the second row 5 above the
            // profile.
            for (const Point3d& p : rows[0]) top.push_back(p + directions_[0]);
            rows.push_back(std::move(top));
            break;
        }
        case SurfaceKind::Blend: {
            if (inputs_.size() != 2 || directions_.size() != 2) return Status::InvalidInput;
            const auto ends = commonRows(inputs_);
            if (ends.empty()) return Status::InvalidInput;
            const auto& a = ends[0];
            const auto& b = ends[1];
            // The mean gap between paired points scales the unit directions, so the bend grows
            // with the distance: ends 10 apart get tangents of length 10.
            double span = 0;
            for (std::size_t j = 0; j < a.size(); ++j) span += length(b[j] - a[j]);
            span /= static_cast<double>(a.size());
            const bool curved = length(directions_[0]) > 0 || length(directions_[1]) > 0;
            // With chords as both tangents the formula below reduces to a + t * chord, a straight
            // line, so one step is enough.
            const int steps = curved ? kBlendSteps : 1;
            for (int k = 0; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                // Cubic Hermite weights: the row is exactly a at t = 0 and b at t = 1. At t = 0.5
                // they are 0.5, 0.125, 0.5 and -0.125, so for a = (0,0,0), b = (10,0,0), a start
                // direction of (0,0,1) and a plain end curve the point is (3.75, 0, 1.25).
                const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
                const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
                std::vector<Point3d> row;
                for (std::size_t j = 0; j < a.size(); ++j) {
                    const Point3d chord = b[j] - a[j];
                    // Each end chooses its tangent separately, so an edge can be blended with a
                    // plain curve.
                    const Point3d m0 = length(directions_[0]) > 0 ? span * directions_[0] : chord;
                    const Point3d m1 = length(directions_[1]) > 0 ? span * directions_[1] : chord;
                    row.push_back(h00 * a[j] + h10 * m0 + h01 * b[j] + h11 * m1);
                }
                rows.push_back(std::move(row));
            }
            // Two ends that coincide make no surface.
            if (sameRow(a, b)) return Status::InvalidInput;
            break;
        }
    }
    if (rows.size() < 2 || rows[0].size() < 2) return Status::InvalidInput;
    // Only neighbours are compared, so a loft may come back to its first section.
    if (kind_ == SurfaceKind::Lofted)
        for (std::size_t k = 1; k < rows.size(); ++k)
            if (sameRow(rows[k - 1], rows[k])) return Status::InvalidInput;
    // The old grid is replaced only here, after every check has passed.
    rows_ = std::move(rows);
    return Status::Ok;
}

Status Surface::getAllSubentities(SubentType type, std::vector<SubentId>& ids) const {
    ids.clear();
    if (rows_.empty()) return Status::Ok;
    int count = 0;
    // In closed rows the first and last columns coincide, so there are no side edges. Faces are
    // counted per cell: 9 rows of 5 points give 8 * 4 = 32.
    if (type == SubentType::Edge) count = isClosed(rows_[0]) ? 2 : 4;
    else if (type == SubentType::Face) count = static_cast<int>((rows_.size() - 1) * (rows_[0].size() - 1));
    for (int i = 0; i < count; ++i) ids.push_back({type, i});
    return Status::Ok;
}

Status Surface::edgeCurve(SubentId edge, std::vector<Point3d>& points, Point3d& outward) const {
    // The edge count comes from the current grid, so side indices 2 and 3 are refused for closed
    // rows. Without a grid there are no edges, and the check returns before rows_ is read.
    std::vector<SubentId> edges;
    (void)getAllSubentities(SubentType::Edge, edges); // edges asked for: never refused
    if (edge.type != SubentType::Edge || edge.index < 0 || edge.index >= static_cast<int>(edges.size()))
        return Status::InvalidInput;
    const std::size_t last = rows_.size() - 1;
    // rebuild stores an extruded profile as row 0 and its swept copy as row 1, the reverse of the
    // edge order, so indices 0 and 1 swap while the sides keep theirs.
    int i = edge.index;
    // An extruded surface names the end the sweep reaches first.
    if (kind_ == SurfaceKind::Extruded && i < 2) i = 1 - i;
    switch (i) {
        case 0:
            points = rows_[0];
            // Subtracting the neighbouring row makes the direction point out of the grid, here and
            // in the other cases.
            outward = meanDirection(rows_[0], rows_[1]);
            break;
        case 1:
            points = rows_[last];
            outward = meanDirection(rows_[last], rows_[last - 1]);
            break;
        default: {
            // Index 2 is the side through the first points, with column 1 as its inner neighbour;
            // index 3 is the side through the last points, with the column before it.
            const std::size_t j = i == 2 ? 0 : rows_[0].size() - 1;
            const std::size_t inner = i == 2 ? 1 : j - 1;
            points = column(rows_, j);
            outward = meanDirection(points, column(rows_, inner));
            break;
        }
    }
    return Status::Ok;
}

} // namespace lv::cad
