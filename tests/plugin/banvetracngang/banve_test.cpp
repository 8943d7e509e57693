// The cross-section sheets as a user draws them: the sheet dialog, the layout
// of the cells over the sheets, one cell's frame, band table and natural
// ground, and the primitives every drawn entity goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "banve_fixture.h"
#include "banvetracngang/chove.h"
#include "banvetracngang/vetruoctracdoc.h"
#include "cad/hatch_patterns.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "clumviraarxapp.h"
#include "htthaydoituyenthietke.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "str_print.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

using lvtest::BanVe;

// --- the sheet dialog -------------------------------------------------------

TEST_F(BanVe, DialogListsTheEightyTwoPatternsAndShowsTheChosenOnes) {
    datCoc(1);
    std::vector<std::vector<Str>> danhSach;
    std::vector<Str> hienThi;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            for (int id = 130; id <= 135; ++id) {
                danhSach.push_back(d.dialog().control(id)->items());
                hienThi.push_back(d.dialog().control(id)->text());
            }
            d.cancel();
        },
        httracngangthongso::IDD);
    tra_.add(Str("0,0"));
    ASSERT_EQ(host().commands().run(Str("tn")), Status::Ok);
    ASSERT_EQ(danhSach.size(), 6u);
    for (const auto& ds : danhSach) {
        ASSERT_EQ(ds.size(), 82u);
        EXPECT_EQ(ds.front(), Str("ANSI31"));
        EXPECT_EQ(ds[22], Str("SOLID"));
        EXPECT_EQ(ds[43], Str("DOLMIK"));
        EXPECT_EQ(ds.back(), Str("TRIANG"));
        EXPECT_EQ(ds, danhSach.front());
    }
    // 130 outer, 131 widening, 132 existing pavement, 133 kerbs, 134 stripping, 135 benching.
    const std::vector<Str> mongDoi{Str("AR-SAND"), Str("GRAVEL"), Str("AR-HBONE"),
                                   Str("STEEL"),   Str("DASH"),   Str("SACNCR")};
    EXPECT_EQ(hienThi, mongDoi);
    // Cancelled: the records keep their settings, and the sections are still drawn.
    EXPECT_EQ(layCDocData().hatchdaodapngoai, Str("AR-SAND"));
    EXPECT_EQ(tieuDe().size(), 1u);
}

TEST_F(BanVe, ChoosingAPatternKeepsWhatWasTypedAndOkStoresEveryMember) {
    datCoc(1);
    ui_.answerDialog(
        [](lv::ui::DialogDriver& d) {
            d.type(1054, Str("500"));
            d.type(1044, Str("DAO"));
            d.select(httracngangthongso::IDC_CB_HATCH_DDPN, 53); // GRAVEL
            d.check(1163, 0);                                    // stripping legend
            d.check(1164, 0);                                    // benching legend
            d.check(1052, 0);
            d.check(1065, 1);
            d.select(httracngangthongso::IDC_CB_HATCH_VET, 0); // ANSI31, on a changed selection
            d.ok();
        },
        httracngangthongso::IDD);
    tra_.add(Str("0,0"));
    ASSERT_EQ(host().commands().run(Str("tn")), Status::Ok);
    const CDocData& doc = layCDocData();
    EXPECT_EQ(doc.tylengang, 500);
    EXPECT_EQ(doc.tdaodapmd, Str("DAO"));
    EXPECT_EQ(doc.hatchdaodapngoai, Str("GRAVEL"));
    EXPECT_EQ(doc.hatchvethuuco, Str("ANSI31"));
    EXPECT_EQ(doc.kieunhapdaydu, 0);
    EXPECT_EQ(doc.kieunhapsotracngang, 1);
    // Check box 1163 is element 7 of the record's switches, 1164 element 5.
    EXPECT_EQ(doc.vekyhieu[7], 0);
    EXPECT_EQ(doc.vekyhieu[5], 0);
    EXPECT_EQ(doc.vekyhieu[6], 1);
}

TEST_F(BanVe, DialogRefusesCountsAndScalesBelowOne) {
    datCoc(1);
    bool conMo = false;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            d.type(1023, Str("0"));
            d.ok();
            conMo = !d.dialog().isEnded();
            d.type(1023, Str("3"));
            d.ok();
        },
        httracngangthongso::IDD);
    tra_.add(Str("0,0"));
    ASSERT_EQ(host().commands().run(Str("tn")), Status::Ok);
    EXPECT_TRUE(conMo);
    EXPECT_EQ(layCDocData().sohang, 3);
}

// --- the layout -------------------------------------------------------------

TEST_F(BanVe, CellsSitWhereTheDefaultSheetPutsThem) {
    datCoc(3);
    tra_.add(Str("0,0"));
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, httracngangthongso::IDD);
    ASSERT_EQ(host().commands().run(Str("tn")), Status::Ok);
    // Cell bottoms: station 1 at -148.5, 2 at -277, 3 on the second sheet at -465.5;
    // the title lies 95 + 2.6 h above the cell's bottom (T 28, H 128.5).
    struct Mong {
        const char* m;
        double y;
    };
    const Mong bang[] = {{"10", -148.5}, {"20", -277.0}, {"30", -465.5}};
    const auto td = tieuDe();
    ASSERT_EQ(td.size(), 3u);
    for (const Mong& b : bang) {
        const Str ten = Str("KM0+") + Str(b.m);
        const auto it = std::find_if(td.begin(), td.end(), [&](const Text* t) { return t->text == ten; });
        ASSERT_NE(it, td.end()) << b.m;
        EXPECT_NEAR((*it)->alignmentPoint.x, 220.0, 1e-9) << b.m;
        EXPECT_NEAR((*it)->alignmentPoint.y, b.y + 95 + 2.6 * 1.75, 1e-9) << b.m;
    }
    const auto& p = layCDocData();
    EXPECT_EQ(p.diembatdauve_x, 0.0);
    // The second sheet's frame top lies at -317.
    bool coDinh = false;
    for (const Line* l : cac<Line>(lop(kLopKhungNgoaiTn))) coDinh |= l->start.y == -317.0 && l->end.y == -317.0;
    EXPECT_TRUE(coDinh);
}

TEST_F(BanVe, SheetsFillAColumnOfFiveThenTheNextColumn) {
    struct Truong {
        int soCoc;
        size_t soKhung;
        double xTraiCuoi;
    };
    for (const Truong& t : {Truong{7, 5, 0.0}, Truong{11, 10, 440.0}}) {
        datCoc(t.soCoc);
        layCDocData().diembatdauve_x = 0;
        layCDocData().diembatdauve_y = 0;
        ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
        const auto khung = cac<Line>(lop(kLopKhungNgoaiTn));
        EXPECT_EQ(khung.size(), 4 * t.soKhung) << t.soCoc;
        double xMax = 0;
        for (const Line* l : khung)
            if (l->start.x == l->end.x && l->start.y == 0.0) xMax = std::max(xMax, l->start.x);
        // The left edge of the last column of sheets starts at the start point's Y.
        EXPECT_EQ(xMax, t.xTraiCuoi + 420.0) << t.soCoc;
        EXPECT_EQ(tieuDe().size(), static_cast<size_t>(t.soCoc));
    }
}

TEST_F(BanVe, RedrawWithoutPickUsesTheStoredPointAndNoStationDrawsNothing) {
    datCoc(1);
    layCDocData().diembatdauve_x = 1000;
    layCDocData().diembatdauve_y = 500;
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.cancel(); }, httracngangthongso::IDD);
    ASSERT_EQ(host().commands().run(Str("tstn")), Status::Ok);
    ASSERT_EQ(tieuDe().size(), 1u);
    EXPECT_NEAR(tieuDe()[0]->alignmentPoint.x, 1220.0, 1e-9);

    // No station: the message, and what is drawn stays.
    layCDocData().sotracngang = 0;
    ui_.clear();
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str("Chưa có số liệu trong bộ nhớ")), -1);
    EXPECT_EQ(tieuDe().size(), 1u);

    // A start point not given: nothing erased, nothing drawn.
    layCDocData().sotracngang = 1;
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, httracngangthongso::IDD);
    tra_.add(Str("*cancel*"));
    ASSERT_EQ(host().commands().run(Str("tn")), Status::Ok);
    EXPECT_EQ(tieuDe().size(), 1u);
    EXPECT_EQ(layCDocData().diembatdauve_x, 1000.0);
}

// --- one cell ---------------------------------------------------------------

TEST_F(BanVe, CellFrameBandRowsAndCentreMark) {
    datCoc(1);
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    // Cell 1 at (220, -148.5), 380 x 128.5; band heights 5, 9, 9, 5 from the bottom.
    const double x = 220, y = -148.5;
    std::vector<double> ngang;
    for (const Line* l : cac<Line>(lop(kLopKhungTrongTn)))
        if (l->start.y == l->end.y && l->start.x == x - 190 && l->end.x == x + 190) ngang.push_back(l->start.y - y);
    std::sort(ngang.begin(), ngang.end());
    const std::vector<double> mong{0, 5, 14, 23, 28, 128.5};
    ASSERT_EQ(ngang.size(), mong.size());
    for (size_t k = 0; k < mong.size(); ++k) EXPECT_NEAR(ngang[k], mong[k], 1e-9);

    std::vector<std::pair<Str, double>> so;
    for (const Text* t : cac<Text>(lop(kLopTextThietKeTn)))
        if (t->alignmentPoint.x == x - 190 + 3) so.push_back({t->text, t->alignmentPoint.y - y});
    std::sort(so.begin(), so.end());
    const std::vector<std::pair<Str, double>> mongSo{
        {Str("1"), 25.5}, {Str("2"), 18.5}, {Str("3"), 9.5}, {Str("4"), 2.5}};
    EXPECT_EQ(so, mongSo);

    // The centre mark crosses at y + 28 + 67.
    bool cheo = false;
    for (const Line* l : cac<Line>(lop(kLopTimDuongTn)))
        cheo |= l->start.x == x - 3 && std::abs(l->start.y - (y + 95 - 3)) < 1e-9 &&
                std::abs(l->end.y - (y + 95 + 3)) < 1e-9;
    EXPECT_TRUE(cheo);
    EXPECT_EQ(cac<Line>(lop(kLopTimDuongTn)).size(), 7u);
}

TEST_F(BanVe, NaturalGroundIsClippedToTheCellEdges) {
    // 1:200 horizontally, a 380 mm cell spans -38..38 m; the ground reaches 50 m on both sides.
    datCoc(1);
    layCDocData().tunhien[1] = Str("-50 10\r\n-10 12\r\n0 13\r\n10 11\r\n50 10\r\n");
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    const double x = 220, y = -148.5;
    auto tn = cac<Line>(lop(kLopDuongTuNhienTn));
    // The notes' legend of the natural line, at the top of the cell, shares its layer.
    std::erase_if(tn, [&](const Line* l) { return l->start.y > y + 100; });
    ASSERT_EQ(tn.size(), 4u);
    double xMin = 1e9, xMax = -1e9;
    for (const Line* l : tn) {
        xMin = std::min({xMin, l->start.x, l->end.x});
        xMax = std::max({xMax, l->start.x, l->end.x});
    }
    EXPECT_NEAR(xMin, x - 190, 1e-9);
    EXPECT_NEAR(xMax, x + 190, 1e-9);
    // Elevations only inside, distances between every neighbour pair; the edge
    // piece is 28 m long (-38 to -10).
    std::vector<Str> caoDo, khoang;
    for (const Text* t : cac<Text>(lop(kLopTextThietKeTn))) {
        // Upright texts inside the band table are the natural elevations.
        if (t->rotation() != 0 && t->alignmentPoint.y < y + 28) caoDo.push_back(t->text);
        else if (std::abs(t->alignmentPoint.y - (y + 2.5)) < 1e-9 && t->alignmentPoint.x != x - 187)
            khoang.push_back(t->text);
    }
    std::sort(caoDo.begin(), caoDo.end());
    EXPECT_EQ(caoDo, (std::vector<Str>{Str("11.00"), Str("12.00"), Str("13.00")}));
    std::sort(khoang.begin(), khoang.end());
    EXPECT_EQ(khoang, (std::vector<Str>{Str("10"), Str("10"), Str("28"), Str("28")}));
    // Ticks and verticals at every kept point, the two edges included.
    EXPECT_EQ(cac<Line>(lop(kLopDongTuNhienTn)).size(), 5u);
}

// --- primitives -------------------------------------------------------------

TEST_F(BanVe, StripHatchesFollowTheirWidthAndCrossingRules) {
    datCoc(1);
    const Str h = lop(kLopHatchDaoDapNgoaiTn), b = lop(kLopAnTn);
    using F = void (*)(double, double, double, double, double, double, const Str&, double, const Str&, const Str&, int);
    struct Truong {
        const char* ten;
        F f;
        double x1, x2, yA1, yA2, yB1, yB2;
        std::vector<std::pair<double, double>> khoang; // x ranges of the hatches drawn
    };
    const Truong bang[] = {
        {"narrow", httracngangthongso::tomaupolygon, 0, 0.004, 2, 2, 1, 1, {}},
        {"wide", httracngangthongso::tomaupolygon, 0, 0.006, 2, 2, 1, 1, {{0, 0.006}}},
        {"same", httracngangthongso::tomaupolygon, 0, 1, 1, 1, 1, 1, {{0, 1}, {0, 1}}},
        {"crossing", httracngangthongso::tomaupolygon, 0, 2, 0, 2, 1, 1, {{0, 1}, {1, 2}}},
        {"cut", httracngangthongso::tomau_dao_polygon, 0, 2, 0, 2, 1, 1, {{0, 1}}},
        {"fill", httracngangthongso::tomau_dap_polygon, 0, 2, 0, 2, 1, 1, {{1, 2}}},
        {"thin side", httracngangthongso::tomaupolygon, 0, 2, 0, 2000, 1, 1, {{0.001, 2}}},
        {"reversed", httracngangthongso::tomaupolygon, 1, 0, 2, 2, 1, 1, {}},
    };
    for (const Truong& t : bang) {
        layCDocData().xoadoituongtheolayer(Str("HATCH"), h);
        t.f(t.x1, t.x2, t.yA1, t.yA2, t.yB1, t.yB2, Str("AR-SAND"), 0.5, h, b, 1);
        const auto hs = cac<Hatch>(h);
        ASSERT_EQ(hs.size(), t.khoang.size()) << t.ten;
        for (size_t k = 0; k < hs.size(); ++k) {
            const auto& pts = hs[k]->loops.at(0).points;
            EXPECT_NEAR(pts[0].x, t.khoang[k].first, 1e-6) << t.ten;
            EXPECT_NEAR(pts[1].x, t.khoang[k].second, 1e-6) << t.ten;
        }
    }
}

// The hatch carries the cell's mark and a digest of where it was drawn; its
// boundary lines carry nothing of their own but the hatch they bound.
TEST_F(BanVe, HatchIsTaggedWithWhereItWasDrawnAndItsFourBoundaryLinesNameIt) {
    datCoc(1);
    httracngangthongso::tohatch(0, 10, 5, 6, 0, 1, Str("AR-SAND"), 0.5, lop(kLopHatchDaoDapNgoaiTn), lop(kLopAnTn), 1);
    const auto hs = cac<Hatch>(lop(kLopHatchDaoDapNgoaiTn));
    ASSERT_EQ(hs.size(), 1u);
    const Hatch& hatch = *hs[0];
    EXPECT_EQ(hatch.patternName, Str("AR-SAND"));
    EXPECT_EQ(hatch.patternScale, 0.5);
    EXPECT_TRUE(hatch.associative);
    const ValueList tag = hatch.xData(Str("LYTRINHTN"));
    // A station alone on its chainage: its texts alone, as earlier builds wrote them.
    ASSERT_EQ(tag.size(), 3u);
    EXPECT_EQ(*tag[1].str(), Str("0"));
    EXPECT_EQ(*tag[2].str(), Str("10"));
    const ValueList cho = hatch.xData(Str("CHOVE"));
    ASSERT_EQ(cho.size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(cho[1].value), maChoVe(0, 5));
    EXPECT_EQ(choVe(hatch), ChoVe::DungCho);
    ASSERT_EQ(hatch.loops.size(), 1u);
    const auto& nguon = hatch.loops[0].sources;
    ASSERT_EQ(nguon.size(), 4u);
    const auto bien = cac<Line>(lop(kLopAnTn));
    ASSERT_EQ(bien.size(), 4u);
    EXPECT_TRUE(cac<Line>(lop(kLopHatchDaoDapNgoaiTn)).empty());
    for (const Line* l : bien) {
        EXPECT_TRUE(l->allXData().empty());
        EXPECT_EQ(choVe(*l), ChoVe::KhongCo);
        ASSERT_EQ(l->persistentReactors().size(), 1u);
        EXPECT_EQ(l->persistentReactors()[0], hatch.objectId());
        EXPECT_NE(std::find(nguon.begin(), nguon.end(), l->objectId()), nguon.end());
    }
    // The corners run A then B backwards: (0,5) (10,6) (10,1) (0,0).
    EXPECT_EQ(bien[0]->start, (Point3d{0, 5, 0}));
    EXPECT_EQ(bien[1]->start, (Point3d{10, 6, 0}));
    EXPECT_EQ(bien[2]->start, (Point3d{10, 1, 0}));
    EXPECT_EQ(bien[3]->start, (Point3d{0, 0, 0}));
}

TEST_F(BanVe, TextsAreJustifiedAtTheirPointAndTagged) {
    datCoc(1);
    const Str l = lop(kLopTextThietKeTn);
    httracngangthongso::TextTN0BottomRight(10, 20, 2, Str("a"), l, 1);
    httracngangthongso::TextTN90CenterMid(10, 20, 2, Str("b"), l, 1);
    httracngangthongso::TextTNgocCenterMid(10, 20, 1.75, 0.5, Str("c"), l, 1);
    httracngangthongso::veraLineEntity(0, 0, 1, 1, l, 1);
    const auto t = cac<Text>(l);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->horizontalMode, TextHorzMode::Right);
    EXPECT_EQ(t[0]->verticalMode, TextVertMode::Bottom);
    EXPECT_EQ(t[0]->alignmentPoint, (Point3d{10, 20, 0}));
    EXPECT_EQ(t[1]->rotation(), 1.570796326795);
    EXPECT_EQ(t[1]->horizontalMode, TextHorzMode::Center);
    EXPECT_EQ(t[1]->verticalMode, TextVertMode::Middle);
    EXPECT_EQ(t[2]->height, 1.75);
    EXPECT_EQ(t[2]->rotation(), 0.5);
    const auto line = cac<Line>(l);
    ASSERT_EQ(line.size(), 1u);
    const ValueList tag = line[0]->xData(Str("LYTRINHTN"));
    ASSERT_EQ(tag.size(), 3u);
    EXPECT_EQ(*tag[1].str(), Str("0"));
    EXPECT_EQ(*tag[2].str(), Str("10"));
}

} // namespace

// --- the sheets drawn again after the profile --------------------------------

// The redraw tells only what the first drawing did not: station 3's missing
// centre, said by the first drawing, is not said again; the centre offset the
// profile gave station 1 is said once, by the redraw.
TEST_F(BanVe, SheetsDrawnAgainAfterTheProfileTellOnlyWhatIsNew) {
    datCoc(3);
    CDocData& doc = layCDocData();
    doc.tunhien[2] = doc.tunhien[3] = Str("-30 12\r\n30 12\r\n");
    datTinhNang("httracdocthongso", "vetracdoc_td", [](const DongLenh&) {
        CDocData& d = layCDocData();
        d.tunhien[2] = Str("-30 12\r\n0 13\r\n30 12\r\n");
        d.lechtam[1] = Str("50");
    });
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, httracngangthongso::IDD);
    tra_.add(Str("0,0"));
    veTracNgangRoiTracDoc({"bdtntd", MauLenh::A, "htdhlaytracngangtubinhdo", "tinhTNtuBDdovaobonho", -1, -1});
    const Str khongTim("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI");
    const std::vector<Str> mong = {
        khongTim, khongTim,
        Str("THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\nXem dữ liệu \nCó thể kiểm tra và "
            "phục hồi dữ liệu cũ !"),
        Str("Trắc ngang tại Km0+10  không thể tính được cao độ tự nhiên tại tim đường. Cần xem lại")};
    EXPECT_EQ(ui_.messages(), mong);
    EXPECT_EQ(tieuDe().size(), 3u);
}
