#pragma once
// Surfaces made from curves: lofted through section curves, extruded from a
// profile along a direction, and blended between two curves or two edges of
// surfaces. The host has no solid modeller: a surface is a grid of points
// (rows across the surface, one per section or step) that passes through the
// vertices of every curve it was made from, straight between neighbouring
// rows. It is written to the drawing file as a polyface mesh, with the inputs
// it was made from, so that it is built again the same when the file is read.
#include <memory>
#include <vector>

#include "cad/entities.h"

namespace lv::cad {

class Database;

enum class SubentType { Null = 0, Face = 1, Edge = 2, Vertex = 3 };

struct SubentId {
    SubentType type = SubentType::Null;
    int index = 0;
    friend bool operator==(const SubentId&, const SubentId&) = default;
};

// A sub-entity of an entity in a drawing.
struct FullSubentPath {
    ObjectId object;
    SubentId subent;
};

enum class SurfaceKind { Lofted = 0, Extruded = 1, Blend = 2 };

// One end of a blend: a curve (its points are taken when the profile is
// made), or an edge of a surface in a drawing (looked up when the blend is made).
class LoftProfile {
public:
    explicit LoftProfile(const Entity& curve);
    explicit LoftProfile(FullSubentPath edge) : edge_(edge), isEdge_(true) {}

    bool isEdge() const { return isEdge_; }
    const FullSubentPath& edge() const { return edge_; }
    // The curve's points; empty when the entity is no curve the host can read.
    const std::vector<Point3d>& points() const { return points_; }

private:
    std::vector<Point3d> points_;
    FullSubentPath edge_;
    bool isEdge_ = false;
};

class Surface : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"POLYLINE"); }

    // A surface through the section curves in their order (no guides, no path).
    // InvalidInput, and no surface, for fewer than two sections, a section that
    // is no curve or has no length, or two neighbouring sections that coincide.
    static Status createLofted(const std::vector<const Entity*>& sections, std::unique_ptr<Surface>& surface);
    // The profile (a closed or open curve) swept along the direction.
    // InvalidInput for a profile of no length or a direction of no length.
    static Status createExtruded(const Entity& profile, Point3d direction, std::unique_ptr<Surface>& surface);
    // A surface from the start profile to the end profile, appended to model
    // space of the drawing; id receives it. At an edge of a surface the blend
    // leaves along that surface (tangent to it); at a curve it leaves straight
    // towards the other end. InvalidInput, and nothing appended, when a profile
    // is no curve, names no edge of a surface in the drawing, or the two coincide.
    static Status createBlend(Database& db, const LoftProfile& start, const LoftProfile& end, bool associative,
                              ObjectId& id);

    SurfaceKind kind() const { return kind_; }
    bool isAssociative() const { return associative_; }
    // The inputs it was made from: the sections (lofted), the profile and the
    // end it reaches (extruded), the two ends (blend), as points.
    const std::vector<std::vector<Point3d>>& inputs() const { return inputs_; }
    // Extruded: the direction; blend: the directions in which it leaves its start
    // and enters its end (zero where an end is a plain curve).
    const std::vector<Point3d>& directions() const { return directions_; }

    // The grid: rows of equally many points; faces join neighbouring rows.
    const std::vector<std::vector<Point3d>>& rows() const { return rows_; }

    // Sub-entities of a kind, in the host's order. Edges: for an extruded
    // surface the end the sweep reaches, then the profile; for a loft or a
    // blend its first row, its last row, then (when the rows are open) the
    // sides through the first and through the last points of the rows.
    // Faces: one per cell of the grid. Other kinds: none.
    Status getAllSubentities(SubentType type, std::vector<SubentId>& ids) const;
    // The points of an edge, and the unit direction pointing away from the
    // surface across that edge; InvalidInput for no such edge.
    Status edgeCurve(SubentId edge, std::vector<Point3d>& points, Point3d& outward) const;

    // Builds the grid from the inputs (after reading a drawing); InvalidInput
    // when the inputs make none.
    Status rebuild();
    // Sets the inputs as read from a drawing, then rebuilds.
    Status restore(SurfaceKind kind, bool associative, std::vector<std::vector<Point3d>> inputs,
                   std::vector<Point3d> directions);

private:
    SurfaceKind kind_ = SurfaceKind::Lofted;
    bool associative_ = false;
    std::vector<std::vector<Point3d>> inputs_;
    std::vector<Point3d> directions_;
    std::vector<std::vector<Point3d>> rows_;
};

// The points of a curve entity as the host lofts it: the vertices of
// polylines (lightweight ones at their elevation, a closed one back to its
// first vertex), a line's two ends, a circle as 64 chords, a spline's fit or
// control points. Empty for other entities.
std::vector<Point3d> curvePoints(const Entity& curve);

} // namespace lv::cad
