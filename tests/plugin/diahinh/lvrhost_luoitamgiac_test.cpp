// The terrain-model commands reached from a host script: spot heights copied
// into the model layer, triangulated inside a picked boundary and drawn as
// faces, then erased; the drawings are read back and by an independent reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"

using namespace lv::cad;

namespace {

// Builds small drawings in memory, saves them as DXF, runs host scripts over them and reads the
// saved results back, so each check depends only on what reached the file. One test follows spot
// heights through triangulation inside a boundary and then erasing. The other gathers model points
// from contours, texts and spot heights, twice over. Both choose the same entry in dialog 102
// before any terrain command, and both look for the model points on the layer ending in 1. The
// counting helper serves the first test.
template <class T>
int dem(const Database& db, const char* layer, T** mot = nullptr) {
    int n = 0;
    for (ObjectId id : db.modelSpace()) {
        auto* e = db.peekAs<T>(id);
        if (e == nullptr || e->isErased() || e->layer() != lv::Str(layer)) continue;
        // Ends on the last match and is left untouched when nothing matches, so the caller starts
        // it at null and asserts on it before use.
        if (mot) *mot = e;
        ++n;
    }
    return n;
}

TEST(LuoiTamGiacLvrhost, SpotHeightsAreTriangulatedInsideTheBoundaryAndErased) {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_luoitamgiac_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ve = dir / "ve.dxf", xoa = dir / "xoa.dxf";
    {
        // A 4 x 3 grid of spot heights on a plane, inside a rectangle, and one
        // spot height outside it.
        Database db;
        EXPECT_EQ(db.addLayer(lv::Str("LVRDHCDCAOTRINH1")), lv::cad::Status::Ok);
        auto diem = [&](double x, double y) {
            auto p = std::make_unique<PointEntity>();
            // Every height lies on one plane, so a face corner can be checked later from its own x
            // and y alone. At (1000, 2000) z is 100 + 500 + 400 = 1000.
            p->position = Point3d{x, y, 100 + 0.5 * x + 0.2 * y};
            (void)p->setLayer(lv::Str("LVRDHCDCAOTRINH1"));
            EXPECT_EQ(db.appendEntity(std::move(p)), lv::cad::Status::Ok);
        };
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) diem(1000 + 10.0 * i, 2000 + 10.0 * j);
        // Lies left of the boundary, whose smallest x is 995. It must be copied into the model
        // like the others but appear in no triangle.
        diem(900, 2000);
        auto bao = std::make_unique<Polyline>();
        const Point2d goc[] = {{995, 1995}, {1035, 1995}, {1035, 2025}, {995, 2025}};
        for (int k = 0; k < 4; ++k) bao->addVertexAt(k, goc[k]);
        bao->closed = true;
        // Off layer "0", which the dialog takes for the contours when none is chosen.
        EXPECT_EQ(db.addLayer(lv::Str("BIEN")), lv::cad::Status::Ok);
        (void)bao->setLayer(lv::Str("BIEN"));
        EXPECT_EQ(db.appendEntity(std::move(bao)), lv::cad::Status::Ok);
        ASSERT_EQ(writeDxf(db, lv::Str(vao.string().c_str())), Status::Ok);
    }
    // The pick 995,2010 falls on the boundary's left edge. The first save comes before the erase,
    // so it holds the faces. The second xltg finds none left, which produces the "KHONG CO LUOI
    // TAM GIAC" message expected below.
    const std::string ra =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nvltg\n@dialog 113 ok\n995,2010\nSAVEAS " + ve.string() +
                                "\nxltg\nxltg\nSAVEAS " + xoa.string() + "\n",
                            vao.string());
    for (const char* dong : {"seconds spent gather points.", "seconds doing triangulation.",
                             "seconds drawing triangles.", "seconds running routine."})
        EXPECT_NE(ra.find(dong), std::string::npos) << dong << "\n" << ra;
    // Dialog 113 lists the layers without printing each one.
    EXPECT_EQ(ra.find("Layer name:"), std::string::npos) << ra;
    EXPECT_NE(ra.find("\nTren ban ve cua ban KHONG CO LUOI TAM GIAC"), std::string::npos) << ra;

    auto db = readDxf(lv::Str(ve.string().c_str()));
    ASSERT_TRUE(db);
    // 4 x 3 grid points plus the outside one make 13.
    EXPECT_EQ(dem<PointEntity>(*db, "LVRDHCDLUOITAMGIAC1"), 13) << "every spot height copied";
    Face3d* mot = nullptr;
    // The 4 x 3 points enclose 3 x 2 = 6 cells, and two triangles in each make 12.
    EXPECT_EQ(dem<Face3d>(*db, "LVRLUOITAMGIAC", &mot), 12) << "two triangles per grid cell, none outside";
    ASSERT_TRUE(mot);
    for (int k = 0; k < 3; ++k) {
        const Point3d& c = mot->corners[static_cast<std::size_t>(k)];
        EXPECT_GE(c.x, 1000);
        EXPECT_LE(c.x, 1030);
        EXPECT_NEAR(c.z, 100 + 0.5 * c.x + 0.2 * c.y, 1e-9) << "corners at the spot heights' own positions";
    }
    // A face has four corners, so a triangle repeats its third.
    EXPECT_EQ(mot->corners[3], mot->corners[2]);
    const auto kiem = lvtest::auditDxf(ve.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    auto sau = readDxf(lv::Str(xoa.string().c_str()));
    ASSERT_TRUE(sau);
    EXPECT_EQ(dem<Face3d>(*sau, "LVRLUOITAMGIAC"), 0);
    EXPECT_EQ(dem<PointEntity>(*sau, "LVRDHCDLUOITAMGIAC1"), 13) << "the model points stay";
    std::filesystem::remove_all(dir);
}

TEST(LuoiTamGiacLvrhost, ModelPointsFromContoursTextsAndSpotHeights) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_ltg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    // Layer names that the dialog's sorted lists put right after "0".
    const lv::Str dm("1DM"), chu("2TEXT");
    struct ChuCaoDo {
        const char* chu;
        double x, z;
    };
    // Each text is paired with the height it must give: a comma or a point serves as decimal sign,
    // while ",5" and "abc" give 0 and still yield a point.
    const ChuCaoDo chuCaoDo[] = {
        {"12,35", 10, 12.35}, {"12.35", 20, 12.35}, {"-1,5", 30, -1.5}, {",5", 40, 0}, {"abc", 50, 0}};
    {
        Database db;
        for (const lv::Str& l : {dm, chu, lv::Str("LVRDHCDCAOTRINH1")}) EXPECT_EQ(db.addLayer(l), lv::cad::Status::Ok);
        auto cu = std::make_unique<Polyline2d>(); // an old contour with an arc
        // The vertices have z 0 and the height sits in the elevation, so gathered points at z 30
        // show that it was applied.
        cu->vertices = {{{0, 0, 0}, 0.5}, {{10, 5, 0}, 0}, {{20, 0, 0}, 0}};
        cu->elevation = 30;
        (void)cu->setLayer(dm);
        EXPECT_EQ(db.appendEntity(std::move(cu)), lv::cad::Status::Ok);
        auto kin = std::make_unique<Polyline>(); // a closed contour of four vertices at 25
        const Point2d goc[] = {{0, 50}, {10, 50}, {10, 60}, {0, 60}};
        for (int k = 0; k < 4; ++k) kin->addVertexAt(k, goc[k]);
        kin->closed = true;
        kin->elevation = 25;
        (void)kin->setLayer(dm);
        EXPECT_EQ(db.appendEntity(std::move(kin)), lv::cad::Status::Ok);
        for (const ChuCaoDo& c : chuCaoDo) {
            auto t = std::make_unique<Text>();
            // The text itself is placed at z 0, so a height such as 12.35 can only come from its
            // characters.
            t->position = Point3d{c.x, 100, 0};
            t->text = lv::Str(c.chu);
            t->height = 1;
            (void)t->setLayer(chu);
            EXPECT_EQ(db.appendEntity(std::move(t)), lv::cad::Status::Ok);
        }
        for (double x : {200.0, 210.0}) {
            auto p = std::make_unique<PointEntity>();
            p->position = Point3d{x, 0, 7};
            (void)p->setLayer(lv::Str("LVRDHCDCAOTRINH1"));
            EXPECT_EQ(db.appendEntity(std::move(p)), lv::cad::Status::Ok);
        }
        ASSERT_EQ(writeDxf(db, lv::Str(vao.string().c_str())), Status::Ok);
    }
    // With the layers sorted as "0", "1DM", "2TEXT", index 1 is the contour layer and index 2 the
    // text layer.
    const std::string hop = "@dialog 113 check 126 1 select 128 1 select 129 2 ok\n";
    // Twice: the second run replaces the points of the first.
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nltg\n" + hop + "ltg\n" + hop + "SAVEAS " + ra.string() + "\n", vao.string());
    auto db = readDxf(lv::Str(ra.string().c_str()));
    ASSERT_TRUE(db) << chay;
    std::vector<Point3d> diem;
    const Polyline* doi = nullptr;
    int polyline2d = 0;
    for (ObjectId id : db->modelSpace()) {
        if (auto* p = db->peekAs<PointEntity>(id); p && p->layer() == lv::Str("LVRDHCDLUOITAMGIAC1"))
            diem.push_back(p->position);
        // Three vertices single out the converted contour, as the closed one has four.
        if (auto* p = db->peekAs<Polyline>(id); p && p->numVerts() == 3) doi = p;
        if (db->peekAs<Polyline2d>(id)) ++polyline2d;
    }
    // Three converted vertices, four closed ones with the first not repeated, five texts and two
    // spot heights make 14. Points kept from the first run would raise the count.
    EXPECT_EQ(diem.size(), 3u + 4u + 5u + 2u) << chay;
    EXPECT_EQ(polyline2d, 0) << "the old contour is replaced";
    ASSERT_TRUE(doi);
    EXPECT_EQ(doi->layer(), dm);
    EXPECT_EQ(doi->elevation, 30);
    // The source's first vertex had bulge 0.5, so the conversion must drop the arc and keep
    // straight segments between the same vertices.
    for (const auto& v : doi->vertices) EXPECT_EQ(v.bulge, 0);
    EXPECT_EQ(doi->vertices[1].point, (Point2d{10, 5}));
    auto co = [&](double x, double y, double z) {
        // Plan coordinates must match exactly, while the height gets a tolerance because it may
        // come from parsed text.
        for (const Point3d& p : diem)
            if (p.x == x && p.y == y && std::abs(p.z - z) < 1e-9) return true;
        return false;
    };
    EXPECT_TRUE(co(10, 5, 30)) << "the converted contour's vertices are gathered in the same run";
    EXPECT_TRUE(co(10, 60, 25));
    EXPECT_TRUE(co(0, 50, 25));
    for (const ChuCaoDo& c : chuCaoDo) EXPECT_TRUE(co(c.x, 100, c.z)) << c.chu;
    EXPECT_TRUE(co(210, 0, 7));
    std::filesystem::remove_all(dir);
}

} // namespace
