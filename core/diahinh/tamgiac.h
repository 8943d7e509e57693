// The records of the terrain model: vertices, triangles with their adjacency,
// the two flat lists that hold them and the directed edge used to walk them.
//
// Coordinate frame: x is the drawing's Y (northing) and y the drawing's X
// (easting); counterclockwise means counterclockwise in (x, y). DBL_MIN marks
// an unset coordinate.
//
// Vertices and triangles link to each other by address, so both lists are
// reserved once at their final size (CDelaunay::prepare) and never move.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

#include "diahinh/bonholon.h"

namespace lv::diahinh {

struct CTriangle;
struct PT3D;

// The references into the model prepared last. There is one terrain model at
// a time: every reader compares against these.
inline PT3D* nullVertex = nullptr;
inline PT3D* superVertex1 = nullptr;
inline PT3D* superVertex2 = nullptr;
inline PT3D* superVertex3 = nullptr;
inline CTriangle* nullTriangle = nullptr;

inline constexpr double kUnset = DBL_MIN;

int relativeEqual(double a, double b, double t);
int absBelow(double v, double t);

struct PT3D {
    double x = kUnset;
    double y = kUnset;
    double z = kUnset;
    CTriangle* triangle = nullTriangle;

    PT3D() = default;
    PT3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    void SetTriangle(CTriangle* t) { triangle = t; }
    int samePlanPosition(const PT3D& other) const;
};

// Corner and edge numbers run 0, 1, 2; anything else maps to -1.
constexpr int NextIndex(int i) { return i == 0 ? 1 : i == 1 ? 2 : i == 2 ? 0 : -1; }
constexpr int PrevIndex(int i) { return i == 0 ? 2 : i == 1 ? 0 : i == 2 ? 1 : -1; }

// No circumcircle is kept: nothing reads it once the walk starts from a nearby
// vertex, and leaving it out halves the memory of the model.
struct CTriangle {
    PT3D* vertex[3] = {nullVertex, nullVertex, nullVertex};
    CTriangle* neighbour[3] = {nullTriangle, nullTriangle, nullTriangle};
    int neighbourEdge[3] = {0, 0, 0};

    CTriangle() = default;
    CTriangle(PT3D* a, PT3D* b, PT3D* c) : vertex{a, b, c} {}

    static constexpr int NextIndex(int i) { return diahinh::NextIndex(i); }
    static constexpr int PrevIndex(int i) { return diahinh::PrevIndex(i); }

    PT3D* getVertex(int i) const { return unsigned(i) < 3 ? vertex[i] : nullVertex; }
    CTriangle* getNeighbour(int i) const { return unsigned(i) < 3 ? neighbour[i] : nullTriangle; }
    int getNeighbourEdge(int i) const { return unsigned(i) < 3 ? neighbourEdge[i] : -1; }
    void setVertex(int i, PT3D* v) {
        if (unsigned(i) < 3) vertex[i] = v;
    }
    void SetNeighbor(int i, CTriangle* t, int e) {
        if (unsigned(i) < 3) {
            neighbour[i] = t;
            neighbourEdge[i] = e;
        }
    }
    PT3D* vertexA() const { return vertex[0]; }
    PT3D* vertexB() const { return vertex[1]; }
    PT3D* vertexC() const { return vertex[2]; }

    void LinkVertices() {
        for (PT3D* v : vertex) v->SetTriangle(this);
    }
    void reset();

    // Part of the terrain model: no outer-boundary edge, no super-triangle corner.
    bool isModelTriangle() const;
};

// One directed edge e of a triangle t: from vertex e to vertex e + 1.
struct CTriEdge {
    CTriangle* t = nullTriangle;
    int e = 0;

    CTriEdge() = default;
    explicit CTriEdge(CTriangle* tri, int edge = 0) : t(tri), e(edge) {}

    PT3D* org() const { return t->getVertex(e); }
    PT3D* dest() const { return t->getVertex(NextIndex(e)); }
    PT3D* apex() const { return t->getVertex(PrevIndex(e)); }
    void setOrg(PT3D* v) const { t->setVertex(e, v); }
    void setDest(PT3D* v) const { t->setVertex(NextIndex(e), v); }
    void setApex(PT3D* v) const { t->setVertex(PrevIndex(e), v); }
    CTriEdge next() const { return CTriEdge(t, NextIndex(e)); }
    CTriEdge prev() const { return CTriEdge(t, PrevIndex(e)); }
    CTriEdge twin() const { return CTriEdge(t->getNeighbour(e), t->getNeighbourEdge(e)); }
    void toNext() { e = NextIndex(e); }
    void toPrev() { e = PrevIndex(e); }
    void toTwin() { *this = twin(); }
    void bond(const CTriEdge& other) const {
        t->SetNeighbor(e, other.t, other.e);
        other.t->SetNeighbor(other.e, t, e);
    }
};

// The vertex list: entry 0 the null vertex, 1 to 3 the super-triangle, then
// the input points. The box covers the input points only.
struct CPoints {
    std::vector<PT3D, LargeBlockAllocator<PT3D>> items;
    double minX = kUnset, maxX = kUnset, minY = kUnset, maxY = kUnset;

    void AddPoint(const PT3D& p);

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    double minXOrUnset() const { return items.empty() ? kUnset : minX; }
    double minYOrUnset() const { return items.empty() ? kUnset : minY; }
    double centreX() const { return minXOrUnset() + width() * 0.5; }
    double centreY() const { return minYOrUnset() + height() * 0.5; }
};

// The triangle list: entry 0 the null triangle, 1 the super-triangle, then the
// triangles in order of creation. Nothing is ever removed.
struct CTriangles {
    std::vector<CTriangle, LargeBlockAllocator<CTriangle>> items;
};

} // namespace lv::diahinh
