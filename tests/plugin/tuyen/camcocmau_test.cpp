// psc on the sample project's centre line: the plan drawn by opzq, its pieces
// taken as the design centre line and numbered along the route, staked every
// 20 m. Where the plan marks a recorded station, psc's station of the same
// chainage sits on the same point, also past a curve with transitions. The
// plan draws a transition as 2 m chords along the clothoid, as long as the
// sample's 50 m to a hundredth of a millimetre, so the curve's chainages by
// the formula are what psc measures along it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "banvetuyen.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

using lv::Str;

namespace {

struct Tram {
    double x, y;
};

// The "TRACNGANG" station lines of a layer by chainage in metres (kilometres of 1000 m).
std::map<long, Tram> tramTheoLyTrinh(lv::cad::Database& db, const char* lop) {
    std::map<long, Tram> ra;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        const auto* pl = db.peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str(lop)) continue;
        const lv::cad::ValueList ds = pl->xData(Str("TRACNGANG"));
        if (ds.size() != 6) continue;
        const Str lt = *ds[3].str();
        const int cong = lt.find(u'+');
        const double m = cong < 0 ? lt.toDouble() : lt.left(cong).toDouble() * 1000 + lt.mid(cong + 1).toDouble();
        ra[std::lround(m * 1000)] = {ds[1].str()->toDouble(), ds[2].str()->toDouble()};
    }
    return ra;
}

double met(const Str& t) {
    const int c = t.find(u'+');
    return t.left(c).toDouble() * 1000 + t.mid(c + 1).toDouble();
}

TEST(CamCocMau, StationsOfTheSampleSitWhereThePlanPutsThem) {
    const auto dir = lvtest::processTempDir() / "lv_tuyen_mau";
    std::filesystem::create_directories(dir);
    const std::string mau = std::string(LV_SOURCE_DIR) + "/examples/sample.lvr";
    const std::string banVe = (dir / "binhdo.dxf").string(), tim = (dir / "tim.dxf").string(),
                      ra = (dir / "ra.dxf").string();
    const std::string chonTuyen = "cs\n@dialog 102 select 100 0 ok\n";
    lvtest::chayLvrhost(chonTuyen + "opzq\n@file " + mau +
                        "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n0,-3000\n@dialog 19005 ok\nSAVEAS " +
                        banVe + "\n");

    // The plan's pieces become the design centre line, numbered in chainage
    // order as dmb lets the designer do; the plan scale from the first piece.
    auto db = lvtest::docBanVe(banVe);
    ASSERT_TRUE(db);
    std::vector<std::pair<double, lv::cad::ObjectId>> thanh;
    double tyle = 0;
    // The curves with transitions: their end chainage, their length and
    // their drawn length in drawing units.
    struct ChuyenTiep {
        double cuoi, dai, ve;
    };
    std::vector<ChuyenTiep> chuyenTiep;
    if (!db->hasLayer(Str("LVRTIMTUYENTKT1"))) {
        EXPECT_EQ(db->addLayer(Str("LVRTIMTUYENTKT1"), 1), lv::cad::Status::Ok);
    }
    EXPECT_EQ(db->regApp(Str("THUTUTHANH")), lv::cad::Status::Ok);
    for (const lv::cad::ObjectId& id : db->modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db->openAs(id, lv::cad::OpenMode::Write, pl) != lv::cad::Status::Ok) continue;
        if (pl->layer() == Str("LVRBDTIMTUYENTKT1")) {
            const auto lt = pl->xData(Str("LYTRINH"));
            ASSERT_EQ(lt.size(), 3u);
            const double dau = met(*lt[1].str()), cuoi = met(*lt[2].str());
            double ketThuc = 0, dai = 0;
            EXPECT_EQ(pl->getEndParam(ketThuc), lv::cad::Status::Ok);
            EXPECT_EQ(pl->getDistAtParam(ketThuc, dai), lv::cad::Status::Ok);
            if (dau == 0) tyle = (cuoi - dau) * 1000 / dai;
            if (pl->numVerts() > 2) chuyenTiep.push_back({cuoi, cuoi - dau, dai});
            thanh.emplace_back(dau, id);
            EXPECT_EQ(pl->setLayer(Str("LVRTIMTUYENTKT1")), lv::cad::Status::Ok);
        }
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    ASSERT_EQ(thanh.size(), 5u);
    std::sort(thanh.begin(), thanh.end());
    for (size_t i = 0; i < thanh.size(); ++i) {
        lv::cad::Entity* e = nullptr;
        ASSERT_EQ(db->openAs(thanh[i].second, lv::cad::OpenMode::Write, e), lv::cad::Status::Ok);
        lv::cad::ValueList ds;
        ds.emplace_back(lv::cad::code::XAppName, Str("THUTUTHANH"));
        ds.emplace_back(lv::cad::code::XString, lv::format("%d", static_cast<int>(i) + 1));
        EXPECT_EQ(e->setXData(ds), lv::cad::Status::Ok);
        EXPECT_EQ(e->close(), lv::cad::Status::Ok);
    }
    ASSERT_GT(tyle, 0);
    ASSERT_EQ(lv::cad::writeDxf(*db, Str(tim)), lv::cad::Status::Ok);

    const std::string out =
        lvtest::chayLvrhost(chonTuyen + "tsdh\n@dialog 109 type 104 " + std::to_string(std::lround(tyle)) +
                                " type 103 0+000 ok\npsc\n@dialog 103 ok\nSAVEAS " + ra + "\n",
                            tim);
    const auto kiem = lvtest::auditDxf(ra);
    EXPECT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    auto kq = lvtest::docBanVe(ra);
    ASSERT_TRUE(kq);
    const auto binhDo = tramTheoLyTrinh(*kq, "LVRBDVITRICATNGANGTKT1");
    const auto camCoc = tramTheoLyTrinh(*kq, "LVRVITRICATNGANGTKT1");
    ASSERT_GT(camCoc.size(), 50u) << out;
    // What the drawing of each curve with transitions falls short of its chainages, in metres.
    std::vector<std::pair<double, double>> thieuSau;
    for (const ChuyenTiep& c : chuyenTiep) thieuSau.emplace_back(c.cuoi, c.dai - c.ve * tyle / 1000);
    ASSERT_EQ(thieuSau.size(), 1u);
    EXPECT_NEAR(thieuSau[0].second, 0, 0.0001);
    // psc's route end: stations past it go at the end of the drawing.
    double cuoi = 0;
    for (const auto& lt : lvtest::docLyTrinhThanh(*kq)) cuoi = std::max(cuoi, met(lt.second));
    int truoc = 0, sau = 0;
    for (const auto& [lt, p] : binhDo) {
        const auto it = camCoc.find(lt);
        if (it == camCoc.end() || lt > cuoi * 1000) continue;
        double thieu = 0;
        bool quaCong = false;
        for (const auto& [den, t] : thieuSau)
            if (lt >= std::lround(den * 1000)) {
                thieu += t;
                quaCong = true;
            }
        ++(quaCong ? sau : truoc);
        // Within 1 mm on the ground of the plan's point moved on by the
        // shortfall of the curves drawn before it.
        EXPECT_NEAR(std::hypot(it->second.x - p.x, it->second.y - p.y) * tyle / 1000, thieu, 0.001) << lt;
    }
    EXPECT_GT(truoc, 10) << out;
    EXPECT_GT(sau, 5) << out;
    std::filesystem::remove_all(dir);
}

} // namespace
