// A long route at national-grid coordinates (tests/plugin/scripts/
// make_long_route.py: 24 bends, 9.7 km from Km12+480, so its chainages pass
// 16,384 m where a float's step grows to 2 mm) staked by psc, named by dtc,
// cut by bdtntd, which draws the plan from the route's start, then 3dht from
// the origin: every station of the plan and of the 3D model stands where psc
// staked it, to 5 mm along and across the centre line, at the route's far end
// as at its start. The plan is laid out from the curves' middle chainages, so
// one rounded to centimetres shifts every later bend; and from the lengths
// psc chained, so a drawn transition, longer than its L on a small radius,
// shifts every later bend too. The same holds on a mountain road of small
// radii and on the long route started far along the kilometre table, where a
// single-precision chainage steps by up to 6 cm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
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

// A run of make_long_route.py: the route's kind, its start chainage and the
// survey's origin.
struct Tuyen {
    const char* ten;
    const char* loai;
    const char* dau;
    DiemLuoi goc;
};

constexpr Tuyen kTuyenDai{"tuyendai", "long", "12+480", kGoc};

// dungTruoc: Esc at the sheets' start point ends bdtntd with the sections
// cut, and bd then draws the plan on its own, before any profile has run.
KetQua chay(const Tuyen& t = kTuyenDai, bool dungTruoc = false) {
    KetQua k;
    const auto dir = lvtest::processTempDir() / (std::string(t.ten) + (dungTruoc ? "_esc" : ""));
    std::filesystem::create_directories(dir);
    const auto banVe = dir / "khaosat.dxf", cam = dir / "cam.txt";
    const std::string py =
        lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_long_route.py",
                              {banVe.string(), cam.string(), "--origin", std::to_string(t.goc.x),
                               std::to_string(t.goc.y), "--start", t.dau, "--route", t.loai});
    // "OK <spot heights> <length> <a point on the boundary>"
    std::istringstream dong(py);
    std::string ok, soDiem, dai, bien;
    dong >> ok >> soDiem >> dai >> bien;
    if (ok != "OK") return k;
    std::ifstream f(cam);
    const std::string camCoc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    k.binhDo = dir / "binhdo.dxf";
    k.moHinh3d = dir / "mohinh3d.dxf";
    auto diem = [&t](double x, double y) { return lv::format("%.4f,%.4f\n", t.goc.x + x, t.goc.y + y).toUtf8(); };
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

// Every staked station on the drawn lines of `lop`, moved by dich; the
// farthest along or across, with its station. The stations reach past
// denLyTrinh, and there are more than soCoc of them.
void soVoiCoc(const std::filesystem::path& tep, const char* lop, lv::cad::Point2d dich, double denLyTrinh = 20000,
              std::size_t soCoc = 450) {
    const auto coc = lvtest::docVachLuoi(tep, "LVRVITRICATNGANGTKT1");
    const auto ve = lvtest::docVachLuoi(tep, lop);
    ASSERT_GT(coc.size(), soCoc);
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
    EXPECT_GT(std::max_element(coc.begin(), coc.end(),
                               [](const VachLuoi& a, const VachLuoi& b) { return a.lytrinh < b.lytrinh; })
                  ->lytrinh,
              denLyTrinh);
}

class TuyenDai : public ::testing::Test {
protected:
    static void SetUpTestSuite() { k_ = std::make_unique<KetQua>(chay()); }
    static void TearDownTestSuite() { k_.reset(); }
    void SetUp() override {
        ASSERT_FALSE(k_->binhDo.empty()) << "ezdxf";
        ASSERT_TRUE(std::filesystem::exists(k_->moHinh3d)) << k_->ra;
    }

    static inline std::unique_ptr<KetQua> k_;
};

TEST_F(TuyenDai, PlanStationsStandWherePscStakedThem) { soVoiCoc(k_->binhDo, "LVRBDVITRICATNGANGTKT1", {0, 0}); }

// The plan's chainage range starts at the first curve's start when that lies
// before the first station: a curve list rebuilt by psc holds that start,
// not 0, so a plan drawn before any profile begins where the route does.
TEST_F(TuyenDai, PlanDrawnBeforeAnyProfileStandsWherePscStakedThem) {
    const KetQua k = chay(kTuyenDai, true);
    ASSERT_FALSE(k.binhDo.empty()) << "ezdxf";
    ASSERT_TRUE(std::filesystem::exists(k.binhDo)) << k.ra;
    soVoiCoc(k.binhDo, "LVRBDVITRICATNGANGTKT1", {0, 0});
}

TEST_F(TuyenDai, ModelStationsStandWherePscStakedThem) {
    soVoiCoc(k_->moHinh3d, "LVRBDVITRICATNGANG3D1", {kGoc.x, kGoc.y});
}

// The mountain road: bends of R 60 to 250 with transitions of 25 to 60 m, a
// 158 degree hairpin R 60 + 40, reverse pairs 6 and 10 m apart and one bend
// without a transition; and the long route started far along the kilometre
// table. Each case is one run, its plan and its 3D model checked.
struct TruongHop {
    Tuyen tuyen;
    double denLyTrinh;
    std::size_t soCoc;
};

void PrintTo(const TruongHop& h, std::ostream* os) { *os << h.tuyen.loai << " from Km" << h.tuyen.dau; }

class TuyenXa : public ::testing::TestWithParam<TruongHop> {};

TEST_P(TuyenXa, PlanAndModelStationsStandWherePscStakedThem) {
    const TruongHop& h = GetParam();
    const KetQua k = chay(h.tuyen);
    ASSERT_FALSE(k.binhDo.empty()) << "ezdxf";
    ASSERT_TRUE(std::filesystem::exists(k.moHinh3d)) << k.ra;
    {
        SCOPED_TRACE("plan");
        soVoiCoc(k.binhDo, "LVRBDVITRICATNGANGTKT1", {0, 0}, h.denLyTrinh, h.soCoc);
    }
    {
        SCOPED_TRACE("3D model");
        soVoiCoc(k.moHinh3d, "LVRBDVITRICATNGANG3D1", {h.tuyen.goc.x, h.tuyen.goc.y}, h.denLyTrinh, h.soCoc);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, TuyenXa,
                         ::testing::Values(TruongHop{{"nui", "mountain", "148+260", {812000, 1587000}}, 153000, 350},
                                           TruongHop{{"km148", "long", "148+000", kGoc}, 155500, 450},
                                           TruongHop{{"km300", "long", "300+000", kGoc}, 307500, 450},
                                           TruongHop{{"km989", "long", "989+300", kGoc}, 996800, 450}),
                         [](const ::testing::TestParamInfo<TruongHop>& i) { return std::string(i.param.tuyen.ten); });

} // namespace
