#pragma once
// What the plan's drawing steps share: layer names by slot, the selection of
// one kind on one layer, the host's angle, and new entities on a layer.
#include <cmath>
#include <cstdint>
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

// A section position line: its reference point on the centre line, its
// chainage text and name, read from its TRACNGANG mark, and the station it
// stands for (0 when none).
struct VachTracNgang {
    lv::cad::ObjectId id;
    Point2d diem;
    Str lytrinh;
    Str ten;
    std::uint32_t so = 0; // the station number the line carries
    int tram = 0;
};
// The position lines on a layer in chainage order (equal chainages in the
// order they were drawn), with the notices of the selection ("Chưa có cọc
// trắc ngang", "Co %d thanh TN"); at most 2000, each line past the 2000th
// taking the last place after a message box. Their stations as
// CDocData::timtracngangcuacacvach finds them.
std::vector<VachTracNgang> vachTheoLyTrinh(const Str& lopTracNgang);
// The direction of a position line, from its first vertex to its second;
// false when it does not open.
bool huongVach(lv::cad::ObjectId id, double& huong);

// The usable rows of a station's natural-ground text (at most 98 rows cut,
// each ended by CR LF; a row of 3 characters or fewer, or a last row without
// CR, gives none): (offset, elevation), the offset 0 for a row without a blank.
std::vector<Point2d> diemTuNhien(const Str& tunhien);

// "%d+%0.6f" of a chainage in metres through the kilometre table.
Str lyTrinhSauSo(double lytrinh);

} // namespace binhdo
