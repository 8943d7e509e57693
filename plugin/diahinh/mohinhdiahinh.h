#pragma once
// The terrain model in the drawing: its faces, and the boundary a user picks
// to choose the points it is built from.
#include <vector>

#include "cad/database.h"
#include "cad/entities.h"
#include "cad/input.h"
#include "diahinh/delaunay.h"

// A point this far off the survey's boundary or the model's edge, in metres,
// is on it: station lines are not quite square to the route, so their ends
// at the survey's edge fall a fraction of a millimetre outside, and a
// boundary drawn through the outer spot heights passes them within rounding.
inline constexpr double kDungSaiBien = 0.001;

// The ground elevation of the model at the drawing point (x, y): the plane of
// the first ground triangle in list order under the point, within a probe from
// -10000 to 10000. Prints the point found on the command line. false with z = 0
// when no triangle lies under it.
bool elevationAt(const lv::diahinh::CDelaunay& model, double x, double y, double& z);

// The same, a point within tolerance (drawing units) of the model's edge
// taken as on it, at the elevation of the nearest side there: a point that
// only rounding puts outside is still a ground point.
bool elevationNear(const lv::diahinh::CDelaunay& model, double x, double y, double tolerance, double& z);

// One three-corner face per ground triangle on "LVRLUOITAMGIAC", corners given
// back to the drawing as (y, x, z).
void drawFaces(const lv::diahinh::CDelaunay& model);

// The vertices of the boundary as a closed window polygon: its first vertex
// repeated at the end unless the last lies within 0.001 of it.
std::vector<lv::cad::Point2d> taodagiacchon(const lv::cad::Polyline& boundary);

// The boundary a user picked, as the model reads it: its vertices and
// kDungSaiBien in drawing units at the terrain scale.
struct BienMoHinh {
    std::vector<lv::diahinh::DiemBinhDo> diem;
    double dungSai = 0;
};
BienMoHinh bienMoHinh(const std::vector<lv::cad::Point2d>& daGiac);

// The spot heights (POINTs on the layer) inside the boundary or on it, in
// drawing order. Normal with the ids; Error (and no ids) when there is none.
lv::cad::InputStatus chonDiemTrongBien(const lv::cad::Database& db, const BienMoHinh& bien, const lv::Str& layer,
                                       std::vector<lv::cad::ObjectId>& ids);

// Reads the positions of the spot heights into the prepared model within one
// transaction (x = drawing Y, y = drawing X, z = elevation); entities that do
// not open or are no POINT are skipped.
void napDiemMoHinh(const std::vector<lv::cad::ObjectId>& ids, lv::diahinh::CDelaunay& model);

// A spot height of the model: a POINT on the layer.
void themDiemMoHinh(const lv::cad::Point3d& p, const lv::Str& layer);

// Puts a lightweight polyline with the vertices (straight segments) and the
// closed flag of the old 2D polyline, opened for write, on the layer at the
// elevation, and erases the old one (it leaves the drawing when the caller
// closes it).
void doiSangPolylineNhe(lv::cad::Polyline2d& cu, double caoDo, const lv::Str& layer);
