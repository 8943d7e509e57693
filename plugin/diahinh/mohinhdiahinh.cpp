#include "diahinh/mohinhdiahinh.h"

#include <cmath>
#include <memory>

#include "cad/document.h"
#include "htbinhdothongso.h"

using namespace lv::cad;

void drawFaces(const lv::diahinh::CDelaunay& model)
{
    if (workingDatabase() == nullptr) return;
    const auto& tris = model.triangles.items;
    for (std::size_t i = 1; i < tris.size(); ++i) {
        const lv::diahinh::CTriangle& t = tris[i];
        if (!t.isModelTriangle()) continue;
        auto face = std::make_unique<Face3d>();
        for (int k = 0; k < 3; ++k) {
            const lv::diahinh::PT3D& v = *t.vertex[k];
            face->corners[static_cast<std::size_t>(k)] = Point3d{v.y, v.x, v.z};
        }
        face->corners[3] = face->corners[2];
        (void)face->setLayer(lv::Str("LVRLUOITAMGIAC"));
        (void)htbinhdothongso::veraEntity(std::move(face));
    }
}

std::vector<Point2d> taodagiacchon(const Polyline& boundary)
{
    std::vector<Point2d> out;
    std::vector<Point3d> v;
    for (int i = 0; i < boundary.numVerts(); ++i) {
        Point3d p;
        boundary.getPointAt(i, p);
        v.push_back(p);
    }
    for (const Point3d& p : v) out.push_back(Point2d{p.x, p.y});
    if (v.size() > 0) {
        const Point3d& a = v.front();
        const Point3d& b = v.back();
        if (std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)) > 0.001)
            out.push_back(Point2d{a.x, a.y});
    }
    return out;
}
