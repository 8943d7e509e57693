// Natural cross-sections cut from the terrain model by bdtntd from a host
// script: a terrain made of the sample project's own surveyed sections, laid
// out along a straight route, gives back those sections; and cdtn reads the
// elevation at a typed point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "hang_tunhien.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using namespace lv::cad;
using lv::Str;
using lvtest::docHang;
using lvtest::Hang;

namespace {

std::vector<std::uint8_t> docByte(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The ground line's elevation at an offset, linear between its rows.
double caoDoTai(const std::vector<Hang>& h, double o) {
    for (std::size_t k = 0; k + 1 < h.size(); ++k)
        if (h[k].offset <= o && o <= h[k + 1].offset) {
            const double d = h[k + 1].offset - h[k].offset;
            return d == 0 ? h[k].z : h[k].z + (o - h[k].offset) / d * (h[k + 1].z - h[k].z);
        }
    return NAN;
}

void themDiem(Database& db, double x, double y, double z, const char* layer) {
    auto p = std::make_unique<PointEntity>();
    p->position = Point3d{x, y, z};
    (void)p->setLayer(Str(layer));
    EXPECT_EQ(db.appendEntity(std::move(p)), lv::cad::Status::Ok);
}

void themBien(Database& db, double x1, double y1, double x2, double y2) {
    auto bao = std::make_unique<Polyline>();
    const Point2d goc[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int k = 0; k < 4; ++k) bao->addVertexAt(k, goc[k]);
    bao->closed = true;
    EXPECT_EQ(db.addLayer(Str("BIEN")), lv::cad::Status::Ok);
    (void)bao->setLayer(Str("BIEN"));
    EXPECT_EQ(db.appendEntity(std::move(bao)), lv::cad::Status::Ok);
}

constexpr double kTimY = 5000; // the route runs along Y = 5000, chainage s at X = 1000 + s

// The sample's stations laid out along the straight route: a station line
// across it at each chainage (drawn last station first), and a spot height
// of the model at every surveyed ground point; left of the route is +Y.
void banVeTuMau(const banvetracngang::TepDuAn& mau, const std::filesystem::path& tep, double& xCuoi) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("LVRDHCDLUOITAMGIAC1")), lv::cad::Status::Ok);
    EXPECT_EQ(db.addLayer(Str("LVRVITRICATNGANGTKT1")), lv::cad::Status::Ok);
    EXPECT_EQ(db.regApp(Str("TRACNGANG")), lv::cad::Status::Ok);
    xCuoi = 1000;
    for (int i = mau.sotracngang; i >= 1; --i) {
        const auto k = static_cast<std::size_t>(i);
        const double s = mau.lytrinhkm[k].toDouble() * 1000 + mau.lytrinhm[k].toDouble();
        const double x = 1000 + s;
        xCuoi = std::max(xCuoi, x);
        for (const Hang& h : docHang(mau.tunhien[k])) themDiem(db, x, kTimY - h.offset, h.z, "LVRDHCDLUOITAMGIAC1");
        auto vach = std::make_unique<Polyline>();
        vach->addVertexAt(0, Point2d{x, kTimY - 1});
        vach->addVertexAt(1, Point2d{x, kTimY + 1});
        (void)vach->setLayer(Str("LVRVITRICATNGANGTKT1"));
        ValueList ds;
        ds.emplace_back(code::XAppName, Str("TRACNGANG"));
        for (const Str& muc : {lv::format("%.6f", x), lv::format("%.6f", kTimY),
                               mau.lytrinhkm[k] + Str("+") + mau.lytrinhm[k], Str("-1"), mau.tenmatcat[k]})
            ds.emplace_back(code::XString, muc);
        ASSERT_EQ(vach->setXData(ds), Status::Ok);
        EXPECT_EQ(db.appendEntity(std::move(vach)), lv::cad::Status::Ok);
    }
    themBien(db, 880, kTimY - 60, xCuoi + 120, kTimY + 60);
    ASSERT_EQ(writeDxf(db, Str(tep.string().c_str())), Status::Ok);
}

// Runs bdtntd over the terrain made of the stations of mau and checks the
// sections it cuts against the surveyed ones.
void kiemCatTuMoHinh(const banvetracngang::TepDuAn& mau, const std::string& thuMuc) {
    const auto dir = lvtest::processTempDir() / thuMuc;
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf", tep = dir / "cat.lvr";
    double xCuoi = 0;
    banVeTuMau(mau, vao, xCuoi);

    // Widths 22 m (the survey's reach), crossings with the triangle sides on,
    // interval rows off; the sheets and the profile drawn, the plan cancelled.
    const std::string chay = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nbdtntd\n@dialog 108 type 1071 22 type 1072 22 check 119 0 check 118 1 "
        "ok\n880,5000\n@dialog 142 ok\n0,-2000\n@dialog 131 ok\n0,-3000\n*cancel*\nszq\n@file " +
            tep.string() + "\nSAVEAS " + ra.string() + "\n",
        vao.string());
    EXPECT_NE(chay.find("Da chuyen giao cac diem vao bo nho."), std::string::npos) << chay;
    EXPECT_NE(chay.find("Da tao cac tam giac."), std::string::npos) << chay;
    EXPECT_NE(chay.find(lv::format("Co %d thanh TN", mau.sotracngang).toUtf8()), std::string::npos) << chay;
    EXPECT_EQ(chay.find("Trong bộ nhớ đang có dữ liệu"), std::string::npos) << "no stations, no question";
    const auto kiem = lvtest::auditDxf(ra.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    auto cat = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(docByte(tep), *cat), httracngangthongso::KetQuaDocDuAn::Xong) << chay;
    ASSERT_EQ(cat->sotracngang, mau.sotracngang);
    // Every surveyed point is a vertex of the model and the section line runs
    // through it, so the cut reproduces it exactly; the only error is the
    // rounding of each row to the millimetre.
    const double saiSo = 0.001;
    for (int i = 1; i <= mau.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(cat->tenmatcat[k], mau.tenmatcat[k]) << i;
        EXPECT_EQ(cat->lytrinhkm[k], mau.lytrinhkm[k]) << i;
        // The metres written with the plan's decimals ("0" comes back "0.00").
        EXPECT_DOUBLE_EQ(cat->lytrinhm[k].toDouble(), mau.lytrinhm[k].toDouble()) << i;
        const std::vector<Hang> goc = docHang(mau.tunhien[k]);
        const std::vector<Hang> moi = docHang(cat->tunhien[k]);
        ASSERT_GE(moi.size(), goc.size()) << i;
        for (std::size_t r = 1; r < moi.size(); ++r) EXPECT_GT(moi[r].offset, moi[r - 1].offset) << i;
        double tim = NAN;
        for (const Hang& h : goc) {
            EXPECT_NEAR(caoDoTai(moi, h.offset), h.z, saiSo) << "station " << i << " offset " << h.offset;
            if (h.offset == 0) tim = h.z;
        }
        // The datum 3 m below the natural centre level.
        EXPECT_EQ(cat->mucsosanh[k], lv::format("%.3f", tim - 3.0)) << i;
    }
    std::filesystem::remove_all(dir);
}

TEST(TracNgangTuMoHinhLvrhost, SectionsCutFromTheSampleTerrainMatchTheSurvey) {
    auto mau = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(docByte(std::string(LV_SOURCE_DIR) + "/examples/sample.lvr"), *mau),
              httracngangthongso::KetQuaDocDuAn::Xong);
    ASSERT_GT(mau->sotracngang, 10);
    kiemCatTuMoHinh(*mau, "lv_bdtntd_mau");
}

// A densely surveyed section (a point every 0.5 m): every point of it is
// crossed by a dozen triangle sides, far more rows than a section holds, yet
// each surveyed point comes back.
TEST(TracNgangTuMoHinhLvrhost, DenseSurveyKeepsEveryPoint) {
    auto mau = std::make_unique<banvetracngang::TepDuAn>();
    mau->sotracngang = 3;
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        mau->tenmatcat[k] = lv::format("C%d", i);
        mau->lytrinhkm[k] = Str("0");
        mau->lytrinhm[k] = lv::format("%d", 10 * i);
        Str tn;
        for (int j = -30; j <= 30; ++j)
            tn += lv::format("%.3f \t%.3f\r\n", 0.5 * j,
                             100 + 0.05 * j + 0.3 * std::sin(j + i) + (j == 0 ? 0 : 0.01 * i));
        mau->tunhien[k] = tn;
    }
    kiemCatTuMoHinh(*mau, "lv_bdtntd_day");
}

} // namespace

namespace {

// A plane z = 100 + 0.01 X + 0.02 Y surveyed on a 10 m grid, station lines
// at chainages 0+50, 0+2000 (far from the model) and 0+20, drawn in that order.
void banVeMatPhang(const std::filesystem::path& tep) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("LVRDHCDLUOITAMGIAC1")), lv::cad::Status::Ok);
    EXPECT_EQ(db.addLayer(Str("LVRVITRICATNGANGTKT1")), lv::cad::Status::Ok);
    EXPECT_EQ(db.regApp(Str("TRACNGANG")), lv::cad::Status::Ok);
    for (int x = 1000; x <= 1100; x += 10)
        for (int y = 4950; y <= 5050; y += 10) themDiem(db, x, y, 100 + 0.01 * x + 0.02 * y, "LVRDHCDLUOITAMGIAC1");
    for (const int m : {50, 2000, 20}) {
        const double x = 1000 + m;
        auto vach = std::make_unique<Polyline>();
        vach->addVertexAt(0, Point2d{x, kTimY - 1});
        vach->addVertexAt(1, Point2d{x, kTimY + 1});
        (void)vach->setLayer(Str("LVRVITRICATNGANGTKT1"));
        ValueList ds;
        ds.emplace_back(code::XAppName, Str("TRACNGANG"));
        for (const Str& muc :
             {lv::format("%.6f", x), lv::format("%.6f", kTimY), lv::format("0+%d", m), Str("-1"), lv::format("C%d", m)})
            ds.emplace_back(code::XString, muc);
        ASSERT_EQ(vach->setXData(ds), Status::Ok);
        EXPECT_EQ(db.appendEntity(std::move(vach)), lv::cad::Status::Ok);
    }
    themBien(db, 990, 4940, 1110, 5060);
    ASSERT_EQ(writeDxf(db, Str(tep.string().c_str())), Status::Ok);
}

struct LanCat {
    const char* hop; // the steps of dialog 108
    // The rows of station 0+20 (z = 100 + 10.2 + 0.02 Y, left is +Y).
    const char* tn20;
};

TEST(TracNgangTuMoHinhLvrhost, RowsOfEndsCentreAndIntervals) {
    const auto dir = lvtest::processTempDir() / "lv_bdtntd_matphang";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf";
    banVeMatPhang(vao);
    const LanCat lan[] = {
        // Ends and centre only: three rows, the centre's offset written -0.000.
        {"type 1071 10 type 1072 10 check 119 0 check 118 0",
         "-10.000 \t210.400\r\n-0.000 \t210.200\r\n10.000 \t210.000\r\n"},
        // Every 5 m: the two centre rows become one.
        {"type 1071 10 type 1072 10 check 119 1 type 1073 5 check 118 0",
         "-10.000 \t210.400\r\n-5.000 \t210.300\r\n-0.000 \t210.200\r\n5.000 \t210.100\r\n10.000 \t210.000\r\n"},
        // An interval equal to the width does not repeat the ends; 0 adds nothing.
        {"type 1071 10 type 1072 10 check 119 1 type 1073 10 check 118 0",
         "-10.000 \t210.400\r\n-0.000 \t210.200\r\n10.000 \t210.000\r\n"},
        {"type 1071 10 type 1072 10 check 119 1 type 1073 0 check 118 0",
         "-10.000 \t210.400\r\n-0.000 \t210.200\r\n10.000 \t210.000\r\n"},
        // Widths of 0: everything falls on the centre.
        {"type 1071 0 type 1072 0 check 119 0 check 118 0", "-0.000 \t210.200\r\n"},
    };
    std::string kichBan = "cs\n@dialog 102 select 100 0 ok\n";
    for (std::size_t k = 0; k < std::size(lan); ++k)
        kichBan += std::string("bdtntd\n") + (k > 0 ? "@ok\n" : "") + "@dialog 108 " + lan[k].hop +
                   " ok\n990,5000\n@dialog 142 cancel\n*cancel*\nszq\n@file " +
                   (dir / (std::to_string(k) + ".lvr")).string() + "\n";
    const std::string chay = lvtest::chayLvrhost(kichBan, vao.string());
    EXPECT_NE(chay.find("[Message] Trong bộ nhớ đang có dữ liệu. Nếu bạn thực hiện việc này, chương trình sẽ xóa dữ "
                        "liệu ? -> OK"),
              std::string::npos)
        << chay;
    for (std::size_t k = 0; k < std::size(lan); ++k) {
        auto cat = std::make_unique<banvetracngang::TepDuAn>();
        ASSERT_EQ(banvetracngang::docTep(docByte(dir / (std::to_string(k) + ".lvr")), *cat),
                  httracngangthongso::KetQuaDocDuAn::Xong)
            << chay;
        ASSERT_EQ(cat->sotracngang, 3) << k;
        // Sorted by chainage, names and chainages from each line's own data.
        EXPECT_EQ(cat->tenmatcat[1], Str("C20")) << k;
        EXPECT_EQ(cat->tenmatcat[2], Str("C50")) << k;
        EXPECT_EQ(cat->tenmatcat[3], Str("C2000")) << k;
        EXPECT_EQ(cat->tunhien[1].toUtf8(), std::string(lan[k].tn20)) << k;
        // The datum 3 m below the centre (a one-row ground line has no centre level to take).
        if (k + 1 < std::size(lan)) {
            EXPECT_EQ(cat->mucsosanh[1], Str("207.200")) << k;
        }
        // The station far from the model has no ground point; it is named.
        EXPECT_TRUE(cat->tunhien[3].isEmpty()) << k << cat->tunhien[3].toUtf8();
    }
    EXPECT_NE(chay.find("Các trắc ngang ra ngoài mô hình địa hình, chỉ lấy phần trong mô hình: C2000 Km0+2000"),
              std::string::npos)
        << chay;
    std::filesystem::remove_all(dir);
}

// bdtntd draws the sheets before the profile, whose computation changes
// stations of this route with curves, so it draws them again. A boundary that leaves the
// route's first 90 m out of the model leaves those stations without ground:
// each such section has no centre, which the first drawing says, once a
// station, and the redraw does not say again.
TEST(TracNgangTuMoHinhLvrhost, SheetsDrawnAgainAfterTheProfileTellASectionsFaultOnce) {
    const auto dir = lvtest::processTempDir() / "lv_bdtntd_velai";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "khaosat.dxf";
    const std::string ghi = lvtest::ghiBanVeKhaoSat(vao);
    if (ghi.find("No module named") != std::string::npos) GTEST_SKIP() << ghi;
    ASSERT_NE(ghi.find("OK"), std::string::npos) << ghi;
    {
        const auto db = lv::cad::readDxf(Str(vao.string()));
        ASSERT_TRUE(db);
        auto bao = std::make_unique<Polyline>();
        const Point2d goc[] = {{90, -45}, {705, -45}, {705, 165}, {90, 165}};
        for (int k = 0; k < 4; ++k) bao->addVertexAt(k, goc[k]);
        bao->closed = true;
        ASSERT_EQ(db->appendEntity(std::move(bao)), Status::Ok);
        ASSERT_EQ(writeDxf(*db, Str(vao.string().c_str())), Status::Ok);
    }
    const std::string chay = lvtest::chayLvrhost(
        lvtest::kDungTuyenKhaoSat + "bdtntd\n@dialog 108 type 1071 10 type 1072 10 check 119 0 check 118 0 ok\n"
                                    "300,-45\n@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n*cancel*\n",
        vao.string());
    const std::string hop = "[Message] MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG";
    int lan = 0;
    for (auto k = chay.find(hop); k != std::string::npos; k = chay.find(hop, k + 1)) ++lan;
    // Stations 0, 20, 40, 60 and 80.
    EXPECT_EQ(lan, 5) << chay;
    EXPECT_NE(chay.find("Chọn điểm bắt đầu vẽ trắc dọc : 0,-3000"), std::string::npos) << chay;
    std::filesystem::remove_all(dir);
}

// cdtn: the point typed over the picked one is the one looked up; a point
// outside the model is reported.
TEST(TracNgangTuMoHinhLvrhost, ElevationLookUpAtATypedPoint) {
    const auto dir = lvtest::processTempDir() / "lv_cdtn";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf";
    banVeMatPhang(vao);
    const std::string chay =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                            "cdtn\n0,0\n@dialog 133 type 1023 \"1025.5 5012.25\" ok\n990,5000\n@dialog 133 ok\n"
                            "cdtn\n1500,5000\n@dialog 133 ok\n990,5000\n@ok\n",
                            vao.string());
    // The elevation shows in dialog 133 alone: the look-up prints nothing of its own.
    EXPECT_EQ(chay.find("Intersection point"), std::string::npos) << chay;
    EXPECT_NE(chay.find("[Dialog 133]"), std::string::npos) << chay;
    EXPECT_NE(chay.find("[Message] Không tra cứu được cao độ"), std::string::npos) << chay;
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// The route of three straights staked by psc through a survey whose west and
// east edges are the route's ends. The station lines are not quite square to
// the route, so their ends there fall a fraction of a millimetre off the
// model: they are on it. Rows past the survey's south edge (y = -40) are no
// ground points: they are left out and the stations named.
TEST(TracNgangTuMoHinhLvrhost, StationsAtTheSurveysEdgeHaveNoGroundOfZeros) {
    const auto dir = lvtest::processTempDir() / "lv_bdtntd_bien";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "survey.dxf", tep = dir / "cat.lvr";
    const std::string made = lvtest::ghiBanVeKhaoSat(vao);
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    struct Lan {
        int rong;
        double phaiXaNhat; // the farthest right row of the first station
        bool catNgan;      // the stations are named, the first and the last among them
    };
    const Lan lan[] = {{20, 20, false}, {50, 40, true}};
    for (const Lan& l : lan) {
        const std::string chay = lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(l.rong) +
                                                         "szq\n@file " + tep.string() + "\n",
                                                     vao.string());
        const std::size_t thongBao =
            chay.find("Các trắc ngang ra ngoài mô hình địa hình, chỉ lấy phần trong mô hình: ");
        if (l.catNgan) {
            ASSERT_NE(thongBao, std::string::npos) << chay;
            const std::string ds = chay.substr(thongBao, chay.find('\n', thongBao) - thongBao);
            EXPECT_NE(ds.find(": Km0+0.00, "), std::string::npos) << ds;
            EXPECT_NE(ds.find(" Km0+727.82,"), std::string::npos) << ds;
        } else {
            EXPECT_EQ(thongBao, std::string::npos) << chay;
        }
        auto cat = std::make_unique<banvetracngang::TepDuAn>();
        ASSERT_EQ(banvetracngang::docTep(docByte(tep), *cat), httracngangthongso::KetQuaDocDuAn::Xong) << chay;
        ASSERT_EQ(cat->sotracngang, 44) << chay;
        for (int i = 1; i <= cat->sotracngang; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ASSERT_FALSE(docHang(cat->tunhien[k]).empty()) << i;
            for (const Hang& h : docHang(cat->tunhien[k]))
                EXPECT_GT(h.z, 19.8) << l.rong << " station " << i << " offset " << h.offset;
        }
        // The first station, across the route at X = 0 with its left towards
        // +Y: every row on the plane, out to the survey's edge.
        const std::vector<Hang> dau = docHang(cat->tunhien[1]);
        EXPECT_NEAR(dau.front().offset, -l.rong, 1e-9) << l.rong;
        EXPECT_NEAR(dau.back().offset, l.phaiXaNhat, 0.001) << l.rong;
        for (const Hang& h : dau) EXPECT_NEAR(h.z, lvtest::caoDoKhaoSat(0, -h.offset), 0.0011) << h.offset;
        // The last, at X = 700 on the last straight (Y = 120).
        const std::vector<Hang> cuoi = docHang(cat->tunhien[static_cast<std::size_t>(cat->sotracngang)]);
        ASSERT_FALSE(cuoi.empty());
        EXPECT_NEAR(cuoi.front().offset, -std::min(l.rong, 40), 0.001) << l.rong;
        for (const Hang& h : cuoi) EXPECT_NEAR(h.z, lvtest::caoDoKhaoSat(700, 120 - h.offset), 0.0011) << h.offset;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
