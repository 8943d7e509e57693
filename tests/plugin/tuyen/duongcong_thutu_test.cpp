// The horizontal curves of a route drawn as three straights, put in with cn,
// numbered and staked: the curve table, the curve list the profile draws and
// the plan drawn from it give each curve its own chainage and elements,
// whether the station names (dtc) were written or not, and still after
// bdtntd has cut the sections and redrawn the profile and the plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "banvetracngang/tepduan.h"
#include "banvetuyen.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using lv::Str;
using lvtest::bangCong;

namespace {

namespace fs = std::filesystem;

// The route (0,0)-(250,0)-(450,120)-(700,120) at scale 1:1000, R = 200, no
// transitions. Both bends turn by I = atan(120/200) = 30.96376 degrees, the
// first to the left. By hand: T = R tan(I/2) = 55.3968, P = R / cos(I/2) - R
// = 7.5303, K/2 = R I / 2 = 54.0420. The first middle lies at 250 - T + K/2
// = 248.6452; the straight between the bends is 233.2381 long, so the second
// middle lies 2 K/2 + 233.2381 - 2 T after the first: 479.1735.
struct CongMong {
    double giua;
    bool trai;
};
constexpr CongMong kCong[] = {{248.6452, true}, {479.1735, false}};
constexpr double kP = 7.5303, kT = 55.3968, kK2 = 54.0420;
// The curves as cn makes them, the plan's origin at (2000, 0): vertex and centre.
constexpr double kDinh[2][2] = {{250, 0}, {450, 120}};
constexpr double kTam[2][2] = {{194.6032, 200}, {505.3968, -80}};

std::vector<std::uint8_t> docByte(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void kiemBang(lv::cad::Database& db, double y0, const std::string& lan) {
    const auto bang = bangCong(db, y0);
    ASSERT_EQ(bang.size(), 2u) << lan;
    const char* lytrinh[] = {"Km0+248.65", "Km0+479.17"};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_GE(bang[i].size(), 7u) << lan;
        EXPECT_EQ(bang[i][1], lytrinh[i]) << lan;
        EXPECT_EQ(bang[i][2][0] == '-', kCong[i].trai) << lan << " " << bang[i][2];
        EXPECT_EQ(std::vector<std::string>(bang[i].begin() + 3, bang[i].begin() + 7),
                  (std::vector<std::string>{"200.00", "7.53", "55.40", "54.04"}))
            << lan;
    }
}

// The curve list a project file keeps: what the profile draws from.
void kiemDanhSach(const fs::path& tep, const std::string& lan) {
    auto da = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(docByte(tep), *da), httracngangthongso::KetQuaDocDuAn::Xong) << lan;
    ASSERT_EQ(da->soduongcongnam, 2) << lan;
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_NEAR(da->dc_lytrinhphangiac[i], kCong[i - 1].giua, 0.005) << lan;
        EXPECT_EQ(da->dc_goc[i].toUtf8()[0] == '-', kCong[i - 1].trai) << lan;
        EXPECT_NEAR(da->dc_bankinh[i], 200, 1e-6) << lan;
        EXPECT_NEAR(da->dc_p[i], kP, 0.001) << lan;
        EXPECT_NEAR(da->dc_t[i], kT, 0.001) << lan;
        EXPECT_NEAR(da->dc_kt2[i], kK2, 0.001) << lan;
    }
}

// The plan drawn from the curve list at (2000, 0): both curves, each at its
// vertex, its centre on its own side, its pieces' chainages around it and its
// middle chainage in its curve data.
void kiemBinhDo(lv::cad::Database& db, const std::string& lan) {
    std::vector<lv::cad::ValueList> cong;
    std::vector<std::pair<double, double>> lytrinh;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db.openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        if (pl->layer() == Str("LVRBDTIMTUYENTKT1") && !pl->xData(Str("TSDUONGCONG")).empty()) {
            cong.push_back(pl->xData(Str("TSDUONGCONG")));
            const lv::cad::ValueList lt = pl->xData(Str("LYTRINH"));
            auto met = [](const Str& s) { return s.mid(s.find(u'+') + 1).toDouble(); };
            if (lt.size() == 3) lytrinh.emplace_back(met(*lt[1].str()), met(*lt[2].str()));
        }
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    ASSERT_EQ(cong.size(), 2u) << lan;
    ASSERT_EQ(lytrinh.size(), 2u) << lan;
    auto so = [](const lv::cad::ValueList& ds, std::size_t k) { return ds[k].str()->toDouble(); };
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_GE(cong[i].size(), 15u);
        EXPECT_NEAR(so(cong[i], 9) - 2000, kDinh[i][0], 0.02) << lan;
        EXPECT_NEAR(so(cong[i], 10), kDinh[i][1], 0.02) << lan;
        EXPECT_NEAR(so(cong[i], 11) - 2000, kTam[i][0], 0.02) << lan;
        EXPECT_NEAR(so(cong[i], 12), kTam[i][1], 0.02) << lan;
        EXPECT_EQ(cong[i][14].str()->toUtf8()[0] == '-', kCong[i].trai) << lan;
        EXPECT_NEAR(lytrinh[i].first, kCong[i].giua - kK2, 0.02) << lan;
        EXPECT_NEAR(lytrinh[i].second, kCong[i].giua + kK2, 0.02) << lan;
        // Value 23, the curve's middle chainage, as psc writes it on the centre line.
        ASSERT_GE(cong[i].size(), 24u);
        EXPECT_EQ(cong[i][23].str()->toUtf8(), lv::format("0+%.2f", kCong[i].giua).toUtf8()) << lan;
    }
}

struct ThuTu {
    const char* ten;
    const char* sauPsc; // what runs between psc and the curve table
};

TEST(DuongCongThuTu, CurvesKeepTheirChainageAndElementsInAnyOrderOfCommands) {
    const fs::path dir = lvtest::processTempDir() / "lv_duongcong_thutu";
    fs::create_directories(dir);
    const fs::path vao = dir / "survey.dxf";
    const std::string made = lvtest::ghiBanVeKhaoSat(vao);
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;

    const ThuTu thuTu[] = {{"documented order", ""}, {"with dtc", "dtc\n@dialog 139 ok\n"}};
    for (const ThuTu& t : thuTu) {
        const fs::path truoc = dir / "truoc.lvr", sau = dir / "sau.lvr", ra = dir / "ra.dxf";
        // The curve table, then the sections cut from the survey by bdtntd,
        // which redraws the sheets, the profile and the plan, then the table again.
        const std::string chay =
            lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + t.sauPsc + "bytc\n0,-200\nszq\n@file " + truoc.string() +
                                    "\n" + lvtest::bdtntdKhaoSat(20) + "bytc\n0,-400\nszq\n@file " + sau.string() +
                                    "\nSAVEAS " + ra.string() + "\n",
                                vao.string());
        EXPECT_NE(chay.find("Co 44 thanh TN"), std::string::npos) << t.ten << "\n" << chay;
        auto db = lvtest::docBanVe(ra.string());
        ASSERT_TRUE(db) << chay;
        kiemBang(*db, -200, t.ten);
        kiemDanhSach(truoc, t.ten);
        kiemBang(*db, -400, std::string(t.ten) + ", after bdtntd");
        kiemDanhSach(sau, std::string(t.ten) + ", after bdtntd");
        kiemBinhDo(*db, t.ten);
    }
    fs::remove_all(dir);
}

} // namespace
