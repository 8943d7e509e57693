// The survey's boundary in the terrain commands, on a road surveyed at
// national-grid coordinates (tests/plugin/scripts/make_grid_survey.py): the
// boundary runs through the outer spot heights, and with the notch it turns
// inward over unsurveyed land left of the first straight (offsets 10 to 30,
// chainages 100 to 160). Every spot height on the boundary is part of the
// model, whichever way the boundary runs; no ground is made across the notch.
// With the notch's floor at offset 15, between the spot heights, the ground
// reaches the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "file_text.h"
#include "hang_tunhien.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia.h"

using namespace lv::cad;
using lv::Str;
using lvtest::docHang;
using lvtest::Hang;

using lvtest::docDuAn;

namespace {

const lvtest::DiemLuoi kGoc = lvtest::kGocLuoiQuocGia;

// A pick on the boundary's south side, away from every spot height.
std::string chonBien() { return lv::format("%.3f,%.3f\n", kGoc.x + 505, kGoc.y - 60).toUtf8(); }

// The drawing made with ezdxf, its boundary drawn the other way round when
// asked; dayLoMo the notch's floor (its offset).
void ghiKhaoSat(const std::filesystem::path& tep, bool loMo, bool nguoc, bool goGhe = false, int dayLoMo = 10) {
    const std::string ghi = lvtest::ghiBanVeLuoiQuocGia(tep, kGoc, loMo, goGhe, dayLoMo);
    if (ghi.find("No module named") != std::string::npos) GTEST_SKIP() << ghi;
    ASSERT_NE(ghi.find("OK"), std::string::npos) << ghi;
    if (!nguoc) return;
    const auto db = readDxf(Str(tep.string()));
    ASSERT_TRUE(db);
    int daDao = 0;
    for (const ObjectId id : db->modelSpace()) {
        auto* bien = db->peekAs<Polyline>(id);
        if (bien == nullptr || bien->layer() != Str("BIEN")) continue;
        std::reverse(bien->vertices.begin(), bien->vertices.end());
        ++daDao;
    }
    ASSERT_EQ(daDao, 1);
    ASSERT_EQ(writeDxf(*db, Str(tep.string().c_str())), Status::Ok);
}

// Route 1 staked every 20 m, its sections cut 'trai' m to the left and 20 m
// to the right with a row every 5 m and at every triangle side; the sheets,
// profile and plan not drawn. The project is saved to 'tep'.
std::string catTracNgang(const std::filesystem::path& banVe, int trai, const std::filesystem::path& tep) {
    return lvtest::chayLvrhost(lvtest::dungTuyenLuoiQuocGia(kGoc) + "bdtntd\n@dialog 108 type 1071 " +
                                   std::to_string(trai) + " type 1072 20 check 119 1 type 1073 5 check 118 1 ok\n" +
                                   chonBien() +
                                   "@dialog 142 cancel\n*cancel*\n"
                                   "szq\n@file " +
                                   tep.string() + "\n",
                               banVe.string());
}

// The stations named as cut short ("" when none is).
std::string catNgan(const std::string& chay) {
    const std::string dau = "Các trắc ngang ra ngoài mô hình địa hình, chỉ lấy phần trong mô hình: ";
    const std::size_t k = chay.find(dau);
    if (k == std::string::npos) return std::string();
    return chay.substr(k + dau.size(), chay.find('\n', k) - k - dau.size());
}

// Whether the list "Km0+120, Km0+140." names the station at the chainage.
bool duocNeu(const std::string& ds, double lyTrinh) {
    for (std::size_t k = ds.find("Km0+"); k != std::string::npos; k = ds.find("Km0+", k + 1))
        if (std::fabs(std::stod(ds.substr(k + 4)) - lyTrinh) < 0.005) return true;
    return false;
}

// The section of the station at a chainage of the first straight (x = chainage, y = 0).
const Str* tuNhienTai(const banvetracngang::TepDuAn& da, double lyTrinh) {
    for (int i = 1; i <= da.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::fabs(da.lytrinhkm[k].toDouble() * 1000 + da.lytrinhm[k].toDouble() - lyTrinh) < 0.005)
            return &da.tunhien[k];
    }
    return nullptr;
}

// The spot heights along the boundary lie on it: those of the survey's north
// edge left of the first straight (offset 30), of the notch's floor (offset
// 10, chainages 100 to 160) and of its sides (chainages 100 and 160). All are
// taken, whichever way the boundary runs. On rolling ground a section meets
// the true ground at every spot height it passes (every 10 m), and reaches
// its width (30 m) but across the notch, where it stops at the floor;
// without the boundary's spot heights the model reaches them only by
// triangles to farther points of the survey.
TEST(BienKhaoSatLvrhost, SpotHeightsOnTheBoundaryAreInTheModelWhicheverWayItRuns) {
    for (const bool nguoc : {false, true}) {
        const auto dir = lvtest::processTempDir() / (nguoc ? "lv_bien_nguoc" : "lv_bien_xuoi");
        std::filesystem::create_directories(dir);
        const auto vao = dir / "khaosat.dxf", tep = dir / "cat.lvr";
        ghiKhaoSat(vao, true, nguoc, true);
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
        const std::string chay = catTracNgang(vao, 30, tep);
        const auto da = docDuAn(tep);
        ASSERT_TRUE(da) << chay;
        for (int c = 0; c <= 200; c += 20) {
            const Str* tn = tuNhienTai(*da, c);
            ASSERT_TRUE(tn) << c << "\n" << chay;
            const std::vector<Hang> h = docHang(*tn);
            ASSERT_FALSE(h.empty()) << c;
            // Left is +y: the far end at (c, 30), or (c, 10) on the notch's floor.
            const double xaNhat = c > 100 && c < 160 ? -10 : -30;
            EXPECT_NEAR(h.front().offset, xaNhat, 1e-9) << nguoc << " station " << c << "\n" << tn->toUtf8();
            EXPECT_NEAR(h.back().offset, 20, 1e-9) << nguoc << " station " << c;
            int diem = 0;
            for (const Hang& r : h) {
                if (std::fabs(r.offset / 10 - std::round(r.offset / 10)) > 1e-6) continue;
                ++diem;
                EXPECT_NEAR(r.z, lvtest::caoDoLuoiQuocGiaGoGhe(c, -r.offset), 0.002)
                    << nguoc << " station " << c << " offset " << r.offset;
            }
            EXPECT_EQ(diem, 3 - static_cast<int>(xaNhat) / 10) << nguoc << " station " << c;
        }
        std::filesystem::remove_all(dir);
    }
}

// The sections across a notch whose floor lies `day` metres from the centre
// line stop at the floor and are named (their far ends lie beyond it); beside
// the notch (chainages 80 and 180) and along its sides (100 and 160, on the
// boundary) they reach their width; every row lies on the ground's plane.
void catQuaLoMo(const char* ten, int day) {
    const auto dir = lvtest::processTempDir() / ten;
    std::filesystem::create_directories(dir);
    const auto vao = dir / "khaosat.dxf", tep = dir / "cat.lvr";
    ghiKhaoSat(vao, true, false, false, day);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const std::string chay = catTracNgang(vao, 20, tep);
    const auto da = docDuAn(tep);
    ASSERT_TRUE(da) << chay;
    const std::string ds = catNgan(chay);
    struct Coc {
        double lyTrinh, traiXaNhat;
        bool catNgan;
    };
    const double san = -day;
    const Coc coc[] = {{80, -20, false}, {100, -20, false}, {120, san, true},
                       {140, san, true}, {160, -20, false}, {180, -20, false}};
    for (const Coc& c : coc) {
        const Str* tn = tuNhienTai(*da, c.lyTrinh);
        ASSERT_TRUE(tn) << c.lyTrinh << "\n" << chay;
        const std::vector<Hang> h = docHang(*tn);
        ASSERT_FALSE(h.empty()) << c.lyTrinh;
        EXPECT_NEAR(h.front().offset, c.traiXaNhat, 0.001) << c.lyTrinh << "\n" << tn->toUtf8();
        for (const Hang& r : h)
            EXPECT_NEAR(r.z, lvtest::caoDoLuoiQuocGia(c.lyTrinh, -r.offset), 0.002) << c.lyTrinh << " " << r.offset;
        EXPECT_EQ(duocNeu(ds, c.lyTrinh), c.catNgan) << c.lyTrinh << ": " << ds;
    }
    std::filesystem::remove_all(dir);
}

// A notch whose floor is a row of spot heights (offset 10).
TEST(BienKhaoSatLvrhost, NoGroundAcrossLandOutsideTheBoundary) { catQuaLoMo("lv_bien_lomo", 10); }

// The other readers of the model built inside the boundary: cdtn finds no
// elevation in the notch, and vdmdh draws no contour across it.
TEST(BienKhaoSatLvrhost, NoElevationNorContourInTheNotch) {
    const auto dir = lvtest::processTempDir() / "lv_bien_lomo_dm";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "khaosat.dxf", ra = dir / "ra.dxf";
    ghiKhaoSat(vao, true, false);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    // The answer's box and the message are left to take their first button.
    auto traCuu = [&](double x, double y) {
        return lv::format("cdtn\n0,0\n@dialog 133 type 1023 \"%.3f %.3f\" ok\n", kGoc.x + x, kGoc.y + y).toUtf8() +
               chonBien();
    };
    // Contours every 0.1 m: on the plane, levels 50.4 and 50.5 cross the notch.
    const std::string chay =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n" + traCuu(130, 20) + traCuu(130, 5) + "vdmdh\n" +
                                chonBien() + "@dialog 175 click 19018 ok\nSAVEAS " + ra.string() + "\n",
                            vao.string());
    // Inside the notch nothing; beside it, on the survey, the box of the
    // interpolated elevation, once.
    auto lan = [&](const std::string& s) {
        int n = 0;
        for (std::size_t i = chay.find(s); i != std::string::npos; i = chay.find(s, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(lan("[Message] Không tra cứu được cao độ"), 1) << chay;
    EXPECT_EQ(lan("[Dialog 133] HOP THOAI  \"Vị trí nội suy có \""), 1) << chay;
    const auto db = readDxf(Str(ra.string()));
    ASSERT_TRUE(db) << chay;
    // The contours' vertices, in single precision at these coordinates: a
    // margin of half a metre inside the notch's sides.
    int dinh = 0, trongLoMo = 0;
    for (const ObjectId id : db->modelSpace()) {
        const auto* p = db->peekAs<Polyline2d>(id);
        if (p == nullptr) continue;
        for (const auto& v : p->vertices) {
            ++dinh;
            const double x = v.point.x - kGoc.x, y = v.point.y - kGoc.y;
            if (x > 100.5 && x < 159.5 && y > 10.5 && y < 29.5) ++trongLoMo;
        }
    }
    EXPECT_GT(dinh, 100) << chay;
    EXPECT_EQ(trongLoMo, 0);
    std::filesystem::remove_all(dir);
}

// vltg gathers the survey's spot heights into the model (dialog 113, the
// POINTs of layer CAODO) and draws the model inside the boundary: no face
// spans the notch.
TEST(BienKhaoSatLvrhost, NoFaceInTheNotch) {
    const auto dir = lvtest::processTempDir() / "lv_bien_lomo_mat";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "khaosat.dxf", ra = dir / "ra.dxf";
    const std::string ghi =
        lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_grid_survey.py",
                              {vao.string(), "--notch", "--layer", "CAODO"});
    if (ghi.find("No module named") != std::string::npos) GTEST_SKIP() << ghi;
    ASSERT_NE(ghi.find("OK"), std::string::npos) << ghi;
    const std::string chay = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nvltg\n"
                                                 "@dialog 113 check 125 0 check 127 1 select 130 2 ok\n" +
                                                     chonBien() + "SAVEAS " + ra.string() + "\n",
                                                 vao.string());
    const auto db = readDxf(Str(ra.string()));
    ASSERT_TRUE(db) << chay;
    int mat = 0, trongLoMo = 0;
    for (const ObjectId id : db->modelSpace()) {
        const auto* f = db->peekAs<Face3d>(id);
        if (f == nullptr || f->layer() != Str("LVRLUOITAMGIAC")) continue;
        ++mat;
        const double x = (f->corners[0].x + f->corners[1].x + f->corners[2].x) / 3 - kGoc.x;
        const double y = (f->corners[0].y + f->corners[1].y + f->corners[2].y) / 3 - kGoc.y;
        if (x > 100 && x < 160 && y > 10 && y < 30) ++trongLoMo;
    }
    EXPECT_GT(mat, 1000) << chay;
    EXPECT_EQ(trongLoMo, 0);
    std::filesystem::remove_all(dir);
}

// The notch's floor at offset 15, between the rows of spot heights at 10 and
// 20: the ground reaches the floor inside the triangles it cuts.
TEST(BienKhaoSatLvrhost, SectionsReachABoundaryBetweenSpotHeights) { catQuaLoMo("lv_bien_lomo15", 15); }

// cdtn answers between the spot heights up to the floor, and refuses a point
// 5 mm past it; vdmdh's contours run up to the
// floor and not beyond; vltg's faces cover the ground up to it (60 by 5 m
// inside the notch's sides) and nothing beyond.
TEST(BienKhaoSatLvrhost, ElevationContoursAndFacesReachABoundaryBetweenSpotHeights) {
    const auto dir = lvtest::processTempDir() / "lv_bien_lomo15_dm";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "khaosat.dxf", ra = dir / "ra.dxf", mat = dir / "mat.dxf";
    ghiKhaoSat(vao, true, false, false, 15);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    // The answer's box and the message are left to take their first button.
    auto traCuu = [&](double x, double y) {
        return lv::format("cdtn\n0,0\n@dialog 133 type 1023 \"%.3f %.3f\" ok\n", kGoc.x + x, kGoc.y + y).toUtf8() +
               chonBien();
    };
    for (const double y : {12.0, 14.0, 14.5, 15.005}) {
        const std::string chay =
            lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n" + traCuu(130, y), vao.string());
        const bool duoc = y < 15;
        EXPECT_EQ(chay.find("[Message] Không tra cứu được cao độ") == std::string::npos, duoc) << y << chay;
        EXPECT_EQ(chay.find("[Dialog 133] HOP THOAI  \"Vị trí nội suy có \"") != std::string::npos, duoc) << y;
    }

    // Contours every 0.1 m; in single precision at these coordinates, a
    // margin of half a metre.
    const std::string chay = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nvdmdh\n" + chonBien() +
                                                     "@dialog 175 click 19018 ok\nSAVEAS " + ra.string() + "\n",
                                                 vao.string());
    const auto db = readDxf(Str(ra.string()));
    ASSERT_TRUE(db) << chay;
    int quaDay = 0, tamDay = 0;
    for (const ObjectId id : db->modelSpace()) {
        const auto* p = db->peekAs<Polyline2d>(id);
        if (p == nullptr) continue;
        for (const auto& v : p->vertices) {
            const double x = v.point.x - kGoc.x, y = v.point.y - kGoc.y;
            if (x < 100.5 || x > 159.5) continue;
            if (y > 15.5 && y < 29.5) ++quaDay;
            if (std::fabs(y - 15) < 0.2) ++tamDay;
        }
    }
    EXPECT_EQ(quaDay, 0);
    // Levels 50.4 and 50.5 cross the floor (50.34 to 50.52 on it).
    EXPECT_EQ(tamDay, 2);

    const std::string ghi =
        lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_grid_survey.py",
                              {vao.string(), "--notch", "--notch-floor", "15", "--layer", "CAODO"});
    ASSERT_NE(ghi.find("OK"), std::string::npos) << ghi;
    const std::string chayMat = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nvltg\n"
                                                    "@dialog 113 check 125 0 check 127 1 select 130 2 ok\n" +
                                                        chonBien() + "SAVEAS " + mat.string() + "\n",
                                                    vao.string());
    const auto dbMat = readDxf(Str(mat.string()));
    ASSERT_TRUE(dbMat) << chayMat;
    double dienTich = 0;
    int goc = 0, gocQuaDay = 0;
    for (const ObjectId id : dbMat->modelSpace()) {
        const auto* f = dbMat->peekAs<Face3d>(id);
        if (f == nullptr || f->layer() != Str("LVRLUOITAMGIAC")) continue;
        double x[3], y[3];
        for (std::size_t k = 0; k < 3; ++k) {
            x[k] = f->corners[k].x - kGoc.x;
            y[k] = f->corners[k].y - kGoc.y;
            EXPECT_NEAR(f->corners[k].z, lvtest::caoDoLuoiQuocGia(x[k], y[k]), 1e-6);
            if (x[k] > 100.001 && x[k] < 159.999) {
                ++goc;
                if (y[k] > 15.001) ++gocQuaDay;
            }
        }
        const double tx = (x[0] + x[1] + x[2]) / 3, ty = (y[0] + y[1] + y[2]) / 3;
        if (tx > 100 && tx < 160 && ty > 10 && ty < 30)
            dienTich += std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) / 2;
    }
    EXPECT_GT(goc, 10) << chayMat;
    EXPECT_EQ(gocQuaDay, 0);
    EXPECT_NEAR(dienTich, 60 * 5, 1e-3);
    std::filesystem::remove_all(dir);
}

} // namespace
