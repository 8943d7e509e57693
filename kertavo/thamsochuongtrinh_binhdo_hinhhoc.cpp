// The plan geometry as methods of the plan-parameters form: each one hands
// over to the window-free function of the same name.
#include "diahinh/hinhhoc.h"
#include "thamsochuongtrinh_binhdo.h"

namespace kertavo {

using T = thamsochuongtrinh_binhdo;

float T::khoangcach2diem(float x1, float y1, float x2, float y2) const {
    return lv::diahinh::khoangcach2diem(x1, y1, x2, y2);
}

// Calls the same core function as khoangcach2diem, so the two names give equal results for equal
// points.
float T::tinhkhoangcach(float x1, float y1, float x2, float y2) const {
    return lv::diahinh::khoangcach2diem(x1, y1, x2, y2);
}

int T::badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3) const {
    return lv::diahinh::badiem0namtrenduongthang(tol, x1, y1, x2, y2, x3, y3);
}

int T::kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3) const {
    return lv::diahinh::kt3diemtamgiachople(tol, x1, y1, x2, y2, x3, y3);
}

int T::ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3) const {
    return lv::diahinh::ktcdcanhtamgiac(L, x1, y1, x2, y2, x3, y3);
}

// The geometry tests take long runs of floats, so a swapped pair still compiles. Keep the order of
// points the same here, in the header and in the core function.
int T::haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) const {
    return lv::diahinh::haiduongthanggiaonhau(x1, y1, x2, y2, x3, y3, x4, y4);
}

int T::duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                            float yc) const {
    return lv::diahinh::duongthangcattamgiac(x1, y1, x2, y2, xa, ya, xb, yb, xc, yc);
}

// The result says whether the triangles cross, while the chosen triangle comes back separately
// through tot.
int T::haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot) const {
    return lv::diahinh::haitamgiaccatnhau(t1, t2, tot);
}

int T::yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) const {
    return lv::diahinh::yxnamngoaitamgiac(px, py, x1, y1, x2, y2, x3, y3);
}

// The records are taken by value and moved on, so the core works on its own strings and the
// caller's stay unchanged.
int T::haitamgiackhongtrungnhau(Str record1, Str record2) const {
    return lv::diahinh::haitamgiackhongtrungnhau(std::move(record1), std::move(record2));
}

// Static, as are the contour record builders below: a record can be made without constructing the
// dialog and its template.
Str T::chuoitamgiac(int so, const tamgiac& t) { return lv::diahinh::chuoitamgiac(so, t); }

// The writer belongs to the caller and is passed by reference, so successive records go through
// the same writer.
void T::savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t) const { lv::diahinh::savetamgiac(file, so, t); }

void T::phantichchuoitamgiac(Str record, tamgiac& t) const { lv::diahinh::phantichchuoitamgiac(std::move(record), t); }

// The level comes first, then x, y, z of the three corners. The last four references receive the
// two ends of the contour piece.
int T::tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                               float z3, float& xa, float& ya, float& xb, float& yb) const {
    return lv::diahinh::tinhduongdmtrongtamgiac(z, x1, y1, z1, x2, y2, z2, x3, y3, z3, xa, ya, xb, yb);
}

// The point to match is x, y; the candidate ends are points 1 and 2, and the outcome comes back in
// xn, yn beside the result.
int T::kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2, float& xn,
                       float& yn) const {
    return lv::diahinh::kiemduocdiemnoi(tol, x, y, x1, y1, x2, y2, xn, yn);
}

Str T::chuoidongmuc2(float z, float x1, float y1, float x2, float y2) {
    return lv::diahinh::chuoidongmuc2(z, x1, y1, x2, y2);
}

Str T::chuoidongmucmoi(float z) { return lv::diahinh::chuoidongmucmoi(z); }

Str T::chuoidiemdongmuc(float z, float x, float y) { return lv::diahinh::chuoidiemdongmuc(z, x, y); }

void T::savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const {
    lv::diahinh::savediemdongmuc2(file, z, x1, y1, x2, y2);
}

void T::savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const {
    lv::diahinh::savediemdongmucdautien(file, z, x1, y1, x2, y2);
}

void T::savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) const {
    lv::diahinh::savediemdongmuc(file, z, x, y);
}

// The level comes back as an int, although the methods that build and save these records take it
// as a float. A caller must not feed z10 back to them as if it were the same quantity without
// checking its unit.
void T::phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2, float& y2) const {
    lv::diahinh::phantichchuoidongmuc(std::move(record), z10, x1, y1, x2, y2);
}

} // namespace kertavo
