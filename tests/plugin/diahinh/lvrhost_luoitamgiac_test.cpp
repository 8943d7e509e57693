// The terrain-model commands reached from a host script: spot heights copied
// into the model layer, triangulated inside a picked boundary and drawn as
// faces, then erased; the drawings are read back and by an independent reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"

using namespace lv::cad;

namespace {

template <class T>
int dem(const Database& db, const char* layer, T** mot = nullptr)
{
    int n = 0;
    for (ObjectId id : db.modelSpace()) {
        auto* e = db.peekAs<T>(id);
        if (e == nullptr || e->isErased() || e->layer() != lv::Str(layer)) continue;
        if (mot) *mot = e;
        ++n;
    }
    return n;
}

TEST(LuoiTamGiacLvrhost, SpotHeightsAreTriangulatedInsideTheBoundaryAndErased)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_luoitamgiac_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ve = dir / "ve.dxf", xoa = dir / "xoa.dxf";
    {
        // A 4 x 3 grid of spot heights on a plane, inside a rectangle, and one
        // spot height outside it.
        Database db;
        db.addLayer(lv::Str("LVRDHCDCAOTRINH1"));
        auto diem = [&](double x, double y) {
            auto p = std::make_unique<PointEntity>();
            p->position = Point3d{x, y, 100 + 0.5 * x + 0.2 * y};
            (void)p->setLayer(lv::Str("LVRDHCDCAOTRINH1"));
            db.appendEntity(std::move(p));
        };
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) diem(1000 + 10.0 * i, 2000 + 10.0 * j);
        diem(900, 2000);
        auto bao = std::make_unique<Polyline>();
        const Point2d goc[] = {{995, 1995}, {1035, 1995}, {1035, 2025}, {995, 2025}};
        for (int k = 0; k < 4; ++k) bao->addVertexAt(k, goc[k]);
        bao->closed = true;
        // Off layer "0", which the dialog takes for the contours when none is chosen.
        db.addLayer(lv::Str("BIEN"));
        (void)bao->setLayer(lv::Str("BIEN"));
        db.appendEntity(std::move(bao));
        ASSERT_EQ(writeDxf(db, lv::Str(vao.string().c_str())), Status::Ok);
    }
    const std::string ra = lv::test::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nvltg\n@dialog 113 ok\n995,2010\nSAVEAS " +
                                                     ve.string() + "\nxltg\nxltg\nSAVEAS " + xoa.string() + "\n",
                                                 vao.string());
    for (const char* dong : {"seconds spent gather points.", "seconds doing triangulation.",
                             "seconds drawing triangles.", "seconds running routine.", "Layer name: LVRDHCDCAOTRINH1"})
        EXPECT_NE(ra.find(dong), std::string::npos) << dong << "\n" << ra;
    EXPECT_NE(ra.find("\nTren ban ve cua ban KHONG CO LUOI TAM GIAC"), std::string::npos) << ra;

    auto db = readDxf(lv::Str(ve.string().c_str()));
    ASSERT_TRUE(db);
    EXPECT_EQ(dem<PointEntity>(*db, "LVRDHCDLUOITAMGIAC1"), 13) << "every spot height copied";
    Face3d* mot = nullptr;
    EXPECT_EQ(dem<Face3d>(*db, "LVRLUOITAMGIAC", &mot), 12) << "two triangles per grid cell, none outside";
    ASSERT_TRUE(mot);
    for (int k = 0; k < 3; ++k) {
        const Point3d& c = mot->corners[static_cast<std::size_t>(k)];
        EXPECT_GE(c.x, 1000);
        EXPECT_LE(c.x, 1030);
        EXPECT_NEAR(c.z, 100 + 0.5 * c.x + 0.2 * c.y, 1e-9) << "corners at the spot heights' own positions";
    }
    EXPECT_EQ(mot->corners[3], mot->corners[2]);
    const auto kiem = test::auditDxf(ve.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    auto sau = readDxf(lv::Str(xoa.string().c_str()));
    ASSERT_TRUE(sau);
    EXPECT_EQ(dem<Face3d>(*sau, "LVRLUOITAMGIAC"), 0);
    EXPECT_EQ(dem<PointEntity>(*sau, "LVRDHCDLUOITAMGIAC1"), 13) << "the model points stay";
    std::filesystem::remove_all(dir);
}

} // namespace
