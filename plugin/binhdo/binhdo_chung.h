#pragma once
// What the plan's drawing steps share: layer names by slot, the selection of
// one kind on one layer, the host's angle, and new entities on a layer.
#include <cmath>
#include <memory>
#include <vector>

#include "cad/entities.h"
#include "cad/types.h"
#include "text/str.h"

namespace binhdo {

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;

// The name of the current route's layer in a slot of CData::tenlayer.
Str lop(int slot);

// Every entity of a kind on a layer of the working drawing, in creation order;
// false (and none) when the selection fails or finds nothing.
bool chonTheoLop(const char* loai, const Str& tenLop, std::vector<lv::cad::ObjectId>& ids);

// The direction from a to b, counter-clockwise from +X, in [0, 2 pi).
double goc(Point2d a, Point2d b);
inline double khoangCach(Point2d a, Point2d b) { return std::hypot(b.x - a.x, b.y - a.y); }
inline Point2d cong(Point2d p, double d, double huong) {
    return {p.x + d * std::cos(huong), p.y + d * std::sin(huong)};
}

// A polyline through the points (bulge 0), not yet in the drawing.
std::unique_ptr<lv::cad::Polyline> duongGap(std::initializer_list<Point2d> diem);
// A two-point polyline on a layer, appended.
void veDoan(Point2d a, Point2d b, const Str& tenLop);
// A LINE on a layer, appended.
void veLine(Point3d a, Point3d b, const Str& tenLop);
// A TEXT aligned on its point, appended; no style of its own.
void veChu(Point3d p, double cao, double xoay, const Str& noiDung, lv::cad::TextHorzMode ngang,
           lv::cad::TextVertMode doc, const Str& tenLop);

// The natural-ground rows of a station ("offset elevation", each ended by
// CR LF, at most 98) along its position line at p in direction huong: an
// elevation TEXT and a 3D POINT at each offset, a positive offset against
// huong (right of the route), at the plan scale tyle.
void veCaoDoTuNhien(Str tunhien, Point2d p, double huong, double tyle, const Str& lopChu, const Str& lopDiem);

// "%d+%0.6f" of a chainage in metres through the kilometre table.
Str lyTrinhSauSo(double lytrinh);

} // namespace binhdo
