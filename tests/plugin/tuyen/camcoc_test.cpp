// psc run from host scripts on drawn centre lines: the pieces' chainages, the
// station lines of the spacing and of the curves' main points, duplicates
// merged, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "chaytuyen.h"
#include "text/format.h"

using lv::Str;
using lvtest::ThanhTuyen;
using lvtest::VachDoc;

namespace {

class CamCoc : public lvtest::ChayTuyen {
protected:
    // Runs the script on the drawing of the pieces, saves, audits and reads
    // back the station lines.
    std::vector<VachDoc> chay(const std::vector<ThanhTuyen>& thanh, const std::string& kichBan,
                              const std::vector<lv::cad::Point2d>& chu = {}) {
        lvtest::ghiBanVeTuyen(tep("vao.dxf"), thanh, chu);
        chayVaDoc(kichBan);
        if (!db_) return {};
        return lvtest::docVachTracNgang(*db_);
    }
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
    return {{{0, 0}, {100, s * 100}},
            {s * std::tan(M_PI / 8)},
            thutu,
            lvtest::duongCong90(phai, "0+78.54"),
            false,
            "LVRTIMTUYENTKT1",
            {}};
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
    const auto lt = lvtest::docLyTrinhThanh(*db_);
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

TEST_F(CamCoc, SpacingIsStoredInSinglePrecision) {
    // 999.123456789 is held as 999.1234741...; a second run stakes the same stations.
    const auto ds = chay({thang(0, 0, 1100, 0, 1)},
                         "psc\n" + kChonTuyen + "@dialog 103 type 105 999.123456789 ok\npsc\n@dialog 103 ok\n");
    ASSERT_EQ(ds.size(), 4u) << out_;
    const VachDoc* v = tai(ds, 1019.123474, 0);
    ASSERT_NE(v, nullptr) << out_;
    EXPECT_EQ(v->lytrinh.toUtf8(), "0+1019.123474");
}

TEST_F(CamCoc, AFromChainageTypedRetagsThePiecesOnTheNextRun) {
    const std::string doi = "psc\n" + kChonTuyen + "@dialog 103 type 106 0+500 ok\n";
    // The pieces keep the start of before; the range 0+500 to 0+100 holds nothing.
    auto ds = chay({thang(0, 0, 100, 0, 1)}, doi);
    EXPECT_TRUE(ds.empty()) << out_;
    auto lt = lvtest::docLyTrinhThanh(*db_);
    ASSERT_EQ(lt.size(), 1u);
    EXPECT_EQ(lt[0], std::make_pair(Str("0+0.000000"), Str("0+100.000000")));

    ds = chay({thang(0, 0, 100, 0, 1)}, doi + "psc\n@dialog 103 ok\n");
    lt = lvtest::docLyTrinhThanh(*db_);
    ASSERT_EQ(lt.size(), 1u);
    EXPECT_EQ(lt[0], std::make_pair(Str("0+500.000000"), Str("0+600.000000")));
    ASSERT_EQ(ds.size(), 6u) << out_;
    ASSERT_NE(tai(ds, 20, 0), nullptr);
    EXPECT_EQ(tai(ds, 20, 0)->lytrinh, Str("0+520"));
}

TEST_F(CamCoc, PiecesAreChainedByOrderNumberNotByDrawingOrder) {
    // Drawn in the order 3, 1, 2; lengths 100, 250.5 and 80.
    const auto ds = chay({thang(350.5, 0, 430.5, 0, 3), thang(0, 0, 100, 0, 1), thang(100, 0, 350.5, 0, 2)}, kPsc);
    const auto lt = lvtest::docLyTrinhThanh(*db_);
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

    // Two pieces of one number keep the order in which they were drawn (drawn
    // the other way round, the first would end away from the second's start,
    // which psc refuses).
    chay({thang(0, 0, 100, 0, 1), thang(100, 0, 200, 0, 1)}, kPsc);
    const auto hai = lvtest::docLyTrinhThanh(*db_);
    ASSERT_EQ(hai.size(), 2u);
    EXPECT_EQ(hai[0], std::make_pair(Str("0+0.000000"), Str("0+100.000000")));
    EXPECT_EQ(hai[1], std::make_pair(Str("0+100.000000"), Str("0+200.000000")));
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
        const auto lt = lvtest::docLyTrinhThanh(*db_);
        ASSERT_EQ(lt.size(), c.lytrinh.size()) << out_;
        for (size_t i = 0; i < lt.size(); ++i) {
            EXPECT_EQ(lt[i].first.toUtf8(), c.lytrinh[i].first);
            EXPECT_EQ(lt[i].second.toUtf8(), c.lytrinh[i].second);
        }
    }
}

TEST_F(CamCoc, NextStationRuleAndTheDialogsDefault) {
    struct Ca {
        const char* ten;
        double dai;          // of the one straight, from X = 0
        std::string kichBan; // the dialog's steps
        std::vector<std::pair<double, const char*>> vach;
    } ca[] = {
        // Typed next station: the station after 0+980 opens kilometre 1.
        {"0+980", 1100, "type 108 0+980", {{980, "0+980"}, {1000, "1+0.0"}, {1020, "1+20.000000"}}},
        // The metres are not carried into the next kilometre.
        {"0+990", 1100, "type 108 0+990", {{990, "0+990"}, {1010, "0+1010.000000"}}},
        {"plain metres", 100, "type 108 35", {{35, "35"}, {55, "0+55.000000"}}},
        // The next-station box follows the from box: the next whole 20 m.
        {"from 0+19.9", 100, "type 106 0+19.9", {{20, "0+20"}, {40, "0+40.000000"}}},
        {"from 0+20", 100, "type 106 0+20", {{40, "0+40"}, {60, "0+60.000000"}}},
        {"from 1+345.6", 1400, "type 106 1+345.6", {{1360, "1+360"}, {1380, "1+380.000000"}}},
        {"from 2+985", 3100, "type 106 2+985", {{3000, "2+1000"}, {3020, "2+1020.000000"}}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(0, 0, c.dai, 0, 1)}, "psc\n" + kChonTuyen + "@dialog 103 " + c.kichBan + " ok\n");
        for (const auto& [x, lt] : c.vach) {
            const VachDoc* v = tai(ds, x, 0);
            ASSERT_NE(v, nullptr) << x << out_;
            EXPECT_EQ(v->lytrinh.toUtf8(), lt) << x;
        }
    }

    SCOPED_TRACE("kilometre 0 of 990 m");
    const auto ds =
        chay({thang(0, 0, 1100, 0, 1)},
             "km\n" + kChonTuyen + "@dialog 140 type 1095 0 type 1098 990 ok\npsc\n@dialog 103 type 108 0+970 ok\n");
    ASSERT_NE(tai(ds, 990, 0), nullptr) << out_;
    EXPECT_EQ(tai(ds, 990, 0)->lytrinh, Str("1+0.0"));
}

TEST_F(CamCoc, RouteStartTypedAsTextIsKeptAndCancelKeepsTheRecords) {
    struct Ca {
        const char* ten;
        std::string tsdh;
        std::pair<const char*, const char*> lytrinh;
    } ca[] = {
        {"plain metres", "@dialog 109 type 103 980 ok\n", {"0+980.000000", "1+30.000000"}},
        {"cancelled", "@dialog 109 type 104 500 type 103 0+980 cancel\n", {"0+0.000000", "0+50.000000"}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay({thang(0, 0, 50, 0, 1)}, "tsdh\n" + kChonTuyen + c.tsdh + "psc\n@dialog 103 ok\n");
        const auto lt = lvtest::docLyTrinhThanh(*db_);
        ASSERT_EQ(lt.size(), 1u) << out_;
        EXPECT_EQ(lt[0].first.toUtf8(), c.lytrinh.first);
        EXPECT_EQ(lt[0].second.toUtf8(), c.lytrinh.second);
    }

    // The start goes into the saved drawing with the records and comes back
    // when the drawing is opened again.
    chay({thang(0, 0, 50, 0, 1)}, "tsdh\n" + kChonTuyen + ca[0].tsdh);
    const std::string lai = tep("lai.dxf");
    out_ = lvtest::chayLvrhost("psc\n" + kChonTuyen + "@dialog 103 ok\nSAVEAS " + lai + "\n", tep("ra.dxf"));
    db_ = lvtest::docBanVe(lai);
    ASSERT_TRUE(db_);
    const auto lt = lvtest::docLyTrinhThanh(*db_);
    ASSERT_EQ(lt.size(), 1u) << out_;
    EXPECT_EQ(lt[0].first, Str("0+980.000000")) << out_;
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

// Lines an earlier build drew, staked again: its unnamed station put in with
// cc carries the name box's text, which staking never writes, and stays with
// the named one; a line dtc named cannot be told from a staked one and goes
// with the staked lines.
TEST_F(CamCoc, AnEarlierBuildsUnnamedInsertedStationStaysWhenStakedAgain) {
    auto vach = [](double x, const char* lytrinh, int loai, const char* ten) {
        return lvtest::VachVe{{x, 0}, 0, Str(lytrinh), loai, Str(ten)};
    };
    lvtest::ghiBanVeVach(tep("vao.dxf"), {thang(0, 0, 200, 0, 1)},
                         {vach(130, "0+130", -1, "Khoâng teân"), vach(70, "0+070", -1, "khongten"),
                          vach(110, "0+110", -1, "C6"), vach(50, "0+050", 6, "CT1")});
    chayVaDoc(kPsc);
    ASSERT_TRUE(db_);
    const auto ds = lvtest::docVachTracNgang(*db_);
    EXPECT_EQ(ds.size(), 13u) << out_;
    ASSERT_NE(tai(ds, 130, 0), nullptr) << out_;
    EXPECT_EQ(tai(ds, 130, 0)->ten.toUtf8(), "Khoâng teân");
    ASSERT_NE(tai(ds, 50, 0), nullptr);
    EXPECT_EQ(tai(ds, 50, 0)->ten.toUtf8(), "CT1");
    EXPECT_EQ(tai(ds, 70, 0), nullptr);
    EXPECT_EQ(tai(ds, 110, 0), nullptr);
    EXPECT_NE(out_.find("Đã xóa 2 vạch trắc ngang của lần cắm cọc trước"), std::string::npos) << out_;
}

TEST_F(CamCoc, NoCentreLineAndZeroSpacingDrawNothing) {
    // Without a centre line psc stops before its dialog.
    const auto khong = chay({}, "psc\n" + kChonTuyen);
    EXPECT_TRUE(khong.empty());
    EXPECT_NE(out_.find("[Message] Trên bản vẽ chưa có tim đường"), std::string::npos) << out_;

    // The spacing refused, the user cancels: nothing is drawn.
    const auto ds = chay({thang(0, 0, 100, 0, 1)}, "psc\n" + kChonTuyen + "@dialog 103 type 105 0 ok cancel\n");
    EXPECT_TRUE(ds.empty());
    EXPECT_NE(out_.find("Khoảng cách cọc phải lớn hơn 0"), std::string::npos) << out_;

    // A script that meant the spacing to be taken stops there.
    const std::string dung =
        lvtest::chayLvrhost("psc\n" + kChonTuyen + "@dialog 103 type 105 0 ok\n", tep("vao.dxf"), 2);
    EXPECT_NE(dung.find(".txt: line 3: dialog 103 refused ok: Khoảng cách cọc phải lớn hơn 0"), std::string::npos)
        << dung;
}

// cc: the route is chained first, by dmb numbering its one piece (picked at x, 0).
std::string chuanBi(double x) {
    return "cs\n" + kChonTuyen + lv::format("dmb\n%g,0\n@dialog 133 type 1023 1 ok\n\n", x).toUtf8();
}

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
        {"typed chainage, unnamed", "cc\n@dialog 112 type 123 0+50 ok\n", 150, "0+50", 7, "Khoâng teân"},
        {"picked point", "cc\n@dialog 112 check 122 1 ok\n145.678,0\n", 145.678, "0+45.68", 7, "Khoâng teân"},
        // Typing the name ticks the name box; ticking the pick box clears
        // the chainage box that typing ticked.
        {"name typed", "cc\n@dialog 112 type 123 0+50 type 125 K12 ok\n", 150, "0+50", 6, "K12"},
        {"chainage typed, then pick ticked", "cc\n@dialog 112 type 123 0+50 check 122 1 ok\n145.678,0\n", 145.678,
         "0+45.68", 7, "Khoâng teân"},
        // The piece's ends are on it.
        {"typed chainage at the piece's start", "cc\n@dialog 112 type 123 0+000 ok\n", 100, "0+000", 7, "Khoâng teân"},
        {"typed chainage at the piece's end", "cc\n@dialog 112 type 123 0+100 ok\n", 200, "0+100", 7, "Khoâng teân"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        // The piece is drawn from X = 100 and chained from 0+000.
        const auto ds = chay({thang(100, 0, 200, 0, 1)}, chuanBi(150) + c.kichBan);
        ASSERT_EQ(ds.size(), 1u) << out_;
        EXPECT_NEAR(ds[0].x, c.x, 1e-6);
        EXPECT_EQ(ds[0].lytrinh.toUtf8(), c.lytrinh);
        EXPECT_EQ(ds[0].loaicoc, c.loaicoc);
        EXPECT_EQ(ds[0].ten.toUtf8(), c.tencoc);
        EXPECT_NEAR(ds[0].e1.y, -1.0, 1e-9);
        EXPECT_NEAR(ds[0].e2.y, 1.0, 1e-9);
    }
}

TEST_F(CamCoc, InsertedStationsFarAlongTheRouteAndTwiceOnOnePoint) {
    // A piece from X = 100 chained from 0+000: 2345.678 m lies at X = 2445.678.
    struct Ca {
        const char* ten;
        std::string kichBan;
        size_t so;
        const char* lytrinh;
    } ca[] = {
        {"picked, two decimals", "cc\n@dialog 112 check 122 1 ok\n2445.678,0\n", 1, "2+345.68"},
        {"typed, kept as typed", "cc\n@dialog 112 type 123 2+345.678 ok\n", 1, "2+345.678"},
        {"typed in metres", "cc\n@dialog 112 type 123 2345.678 ok\n", 1, "2345.678"},
        {"the same chainage twice", "cc\n@dialog 112 type 123 2+345.678 ok\ncc\n@dialog 112 type 123 2+345.678 ok\n", 2,
         "2+345.678"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(100, 0, 2600, 0, 1)}, chuanBi(1000) + c.kichBan);
        ASSERT_EQ(ds.size(), c.so) << out_;
        for (const VachDoc& v : ds) {
            EXPECT_NEAR(v.x, 2445.678, 1e-6);
            EXPECT_EQ(v.lytrinh.toUtf8(), c.lytrinh);
        }
    }
}

TEST_F(CamCoc, KilometreLengthsMoveTheInsertedStation) {
    // cc at a typed 2+50 on a route from 0+000 drawn from X = 0.
    struct Ca {
        const char* ten;
        std::string km;
        const char* lytrinh;
        double x;
    } ca[] = {
        {"every kilometre 1000 m", "", "2+50", 2050},
        {"kilometre 0 of 980 m", "km\n@dialog 140 type 1095 0 type 1098 980 ok\n", "2+50", 2030},
        {"kilometre 0 of 980 m, 1+0", "km\n@dialog 140 type 1095 0 type 1098 980 ok\n", "1+0", 980},
        // Rows 1 and 2 both name kilometre 20.
        {"kilometre 20 in two rows", "km\n@dialog 140 type 1095 20 type 1098 400 type 1099 20 type 1101 500 ok\n",
         "21+0", 20900},
        // Rows 1 and 3 both name kilometre 3.
        {"kilometre 3 in rows 1 and 3", "km\n@dialog 140 type 1095 3 type 1098 400 ok\n", "4+0", 4400},
        {"a kilometre of no length", "km\n@dialog 140 type 1095 1 type 1098 0 ok\n", "2+50", 1050},
        {"cancelled", "km\n@dialog 140 type 1095 0 type 1098 980 cancel\n", "2+50", 2050},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(0, 0, 25000, 0, 1)}, "cs\n" + kChonTuyen + c.km +
                                                             "dmb\n1000,0\n@dialog 133 type 1023 1 ok\n\ncc\n@dialog "
                                                             "112 type 123 " +
                                                             c.lytrinh + " ok\n");
        ASSERT_EQ(ds.size(), 1u) << out_;
        EXPECT_NEAR(ds[0].x, c.x, 1e-6);
    }
}

TEST_F(CamCoc, InsertionOffTheRouteDrawsNothing) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        const char* thongBao;
    } ca[] = {
        // Enter at the pick: the user backs out, told in the box as a miss is.
        {"Enter at the pick", "cc\n@dialog 112 check 122 1 ok\n\n",
         "[Message] \nBạn chọn điểm không hợp lý ????? -> OK"},
    };
    // A closed polyline off the centre-line layer, with no chainage marks.
    ThanhTuyen vuong{{{-50, -50}, {-10, -50}, {-10, -90}, {-50, -90}}, {}, 0, {}, true, "0", {}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto ds = chay({thang(0, 0, 100, 0, 1), vuong}, chuanBi(50) + c.kichBan, {{300, 300}});
        EXPECT_TRUE(ds.empty()) << out_;
        EXPECT_NE(out_.find(c.thongBao), std::string::npos) << out_;
    }

    // A pick on nothing, on an entity that is no polyline or on a polyline
    // that is no piece of the centre line, a typed chainage on no piece, or
    // cc's dialog left with neither way ticked, is said in cc's box and stops
    // a script there, on the pick or on cc's dialog: it put no station in.
    // Nothing is saved.
    const char* const kKhongCachHop = "[Message] \nBạn chưa chọn cách chèn cọc\n Bạn đánh dấu chèn cọc theo lý trình "
                                      "hoặc chèn cọc bằng cách lấy vị trí từ tim tuyến -> Cancel";
    const char* const kKhongCachLoi = "the command \"cc\" failed: Bạn chưa chọn cách chèn cọc Bạn đánh dấu chèn cọc "
                                      "theo lý trình hoặc chèn cọc bằng cách lấy vị trí từ tim tuyến";
    const std::string chon = "cc\n@dialog 112 check 122 1 ok\n";
    struct Dung {
        const char* ten;
        std::string cc; // cc's lines before the one it stops on
        const char* tra;
        const char* thongBao;
        const char* loi;
    } dung[] = {
        {"nothing picked", chon, "500,500", "[Message] \nBạn chọn điểm không hợp lý ????? -> Cancel",
         "the command \"cc\" failed: Bạn chọn điểm không hợp lý ?????"},
        {"a text picked", chon, "300,300", "[Message] \nĐiểm vừa chọn không nằm trên tim tuyến",
         "the command \"cc\" failed: Điểm vừa chọn không nằm trên tim tuyến Bạn sử dụng Nearest để chọn cho chính "
         "xác:"},
        {"a closed polyline picked", chon, "-50,-70",
         "Khong có xdata mang ten LYTRINH\n[Message] \nĐiểm vừa chọn không nằm",
         "the command \"cc\" failed: Điểm vừa chọn không nằm trên tim tuyến Bạn sử dụng Nearest để chọn cho chính "
         "xác:"},
        {"chainage past the route end", "cc\n", "@dialog 112 type 123 0+500 ok",
         "[Message] \nLý trình vừa nhập không nằm trên tim tuyến\n Tim tuyến từ 0+0.00 đến 0+100.00 -> Cancel",
         "the command \"cc\" failed: Lý trình vừa nhập không nằm trên tim tuyến Tim tuyến từ 0+0.00 đến 0+100.00"},
        // Neither way ticked: as the dialog opens, or the chainage typed and its box unticked.
        {"neither way", "cc\n", "@dialog 112 ok", kKhongCachHop, kKhongCachLoi},
        {"chainage typed, its box unticked", "cc\n", "@dialog 112 type 123 0+50 check 121 0 ok", kKhongCachHop,
         kKhongCachLoi},
    };
    lvtest::ghiBanVeTuyen(tep("vao.dxf"), {thang(0, 0, 100, 0, 1), vuong}, {{300, 300}});
    for (const Dung& d : dung) {
        SCOPED_TRACE(d.ten);
        const std::string truoc = chuanBi(50) + d.cc;
        const std::string out =
            lvtest::chayLvrhost(truoc + d.tra + "\nSAVEAS " + tep("dung.dxf") + "\n", tep("vao.dxf"), 2);
        EXPECT_NE(out.find(d.thongBao), std::string::npos) << out;
        const int dong = static_cast<int>(std::count(truoc.begin(), truoc.end(), '\n')) + 1;
        EXPECT_NE(out.find(lv::format(".txt: line %d: ", dong).toUtf8() + d.loi), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(tep("dung.dxf")));
    }
}

} // namespace
