// A staked road at national-grid coordinates changed afterwards: a curve made
// again with another radius, curves put in after a first staking, staking
// again at another spacing. The curve table, the saved project's curve list,
// the profile's curve band and the plan follow the centre line as it is, and
// the station lines are those a first staking of that centre line draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banvetracngang/tepduan.h"
#include "banvetuyen.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia.h"

using lv::Str;
using lvtest::bangCong;
using lvtest::DiemLuoi;
using lvtest::kGocLuoiQuocGia;
using lvtest::VachDoc;

namespace {

namespace fs = std::filesystem;

std::string diem(DiemLuoi d) {
    return lv::format("%.4f,%.4f\n", kGocLuoiQuocGia.x + d.x, kGocLuoiQuocGia.y + d.y).toUtf8();
}

// D3 turns by I = atan(90/200) = 24.227745 degrees between two straights and
// has no transitions. By hand, T = R tan(I/2), P = R / cos(I/2) - R, K/2 = R I / 2:
//   R 90: T 19.3171, P 2.0497, K/2 19.0284
//   R 80: T 17.1708, P 1.8220, K/2 16.9142
// Made again with R 80, each tangent reaches 2.1463 further, the curve is
// 4.2285 shorter, so its middle lies 2.1463 - 2.1142 = 0.0321 further on and
// every later chainage 2 x 2.1463 - 4.2285 = 0.0642 further on.
constexpr double kT80 = 17.1708, kP80 = 1.8220, kK2_80 = 16.9142;
constexpr double kDoiGiuaD3 = 0.0321, kDoiSauD3 = 0.0642;

// cn again on D3's tangents with R 80, dmb on the new curve (number 6, the
// number of the curve it replaces), then psc with the settings kept.
std::string lamLaiD3() {
    return "cn\n" + diem(lvtest::giuaThangLuoi(3)) + diem(lvtest::giuaThangLuoi(4)) +
           "@dialog 179 type 1061 D3 type 1024 80 type 1026 0 ok\n"
           "dmb\n" +
           diem(lvtest::hinhCongLuoi(3).giua) + "@dialog 133 type 1023 6 ok\n\npsc\n@dialog 103 ok\n";
}

// The whole route built with D3 at R 80 from the start.
std::string tuyenD3R80() {
    std::string s = lvtest::dungTuyenLuoiQuocGia();
    const std::string cu = "type 1061 D3 type 1024 90 ", moi = "type 1061 D3 type 1024 80 ";
    const auto i = s.find(cu);
    EXPECT_NE(i, std::string::npos);
    if (i != std::string::npos) s.replace(i, cu.size(), moi);
    return s;
}

// The curves only after a first staking: the straights numbered and staked,
// then the four curves, all nine pieces numbered again, staked again.
std::string congSauCamCoc() {
    // Each straight picked where the route's script picks it, away from the spot heights.
    std::string s = "cs\n@dialog 102 select 100 0 ok\ndmb\n";
    for (int k = 1; k <= 5; ++k) s += diem(lvtest::giuaThangLuoi(k)) + "@dialog 133 ok\n";
    return s + "\npsc\n@dialog 103 type 105 20 ok\n" + lvtest::dungTuyenLuoiQuocGia();
}

// bdtntd 20 m each side, the boundary picked on its south edge between two
// spot heights; the sheets, the profile and the plan drawn away from the survey.
std::string bdtntd() {
    return "bdtntd\n@dialog 108 type 1071 20 type 1072 20 ok\n" + diem({605, -60}) +
           "@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n";
}

class CamCocLai : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / (std::string("lv_camcoclai_") + t->name());
        fs::create_directories(dir_);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir_ / "survey.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path tep(const char* ten) const { return dir_ / ten; }

    // Runs the script on the survey and reads the saved drawing back.
    std::unique_ptr<lv::cad::Database> chay(const std::string& kichBan, const char* ra = "ra.dxf") {
        out_ = lvtest::chayLvrhost(kichBan + "SAVEAS " + tep(ra).string() + "\n", tep("survey.dxf").string());
        return lvtest::docBanVe(tep(ra).string());
    }

    fs::path dir_;
    std::string out_;
};

// Metres of a station's chainage text "km+m".
double met(const VachDoc& v) {
    const Str& s = v.lytrinh;
    const int cong = s.find(u'+');
    return (cong < 0 ? 0 : 1000 * s.left(cong).toDouble()) + s.mid(cong + 1).toDouble();
}

// The station lines ordered by chainage, then by position.
std::vector<VachDoc> vachTheoLyTrinh(lv::cad::Database& db) {
    std::vector<VachDoc> ds = lvtest::docVachTracNgang(db);
    std::stable_sort(ds.begin(), ds.end(), [&](const VachDoc& a, const VachDoc& b) {
        return std::make_pair(met(a), std::make_pair(a.x, a.y)) < std::make_pair(met(b), std::make_pair(b.x, b.y));
    });
    return ds;
}

// Every line of `co` is the line of `mau` at its place: one line a chainage,
// each square to and centred on the centre line as a first staking draws it.
void kiemVachNhuMau(lv::cad::Database& co, lv::cad::Database& mau, const std::string& lan) {
    const auto a = vachTheoLyTrinh(co), b = vachTheoLyTrinh(mau);
    ASSERT_FALSE(b.empty()) << lan;
    EXPECT_EQ(a.size(), b.size()) << lan;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        EXPECT_NEAR(met(a[i]), met(b[i]), 1e-5) << lan << " " << a[i].lytrinh.toUtf8();
        EXPECT_EQ(a[i].loaicoc, b[i].loaicoc) << lan << " " << a[i].lytrinh.toUtf8();
        EXPECT_NEAR(a[i].x, b[i].x, 1e-4) << lan << " " << a[i].lytrinh.toUtf8();
        EXPECT_NEAR(a[i].y, b[i].y, 1e-4) << lan << " " << a[i].lytrinh.toUtf8();
        EXPECT_NEAR(a[i].e1.x, b[i].e1.x, 1e-4) << lan << " " << a[i].lytrinh.toUtf8();
        EXPECT_NEAR(a[i].e1.y, b[i].e1.y, 1e-4) << lan << " " << a[i].lytrinh.toUtf8();
    }
}

double metTuKm(const std::string& s) {
    // "Km2+123.45"
    const auto cong = s.find('+');
    return 1000 * std::stod(s.substr(2, cong - 2)) + std::stod(s.substr(cong + 1));
}

bool coChu(lv::cad::Database& db, const std::string& chu) {
    bool co = false;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        lv::cad::Text* t = nullptr;
        if (db.openAs(id, lv::cad::OpenMode::Read, t) != lv::cad::Status::Ok) continue;
        co = co || t->text.toUtf8() == chu;
        EXPECT_EQ(t->close(), lv::cad::Status::Ok);
    }
    return co;
}

// The radius of each curve the plan drew, by the curve's name.
std::vector<std::pair<std::string, double>> banKinhBinhDo(lv::cad::Database& db) {
    std::vector<std::pair<std::string, double>> ra;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db.openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        const lv::cad::ValueList ds = pl->xData(Str("TSDUONGCONG"));
        if (pl->layer() == Str("LVRBDTIMTUYENTKT1") && ds.size() >= 16) {
            // A circular curve as drawn: its centre to its start (values 1 to
            // 12: TD, TC, ND, NC, vertex, centre; 15 the radius, 16 the transition).
            if (ds[16].str()->toDouble() == 0) {
                const double r = std::hypot(ds[1].str()->toDouble() - ds[11].str()->toDouble(),
                                            ds[2].str()->toDouble() - ds[12].str()->toDouble());
                EXPECT_NEAR(r, ds[15].str()->toDouble(), 0.01) << ds[13].str()->toUtf8();
            }
            ra.emplace_back(ds[13].str()->toUtf8(), ds[15].str()->toDouble());
        }
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    std::sort(ra.begin(), ra.end());
    return ra;
}

TEST_F(CamCocLai, ACurveMadeAgainReachesTheTableTheProjectTheProfileAndThePlan) {
    // Staked with the start at Km2+350, sections cut, the table drawn; then D3
    // made again with R 80 (cn, dmb, psc), the table, project, profile and plan again.
    const std::string kichBan = "cs\n@dialog 102 select 100 0 ok\ntsdh\n@dialog 109 type 103 2+350 ok\n" +
                                lvtest::dungTuyenLuoiQuocGia() + "bytc\n0,-200\nszq\n@file " +
                                tep("truoc.lvr").string() + "\n" + bdtntd() + lamLaiD3() + "bytc\n0,-400\nszq\n@file " +
                                tep("sau.lvr").string() +
                                "\ntd\n@dialog 131 ok\n0,-5000\nbd\n4000,0\n@dialog 19005 ok\n";
    auto db = chay(kichBan);
    ASSERT_TRUE(db) << out_;

    const auto truoc = bangCong(*db, -200), sau = bangCong(*db, -400);
    ASSERT_EQ(truoc.size(), 4u) << out_;
    ASSERT_EQ(sau.size(), 4u) << out_;
    for (const auto& h : sau) ASSERT_GE(h.size(), 7u);
    const std::vector<std::string> d3R90{"90.00", "2.05", "19.32", "19.03"}, d3R80{"80.00", "1.82", "17.17", "16.91"};
    EXPECT_EQ(std::vector<std::string>(truoc[2].begin() + 3, truoc[2].begin() + 7), d3R90);
    EXPECT_EQ(std::vector<std::string>(sau[2].begin() + 3, sau[2].begin() + 7), d3R80);
    // D1, D2 and D4 keep their elements; D1 and D2 their chainage, D3 and D4 move on.
    const double doi[] = {0, 0, kDoiGiuaD3, kDoiSauD3};
    for (std::size_t k = 0; k < 4; ++k) {
        if (k != 2) {
            EXPECT_EQ(std::vector<std::string>(sau[k].begin() + 2, sau[k].end()),
                      std::vector<std::string>(truoc[k].begin() + 2, truoc[k].end()))
                << k;
        }
        EXPECT_NEAR(metTuKm(sau[k][1]) - metTuKm(truoc[k][1]), doi[k], 0.0101) << sau[k][1] << " " << truoc[k][1];
    }
    EXPECT_GT(metTuKm(truoc[0][1]), 2350) << truoc[0][1];

    // The saved project's curve list: what the profile draws.
    auto a = std::make_unique<banvetracngang::TepDuAn>(), b = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(tep("truoc.lvr")), *a), httracngangthongso::KetQuaDocDuAn::Xong);
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(tep("sau.lvr")), *b), httracngangthongso::KetQuaDocDuAn::Xong);
    ASSERT_EQ(a->soduongcongnam, 4);
    ASSERT_EQ(b->soduongcongnam, 4);
    EXPECT_NEAR(a->dc_bankinh[3], 90, 1e-6);
    EXPECT_NEAR(b->dc_bankinh[3], 80, 1e-6);
    EXPECT_NEAR(b->dc_t[3], kT80, 0.001);
    EXPECT_NEAR(b->dc_p[3], kP80, 0.001);
    EXPECT_NEAR(b->dc_kt2[3], kK2_80, 0.001);
    // The file keeps chainages to the centimetre.
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_NEAR(b->dc_lytrinhphangiac[k] - a->dc_lytrinhphangiac[k], doi[k - 1], 0.0101) << k;

    // The profile's curve band and the plan drawn after the change.
    EXPECT_TRUE(coChu(*db, "P=1.82 T=17.17")) << out_;
    EXPECT_FALSE(coChu(*db, "P=2.05 T=19.32"));
    const auto bk = banKinhBinhDo(*db);
    const std::vector<std::pair<std::string, double>> mong{{"D1", 150}, {"D2", 320}, {"D3", 80}, {"D4", 600}};
    EXPECT_EQ(bk, mong);
}

TEST_F(CamCocLai, StakingAgainLeavesTheLinesOfAFirstStakingOfTheCentreLineAsItIs) {
    struct ThuTu {
        const char* ten;
        std::string kichBan, mau;
    };
    const ThuTu thuTu[] = {
        {"curves made after a first psc", congSauCamCoc(), lvtest::dungTuyenLuoiQuocGia()},
        {"psc at 25 m after psc at 20 m", lvtest::dungTuyenLuoiQuocGia() + "psc\n@dialog 103 type 105 25 ok\n",
         lvtest::dungTuyenLuoiQuocGia(kGocLuoiQuocGia, 25)},
        {"a curve made again", lvtest::dungTuyenLuoiQuocGia() + lamLaiD3(), tuyenD3R80()},
    };
    for (const ThuTu& t : thuTu) {
        auto db = chay(t.kichBan);
        ASSERT_TRUE(db) << out_;
        const std::string daChay = out_;
        auto mau = chay(t.mau, "mau.dxf");
        ASSERT_TRUE(mau) << out_;
        kiemVachNhuMau(*db, *mau, t.ten);
        EXPECT_NE(daChay.find("vạch trắc ngang của lần cắm cọc trước"), std::string::npos) << t.ten;
    }
}

// A station put in by hand with a name stays when the route is staked again.
TEST_F(CamCocLai, ANamedStationStaysWhenStakedAgain) {
    auto db = chay(lvtest::dungTuyenLuoiQuocGia() + "cc\n@dialog 112 type 123 0+115 type 125 CT1 ok\n" +
                   "psc\n@dialog 103 ok\n");
    ASSERT_TRUE(db) << out_;
    const auto ds = lvtest::docVachTracNgang(*db);
    const auto ten = std::count_if(ds.begin(), ds.end(), [](const VachDoc& v) { return v.loaicoc == 6; });
    EXPECT_EQ(ten, 1) << out_;
}

// Stations put in with cc without a name, on a straight (0+130) and inside
// D1 (0+300), stay through staking again, before and after dtc names them,
// as the named one does; the staked lines are those of a first staking.
TEST_F(CamCocLai, EveryStationPutInWithCcStaysWhenStakedAgain) {
    const std::string chen = "cc\n@dialog 112 type 123 0+130 ok\ncc\n@dialog 112 type 123 0+300 ok\n"
                             "cc\n@dialog 112 type 123 0+115 type 125 CT1 ok\n";
    const std::string dtc = "dtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n";
    auto db = chay(lvtest::dungTuyenLuoiQuocGia() + chen + "psc\n@dialog 103 ok\n" + dtc + "psc\n@dialog 103 ok\n");
    ASSERT_TRUE(db) << out_;
    const std::string daChay = out_;
    EXPECT_NE(daChay.find("(các cọc chèn bằng lệnh cc được giữ; tên cọc do dtc đặt thì dtc ghi lại)"),
              std::string::npos)
        << daChay;
    const auto ds = vachTheoLyTrinh(*db);
    // 0+300 is a station of the spacing too: the line put in by hand stays there.
    const std::pair<double, int> bang[] = {{115.0, 6}, {130.0, 7}, {300.0, 7}};
    for (const auto& [c, loai] : bang) {
        const auto tai = [c = c](const VachDoc& v) { return std::fabs(met(v) - c) < 1e-6; };
        EXPECT_EQ(std::count_if(ds.begin(), ds.end(), tai), 1) << c << "\n" << daChay;
        const auto v = std::find_if(ds.begin(), ds.end(), tai);
        if (v != ds.end()) {
            EXPECT_EQ(v->loaicoc, loai) << c;
        }
    }
    // The rest is the first staking's lines.
    auto mau = chay(lvtest::dungTuyenLuoiQuocGia(), "mau.dxf");
    ASSERT_TRUE(mau) << out_;
    std::vector<double> mong{115, 130};
    for (const VachDoc& v : vachTheoLyTrinh(*mau)) mong.push_back(met(v));
    std::sort(mong.begin(), mong.end());
    ASSERT_EQ(ds.size(), mong.size()) << daChay;
    for (std::size_t i = 0; i < ds.size(); ++i) EXPECT_NEAR(met(ds[i]), mong[i], 1e-5) << i;
}

// D2 made again with R 250 and 40 m transitions instead of R 320 and 55 m.
constexpr lvtest::CacCongLuoi kCongD2Moi{{{"D1", 150, 40}, {"D2", 250, 40}, {"D3", 90, 0}, {"D4", 600, 0}}};

// cn again on D2's tangents, dmb on the new curve (piece 4), psc with the settings kept.
std::string lamLaiD2() {
    return "cn\n" + diem(lvtest::giuaThangLuoi(2)) + diem(lvtest::giuaThangLuoi(3)) +
           "@dialog 179 type 1061 D2 type 1024 250 type 1026 40 ok\ndmb\n" +
           diem(lvtest::hinhCongLuoi(2, kCongD2Moi).giua) + "@dialog 133 type 1023 4 ok\n\npsc\n@dialog 103 ok\n";
}

const VachDoc* vachGan(const std::vector<VachDoc>& ds, double x, double y, int loai) {
    const VachDoc* tot = nullptr;
    for (const VachDoc& v : ds)
        if (v.loaicoc == loai && (!tot || std::hypot(v.x - x, v.y - y) < std::hypot(tot->x - x, tot->y - y))) tot = &v;
    return tot;
}

// Stations put in with cc: typed CT1 0+115 on the first straight, 0+250 and
// CT2 0+340 inside D1's transitions, one picked on the first straight (with
// the snap: a plain pick there takes the 0+100 station line, 0.5 m off) and
// one picked on the straight after D2, CC-D typed at 1+200. D2 is then made
// again (cn, dmb, psc) and the stations named (dtc). Those before D2 stay as
// they were; the picked one after it stays at its place with the chainage
// it has there now; CC-D moves to where 1+200 now lies, where psc stakes its
// own 1+200 too, and only CC-D's line stays there. psc names the two.
TEST_F(CamCocLai, StationsPutInWithCcFollowACurveMadeAgainBeforeThem) {
    const lvtest::DiemLuoi g = lvtest::giuaThangLuoi(3);
    // Away from where cn picks the straight.
    const double xChon = g.x + 8;
    const std::string chen = "cc\n@dialog 112 type 123 0+115 type 125 CT1 ok\ncc\n@dialog 112 type 123 0+250 ok\n"
                             "cc\n@dialog 112 type 123 0+340 type 125 CT2 ok\n"
                             "cc\n@dialog 112 check 122 1 ok\nnea " +
                             diem({100.5, 0}) + "cc\n@dialog 112 check 122 1 ok\n" + diem({xChon, 150}) +
                             "cc\n@dialog 112 type 123 1+200 type 125 CC-D ok\n";
    const std::string dtc = "dtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n";
    auto db =
        chay(lvtest::dungTuyenLuoiQuocGia() + chen + "SAVEAS " + tep("truoc.dxf").string() + "\n" + lamLaiD2() + dtc);
    ASSERT_TRUE(db) << out_;
    const std::string daChay = out_;
    auto truocDb = lvtest::docBanVe(tep("truoc.dxf").string());
    ASSERT_TRUE(truocDb);
    const auto truoc = vachTheoLyTrinh(*truocDb), sau = vachTheoLyTrinh(*db);

    // How far D3 and all after it moved along: its start's chainage then and now.
    auto dauD3 = [](const std::vector<VachDoc>& ds) {
        std::vector<double> td;
        for (const VachDoc& v : ds)
            if (v.loaicoc == 1) td.push_back(met(v));
        return td.size() == 4 ? td[2] : NAN;
    };
    const double doi = dauD3(sau) - dauD3(truoc);
    ASSERT_TRUE(std::isfinite(doi)) << daChay;
    ASSERT_GT(std::fabs(doi), 0.5) << daChay;

    struct Coc {
        double x, y;
        int loai;
        double doiLyTrinh;
    };
    auto oTruoc = [&](const char* ten, int loai) -> const VachDoc* {
        for (const VachDoc& v : truoc)
            if (v.loaicoc == loai && v.ten.toUtf8() == ten) return &v;
        return nullptr;
    };
    const VachDoc* ct1 = oTruoc("CT1", 6);
    const VachDoc* ct2 = oTruoc("CT2", 6);
    const VachDoc* chon1 = vachGan(truoc, kGocLuoiQuocGia.x + 100.5, kGocLuoiQuocGia.y, 7);
    const auto go250 = std::find_if(truoc.begin(), truoc.end(), [](const VachDoc& v) { return met(v) == 250; });
    ASSERT_NE(go250, truoc.end()) << daChay;
    const VachDoc* trongD1 = &*go250;
    const VachDoc* chon2 = vachGan(truoc, kGocLuoiQuocGia.x + xChon, kGocLuoiQuocGia.y + 150, 7);
    ASSERT_TRUE(ct1 && ct2 && chon1 && chon2) << daChay;
    ASSERT_LT(std::hypot(chon2->x - kGocLuoiQuocGia.x - xChon, chon2->y - kGocLuoiQuocGia.y - 150), 1e-3);
    ASSERT_LT(std::hypot(chon1->x - kGocLuoiQuocGia.x - 100.5, chon1->y - kGocLuoiQuocGia.y), 1e-3);
    // Kept in place: the stations before D2, and the one picked after it with its chainage moved on.
    const Coc giu[] = {{ct1->x, ct1->y, 6, 0},
                       {ct2->x, ct2->y, 6, 0},
                       {trongD1->x, trongD1->y, 7, 0},
                       {chon1->x, chon1->y, 7, 0},
                       {chon2->x, chon2->y, 7, doi}};
    const VachDoc* truocCuaNo[] = {ct1, ct2, trongD1, chon1, chon2};
    for (std::size_t k = 0; k < std::size(giu); ++k) {
        const VachDoc* v = vachGan(sau, giu[k].x, giu[k].y, giu[k].loai);
        ASSERT_TRUE(v) << k;
        EXPECT_LT(std::hypot(v->x - giu[k].x, v->y - giu[k].y), 1e-4) << k;
        EXPECT_NEAR(met(*v), met(*truocCuaNo[k]) + giu[k].doiLyTrinh, 0.006) << k << " " << v->lytrinh.toUtf8();
    }
    const VachDoc* chonSau = vachGan(sau, chon2->x, chon2->y, 7);
    ASSERT_TRUE(chonSau);
    EXPECT_NE(chonSau->lytrinh, chon2->lytrinh);

    // CC-D is the only line at 1+200, where a first staking of the changed
    // route puts that station.
    auto mau = chay(lvtest::dungTuyenLuoiQuocGia(kGocLuoiQuocGia, 20, kCongD2Moi), "mau.dxf");
    ASSERT_TRUE(mau) << out_;
    const auto mauVach = vachTheoLyTrinh(*mau);
    std::vector<const VachDoc*> tai, mauTai;
    for (const VachDoc& v : sau)
        if (std::fabs(met(v) - 1200) < 1e-6) tai.push_back(&v);
    for (const VachDoc& v : mauVach)
        if (std::fabs(met(v) - 1200) < 1e-6) mauTai.push_back(&v);
    ASSERT_EQ(tai.size(), 1u) << daChay;
    ASSERT_EQ(mauTai.size(), 1u);
    EXPECT_EQ(tai[0]->loaicoc, 6);
    EXPECT_EQ(tai[0]->ten.toUtf8(), "CC-D");
    EXPECT_LT(std::hypot(tai[0]->x - mauTai[0]->x, tai[0]->y - mauTai[0]->y), 1e-3);

    // psc names what it changed, and nothing else.
    const auto dong = daChay.find("Cọc chèn bằng lệnh cc theo tim tuyến mới: ");
    ASSERT_NE(dong, std::string::npos) << daChay;
    const std::string bao = daChay.substr(dong, daChay.find('\n', dong) - dong);
    EXPECT_NE(bao.find("CC-D Km1+200 (dời "), std::string::npos) << bao;
    EXPECT_NE(bao.find("Km" + chon2->lytrinh.toUtf8() + " thành Km"), std::string::npos) << bao;
    EXPECT_EQ(bao.find("CT1"), std::string::npos) << bao;
    EXPECT_EQ(bao.find("CT2"), std::string::npos) << bao;
}

// Sections' chainages in metres, from a saved project (kilometres of 1000 m).
std::vector<double> lytrinhMatCat(const banvetracngang::TepDuAn& t) {
    std::vector<double> ra;
    for (int i = 1; i <= t.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ra.push_back(1000 * t.lytrinhkm[k].toDouble() + t.lytrinhm[k].toDouble());
    }
    return ra;
}

std::size_t soLan(const std::string& s, const std::string& chu) {
    std::size_t n = 0;
    for (auto i = s.find(chu); i != std::string::npos; i = s.find(chu, i + 1)) ++n;
    return n;
}

// The start moved from Km0+050 to Km0+033.70 after the sections were cut:
// psc and szq say how many sections no longer stand at a station and that
// bdtntd cuts them again (szq still saves them); after that bdtntd the
// profile's origin follows the first station back, 10 m before it.
TEST_F(CamCocLai, AStartMovedAfterTheSectionsIsSaidAndTheProfileOriginFollowsIt) {
    std::string tuyen = lvtest::dungTuyenLuoiQuocGia();
    tuyen.insert(tuyen.find("\npsc\n") + 1, "tsdh\n@dialog 109 type 103 0+050 ok\n");
    auto db = chay(tuyen + bdtntd() + "tsdh\n@dialog 109 type 103 0+033.70 ok\npsc\n@dialog 103 ok\nSAVEAS " +
                   tep("doi.dxf").string() + "\nszq\n@file " + tep("truoc.lvr").string() + "\n" + bdtntd() +
                   "szq\n@file " + tep("sau.lvr").string() + "\n");
    ASSERT_TRUE(db) << out_;
    auto truoc = std::make_unique<banvetracngang::TepDuAn>(), sau = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(tep("truoc.lvr")), *truoc),
              httracngangthongso::KetQuaDocDuAn::Xong)
        << out_;
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(tep("sau.lvr")), *sau), httracngangthongso::KetQuaDocDuAn::Xong);

    // Every station now stands 16.30 m further along than the station of the
    // same chainage did, so every saved section holds the ground of another
    // place, not only those whose chainage has no station any more.
    auto doi = lvtest::docBanVe(tep("doi.dxf").string());
    ASSERT_TRUE(doi);
    const auto vach = vachTheoLyTrinh(*doi);
    const auto cu = lytrinhMatCat(*truoc);
    ASSERT_FALSE(cu.empty());
    EXPECT_NEAR(cu.front(), 50, 1e-6);
    const auto khongCoc = std::count_if(cu.begin(), cu.end(), [&](double c) {
        return std::none_of(vach.begin(), vach.end(), [&](const VachDoc& v) { return std::fabs(met(v) - c) < 0.006; });
    });
    EXPECT_GE(khongCoc, 10);
    EXPECT_LT(static_cast<std::size_t>(khongCoc), cu.size());
    const std::string bao = lv::format("\nCó %d trắc ngang không còn nằm tại cọc nào (cọc đã cắm lại); lệnh bdtntd cắt "
                                       "lại trắc ngang tại các cọc mới.",
                                       static_cast<int>(cu.size()))
                                .toUtf8();
    // Once from psc, once from the first szq; the sections cut again are at their stations.
    EXPECT_EQ(soLan(out_, bao), 2u) << cu.size();
    EXPECT_EQ(soLan(out_, "không còn nằm tại cọc nào"), 2u);
    // The drawing saved after psc and opened again says the same.
    const std::string lai = lvtest::chayLvrhost(
        "szq\n@dialog 102 select 100 0 ok\n@file " + tep("lai.lvr").string() + "\n", tep("doi.dxf").string());
    EXPECT_EQ(soLan(lai, bao), 1u) << lai;

    EXPECT_FLOAT_EQ(truoc->gocxtd, 40.0f);
    const auto moi = lytrinhMatCat(*sau);
    ASSERT_FALSE(moi.empty());
    EXPECT_NEAR(moi.front(), 33.70, 1e-6);
    EXPECT_FLOAT_EQ(sau->gocxtd, 23.70f);
}

// The long route from Km12+480, staked and cut; the start then moved back to
// Km12+463.70 with tsdh and staked again: every section holds the ground of
// a place 16.30 m from its station's, and psc and szq count them all.
TEST(CamCocLaiTuyenDai, AStartMovedAfterTheSectionsCountsEverySection) {
    const auto dir = lvtest::processTempDir() / "lv_camcoclai_tuyendai";
    fs::create_directories(dir);
    const auto banVe = dir / "khaosat.dxf", cam = dir / "cam.txt", duAn = dir / "duan.lvr";
    const std::string py =
        lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_long_route.py",
                              {banVe.string(), cam.string(), "--origin", "436000", "2357000"});
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    // "OK <spot heights> <length> <a point on the boundary>"
    std::istringstream dong(py);
    std::string ok, soDiem, dai, bien;
    dong >> ok >> soDiem >> dai >> bien;
    ASSERT_EQ(ok, "OK") << py;
    std::ifstream f(cam);
    const std::string camCoc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // Esc at the sheets' start point ends bdtntd with the sections cut.
    const std::string ra = lvtest::chayLvrhost(
        camCoc + "bdtntd\n@dialog 108 type 1071 20 type 1072 20 ok\n" + bien +
            "\n@dialog 142 ok\n*cancel*\ntsdh\n@dialog 109 type 103 12+463.70 ok\npsc\n@dialog 103 ok\nszq\n@file " +
            duAn.string() + "\n",
        banVe.string());
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(duAn), *t), httracngangthongso::KetQuaDocDuAn::Xong) << ra;
    EXPECT_GT(t->sotracngang, 400);
    const std::string bao =
        lv::format("\nCó %d trắc ngang không còn nằm tại cọc nào", static_cast<int>(t->sotracngang)).toUtf8();
    EXPECT_EQ(soLan(ra, bao), 2u) << t->sotracngang << "\n" << ra.substr(ra.size() > 4000 ? ra.size() - 4000 : 0);
    fs::remove_all(dir);
}

// A curve added on the profile's band with tcn and changed with scn (R 450):
// a cancelled psc leaves the curve list as it is; a psc or dmb that goes
// ahead rebuilds it from the centre line and names the row it replaces.
TEST_F(CamCocLai, ACancelledStakingKeepsTheCurveListAndOneThatGoesAheadNamesTheRowsItReplaces) {
    struct Buoc {
        const char* ten;
        std::string kichBan;
        int soCong;
        bool thay;
    };
    const Buoc bang[] = {
        {"psc cancelled", "psc\n@dialog 103 cancel\n", 5, false},
        {"psc", "psc\n@dialog 103 ok\n", 4, true},
        {"dmb on the first straight", "dmb\n" + diem(lvtest::giuaThangLuoi(1)) + "@dialog 133 type 1023 1 ok\n\n", 4,
         true},
    };
    const std::string cong = "tcn\n160,-3000\n@dialog 179 type 1024 300 type 1025 20d type 1061 P1 ok\n"
                             "scn\n160,-3000\n@dialog 179 type 1024 450 ok\n";
    for (const Buoc& b : bang) {
        auto db = chay(lvtest::dungTuyenLuoiQuocGia() + bdtntd() + cong + b.kichBan + "szq\n@file " +
                       tep("duan.lvr").string() + "\n");
        ASSERT_TRUE(db) << out_;
        auto t = std::make_unique<banvetracngang::TepDuAn>();
        ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(tep("duan.lvr")), *t),
                  httracngangthongso::KetQuaDocDuAn::Xong)
            << b.ten << "\n"
            << out_;
        EXPECT_EQ(t->soduongcongnam, b.soCong) << b.ten << "\n" << out_;
        int r450 = 0;
        for (int k = 1; k <= t->soduongcongnam; ++k) r450 += t->dc_bankinh[static_cast<std::size_t>(k)] == 450.0f;
        EXPECT_EQ(r450, b.thay ? 0 : 1) << b.ten;
        // The centre line is as bdtntd cut it: the lines staked again stand where the sections were cut.
        EXPECT_EQ(out_.find("không còn nằm tại cọc nào"), std::string::npos) << b.ten << "\n" << out_;
        // Only the user's row is named, at the chainage tcn gave it.
        const auto dong = out_.find("thay các dòng khác tim tuyến: ");
        ASSERT_EQ(dong != std::string::npos, b.thay) << b.ten << "\n" << out_;
        if (b.thay) {
            EXPECT_EQ(out_.substr(dong, out_.find('\n', dong) - dong),
                      "thay các dòng khác tim tuyến: P1 Km0+150.00 R=450")
                << b.ten;
        }
    }
}

} // namespace
