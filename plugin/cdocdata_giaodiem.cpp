// The meeting points of two drawn polylines, as the plan tools ask for them.
#include <string>
#include <vector>

#include "cad/entities.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cdocdata.h"

namespace {

// A polyline whose first piece is an arc meets the other as that piece's chord.
lv::cad::Status toanTu(const lv::cad::Polyline& pl, lv::cad::Polyline& day, const lv::cad::Polyline*& dung) {
    double bulge = 0;
    lv::cad::Point2d p0, p1;
    lv::cad::Status s = pl.getBulgeAt(0, bulge);
    if (s == lv::cad::Status::Ok) s = pl.getPointAt(0, p0);
    if (s == lv::cad::Status::Ok) s = pl.getPointAt(1, p1);
    if (s != lv::cad::Status::Ok) return s;
    // dung borrows either pl or the caller's day, so both must outlive its use. It is not set when
    // a vertex read fails.
    dung = &pl;
    if (bulge != 0) {
        day.addVertexAt(0, p0);
        day.addVertexAt(1, p1);
        // The chord takes its source's elevation, so it stands at the same height when it is
        // intersected.
        day.elevation = pl.elevation;
        dung = &day;
    }
    return lv::cad::Status::Ok;
}

} // namespace

int CDocData::chogiaodiemhaipolyline(const lv::cad::Polyline& pl1, const lv::cad::Polyline& pl2,
                                     std::vector<lv::cad::Point3d>& diem) const {
    diem.clear();
    lv::cad::Polyline day1, day2;
    const lv::cad::Polyline* a = nullptr;
    const lv::cad::Polyline* b = nullptr;
    // Each step runs only while st is Ok, so a and b are both set by the time they are
    // dereferenced.
    lv::cad::Status st = toanTu(pl1, day1, a);
    if (st == lv::cad::Status::Ok) st = toanTu(pl2, day2, b);
    if (st == lv::cad::Status::Ok) st = lv::cad::intersectWith(*a, *b, lv::cad::Intersect::OnBothOperands, diem);
    // An Ok status with no points counts as no meeting too. Points left by a failed call are
    // cleared, so a result of 0 comes with an empty diem.
    if (st != lv::cad::Status::Ok || diem.empty()) {
        diem.clear();
        lv::cad::commandLine().printf("\nKhong co giao diem : %s", lv::Str(std::string(lv::cad::statusText(st))));
        return 0;
    }
    // Only the first point is printed; diem keeps the others for the caller.
    lv::cad::commandLine().printf("\nDiem giao la : %.6f %.6f %.6f", diem[0].x, diem[0].y, diem[0].z);
    return 1;
}
