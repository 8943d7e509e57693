#pragma once
// Plan geometry of the terrain model, free of any window so that both
// programs can use it: triangle tests, the contour piece inside a triangle,
// end-point matching and the triangle and contour records. The plan-parameters
// form offers the same functions as its methods.
#include <array>

#include "text/str.h"
#include "text/textfile.h"

namespace lv::diahinh {

// A terrain triangle: x1, y1, z1, x2, y2, z2, x3, y3, z3.
using tamgiac = std::array<float, 9>;

// Euclidean distance, the square root taken in single precision.
float khoangcach2diem(float x1, float y1, float x2, float y2);

// Triangle tests. Results are 1 (yes) or 0 (no).
int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3);
int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3);
int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3);
int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                         float yc);
// 1 when an edge of one crosses an edge of the other; tot receives the
// triangle whose longest side is shorter (the first on a tie) either way.
int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot);
int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3);
int haitamgiackhongtrungnhau(Str record1, Str record2);
// Triangle record: number, then the nine reals, tab separated.
Str chuoitamgiac(int so, const tamgiac& t);
void savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t);
void phantichchuoitamgiac(Str record, tamgiac& t);

// Contours: the piece of level z inside one triangle, end-point matching,
// and the records of the two contour files.
int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                            float z3, float& xa, float& ya, float& xb, float& yb);
int kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2, float& xn, float& yn);
Str chuoidongmuc2(float z, float x1, float y1, float x2, float y2);
Str chuoidongmucmoi(float z);
Str chuoidiemdongmuc(float z, float x, float y);
void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2);
void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2);
void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y);
void phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2, float& y2);

} // namespace lv::diahinh
