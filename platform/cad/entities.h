#pragma once
// Entities of model space. Each kind keeps the properties the plug-in sets and
// reads; nothing is computed that no caller asks for.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cad/file_degrees.h"
#include "cad/geometry.h"
#include "cad/hatch_patterns.h"
#include "cad/material.h"
#include "cad/object.h"
#include "cad/packed_groups.h"
#include "cad/proxy.h"
#include "cad/rare.h"
#include "cad/shared_name.h"
#include "cad/small_vector.h"

namespace lv::cad {

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

class Entity : public DbObject {
public:
    Entity() { entity_ = true; }
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    // The DXF entity name ("LINE", "LWPOLYLINE", ...).
    virtual Str dxfName() const = 0;

    const Str& layer() const { return layer_.get(); }
    // Fails with InvalidLayer, keeping the old layer, when the drawing (or, for an
    // entity not yet in a drawing, the current drawing) has no such layer.
    Status setLayer(const Str& name);
    int colorIndex() const { return color_; }
    Status setColorIndex(int aci);
    const Str& linetype() const;
    Status setLinetype(const Str& name);
    // False until a layer was set: such an entity goes on the current layer (CLAYER) when appended.
    bool hasChosenLayer() const { return layerChosen_; }

    // The entity's material by name: one of the material dictionary of its
    // drawing (of the current drawing while it is not in one). InvalidInput for
    // no name, KeyNotFound for a name the dictionary lacks; the old one stays.
    // Empty: the layer's material.
    Status setMaterial(const Str* name);
    const Str& material() const;
    Status setMaterialMapper(const MaterialMapper& mapper);
    const std::optional<MaterialMapper>& materialMapper() const;

    // Moves the entity (needs it open for write). Lines, points, circles, arcs,
    // texts and lightweight polylines move; other kinds answer NotApplicable.
    virtual Status transformBy(const Matrix3d& m);

    // Shown picked on screen: a mark for the eye only, never kept in the file.
    void highlight() { highlighted_ = true; }
    void unhighlight() { highlighted_ = false; }
    bool isHighlighted() const { return highlighted_; }

private:
    friend class DxfReader;
    friend class Database;
    struct LayerZero {
        static const Str& value();
    };
    void putMaterial(const Str& name);
    void putMapper(const MaterialMapper& mapper);
    // These follow the object's own marks in the same word.
    bool layerChosen_ : 1 = false;
    bool highlighted_ : 1 = false;
    std::int16_t color_ = kColorByLayer;
    SharedName<LayerZero> layer_;
};

class Line : public Entity {
public:
    Line() = default;
    Line(Point3d s, Point3d e) : start(s), end(e) {}
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"LINE"); }
    Status transformBy(const Matrix3d& m) override;
    Point3d start, end;
};

class Circle : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"CIRCLE"); }
    Status transformBy(const Matrix3d& m) override;
    Point3d center;
    double radius = 0;
    Point3d normal{0, 0, 1};
};

// Angles in radians, counter-clockwise from start to end.
class Arc : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"ARC"); }
    Status transformBy(const Matrix3d& m) override;
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }
    // An angle set to another value forgets the degrees a file gave it.
    void setStartAngle(double radians);
    void setEndAngle(double radians);
    const FileDegrees& startDegreesRead() const { return startRead_; }
    const FileDegrees& endDegreesRead() const { return endRead_; }
    Point3d center;
    double radius = 0;
    Point3d normal{0, 0, 1};

private:
    friend class DxfReader;
    double startAngle_ = 0, endAngle_ = 0;
    FileDegrees startRead_, endRead_;
};

class PointEntity : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"POINT"); }
    Status transformBy(const Matrix3d& m) override;
    Point3d position;
};

// One byte each: a text has room for them and its rotation's file degrees
// without a larger allocation.
enum class TextHorzMode : std::uint8_t { Left = 0, Center = 1, Right = 2, Aligned = 3, Mid = 4, Fit = 5 };
enum class TextVertMode : std::uint8_t { Base = 0, Bottom = 1, Middle = 2, Top = 3 };

class Text : public Entity {
    struct NoStyle {
        static const Str& value();
    };

public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"TEXT"); }
    Status transformBy(const Matrix3d& m) override;
    Point3d position;
    Point3d alignmentPoint;
    double height = 0;
    double rotation() const { return rotation_; } // radians
    // A rotation set to another value forgets the degrees a file gave it.
    void setRotation(double radians);
    const FileDegrees& rotationDegreesRead() const { return rotationRead_; }
    double widthFactor = 1;
    Str text;
    // Empty: the drawing's current TEXTSTYLE when appended. A text in a
    // drawing shares its style's name with the drawing's other texts.
    SharedName<NoStyle> style;
    TextHorzMode horizontalMode = TextHorzMode::Left;
    TextVertMode verticalMode = TextVertMode::Base;
    // False for an aligned text read from a file that gave it no alignment
    // point (group 11): it is saved without one while the point is its position.
    bool alignmentPointGiven() const { return alignmentGiven_; }

private:
    friend class DxfReader;
    FileDegrees rotationRead_;
    bool alignmentGiven_ = true;
    double rotation_ = 0;
};

// Lightweight polyline: 2D vertices with bulges (tan of a quarter of the arc
// angle, positive counter-clockwise) and per-segment widths.
class Polyline : public Entity {
public:
    struct Vertex {
        Point2d point;
        double bulge = 0;
        double startWidth = 0;
        double endWidth = 0;
    };
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"LWPOLYLINE"); }

    // Inserts before index (clamped to the end); negative widths mean "none" (0).
    void addVertexAt(int index, Point2d p, double bulge = 0, double startWidth = -1, double endWidth = -1);
    int numVerts() const { return static_cast<int>(vertices.size()); }
    Status getPointAt(int index, Point2d& p) const;
    // The vertex at the polyline's elevation.
    Status getPointAt(int index, Point3d& p) const;
    Status getBulgeAt(int index, double& bulge) const;
    // Moves one vertex, keeping its bulge and widths (needs the polyline open for write).
    Status setPointAt(int index, Point2d p);
    Status transformBy(const Matrix3d& m) override;

    // The polyline as a curve: vertex i is parameter i, and a parameter between
    // two vertices runs evenly along the length of its segment (straight or arc).
    // A segment whose ends coincide has no length, whatever its bulge; a closed
    // polyline runs on from its last vertex back to its first.
    // Each query answers InvalidInput, leaving its result alone, for a polyline
    // without vertices or an argument off the curve.
    Status getEndParam(double& param) const;
    // param within [0, end parameter].
    Status getDistAtParam(double param, double& dist) const;
    // dist within [0, length]; where segments of no length meet, the lowest parameter.
    Status getParamAtDist(double dist, double& param) const;
    Status getPointAtParam(double param, Point3d& p) const;
    // The distance from the start to a point lying within kOnCurveTolerance of
    // the polyline (seen from above); the first such place when it passes twice.
    Status getDistAtPoint(const Point3d& p, double& dist) const;

    std::vector<Vertex> vertices;
    bool closed = false;
    double elevation = 0;
    double constantWidth = 0;
};

enum class PolylineCurve { Simple, QuadSpline, CubicSpline, FitCurve };

class Polyline2d : public Entity {
public:
    struct Vertex {
        Point3d point;
        double bulge = 0;
    };
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"POLYLINE"); }
    std::vector<Vertex> vertices;
    PolylineCurve curve = PolylineCurve::Simple;
    bool closed = false;
    double elevation = 0;
};

class Polyline3d : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"POLYLINE"); }
    std::vector<Point3d> vertices;
    PolylineCurve curve = PolylineCurve::Simple; // Simple, QuadSpline or CubicSpline
    bool closed = false;
};

// Spline given by fit points, or by control points with knots (weights optional).
class Spline : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"SPLINE"); }
    int degree = 3;
    bool closed = false;
    std::vector<Point3d> fitPoints;
    double fitTolerance = 0;
    std::vector<Point3d> controlPoints;
    std::vector<double> knots;
    std::vector<double> weights;
};

enum class HatchPatternType { UserDefined = 0, Predefined = 1, Custom = 2 };

class Hatch : public Entity {
    // First, so that the degrees read share their word with the pattern type.
    friend class DxfReader;
    double patternAngle_ = 0;
    FileDegrees patternRead_;

public:
    // One boundary loop as a polyline path; sources are the boundary objects of
    // an associative hatch.
    struct Loop {
        int flags = 1; // 1 external, 16 outermost, ...
        SmallVector<Point2d, 4> points;
        std::vector<double> bulges; // empty or one per point
        SmallVector<ObjectId, 4> sources;
    };
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"HATCH"); }
    // "SOLID" makes a solid fill.
    void setPattern(HatchPatternType type, const Str& name);
    bool isSolid() const;

    double patternAngle() const { return patternAngle_; } // radians
    // An angle set to another value forgets the degrees a file gave it, and
    // the degrees of the pattern's lines.
    void setPatternAngle(double radians);
    const FileDegrees& patternDegreesRead() const { return patternRead_; }

    HatchPatternType patternType = HatchPatternType::Predefined;
    Str patternName = Str(u"SOLID");
    double patternScale = 1;
    // Lines of a pattern the host has no definition of, as read from a file
    // (already scaled and turned); a standard pattern's lines come from its
    // definition with the scale and angle above.
    std::vector<HatchPatternLine> patternLines;
    bool associative = false;
    double elevation = 0;
    Point3d normal{0, 0, 1};
    std::vector<Loop> loops;
};

class Face3d : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"3DFACE"); }
    std::array<Point3d, 4> corners{};
    int invisibleEdges = 0; // bit i hides edge i
};

// Faces index vertices from 1; a negative index hides the edge that starts there;
// 0 ends a three-sided face.
class PolyfaceMesh : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"POLYLINE"); }
    std::vector<Point3d> vertices;
    std::vector<std::array<int, 4>> faces;
};

// An entity of a kind this host does not model, kept as read from a file.
class ProxyEntity : public Entity {
public:
    // info describes its kind; the drawing it goes into holds it
    // (Database::proxyClass), as every entity of that kind shares it.
    ProxyEntity(const ProxyClassInfo& info, const std::vector<RawGroup>& data) : info_(&info), data_(data) {}
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return info_->dxfName; }
    const ProxyClassInfo& info() const { return *info_; }
    // The groups after the owner, as read.
    const PackedGroups& data() const { return data_; }

private:
    const ProxyClassInfo* info_;
    PackedGroups data_;
};

} // namespace lv::cad
