// The terrain triangulator: a Delaunay triangulation of the plan positions of
// spot heights, built by inserting the points one at a time into an enclosing
// super-triangle. The points are sorted first; each is found by walking from
// where the previous one was found, the triangle (or edge) holding it is
// split and edges around it are flipped until all are locally Delaunay.
//
// Use: prepare(n); points.AddPoint(...) at most n times; createSuperTriangle()
// and, when it returned 0, triangulate(), and boNgoaiBien() for a model made
// inside a boundary; then read the ground triangles (laMatDat) and destroy
// the object. One model at a time.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "diahinh/tamgiac.h"
#include "text/str.h"

namespace lv::diahinh {

// A plan point in drawing coordinates: x east, y north.
struct DiemBinhDo {
    double x = 0, y = 0;
};

// The survey's boundary, a closed polygon of drawing points (the first not
// repeated at the end). A point within dungSai of a side is inside, whichever
// way the boundary runs: a boundary drawn through the outer spot heights takes
// them all.
bool trongBien(DiemBinhDo p, const std::vector<DiemBinhDo>& bien, double dungSai);

// The plan point lies in the triangle (on its sides too, within rounding):
// the elevation of the triangle's plane there.
bool trongTamGiac(const CTriangle& t, DiemBinhDo p, double& z);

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
    // point to the centre point, with the sides of the ground triangles, as
    // natural-ground rows "offset \televation\r\n" in triangle-list order;
    // the left half writes its offsets with a minus. Offsets are plan
    // distances from the centre in metres at the terrain scale 1:tyle. Rows are
    // neither sorted nor thinned: a side shared by two triangles gives two.
    // 1 when a row was written.
    unsigned char cutSectionRight(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const;
    unsigned char cutSectionLeft(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const;

    // Makes ground of the model only inside the boundary (within dungSai of
    // it): where a boundary turns inward over unsurveyed land, the
    // triangulation spans the notch between the points on either side. A
    // triangle wholly outside makes none; one the boundary cuts makes ground
    // up to the boundary line. Call once, after triangulate().
    void boNgoaiBien(const std::vector<DiemBinhDo>& bien, double dungSai);
    // A model triangle that makes ground, all of it or the part the boundary
    // leaves (catBoiBien).
    bool laMatDat(const CTriangle& t) const;
    // A ground triangle the boundary cuts: only its part inside is ground.
    bool catBoiBien(const CTriangle& t) const;
    // The point lies inside the boundary or within dungSai of it; any point
    // when the model has no boundary.
    bool trongBienMoHinh(DiemBinhDo p) const;
    // The stretches of the segment a-b inside the boundary (within dungSai),
    // as fractions from a, in order; the whole segment without a boundary.
    std::vector<std::pair<double, double>> doanTrongBien(DiemBinhDo a, DiemBinhDo b) const;
    // The ground part of a triangle the boundary cuts, as triangles whose
    // corners (in the model's frame) lie on its plane.
    std::vector<std::array<PT3D, 3>> manhMatDat(const CTriangle& t) const;
    // The segment a-b lies on the ground all along, each of its points
    // within dungSai of a ground triangle.
    bool phuKin(DiemBinhDo a, DiemBinhDo b, double dungSai) const;

private:
    CTriangle* appendTriangle();
    std::size_t chiSo(const CTriangle& t) const;
    // Indexed as triangles.items, what the boundary leaves of each triangle
    // (kTrong, kNgoai, kCat in bien.cpp); empty without a boundary.
    std::vector<unsigned char> phanBien_;
    std::vector<DiemBinhDo> bien_;
    double dungSaiBien_ = 0;
};

} // namespace lv::diahinh
