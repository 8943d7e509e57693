// A long route at national-grid coordinates (tests/plugin/scripts/
// make_long_route.py: 24 bends, 9.7 km from Km12+480, so its chainages pass
// 16,384 m where a float's step grows to 2 mm) staked by psc, named by dtc,
// cut by bdtntd, which draws the plan from the route's start, then 3dht from
// the origin: every station of the plan and of the 3D model stands where psc
// staked it, to 5 mm along and across the centre line, at the route's far end
// as at its start. The plan is laid out from the curves' middle chainages, so
// one rounded to centimetres shifts every later bend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "dxf_audit.h"
#include "tuyen_luoiquocgia_chay.h"

namespace {

using lvtest::DiemLuoi;
using lvtest::VachLuoi;

constexpr DiemLuoi kGoc{436000, 2357000};

struct KetQua {
    std::string ra;
    std::filesystem::path binhDo, moHinh3d;
};

// dungTruoc: Esc at the sheets' start point ends bdtntd with the sections
// cut, and bd then draws the plan on its own, before any profile has run.
KetQua chay(bool dungTruoc = false) {
    KetQua k;
    const auto dir = lvtest::processTempDir() / (dungTruoc ? "tuyendai_esc" : "tuyendai");
    std::filesystem::create_directories(dir);
    const auto banVe = dir / "khaosat.dxf", cam = dir / "cam.txt";
    const std::string py = lvtest::runPythonFile(
        std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_long_route.py",
        {banVe.string(), cam.string(), "--origin", std::to_string(kGoc.x), std::to_string(kGoc.y)});
    // "OK <spot heights> <length> <a point on the boundary>"
    std::istringstream dong(py);
    std::string ok, soDiem, dai, bien;
    dong >> ok >> soDiem >> dai >> bien;
    if (ok != "OK") return k;
    std::ifstream f(cam);
    const std::string camCoc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    k.binhDo = dir / "binhdo.dxf";
    k.moHinh3d = dir / "mohinh3d.dxf";
    auto diem = [](double x, double y) { return lv::format("%.4f,%.4f\n", kGoc.x + x, kGoc.y + y).toUtf8(); };
    // Staked, then named with dtc (which labels the curves), then cut: the
    // sheets and the profile far off, the plan from the route's start in its
    // first straight's direction (8 degrees from +X).
    const std::string kichBan = camCoc + "dtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n" +
                                "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + bien +
                                "\n@dialog 142 ok\n" + diem(0, -30000) + "@dialog 131 ok\n" + diem(0, -60000) +
                                diem(0, 0) + "@dialog 19005 type 1007 8 ok\nSAVEAS " + k.binhDo.string() +
                                "\n3dht\n@dialog 19005 ok\nSAVEAS " + k.moHinh3d.string() + "\n";
    const std::string kichBanEsc = camCoc + "dtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n" +
                                   "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" +
                                   bien + "\n@dialog 142 ok\n*cancel*\nbd\n" + diem(0, 0) +
                                   "@dialog 19005 type 1007 8 ok\nSAVEAS " + k.binhDo.string() + "\n";
    k.ra = lvtest::chayLvrhost(dungTruoc ? kichBanEsc : kichBan, banVe.string());
    return k;
}

class TuyenDai : public ::testing::Test {
protected:
    static void SetUpTestSuite() { k_ = std::make_unique<KetQua>(chay()); }
    static void TearDownTestSuite() { k_.reset(); }
    void SetUp() override {
        ASSERT_FALSE(k_->binhDo.empty()) << "ezdxf";
        ASSERT_TRUE(std::filesystem::exists(k_->moHinh3d)) << k_->ra;
    }

    // Every staked station on the drawn lines of `lop`, moved by dich; the
    // farthest along or across, with its station.
    static void soVoiCoc(const std::filesystem::path& tep, const char* lop, lv::cad::Point2d dich) {
        const auto coc = lvtest::docVachLuoi(tep, "LVRVITRICATNGANGTKT1");
        const auto ve = lvtest::docVachLuoi(tep, lop);
        ASSERT_GT(coc.size(), 450u);
        ASSERT_GE(ve.size(), coc.size());
        double lechNhat = 0;
        std::string o;
        for (const VachLuoi& v : coc) {
            lvtest::LechVach lech;
            ASSERT_TRUE(lvtest::lechVach(v, ve, dich, lech)) << v.chu;
            const double l = std::max(std::fabs(lech.doc), std::fabs(lech.ngang));
            if (l > lechNhat) {
                lechNhat = l;
                o = v.chu;
            }
        }
        EXPECT_LT(lechNhat, 0.005) << "at " << o;
        // The route reaches past Km20.
        EXPECT_GT(std::max_element(coc.begin(), coc.end(),
                                   [](const VachLuoi& a, const VachLuoi& b) { return a.lytrinh < b.lytrinh; })
                      ->lytrinh,
                  20000.0);
    }

    static inline std::unique_ptr<KetQua> k_;
};

TEST_F(TuyenDai, PlanStationsStandWherePscStakedThem) { soVoiCoc(k_->binhDo, "LVRBDVITRICATNGANGTKT1", {0, 0}); }

// The plan's chainage range starts at the first curve's start when that lies
// before the first station: a curve list rebuilt by psc holds that start,
// not 0, so a plan drawn before any profile begins where the route does.
TEST_F(TuyenDai, PlanDrawnBeforeAnyProfileStandsWherePscStakedThem) {
    const KetQua k = chay(true);
    ASSERT_FALSE(k.binhDo.empty()) << "ezdxf";
    ASSERT_TRUE(std::filesystem::exists(k.binhDo)) << k.ra;
    soVoiCoc(k.binhDo, "LVRBDVITRICATNGANGTKT1", {0, 0});
}

TEST_F(TuyenDai, ModelStationsStandWherePscStakedThem) {
    soVoiCoc(k_->moHinh3d, "LVRBDVITRICATNGANG3D1", {kGoc.x, kGoc.y});
}

} // namespace
