// The contour commands from a host script: dmdh over a sloping plane of
// elevations placed on the plan, a second run in another entity kind replacing
// the first, a side limit that leaves nothing; vdmdh inside an open boundary;
// dm and dmdh without points; the drawings read back and by an independent
// reader, and a real field rendered by LibreCAD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

using namespace lv::cad;
using lv::Str;

namespace {

void themDiem(Database& db, double x, double y, double z, const char* layer) {
    auto p = std::make_unique<PointEntity>();
    p->position = Point3d{x, y, z};
    ASSERT_EQ(p->setLayer(Str(layer)), Status::Ok);
    ASSERT_EQ(db.appendEntity(std::move(p)), Status::Ok);
}

// z = 10.5 + 0.1 X on a 10 m grid from 0 to 100: the contour of level L is the
// line X = 10 (L - 10.5).
void matPhang(Database& db, const char* layer, double x0 = 0) {
    ASSERT_EQ(db.addLayer(Str(layer)), Status::Ok);
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) themDiem(db, x0 + 10 * i, 10 * j, 10.5 + i, layer);
}

struct DongMuc {
    Str layer, kind;
    double z;
    std::vector<Point3d> pts;
};

std::vector<DongMuc> docDongMuc(const Database& db) {
    std::vector<DongMuc> ra;
    for (ObjectId id : db.modelSpace()) {
        const auto* e = db.peekAs<Entity>(id);
        if (e == nullptr || e->isErased() || e->layer().find(Str("DONGMU")) < 0) continue;
        DongMuc d{e->layer(), e->dxfName(), 0, {}};
        if (const auto* p = db.peekAs<Polyline2d>(id)) {
            d.z = p->elevation;
            for (const auto& v : p->vertices) d.pts.push_back(v.point);
        } else if (const auto* l = db.peekAs<Polyline>(id)) {
            d.z = l->elevation;
            for (int i = 0; i < l->numVerts(); ++i) {
                Point3d q;
                EXPECT_EQ(l->getPointAt(i, q), lv::cad::Status::Ok);
                d.pts.push_back(q);
            }
        } else if (const auto* s = db.peekAs<Spline>(id)) {
            d.pts = s->fitPoints;
            d.z = d.pts.empty() ? 0 : d.pts.front().z;
        }
        ra.push_back(d);
    }
    return ra;
}

void kiemDxf(const std::filesystem::path& p) {
    const auto kiem = lvtest::auditDxf(p.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
}

// Every contour of the plane lies on its line, from Y = 0 to 100; the levels
// 11 to 20 each once, 20 alone on the major layer.
void kiemMatPhang(const std::vector<DongMuc>& dm, const char* kind, const char* chinh, const char* phu, double x0 = 0) {
    ASSERT_EQ(dm.size(), 10u) << kind;
    std::map<int, int> muc;
    for (const DongMuc& d : dm) {
        EXPECT_EQ(d.kind, Str(kind));
        ++muc[static_cast<int>(std::lround(d.z))];
        EXPECT_EQ(d.layer, Str(std::lround(d.z) == 20 ? chinh : phu)) << d.z;
        ASSERT_GE(d.pts.size(), 11u) << d.z;
        double ymin = 1e9, ymax = -1e9;
        for (const Point3d& p : d.pts) {
            EXPECT_NEAR(p.x, x0 + 10 * (d.z - 10.5), 1e-3) << d.z;
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        EXPECT_NEAR(ymin, 0, 1e-3);
        EXPECT_NEAR(ymax, 100, 1e-3);
    }
    for (int l = 11; l <= 20; ++l) EXPECT_EQ(muc[l], 1) << l;
}

TEST(DongMucLvrhost, DmdhTracesThePlaneAndReplacesItsOwnContours) {
    const auto dir = lvtest::processTempDir() / "lv_dmdh";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", mot = dir / "mot.dxf", hai = dir / "hai.dxf", ba = dir / "ba.dxf";
    {
        Database db;
        matPhang(db, "LVRCDPHANDIAHINH1");
        ASSERT_EQ(db.addLayer(Str("KHAC")), Status::Ok);
        themDiem(db, 50, 50, 999, "KHAC"); // another layer: not used
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                            "dmdh\n@dialog 175 click 19012 ok\nSAVEAS " +
                                mot.string() +
                                "\n"
                                "dmdh\n@dialog 175 click 149 ok\nSAVEAS " +
                                hai.string() +
                                "\n"
                                // Sides of 10 m and diagonals of 14.1 m: a longest side of 12 leaves no triangle.
                                "dmdh\n@dialog 175 type 19020 12 ok\nSAVEAS " +
                                ba.string() + "\n",
                            vao.string());
    EXPECT_NE(chay.find("Da tao cac tam giac."), std::string::npos) << chay;
    for (const auto& p : {mot, hai, ba}) kiemDxf(p);
    auto db = readDxf(Str(mot.string().c_str()));
    ASSERT_TRUE(db) << chay;
    kiemMatPhang(docDongMuc(*db), "POLYLINE", "LVRDONGMUCHINHDH1", "LVRDONGMUPHUDH1");
    // The 1 m interval is remembered by the route: the second run opens on it.
    db = readDxf(Str(hai.string().c_str()));
    ASSERT_TRUE(db);
    kiemMatPhang(docDongMuc(*db), "LWPOLYLINE", "LVRDONGMUCHINHDH1", "LVRDONGMUPHUDH1");
    db = readDxf(Str(ba.string().c_str()));
    ASSERT_TRUE(db);
    EXPECT_TRUE(docDongMuc(*db).empty());
}

// The levels stop below the highest elevation typed in the form, not the
// data's: the plane rises from 10.5 to 20.5, 13 typed leaves 11 and 12.
TEST(DongMucLvrhost, TypedHighestElevationEndsTheLevels) {
    const auto dir = lvtest::processTempDir() / "lv_dmdh_cao";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    {
        Database db;
        matPhang(db, "LVRCDPHANDIAHINH1");
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                                                 "dmdh\n@dialog 175 click 19012 type 19016 13 ok\nSAVEAS " +
                                                     ra.string() + "\n",
                                                 vao.string());
    kiemDxf(ra);
    auto db = readDxf(Str(ra.string().c_str()));
    ASSERT_TRUE(db) << chay;
    std::vector<long> muc;
    for (const DongMuc& d : docDongMuc(*db)) {
        muc.push_back(std::lround(d.z));
        for (const Point3d& p : d.pts) EXPECT_NEAR(p.x, 10 * (d.z - 10.5), 1e-3) << d.z;
    }
    std::sort(muc.begin(), muc.end());
    EXPECT_EQ(muc, (std::vector<long>{11, 12})) << chay;
}

// A survey drawing from another program (ezdxf): attributed point blocks, a
// layout and paper space beside the terrain points. The contours are drawn
// into it, and the saved drawing still holds all the original held, equal in
// every group value, and passes the strict audit.
TEST(DongMucLvrhost, DmdhInAnOtherProgramsSurveyDrawingKeepsAllOfIt) {
    const auto dir = lvtest::processTempDir() / "lv_dmdh_ezdxf";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "survey.dxf", ra = dir / "contours.dxf";
    const std::string scripts = std::string(LV_SOURCE_DIR) + "/tests/platform/cad/scripts/";
    const std::string made =
        lvtest::runPythonFile(scripts + "make_survey_drawing.py", {vao.string(), "R2018", "lf", "plane"});
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\ndmdh\n@dialog 175 click 19012 ok\nSAVEAS " + ra.string() + "\n",
        vao.string());
    EXPECT_NE(chay.find("Da tao cac tam giac."), std::string::npos) << chay;
    auto db = readDxf(Str(ra.string().c_str()));
    ASSERT_TRUE(db) << chay;
    kiemMatPhang(docDongMuc(*db), "POLYLINE", "LVRDONGMUCHINHDH1", "LVRDONGMUPHUDH1");
    const std::string report = lvtest::runPythonFile(scripts + "compare_saved.py", {vao.string(), ra.string()});
    EXPECT_NE(report.find("DONE"), std::string::npos) << report;
    EXPECT_EQ(report.find("DIFF"), std::string::npos) << report;
}

TEST(DongMucLvrhost, VdmdhUsesOnlyTheModelPointsInsideItsBoundary) {
    const auto dir = lvtest::processTempDir() / "lv_vdmdh";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    {
        Database db;
        matPhang(db, "LVRDHCDLUOITAMGIAC1", 1000);
        themDiem(db, 1200, 50, 500, "LVRDHCDLUOITAMGIAC1"); // outside the boundary
        // Open, its ends 5 apart: closed for the selection from its last vertex to its first.
        auto bao = std::make_unique<Polyline>();
        const Point2d goc[] = {{995, -5}, {1105, -5}, {1105, 105}, {995, 105}, {995, 0}};
        for (int k = 0; k < 5; ++k) bao->addVertexAt(k, goc[k]);
        ASSERT_EQ(db.addLayer(Str("BIEN")), Status::Ok);
        ASSERT_EQ(bao->setLayer(Str("BIEN")), Status::Ok);
        ASSERT_EQ(db.appendEntity(std::move(bao)), Status::Ok);
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nvdmdh\n1105,50\n@dialog 175 click 19012 ok\nSAVEAS " + ra.string() + "\n",
        vao.string());
    kiemDxf(ra);
    auto db = readDxf(Str(ra.string().c_str()));
    ASSERT_TRUE(db) << chay;
    kiemMatPhang(docDongMuc(*db), "POLYLINE", "LVRDONGMUCHINHBDDH1", "LVRDONGMUPHUBDDH1", 1000);
}

TEST(DongMucLvrhost, WithoutPointsNothingIsErased) {
    const auto dir = lvtest::processTempDir() / "lv_dm_trong";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    {
        Database db;
        for (const char* l : {"LVRDONGMUCHINHDH1", "LVRBDDONGMUPHUBD1"}) {
            ASSERT_EQ(db.addLayer(Str(l)), Status::Ok);
            auto cu = std::make_unique<Polyline>();
            cu->addVertexAt(0, Point2d{0, 0});
            cu->addVertexAt(1, Point2d{10, 0});
            ASSERT_EQ(cu->setLayer(Str(l)), Status::Ok);
            ASSERT_EQ(db.appendEntity(std::move(cu)), Status::Ok);
        }
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\ndmdh\ndm\nvdmdh\n500,500\nSAVEAS " + ra.string() + "\n", vao.string());
    EXPECT_NE(chay.find("\nKhông có điểm cao độ. Bạn chưa áp cao độ vào bản đồ địa hình."), std::string::npos) << chay;
    EXPECT_NE(chay.find("[Message] Không có điểm cao độ. Bạn chưa áp cao độ vào bản đồ địa hình."), std::string::npos)
        << chay;
    EXPECT_NE(chay.find("Bạn chọn không phải là polyline (LWpolyline) "), std::string::npos) << chay;
    EXPECT_EQ(chay.find("[Dialog 175]"), std::string::npos) << chay;
    auto db = readDxf(Str(ra.string().c_str()));
    ASSERT_TRUE(db);
    EXPECT_EQ(docDongMuc(*db).size(), 2u) << "earlier contours stay";
}

// A field of hills surveyed on a rough grid, contoured at 1 m as polylines and
// rendered by LibreCAD; the page is kept for a look when LV_KEEP_RENDER is set.
TEST(DongMucLvrhost, RealFieldRendersInLibreCad) {
    const auto dir = lvtest::processTempDir() / "lv_dmdh_ve";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    {
        Database db;
        ASSERT_EQ(db.addLayer(Str("LVRCDPHANDIAHINH1")), Status::Ok);
        for (int i = 0; i <= 30; ++i)
            for (int j = 0; j <= 30; ++j) {
                const double x = 10 * i + 3 * std::sin(j * 1.7), y = 10 * j + 3 * std::cos(i * 2.3);
                const double z = 50 + 8 * std::sin(x / 45) * std::cos(y / 60) + 0.02 * x +
                                 4 * std::exp(-((x - 200) * (x - 200) + (y - 100) * (y - 100)) / 2000);
                themDiem(db, x, y, z, "LVRCDPHANDIAHINH1");
            }
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\ndmdh\n@dialog 175 click 19012 click 149 ok\nSAVEAS " + ra.string() + "\n",
        vao.string());
    kiemDxf(ra);
    auto db = readDxf(Str(ra.string().c_str()));
    ASSERT_TRUE(db) << chay;
    const auto dm = docDongMuc(*db);
    EXPECT_GT(dm.size(), 15u);
    for (const DongMuc& d : dm) EXPECT_GE(d.pts.size(), 2u);
    const auto pdf = dir / "ra.pdf";
    const std::string ve = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                           ra.string() + " > /dev/null 2>&1 && pdftoppm -png -r 50 " + pdf.string() + " " +
                           (dir / "trang").string() + " > /dev/null 2>&1";
    if (std::system(ve.c_str()) == 0 && std::filesystem::exists(dir / "trang-1.png")) {
        EXPECT_GT(std::filesystem::file_size(dir / "trang-1.png"), 2000u);
        if (const char* giu = std::getenv("LV_KEEP_RENDER"))
            std::filesystem::copy_file(dir / "trang-1.png", std::filesystem::path(giu) / "dongmuc.png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
