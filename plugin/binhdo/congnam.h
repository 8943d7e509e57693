#pragma once
// A horizontal curve fitted between two straight tangents of the plan: the
// circular arc, or the arc between two transition spirals sampled every 2 m,
// as one polyline, with its main points and elements. The plan drawing and the
// curve command both build their curves with it.
#include <memory>

#include "cad/entities.h"
#include "cad/types.h"

class tdhtsuaduongcongnam;

namespace binhdo {

struct CongNam {
    lv::cad::Point2d TD, TC, ND, NC, O;
    double P = 0, T = 0, K2 = 0;
    // Vertices, in order: ND, entry spiral, TD (with the arc's bulge), TC, exit
    // spiral, NC; only TD and TC without transitions. Not yet in the drawing.
    std::unique_ptr<lv::cad::Polyline> duong;
    // Whether the arc's centre was found (false: the curve is not usable).
    bool coTam = false;
    // Whether every point lies where it is measured: each tangent at least as
    // long as the tangent length, the arc at least as long as half a transition,
    // and the transitions' radius shift within (0, R].
    bool vuaTiepTuyen = true;
};

struct DauVaoCong {
    // Far end of the before-tangent, the tangents' intersection, far end of
    // the after-tangent, and the directions of the two tangents.
    lv::cad::Point2d F1, S, F2;
    double huong1 = 0, huong2 = 0;
    // Deflection in radians: positive turning right.
    double goc = 0;
    double R = 0, L = 0;
    // Drawing units per metre.
    double k = 1;
    // The transition's angle, shift and length computed in single precision.
    bool donChinhXac = false;
};

// The curve between the before-tangent A0-A1 and the after-tangent B0-B1 of
// two polylines meeting at S: F1 = A0, F2 = B1, the directions of the two
// first edges and the deflection between them in (-pi, pi]. R, L and k are
// the caller's.
DauVaoCong giuaHaiCanh(lv::cad::Point2d A0, lv::cad::Point2d A1, lv::cad::Point2d B0, lv::cad::Point2d B1,
                       lv::cad::Point2d S);

CongNam dungCong(const DauVaoCong& v, const tdhtsuaduongcongnam& dc);

// Half the length of the polyline dungCong draws for a curve of radius R,
// transition length L and deflection goc (radians), in metres: what the
// stations are chained along. 0 when no centre is found.
double nuaDaiCongVe(double R, double L, double goc, const tdhtsuaduongcongnam& dc);

// Vertex i of a polyline, and a plan point at elevation 0.
lv::cad::Point2d dinh(const lv::cad::Polyline& pl, int i);
inline lv::cad::Point3d ba(lv::cad::Point2d p) { return {p.x, p.y, 0}; }

} // namespace binhdo
