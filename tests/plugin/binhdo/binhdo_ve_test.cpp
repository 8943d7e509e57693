// bd, tsbd and tdcbd in the test process: the plan of a route with one curve,
// its position lines, station annotation and curve labels, the settings
// dialog and the coordinate table.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "htbinhdothongso.h"
#include "khelop.h"
#include "nenbinhdo.h"
#include "text/number.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

constexpr double kPi = std::numbers::pi;

class BinhDo : public NenBinhDo {
protected:
    // Stations every 20 m from 0 to 200 and one right curve of radius 100
    // over 30 degrees at chainage 100; the plan starts along +X at 1:1000.
    void tuyenMotCong(const char* goc = "30d00'00\"", float lct = 0) {
        for (int m = 0; m <= 200; m += 20) themCoc(m, ("C" + std::to_string(m / 20)).c_str());
        CData& data = layCData();
        data.soduongcongnam = 1;
        data.dc_lytrinhphangiac[1] = 100;
        data.dc_bankinh[1] = 100;
        data.dc_lchuyentiep[1] = lct;
        data.dc_goc[1] = Str(goc);
        data.dc_ten[1] = Str("D1");
        data.dc_lytrinhnoidau[1] = 73.8f;
    }
    void veBinhDo(const char* diem = "0,0") {
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, htbinhdothongso::IDD);
        ASSERT_EQ(lenh("bd", {diem}), Status::Ok);
    }
    std::vector<Polyline*> tim() { return sua<Polyline>(lop(kLopBdTimTuyen)); }
};

TEST_F(BinhDo, LegsAndCurveOfTheRoute) {
    tuyenMotCong();
    veBinhDo();
    const auto ds = tim();
    ASSERT_EQ(ds.size(), 3u); // two legs, then the curve between them
    EXPECT_EQ(xdata(*ds[0], "THUTUTHANH"), std::vector<Str>{Str("1")});
    EXPECT_EQ(xdata(*ds[1], "THUTUTHANH"), std::vector<Str>{Str("2")});
    const double K = 100 * kPi / 12, T = 100 * std::tan(kPi / 12);
    EXPECT_EQ(xdata(*ds[0], "LYTRINH")[0], Str("0+0.000000"));
    EXPECT_EQ(xdata(*ds[1], "LYTRINH")[1], Str("0+200.010000")); // the last station and 1 cm
    // The first leg ends where the curve starts, T before the intersection point.
    const double x1 = 100 - K + T;
    EXPECT_NEAR(ds[0]->vertices[1].point.x, x1 - T, 1e-3);
    EXPECT_EQ(ds[2]->vertices[0].point, ds[0]->vertices[1].point);
    EXPECT_EQ(ds[2]->vertices[1].point, ds[1]->vertices[0].point);
    EXPECT_NEAR(layCData().toadodinh_x[1], x1, 1e-3);
    EXPECT_EQ(commandLine().text().find(Str("Co 2 thanh tim tuyến")) >= 0, true);
}

// The plan takes the curves' middles from the staked centre line, whose
// straights carry no curve data: their look-up tells the user nothing.
TEST_F(BinhDo, StraightsOfTheStakedCentreLineAreLookedUpWithoutANotice) {
    tuyenMotCong();
    CDocData& doc = layCDocData();
    const struct {
        Point2d a, b;
        const char *dau, *cuoi;
    } thang[] = {{{0, 0}, {73.8, 0}, "0+0.000000", "0+73.800000"},
                 {{100, 26}, {160, 60}, "0+126.200000", "0+200.010000"}};
    for (const auto& t : thang) {
        auto pl = std::make_unique<Polyline>();
        pl->addVertexAt(0, t.a);
        pl->addVertexAt(1, t.b);
        ASSERT_EQ(pl->setLayer(lop(kLopTimTuyen)), Status::Ok);
        doc.ghixdatalytrinh(pl.get(), Str(t.dau), Str(t.cuoi));
        ObjectId id;
        ASSERT_EQ(db().appendEntity(std::move(pl), &id), Status::Ok);
    }
    veBinhDo();
    ASSERT_EQ(tim().size(), 3u);
    EXPECT_LT(commandLine().text().find(Str("Khong co xdata")), 0) << commandLine().text().toUtf8();
}

TEST_F(BinhDo, PositionLinesStandAtTheStationsAcrossTheLine) {
    tuyenMotCong();
    veBinhDo("10,5");
    const auto vach = sua<Polyline>(lop(kLopBdViTriCatNgang));
    ASSERT_EQ(vach.size(), 11u);
    double sai = 0;
    for (const Polyline* v : vach) {
        const Point2d a = v->vertices[0].point, b = v->vertices[1].point;
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2, 1e-9); // 2 drawing units at any scale
        const auto td = xdata(*v, "TRACNGANG");
        ASSERT_EQ(td.size(), 5u);
        EXPECT_EQ(td[3], Str("-1"));
        // The station point is the line's middle.
        sai = std::max(sai, std::fabs(lv::toDouble(td[0]) - (a.x + b.x) / 2));
    }
    EXPECT_LT(sai, 1e-5);
    // Station 20 m on the first leg: 20 units from the start, first vertex on the right.
    const auto td = xdata(*vach[1], "TRACNGANG");
    EXPECT_EQ(td[0], Str("30.000000"));
    EXPECT_EQ(td[1], Str("5.000000"));
    EXPECT_EQ(td[2], Str("0+20.000000"));
    EXPECT_NEAR(vach[1]->vertices[0].point.y, 4, 1e-9);
    // Station 100 at the middle of the arc: the line runs along the radius.
    const Polyline* giua = nullptr;
    for (const Polyline* v : vach)
        if (xdata(*v, "TRACNGANG")[2] == Str("0+100.000000")) giua = v;
    ASSERT_NE(giua, nullptr);
    const Point2d a = giua->vertices[0].point, b = giua->vertices[1].point;
    EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), kPi / 2 - kPi / 12, 1e-3);
}

TEST_F(BinhDo, StationNamesLabelsAndElevations) {
    tuyenMotCong();
    CDocData& doc = layCDocData();
    doc.lytrinhkm[3] = Str("0");
    doc.tunhien[3] = Str("-10.000 \t11.500\r\n0.000 \t12.000\r\n5\r\n10.000 \t12.500");
    CData& data = layCData();
    data.ghicaodotracngang = 1;
    data.tencoctrai = 1;
    data.tencocphai = 1;
    data.tencocsole = 0;
    veBinhDo();
    const auto ten = sua<Text>(lop(kLopBdGhiChuTenCoc));
    ASSERT_EQ(ten.size(), 11u);
    // Alternating: the first name left of the line (+Y on the first leg), the second right.
    EXPECT_GT(ten[0]->position.y, 0);
    EXPECT_LT(ten[1]->position.y, 0);
    const auto nhan = sua<Text>(lop(kLopBdGhiChuLyTrinh));
    ASSERT_EQ(nhan.size(), 11u);
    EXPECT_EQ(nhan[2]->text, Str("+40.000000")); // no kilometre by default
    // A short row draws nothing; the last row, without a line end, is a row
    // as the sections read it.
    const auto caodo = sua<Text>(lop(kLopBdTextCCaoDo));
    ASSERT_EQ(caodo.size(), 3u);
    EXPECT_EQ(caodo[0]->text, Str("11.50"));
    EXPECT_EQ(caodo[0]->alignmentPoint.z, 11.5);
    EXPECT_NEAR(caodo[0]->alignmentPoint.y, 10, 1e-6); // offset -10: 10 m left of the line at 1:1000
    EXPECT_EQ(caodo[2]->text, Str("12.50"));
    EXPECT_NEAR(caodo[2]->alignmentPoint.y, -10, 1e-6);
    EXPECT_EQ(sua<PointEntity>(lop(kLopBdCdPhanBinhDo)).size(), 3u);
}

TEST_F(BinhDo, CurveAnnotationAndItsSides) {
    tuyenMotCong();
    CData& data = layCData();
    data.thongsodinhtrai = 0;
    data.thongsodinhphai = 0;
    veBinhDo();
    // Two tangents and the three lines of the mark.
    EXPECT_EQ(sua<Line>(lop(kLopBdTimSuonTuyen)).size(), 5u);
    const auto chu = sua<Text>(lop(kLopBdTimSuonTuyen));
    ASSERT_EQ(chu.size(), 16u); // both blocks: chainage and seven lines each
    EXPECT_EQ(chu[0]->text, Str("0+100.00"));
    EXPECT_EQ(chu[1]->text, Str("KT/2=26.18"));
    EXPECT_EQ(chu[2]->text, Str("P=3.53 T=26.79"));
    EXPECT_EQ(chu[3]->text, Str("W=0.00 Isc=0.00"));
    EXPECT_EQ(chu[4]->text, Str("R=100.00"));
    EXPECT_EQ(chu[5]->text, Str("Lct=0.00"));
    EXPECT_EQ(chu[7]->text, Str("D1"));
    EXPECT_EQ(chu[10]->text, Str("KT/2=26.18")); // the right block: name first, then inwards
    // The left block lies away from the centre of a right turn.
    const double yTrai = chu[1]->alignmentPoint.y, yPhai = chu[10]->alignmentPoint.y;
    EXPECT_GT(yTrai, yPhai);
    EXPECT_EQ(sua<Polyline>(lop(kLopBdDuongGhiChu)).size(), 10u + 11u); // two leaders and frames, eleven name lines
}

TEST_F(BinhDo, LeftTurnSwapsTheBlocksAndTransitionsSwapRadiusAndLength) {
    tuyenMotCong("-30d00'00\"", 20);
    veBinhDo();
    const auto chu = sua<Text>(lop(kLopBdTimSuonTuyen));
    ASSERT_EQ(chu.size(), 8u); // the default: the right block only
    EXPECT_EQ(chu[1]->text, Str("D1"));
    EXPECT_EQ(chu[5]->text, Str("Lct=20.00"));
    EXPECT_EQ(chu[6]->text, Str("R=100.00"));
    const auto ds = tim();
    ASSERT_EQ(ds.size(), 3u);
    EXPECT_EQ(ds[2]->numVerts(), 2 * 9 + 4);
}

TEST_F(BinhDo, CancelledPromptOrDialogDrawsNothing) {
    tuyenMotCong();
    CData& data = layCData();
    data.toadoxgoc = 7;
    ASSERT_EQ(lenh("bd", {"*cancel*"}), Status::Ok);
    EXPECT_EQ(data.toadoxgoc, 7);
    // Cancel in the dialog changes nothing: the start point and the chainage
    // range stay as they were, as does the first curve row's chainage.
    data.lytrinhbatdau = 1.5f;
    data.lytrinhketthuc = 2.5f;
    const float dinhDau = data.dc_lytrinhphangiac[0];
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.cancel(); }, htbinhdothongso::IDD);
    ASSERT_EQ(lenh("bd", {"3,4"}), Status::Ok);
    EXPECT_EQ(data.toadoxgoc, 7);
    EXPECT_EQ(data.lytrinhbatdau, 1.5f);
    EXPECT_EQ(data.lytrinhketthuc, 2.5f);
    EXPECT_EQ(data.dc_lytrinhphangiac[0], dinhDau);
    EXPECT_TRUE(tim().empty());
}

TEST_F(BinhDo, SettingsDialogCopiesBackOnlyOnOk) {
    CData& data = layCData();
    ui_.answerDialog([](lv::ui::DialogDriver& d) {
        EXPECT_EQ(d.dialog().control(1008)->check(), 1); // names on the right
        EXPECT_EQ(d.dialog().control(1006)->check(), 0);
        EXPECT_EQ(d.dialog().control(1011)->check(), 1); // curve parameters on the right
        EXPECT_EQ(d.dialog().control(19012)->check(), 1);
        d.type(1001, Str("500")).click(1006).click(19012).type(1026, Str("12.3456789")).ok();
    });
    ASSERT_EQ(lenh("tsbd"), Status::Ok);
    EXPECT_EQ(data.tylebinhdo, 500);
    EXPECT_EQ(data.tencoctrai, 0);
    EXPECT_NE(data.tencocphai, 0);
    EXPECT_EQ(data.ve3dhientrang, 1);
    EXPECT_EQ(data.ve3dthietke, 0);
    EXPECT_EQ(data.lytrinhbatdau, 12.3456789f);
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.type(1001, Str("200")).cancel(); });
    ASSERT_EQ(lenh("tsbd"), Status::Ok);
    EXPECT_EQ(data.tylebinhdo, 500);
}

TEST_F(BinhDo, CoordinateTableOfTheDrawnStations) {
    tuyenMotCong();
    veBinhDo();
    CData& data = layCData();
    data.solebandodiahinh = 2;
    data.caochughichudh = 1.25;
    ASSERT_EQ(lenh("tdcbd", {"0,-100"}), Status::Ok);
    const auto chu = sua<Text>(Str("0"));
    ASSERT_EQ(chu.size(), 5u + 11u * 5u + 1u);
    EXPECT_EQ(chu.back()->text, Str("BAÛNG TOÏA ÑOÄ COÏC"));
    EXPECT_EQ(chu.back()->height, 3.125);
    EXPECT_EQ(chu[5]->text, Str("1"));
    EXPECT_EQ(chu[7]->text, Str("0+0.00"));
    EXPECT_EQ(chu[8]->text, Str("0.00"));
    EXPECT_EQ(chu[12]->text, Str("0+20"));
    EXPECT_EQ(chu[13]->text, Str("20.00"));
    // Rows of 1.875 under a header of 2.5.
    EXPECT_NEAR(chu[10]->alignmentPoint.y, -100 - 2.5 - 1.25 - 1.875, 1e-9);
    const auto ke = sua<Line>(Str("0"));
    ASSERT_EQ(ke.size(), 9u);
    EXPECT_NEAR(ke[2]->start.x + 0, 0, 1e-12);
    EXPECT_NEAR(ke[3]->start.x, 3.125, 1e-12);
}

} // namespace
