// h1 to h4: fixed pieces of a mesh and of surfaces made by the host, each
// added anew on every run, on the current layer.
#include <memory>
#include <vector>

#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/mesh.h"
#include "cad/opened.h"
#include "cad/surface.h"
#include "htbinhdothongso.h"

using lv::Str;
using namespace lv::cad;

namespace {

std::unique_ptr<Polyline3d> duong3d(std::vector<Point3d> diem, int mau) {
    auto p = std::make_unique<Polyline3d>();
    p->vertices = std::move(diem);
    // A colour index of the palette: not refused.
    (void)p->setColorIndex(mau);
    return p;
}

// The edge of a surface at a place in the host's order; false when it has none there.
bool canhThu(Database& db, ObjectId id, int thu, FullSubentPath& canh) {
    std::vector<SubentId> canhs;
    {
        const Opened<Surface> s(db, id, OpenMode::Read);
        if (!s) return false;
        // Edges asked for: never refused.
        (void)s->getAllSubentities(SubentType::Edge, canhs);
    }
    if (thu >= static_cast<int>(canhs.size())) return false;
    canh = {id, canhs[static_cast<std::size_t>(thu)]};
    return true;
}

} // namespace

void htbinhdothongso::veluoibang2duongpolyline3dh1() {
    const std::vector<Point3d> dinh{{10, 5, 5},  {10, 10, 1}, {10, 15, 7}, {10, 20, 2},
                                    {20, 20, 2}, {20, 15, 4}, {20, 10, 2}, {20, 5, 4}};
    const std::vector<int> mat{8, 0, 1, 2, 3, 4, 5, 6, 7};
    auto luoi = std::make_unique<SubDMesh>();
    // Faces of three vertices within the list: not refused.
    (void)luoi->setSubDMesh(dinh, mat, 0);
    const ObjectId id = veraEntity(std::move(luoi));
    Database* db = workingDatabase();
    // No material named: the host refuses it and keeps the mesh's own.
    if (!db) return;
    if (const Opened<Entity> e(*db, id, OpenMode::Write); e) (void)e->setMaterial(nullptr);
}

void htbinhdothongso::vecochai_h2() {
    Database* db = workingDatabase();
    if (!db) return;
    Circle duoi, tren;
    duoi.radius = 10.0;
    tren.center = {0, 0, 10.0};
    tren.radius = 5.0;
    std::unique_ptr<Surface> s1, s2;
    // A refused profile leaves its surface empty, checked below.
    (void)Surface::createExtruded(duoi, {0, 0, 5.0}, s1);
    (void)Surface::createExtruded(tren, {0, 0, 5.0}, s2);
    ObjectId id1, id2;
    if (s1) id1 = veraEntity(std::move(s1));
    if (s2) id2 = veraEntity(std::move(s2));
    FullSubentPath dau, cuoi;
    if (!id1 || !id2 || !canhThu(*db, id1, 0, dau) || !canhThu(*db, id2, 1, cuoi)) return;
    ObjectId blend;
    if (Surface::createBlend(*db, LoftProfile(dau), LoftProfile(cuoi), true, blend) == Status::Ok)
        commandLine().print(Str("Created blended surface !"));
}

void htbinhdothongso::veBlendSurfacetupolyline_h3() {
    auto p1 =
        duong3d({{7, 5, 0}, {8, 6, 0}, {9, 4, 0}, {10, 8, 0}, {11, 7, 0}, {12, 3, 0}, {13, 6, 0}, {14, 6.5, 0}}, 100);
    auto p2 = duong3d({{7, 5, 15}, {8, 6, 15}, {9, 4, 15}, {10, 8, 15}, {11, 7, 15}, {12, 3, 15}}, 200);
    const LoftProfile dau(*p1), cuoi(*p2);
    Database* db = workingDatabase();
    ObjectId blend;
    if (db && Surface::createBlend(*db, dau, cuoi, true, blend) == Status::Ok)
        commandLine().print(Str("Created blended surface !"));
    veraEntity(std::move(p1));
    veraEntity(std::move(p2));
}

void htbinhdothongso::veLoftSurface_h4() {
    std::vector<std::unique_ptr<Polyline3d>> mc;
    mc.push_back(duong3d({{10, 5, 5}, {10, 10, 1}, {10, 15, 7}, {10, 20, 2}}, 100));
    mc.push_back(duong3d({{20, 20, 2}, {20, 15, 4}, {20, 10, 2}, {20, 5, 4}, {20, 0, 4}}, 200));
    mc.push_back(duong3d({{30, 20, 2}, {30, 15, 4}, {30, 10, 2}, {30, 5, 4}}, 200));
    mc.push_back(duong3d({{40, 25, 7}, {40, 20, 3}, {40, 15, 8}, {40, 10, 14}, {40, 5, 3}, {40, 0, 7}}, 200));
    std::vector<const Entity*> matCat;
    for (const auto& p : mc) matCat.push_back(p.get());
    std::unique_ptr<Surface> s;
    if (Surface::createLofted(matCat, s) != Status::Ok) return;
    // A colour index of the palette: not refused.
    (void)s->setColorIndex(2);
    postToDb(std::move(s), nullptr);
}
