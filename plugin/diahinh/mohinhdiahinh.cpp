/*
 * Carries ground data between the drawing and the terrain model and reads elevations back from it.
 * Points inside a picked boundary are chosen by chonDiemTrongBien and loaded by napDiemMoHinh;
 * ground triangles come back out as faces through drawFaces. elevationNear asks elevationAt first
 * and searches triangle sides only when that finds nothing. The model's x is the drawing's y, so
 * coordinates are exchanged where points pass between the two, while the boundary tests keep the
 * drawing's order.
 */
#include "diahinh/mohinhdiahinh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "banghi.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/selection.h"
#include "cad/transaction.h"
#include "cdata.h"
#include "diahinh/vitu.h"
#include "htbinhdothongso.h"

using namespace lv::cad;

namespace {

// The probe's ends, held in single precision.
constexpr double kProbe = static_cast<double>(10000.0f);

// The vertical line through (x, y) meets the triangle's plane inside the
// triangle or on its sides (exact plan test): z of that point.
bool faceHitByLine(const lv::diahinh::CTriangle& t, double x, double y, double& z) {
    z = 0;
    const lv::diahinh::PT3D& a = *t.vertex[0];
    const lv::diahinh::PT3D& b = *t.vertex[1];
    const lv::diahinh::PT3D& c = *t.vertex[2];
    const lv::diahinh::PT3D p(y, x, 0); // the model's frame: x north, y east
    const double area = lv::diahinh::Orientation(a, b, c);
    const double wa = lv::diahinh::Orientation(b, c, p);
    const double wb = lv::diahinh::Orientation(c, a, p);
    const double wc = lv::diahinh::Orientation(a, b, p);
    // A point on a side gives a weight of 0 and still counts as a hit. A triangle with no area in
    // plan is refused here, which also keeps the division below from dividing by zero.
    if (area <= 0 || wa < 0 || wb < 0 || wc < 0) return false;
    // Each weight belongs to the corner opposite its side. With weights 1, 1 and 2, area 4 and
    // corner heights 10, 20 and 30, h is (10 + 20 + 60) / 4 = 22.5.
    const double h = (wa * a.z + wb * b.z + wc * c.z) / area;
    if (h < -kProbe || h > kProbe) return false;
    z = h;
    return true;
}

void veMat(const lv::diahinh::PT3D& a, const lv::diahinh::PT3D& b, const lv::diahinh::PT3D& c) {
    auto face = std::make_unique<Face3d>();
    face->corners[0] = Point3d{a.y, a.x, a.z};
    face->corners[1] = Point3d{b.y, b.x, b.z};
    face->corners[2] = Point3d{c.y, c.x, c.z};
    // A face holds four corners; repeating the third one makes it a triangle.
    face->corners[3] = face->corners[2];
    (void)face->setLayer(lv::Str("LVRLUOITAMGIAC"));
    (void)htbinhdothongso::veraEntity(std::move(face));
}

} // namespace

bool elevationAt(const lv::diahinh::CDelaunay& model, double x, double y, double& z) {
    z = 0;
    const auto& tris = model.triangles.items;
    for (std::size_t i = 1; i < tris.size(); ++i) {
        if (!model.laMatDat(tris[i]) || !faceHitByLine(tris[i], x, y, z)) continue;
        // Of a triangle the boundary cuts, only the part inside is ground.
        if (!model.catBoiBien(tris[i]) || model.trongBienMoHinh({x, y})) return true;
    }
    // A hit in the cut-off part of a boundary triangle has already written z, so it is cleared
    // again before reporting failure.
    z = 0;
    return false;
}

bool elevationNear(const lv::diahinh::CDelaunay& model, double x, double y, double tolerance, double& z) {
    if (elevationAt(model, x, y, z)) return true;
    const double px = y, py = x; // the model's frame
    bool found = false;
    // Starting at the tolerance makes one test do two jobs: it refuses sides too far away and then
    // keeps the nearest. A side exactly at the tolerance is accepted.
    double best = tolerance;
    const auto& tris = model.triangles.items;
    for (std::size_t i = 1; i < tris.size(); ++i) {
        if (!model.laMatDat(tris[i])) continue;
        for (int k = 0; k < 3; ++k) {
            const lv::diahinh::PT3D& f = *tris[i].vertex[k];
            const lv::diahinh::PT3D& s = *tris[i].vertex[(k + 1) % 3];
            const double dx = s.x - f.x, dy = s.y - f.y, dd = dx * dx + dy * dy;
            if (dd <= 0) continue;
            // t is the foot of the perpendicular, held to the side's ends. For a side from (0, 0,
            // 5) to (10, 0, 7) and the point (4, 0.0005), t is 0.4, d is 0.0005 and z becomes 5.8.
            const double t = std::clamp(((px - f.x) * dx + (py - f.y) * dy) / dd, 0.0, 1.0);
            const double d = std::hypot(px - (f.x + t * dx), py - (f.y + t * dy));
            if (d > best) continue;
            // The foot on the side is tested, not the asked point, which may lie just outside. It
            // is handed over in drawing order, so the model's y comes first.
            if (model.catBoiBien(tris[i]) && !model.trongBienMoHinh({f.y + t * (s.y - f.y), f.x + t * dx})) continue;
            best = d;
            z = f.z + t * (s.z - f.z);
            found = true;
        }
    }
    return found;
}

void drawFaces(const lv::diahinh::CDelaunay& model) {
    if (workingDatabase() == nullptr) return;
    const auto& tris = model.triangles.items;
    for (std::size_t i = 1; i < tris.size(); ++i) {
        const lv::diahinh::CTriangle& t = tris[i];
        if (!model.laMatDat(t)) continue;
        if (!model.catBoiBien(t)) {
            veMat(*t.vertex[0], *t.vertex[1], *t.vertex[2]);
            continue;
        }
        // A triangle cut by the boundary is drawn as its ground pieces, so no face reaches past
        // the boundary.
        for (const auto& manh : model.manhMatDat(t)) veMat(manh[0], manh[1], manh[2]);
    }
}

std::vector<Point2d> taodagiacchon(const Polyline& boundary) {
    std::vector<Point2d> out;
    std::vector<Point3d> v;
    for (int i = 0; i < boundary.numVerts(); ++i) {
        Point3d p;
        // Vertices within the boundary.
        (void)boundary.getPointAt(i, p);
        v.push_back(p);
    }
    for (const Point3d& p : v) out.push_back(Point2d{p.x, p.y});
    if (v.size() > 0) {
        const Point3d& a = v.front();
        const Point3d& b = v.back();
        // The gap is measured in 3D. A single vertex is its own first and last, so it is not
        // repeated.
        if (std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)) > 0.001)
            out.push_back(Point2d{a.x, a.y});
    }
    return out;
}

BienMoHinh bienMoHinh(const std::vector<Point2d>& daGiac) {
    BienMoHinh bien;
    for (const Point2d& p : daGiac) bien.diem.push_back({p.x, p.y});
    const int tyle = layCData().tylebandodiahinh;
    // Turns metres into drawing units: at scale 500 the tolerance is 0.001 * 1000 / 500 = 0.002. A
    // scale of 0 or less leaves it unscaled.
    bien.dungSai = tyle > 0 ? kDungSaiBien * 1000.0 / tyle : kDungSaiBien;
    return bien;
}

InputStatus chonDiemTrongBien(const Database& db, const BienMoHinh& bien, const lv::Str& layer,
                              std::vector<ObjectId>& ids) {
    SelectionFilter loc;
    loc.kinds.push_back(lv::Str("POINT"));
    loc.layers.push_back(layer);
    std::vector<ObjectId> tatCa;
    ids.clear();
    // Fewer than three vertices enclose nothing. ids is already empty here, so an error never
    // leaves an earlier choice behind.
    if (bien.diem.size() < 3 || selectAll(db, loc, tatCa) != InputStatus::Normal) return InputStatus::Error;
    for (const ObjectId id : tatCa) {
        const auto* diem = db.peekAs<PointEntity>(id);
        if (diem && lv::diahinh::trongBien({diem->position.x, diem->position.y}, bien.diem, bien.dungSai))
            ids.push_back(id);
    }
    return ids.empty() ? InputStatus::Error : InputStatus::Normal;
}

void napDiemMoHinh(const std::vector<ObjectId>& ids, lv::diahinh::CDelaunay& model) {
    TransactionManager* giaoDich = transactionManager();
    if (giaoDich == nullptr) return;
    giaoDich->startTransaction();
    for (const ObjectId id : ids) {
        DbObject* o = nullptr;
        if (giaoDich->getObject(o, id, OpenMode::Read) != Status::Ok) continue;
        if (const auto* diem = cast<PointEntity>(o))
            model.points.AddPoint(lv::diahinh::PT3D(diem->position.y, diem->position.x, diem->position.z));
    }
    (void)giaoDich->endTransaction(); // the one begun above: not refused
}

void themDiemMoHinh(const Point3d& p, const lv::Str& layer) {
    auto diem = std::make_unique<PointEntity>();
    diem->position = p;
    (void)diem->setLayer(layer);
    (void)htbinhdothongso::veraEntity(std::move(diem));
}

void doiSangPolylineNhe(Polyline2d& cu, double caoDo, const lv::Str& layer) {
    auto moi = std::make_unique<Polyline>();
    int i = 0;
    // Only the plan position of each old vertex is kept; the single elevation set below replaces
    // their own heights.
    for (const Polyline2d::Vertex& v : cu.vertices) moi->addVertexAt(i++, Point2d{v.point.x, v.point.y}, 0, -1, -1);
    moi->elevation = caoDo;
    moi->closed = cu.closed;
    (void)moi->setLayer(layer);
    (void)htbinhdothongso::veraEntity(std::move(moi));
    // Opened for write by the caller, so the erase is not refused.
    (void)cu.erase(true);
}
