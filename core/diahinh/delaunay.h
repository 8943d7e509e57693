// The terrain triangulator: a Delaunay triangulation of the plan positions of
// spot heights, built by inserting the points one at a time into an enclosing
// super-triangle. The points are sorted first; each is found by walking from
// where the previous one was found, the triangle (or edge) holding it is
// split and edges around it are flipped until all are locally Delaunay.
//
// Use: prepare(n); points.AddPoint(...) at most n times; createSuperTriangle()
// and, when it returned 0, triangulate(); then read the model triangles
// (CTriangle::isModelTriangle) and destroy the object. One model at a time.
#pragma once

#include "diahinh/tamgiac.h"
#include "text/str.h"

namespace lv::diahinh {

// A plan point in drawing coordinates: x east, y north.
struct DiemBinhDo {
    double x = 0, y = 0;
};

enum LocateResult : int { inTriangle = 0, onEdge = 1, outside = 5, onVertex = 9 };

class CDelaunay {
public:
    CTriangles triangles;
    CPoints points;

    void prepare(unsigned n);
    int createSuperTriangle();
    int triangulate();

    LocateResult locate(const PT3D& p, CTriEdge& edge) const;
    LocateResult walk(const PT3D& p, CTriEdge& edge) const;
    void insertInTriangle(PT3D* p, CTriEdge& edge);
    void insertOnEdge(PT3D* p, CTriEdge& edge);
    void restoreDelaunay(CTriEdge& edge, PT3D* p);
    static void sortPoints(PT3D* first, unsigned count);

    // The crossings of one half of a station's section line, from its end
    // point to the centre point, with the sides of the model triangles, as
    // natural-ground rows "offset \televation\r\n" in triangle-list order;
    // the left half writes its offsets with a minus. Offsets are plan
    // distances from the centre in metres at the terrain scale 1:tyle. Rows are
    // neither sorted nor thinned: a side shared by two triangles gives two.
    // 1 when a row was written.
    unsigned char cutSectionRight(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const;
    unsigned char cutSectionLeft(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const;

private:
    CTriangle* appendTriangle();
};

} // namespace lv::diahinh
