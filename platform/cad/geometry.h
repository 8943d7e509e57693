#pragma once
// Plane geometry of the host's curves: transforms of entities, the curve
// queries of lightweight polylines, the meeting points of two curves and the
// point of an entity nearest to another.
#include <vector>

#include "cad/types.h"

namespace lv::cad {

class Entity;

// A move of the drawing plane: a rotation about an axis parallel to Z, then a
// shift. Entities keep their shape and stay in planes parallel to XY.
class Matrix3d {
public:
    static Matrix3d rotationZ(double angle, Point3d center = {});
    static Matrix3d translation(double dx, double dy, double dz = 0);
    Matrix3d& setToRotation(double angle, Point3d center = {});
    Point3d apply(Point3d p) const;
    // The turn of directions, radians counter-clockwise.
    double rotation() const { return angle_; }
    // This transform after another one.
    Matrix3d operator*(const Matrix3d& first) const;

private:
    double angle_ = 0, c_ = 1, s_ = 0;
    double tx_ = 0, ty_ = 0, tz_ = 0;
};

// Points at which two curves (lines and lightweight polylines, their arcs
// included) meet, seen from above (Z ignored).
//   OnBothOperands: only points on both curves as drawn.
//   ExtendBoth: each open curve runs on past its ends: a straight end segment as
//   a line without end, an arc end segment as its whole circle.
enum class Intersect { OnBothOperands, ExtendBoth };

// Ok with the points in `points`, in the order met along the first curve (from
// its start, points of an extension before the start first); points closer than
// 1e-9 count once, and z is the first curve's level there. Ok with no point when
// the curves do not meet (parallel or overlapping straights included).
// InvalidInput when a curve has no segment (a polyline of fewer than two
// vertices); NotApplicable when either entity is not a line or a polyline.
Status intersectWith(const Entity& first, const Entity& second, Intersect mode, std::vector<Point3d>& points);

// The point of an entity nearest to a given point, seen from above: distances
// are measured in the XY plane, and the point lies on the entity at its own
// level there. Lines, arcs, circles, points, lightweight polylines (their arcs
// as arcs) and plain 2D and 3D polylines; of places equally near, the first
// along the entity. NotApplicable for other kinds (texts, splines, hatches,
// fitted polylines), InvalidInput for a polyline without vertices.
Status nearestPoint(const Entity& e, const Point3d& given, Point3d& nearest);

// How far a point may lie from a polyline and still be on it (drawing units).
inline constexpr double kOnCurveTolerance = 1e-6;

} // namespace lv::cad
