/*
 * Helpers that select entities by kind and layer, work out directions and put new entities into
 * the working drawing. The drawing helpers follow one path: build the entity, set its layer while
 * it is still owned here, then hand ownership to htbinhdothongso::veraEntity. Station elevations
 * are built on the same helpers, so their texts go through veChu as well.
 */
#include "binhdo/binhdo_chung.h"

#include <numbers>

#include "banghi.h"
#include "cad/document.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "text/format.h"
#include "text/number.h"

namespace binhdo {

Str lop(int slot) { return layCData().tenlayer[static_cast<std::size_t>(slot)]; }

bool chonTheoLop(const char* loai, const Str& tenLop, std::vector<lv::cad::ObjectId>& ids) {
    // Cleared before anything can fail, so ids from an earlier selection are not mistaken for this
    // one's.
    ids.clear();
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (db == nullptr) return false;
    const auto loc = lv::cad::SelectionFilter::fromValues(
        {{lv::cad::code::EntityType, Str(loai)}, {lv::cad::code::LayerName, tenLop}});
    return lv::cad::selectAll(*db, loc, ids) == lv::cad::InputStatus::Normal && !ids.empty();
}

// atan2 gives negative angles for directions below the X axis, and a full turn is added to those:
// straight down is -pi/2 and becomes 3 pi/2. Coinciding points give 0.
double goc(Point2d a, Point2d b) {
    double g = std::atan2(b.y - a.y, b.x - a.x);
    if (g < 0) g += 2 * std::numbers::pi;
    return g;
}

std::unique_ptr<lv::cad::Polyline> duongGap(std::initializer_list<Point2d> diem) {
    auto pl = std::make_unique<lv::cad::Polyline>();
    for (const Point2d& p : diem) pl->addVertexAt(pl->numVerts(), p);
    return pl;
}

void veDoan(Point2d a, Point2d b, const Str& tenLop) {
    auto pl = duongGap({a, b});
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)pl->setLayer(tenLop);
    htbinhdothongso::veraEntity(std::move(pl));
}

void veLine(Point3d a, Point3d b, const Str& tenLop) {
    auto l = std::make_unique<lv::cad::Line>(a, b);
    (void)l->setLayer(tenLop);
    htbinhdothongso::veraEntity(std::move(l));
}

void veChu(Point3d p, double cao, double xoay, const Str& noiDung, lv::cad::TextHorzMode ngang,
           lv::cad::TextVertMode doc, const Str& tenLop) {
    auto t = htbinhdothongso::taoText(p, cao, xoay, noiDung, ngang, doc);
    (void)t->setLayer(tenLop);
    htbinhdothongso::veraEntity(std::move(t));
}

void veCaoDoTuNhien(Str w, Point2d P, double huong, double tyle, const Str& lopChu, const Str& lopDiem) {
    const CData& data = layCData();
    // Drawing units per unit of offset: at tyle 500 this is 2, so an offset of 3 lands 6 units
    // from P against huong. The elevation is not scaled and becomes the z of both text and point.
    const double s = 1000.0 / tyle;
    for (const Point2d& r : diemTuNhien(w)) {
        const Point2d q = cong(P, -r.x * s, huong);
        const Point3d p{q.x, q.y, r.y};
        veChu(p, data.caochucaododh, huong - 1.570796326795, layCDocData().doichuoi(data.solebd, r.y),
              lv::cad::TextHorzMode::Center, lv::cad::TextVertMode::Middle, lopChu);
        auto diem = std::make_unique<lv::cad::PointEntity>();
        diem->position = p;
        (void)diem->setLayer(lopDiem);
        htbinhdothongso::veraEntity(std::move(diem));
    }
}

Str lyTrinhSauSo(double lytrinh) {
    int km = 0;
    const double m = layCDocData().doilytrinhrakm(lytrinh, km);
    return lv::format(u"%d+%0.6f", km, m);
}

} // namespace binhdo
