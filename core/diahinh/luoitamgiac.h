#pragma once
// The terrain model of the plan: survey points covered by triangles whose
// sides stay below a longest side. Free of any window.
//
// The search visits every triple of point numbers i < j < k in that order;
// a triple whose sides are all shorter than the longest side, whose points are
// not on one line and that no route segment crosses becomes a candidate. A
// candidate overlapping a stored triangle with a near centroid takes that
// triangle's place when its longest side is shorter, and is dropped otherwise;
// any other candidate is appended. A last pass removes the remaining overlaps.
// The stored list therefore depends on the visiting order, and both searches
// below give the same list, triangle for triangle.
#include <functional>
#include <span>
#include <vector>

#include "diahinh/hinhhoc.h"

namespace lv::diahinh {

// At most this many terrain points and triangles are used.
inline constexpr int kToiDaDiemTamGiac = 12508;
inline constexpr int kToiDaTamGiac = 12508;

struct DiemDiaHinh {
    float x = 0, y = 0, z = 0;
};

struct DiemTuyen {
    float x = 0, y = 0;
};

struct LuoiTamGiac {
    std::vector<tamgiac> ds;
    // Candidates refused because the list was full.
    int sotamgiacbotran = 0;
};

// Centroid of a triangle: the mean of its corners' x and of their y.
inline void trongtamtamgiac(const tamgiac& t, float& x, float& y) {
    x = (t[0] + t[3] + t[6]) / 3.0f;
    y = (t[1] + t[4] + t[7]) / 3.0f;
}

// The program's search: a grid of the points, of the stored centroids and of
// the route segments keeps the visiting order and skips only triples, stored
// triangles and segments that the tests could never accept.
LuoiTamGiac bolotamgiac(std::span<const DiemDiaHinh> diem, std::span<const DiemTuyen> tuyen, float canhmax,
                        int succhua = kToiDaTamGiac);

// The same search with every triple, stored triangle and segment visited:
// the reference for the program's search. Its time grows with the cube of
// the point count.
LuoiTamGiac bolotamgiacvetcan(std::span<const DiemDiaHinh> diem, std::span<const DiemTuyen> tuyen, float canhmax,
                              int succhua = kToiDaTamGiac);

// The points of one section's natural-ground rows, placed across the route at
// the station (tx, ty) whose route direction is goc. At most 98 rows, walked as
// every reader of the ground walks them (gridtext::forEachRow: a last row
// without CR is a row); a row of 3 characters or more is used. The offset is
// the number before the first blank, the elevation the number after it.
void diemtunhienmatcat(const Str& tunhien, float tx, float ty, float goc,
                       const std::function<void(float x, float y, float z)>& them);

} // namespace lv::diahinh
