// psc run from host scripts on drawn centre lines: the pieces' chainages, the
// station lines of the spacing and of the curves' main points, duplicates
// merged, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "banvetuyen.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

using lv::Str;
using lv::test::ThanhTuyen;
using lv::test::VachDoc;

namespace {

class CamCoc : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = lvtest::processTempDir() /
               ("lv_tuyen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string tep(const char* ten) const { return (dir_ / ten).string(); }

    // Runs the script on the drawing of the pieces, saves, audits and reads
    // back the station lines.
    std::vector<VachDoc> chay(const std::vector<ThanhTuyen>& thanh, const std::string& kichBan,
                              const std::vector<lv::cad::Point2d>& chu = {}) {
        const std::string vao = tep("vao.dxf"), ra = tep("ra.dxf");
        lv::test::ghiBanVeTuyen(vao, thanh, chu);
        out_ = lv::test::chayLvrhost(kichBan + "SAVEAS " + ra + "\n", vao);
        const auto kiem = lv::cad::test::auditDxf(ra);
        EXPECT_TRUE(kiem.ran) << kiem.output;
        EXPECT_TRUE(kiem.clean) << kiem.output;
        db_ = lv::test::docBanVe(ra);
        if (!db_) return {};
        return lv::test::docVachTracNgang(*db_);
    }

    std::filesystem::path dir_;
    std::string out_;
    std::unique_ptr<lv::cad::Database> db_;
};

const std::string kChonTuyen = "@dialog 102 select 100 0 ok\n";
const std::string kPsc = "psc\n" + kChonTuyen + "@dialog 103 ok\n";

ThanhTuyen thang(double x0, double y0, double x1, double y1, int thutu) {
    return {{{x0, y0}, {x1, y1}}, {}, thutu, {}, false, "LVRTIMTUYENTKT1", {}};
}

// A 90 degree circular curve of radius 100 starting at the origin along +X,
// turning right (centre below) or left (centre above).
ThanhTuyen cungTron(bool phai, int thutu) {
    const double s = phai ? -1.0 : 1.0;
    ThanhTuyen t{{{0, 0}, {100, s * 100}}, {s * std::tan(M_PI / 8)}, thutu, {}, false, "LVRTIMTUYENTKT1", {}};
    auto so = [](double v) { return lv::format("%.9f", v); };
    t.duongcong = {so(0),         so(0),
                   so(100),       so(s * 100),
                   so(0),         so(0),
                   so(100),       so(s * 100),
                   so(100),       so(0),
                   so(0),         so(s * 100),
                   Str("D1"),     Str(phai ? "90d0'0.00\"" : "-90d0'0.00\""),
                   Str("100"),    Str("0"),
                   Str("0"),      Str("0"),
                   Str("0"),      Str("20.71"),
                   Str("100"),    Str("78.54"),
                   Str("0+78.54")};
    return t;
}

const VachDoc* tai(const std::vector<VachDoc>& ds, double x, double y) {
    for (const VachDoc& v : ds)
        if (std::fabs(v.x - x) < 1e-3 && std::fabs(v.y - y) < 1e-3) return &v;
    return nullptr;
}

TEST_F(CamCoc, StraightGetsStationsEveryTwentyMetresAndOneLinePerPoint) {
    const auto ds = chay({thang(0, 0, 100, 0, 1)}, kPsc);
    EXPECT_NE(out_.find("[Dialog 103] CAM COC TRAC NGANG TREN TUYEN -> OK"), std::string::npos) << out_;
    ASSERT_EQ(ds.size(), 6u) << out_;
    // The first station carries the next-station box as typed.
    const char* lytrinh[] = {"0+0.000000", "0+20", "0+40.000000", "0+60.000000", "0+80.000000", "0+100.000000"};
    for (int i = 0; i <= 5; ++i) {
        const VachDoc* v = tai(ds, 20.0 * i, 0);
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->lytrinh.toUtf8(), lytrinh[i]);
        EXPECT_EQ(v->loaicoc, -1);
        EXPECT_EQ(v->ten, Str("khongten"));
        // Vertex 0 on the right of travel along +X, tilted by the 1.57079 constant.
        EXPECT_NEAR(v->e1.x, 20.0 * i + 0.0000063, 1e-7);
        EXPECT_NEAR(v->e1.y, -1.0, 1e-9);
        EXPECT_NEAR(v->e2.x, 20.0 * i - 0.0000063, 1e-7);
        EXPECT_NEAR(v->e2.y, 1.0, 1e-9);
    }
    const auto lt = lv::test::docLyTrinhThanh(*db_);
    ASSERT_EQ(lt.size(), 1u);
    EXPECT_EQ(lt[0].first, Str("0+0.000000"));
    EXPECT_EQ(lt[0].second, Str("0+100.000000"));
}

TEST_F(CamCoc, StationsOfTheRangeAtThePlanScale) {
    // One straight from (0, 0) to (100, 0), stations every 20 m from 0+20.
    struct Ca {
        const char* ten;
        std::string kichBan;
        std::vector<double> x; // where lines stay, in drawing order
        const char* cuoi;      // the last line's chainage
    } ca[] = {
        {"range to 0+200", "psc\n@dialog 103 type 107 0+200 ok\n", {0, 20, 40, 60, 80, 100}, "0+100.000000"},
        // 20 m are 40 drawing units; the piece spans 0+000 to 0+050.
        {"scale 1:500", "tsdh\n@dialog 109 type 104 500 ok\npsc\n@dialog 103 ok\n", {0, 40, 80, 100}, "0+50.000000"},
        {"station 0.005 m past the range end",
         "psc\n@dialog 103 type 107 0+59.995 ok\n",
         {0, 20, 40, 60},
         "0+60.000000"},
        {"station 0.015 m past the range end", "psc\n@dialog 103 type 107 0+59.985 ok\n", {0, 20, 40}, "0+40.000000"},
        // The from box moves the next station to 0+60; typed back to 0+20 it
        // lies before the range, so only the piece's end line is drawn.
        {"next station before the range", "psc\n@dialog 103 type 106 0+040 type 108 0+20 ok\n", {100}, "0+100.000000"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(0, 0, 100, 0, 1)}, "cs\n" + kChonTuyen + c.kichBan);
        ASSERT_EQ(ds.size(), c.x.size()) << out_;
        for (size_t i = 0; i < ds.size(); ++i) {
            EXPECT_NEAR(ds[i].x, c.x[i], 1e-9) << i;
            // Two drawing units long whatever the scale, vertex 0 on the right.
            EXPECT_NEAR(std::hypot(ds[i].e1.x - ds[i].e2.x, ds[i].e1.y - ds[i].e2.y), 2.0, 1e-9);
            EXPECT_NEAR(ds[i].e1.y, -1.0, 1e-9);
        }
        EXPECT_EQ(ds.back().lytrinh.toUtf8(), c.cuoi);
    }
}

TEST_F(CamCoc, PiecesAreChainedByOrderNumberNotByDrawingOrder) {
    // Drawn in the order 3, 1, 2; lengths 100, 250.5 and 80.
    const auto ds = chay({thang(350.5, 0, 430.5, 0, 3), thang(0, 0, 100, 0, 1), thang(100, 0, 350.5, 0, 2)}, kPsc);
    const auto lt = lv::test::docLyTrinhThanh(*db_);
    ASSERT_EQ(lt.size(), 3u);
    EXPECT_EQ(lt[0], std::make_pair(Str("0+350.500000"), Str("0+430.500000")));
    EXPECT_EQ(lt[1], std::make_pair(Str("0+0.000000"), Str("0+100.000000")));
    EXPECT_EQ(lt[2], std::make_pair(Str("0+100.000000"), Str("0+350.500000")));
    // Stations every 20 m to 420, the piece ends at 350.5 and 430.5, the
    // shared ends 100 merged with the station there.
    ASSERT_EQ(ds.size(), 24u) << out_;
    for (int i = 0; i <= 21; ++i) EXPECT_NE(tai(ds, 20.0 * i, 0), nullptr) << i;
    ASSERT_NE(tai(ds, 350.5, 0), nullptr);
    EXPECT_EQ(tai(ds, 350.5, 0)->lytrinh, Str("0+350.500000"));
    ASSERT_NE(tai(ds, 430.5, 0), nullptr);
    EXPECT_EQ(tai(ds, 430.5, 0)->lytrinh, Str("0+430.500000"));
}

TEST_F(CamCoc, ChainagesFollowThePlanScaleAndTheKilometreTable) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        std::vector<ThanhTuyen> thanh;
        std::vector<std::pair<const char*, const char*>> lytrinh;
    } ca[] = {
        {"scale 1:500",
         "tsdh\n" + kChonTuyen + "@dialog 109 type 104 500 ok\npsc\n@dialog 103 ok\n",
         {thang(350.5, 0, 430.5, 0, 3), thang(0, 0, 100, 0, 1), thang(100, 0, 350.5, 0, 2)},
         {{"0+175.250000", "0+215.250000"}, {"0+0.000000", "0+50.000000"}, {"0+50.000000", "0+175.250000"}}},
        {"route start 0+980",
         "tsdh\n" + kChonTuyen + "@dialog 109 type 103 0+980 ok\npsc\n@dialog 103 ok\n",
         {thang(0, 0, 50, 0, 1)},
         {{"0+980.000000", "1+30.000000"}}},
        {"kilometre 0 of 980 m",
         "km\n" + kChonTuyen + "@dialog 140 type 1095 0 type 1098 980 ok\npsc\n@dialog 103 ok\n",
         {thang(0, 0, 1000, 0, 1)},
         {{"0+0.000000", "1+20.000000"}}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay(c.thanh, c.kichBan);
        const auto lt = lv::test::docLyTrinhThanh(*db_);
        ASSERT_EQ(lt.size(), c.lytrinh.size()) << out_;
        for (size_t i = 0; i < lt.size(); ++i) {
            EXPECT_EQ(lt[i].first.toUtf8(), c.lytrinh[i].first);
            EXPECT_EQ(lt[i].second.toUtf8(), c.lytrinh[i].second);
        }
    }
}

TEST_F(CamCoc, StakingTwiceLeavesNoDuplicate) {
    const auto ds = chay({thang(0, 0, 100, 0, 1), thang(100, 0, 200, 0, 2)}, kPsc + "psc\n@dialog 103 ok\n");
    EXPECT_EQ(ds.size(), 11u) << out_;
}

TEST_F(CamCoc, CircularCurveGetsItsMainPointsOnTheRightOfTravel) {
    for (const bool phai : {true, false}) {
        SCOPED_TRACE(phai ? "right-hand curve" : "left-hand curve");
        const double s = phai ? -1.0 : 1.0;
        const auto ds = chay({cungTron(phai, 1)}, kPsc);
        // Stations 20 to 140 on the arc (157.08 m), TD, TC and PG.
        ASSERT_EQ(ds.size(), 10u) << out_;
        const VachDoc* td = tai(ds, 0, 0);
        const VachDoc* tc = tai(ds, 100, s * 100);
        const double g = 100 - 100 / std::sqrt(2.0);
        const VachDoc* pg = tai(ds, 100 / std::sqrt(2.0), s * g);
        ASSERT_TRUE(td && tc && pg);
        EXPECT_EQ(td->loaicoc, 1);
        EXPECT_EQ(td->lytrinh, Str("0+0.000000"));
        EXPECT_EQ(tc->loaicoc, 2);
        EXPECT_EQ(tc->lytrinh, Str("0+157.079633"));
        EXPECT_EQ(pg->loaicoc, 5);
        EXPECT_EQ(pg->lytrinh, Str("0+78.539816"));
        EXPECT_EQ(pg->ten, Str("Khongten"));
        for (const VachDoc& v : ds) {
            // Right of travel: inside a right-hand curve, outside a left-hand one.
            const double r1 = std::hypot(v.e1.x, v.e1.y - s * 100);
            const double r2 = std::hypot(v.e2.x, v.e2.y - s * 100);
            EXPECT_NEAR(r1, phai ? 99 : 101, 1e-6) << v.lytrinh.toUtf8();
            EXPECT_NEAR(r2, phai ? 101 : 99, 1e-6) << v.lytrinh.toUtf8();
        }
    }
}

TEST_F(CamCoc, NoCentreLineAndZeroSpacingDrawNothing) {
    const auto khong = chay({}, kPsc);
    EXPECT_TRUE(khong.empty());
    EXPECT_NE(out_.find("[Message] Trên bản vẽ chưa có tim đường"), std::string::npos) << out_;

    const auto ds = chay({thang(0, 0, 100, 0, 1)}, "psc\n" + kChonTuyen + "@dialog 103 type 105 0 ok\n");
    EXPECT_TRUE(ds.empty());
    EXPECT_NE(out_.find("Khoảng cách cọc phải lớn hơn 0"), std::string::npos) << out_;
}

// cc: the route is chained first by psc with its dialog cancelled.
const std::string kChuanBi = "psc\n" + kChonTuyen + "@dialog 103 cancel\n";

TEST_F(CamCoc, InsertedStationByChainageOrPickedPoint) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        double x;
        const char* lytrinh;
        int loaicoc;
        const char* tencoc;
    } ca[] = {
        {"typed chainage, named", "cc\n@dialog 112 type 123 0+50 check 124 1 type 125 K12 ok\n", 150, "0+50", 6, "K12"},
        {"typed chainage, unnamed", "cc\n@dialog 112 type 123 0+50 ok\n", 150, "0+50", -1, "Khoâng teân"},
        {"picked point", "cc\n@dialog 112 check 122 1 ok\n145.678,0\n", 145.678, "0+45.68", -1, "Khoâng teân"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        // The piece is drawn from X = 100 and chained from 0+000.
        const auto ds = chay({thang(100, 0, 200, 0, 1)}, kChuanBi + c.kichBan);
        ASSERT_EQ(ds.size(), 1u) << out_;
        EXPECT_NEAR(ds[0].x, c.x, 1e-6);
        EXPECT_EQ(ds[0].lytrinh.toUtf8(), c.lytrinh);
        EXPECT_EQ(ds[0].loaicoc, c.loaicoc);
        EXPECT_EQ(ds[0].ten.toUtf8(), c.tencoc);
        EXPECT_NEAR(ds[0].e1.y, -1.0, 1e-9);
        EXPECT_NEAR(ds[0].e2.y, 1.0, 1e-9);
    }
}

TEST_F(CamCoc, InsertionOffTheRouteDrawsNothing) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        const char* thongBao;
    } ca[] = {
        {"chainage past the route end", "cc\n@dialog 112 type 123 0+500 ok\n", ""},
        {"chainage at a piece end", "cc\n@dialog 112 type 123 0+100 ok\n", ""},
        {"nothing picked", "cc\n@dialog 112 check 122 1 ok\n500,500\n", "[Message] \nBạn chọn điểm không hợp lý ?????"},
        {"a text picked", "cc\n@dialog 112 check 122 1 ok\n300,300\n",
         "[Message] \nĐiểm vừa chọn không nằm trên tim tuyến"},
        {"a closed polyline picked", "cc\n@dialog 112 check 122 1 ok\n-50,-70\n", "Khong có xdata mang ten LYTRINH"},
        {"neither mode", "cc\n@dialog 112 ok\n", ""},
    };
    // A closed polyline off the centre-line layer, with no chainage marks.
    ThanhTuyen vuong{{{-50, -50}, {-10, -50}, {-10, -90}, {-50, -90}}, {}, 0, {}, true, "0", {}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(0, 0, 100, 0, 1), vuong}, kChuanBi + c.kichBan, {{300, 300}});
        EXPECT_TRUE(ds.empty()) << out_;
        EXPECT_NE(out_.find(c.thongBao), std::string::npos) << out_;
    }
}

} // namespace
