// The curve elements of the plan, the route's intersection points and the
// curves fitted between the straight pieces.
#include <cmath>
#include <numbers>

#include "clothoid.h"
#include "htbinhdothongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "nenbinhdo.h"
#include "tdhtsuaduongcongnam.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

constexpr double kPi = std::numbers::pi;

TEST(DuongCongBinhDo, ElementsInDoublePrecision) {
    const tdhtsuaduongcongnam dc;
    double P = 0, T = 0, K2 = 0;
    dc.tinhthongsodcnam(100, -kPi / 6, P, T, K2); // a left turn gives the same elements
    EXPECT_NEAR(P, 3.528, 5e-4);
    EXPECT_NEAR(T, 26.795, 5e-4);
    EXPECT_NEAR(K2, 26.180, 5e-4);
    dc.tinhthongsodcnam(500, 20 * kPi / 180, 60, P, T, K2);
    EXPECT_NEAR(P, 8.01, 5e-3);
    EXPECT_NEAR(T, 118.18, 5e-3);
    EXPECT_NEAR(K2, 117.23, 5e-3);
    double P0 = 0, T0 = 0, K0 = 0;
    dc.tinhthongsodcnam(500, 0.3, 0, P0, T0, K0);
    dc.tinhthongsodcnam(500, 0.3, P, T, K2);
    EXPECT_DOUBLE_EQ(P0, P);
    EXPECT_DOUBLE_EQ(T0, T);
    EXPECT_DOUBLE_EQ(K0, K2);

    // The dialog's single-precision chainages of the main points.
    float p, t, k, nd, td, tc, nc;
    tdhtsuaduongcongnam().tinhcacthongsoduongcong(1000, 500, Str("20d00'00\""), 60, 0, Str(), p, t, k, nd, td, tc, nc);
    EXPECT_NEAR(nd, 882.77, 5e-3);
    EXPECT_NEAR(td, 942.77, 5e-3);
    EXPECT_NEAR(tc, 1057.23, 5e-3);
    EXPECT_NEAR(nc, 1117.23, 5e-3);
}

TEST(DuongCongBinhDo, NormalCoefficientAndArcCentre) {
    const tdhtsuaduongcongnam dc;
    double k = 0;
    EXPECT_EQ(dc.hesogoccua_dt_vgoc(3, 0, 3, 5, k), 1);
    EXPECT_EQ(k, 999998029824.0);
    EXPECT_EQ(dc.hesogoccua_dt_vgoc(0, 2, 5, 2, k), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(dc.hesogoccua_dt_vgoc(1, 1, 1, 1, k), -1);
    EXPECT_EQ(k, 1e8);
    EXPECT_EQ(dc.hesogoccua_dt_vgoc(0, 0, 2, 1, k), 0);
    EXPECT_EQ(k, -0.5);
}

class DinhTuyen : public NenBinhDo {};

TEST_F(DinhTuyen, ChainageRangeFromTheStations) {
    struct Case {
        const char* name;
        std::vector<double> coc;
        float tnDau, congDau; // 0: none
        float dau, cuoi;
    } cases[] = {
        {"no station", {}, 0, 0, 1e8f, 5000},
        {"one station", {120}, 0, 0, 120, 5120},
        {"three stations", {0, 20, 40}, 0, 0, 0, 40.01f},
        {"a first curve starting earlier", {20, 40}, 0, 15, 14.8f, 40.01f},
        {"a natural point earlier", {20, 40}, 10, 0, 10, 40.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDocData& doc = layCDocData();
        CData& data = layCData();
        doc.sotracngang = 0;
        for (double m : c.coc) themCoc(m);
        data.sodiemtntd = c.tnDau > 0 ? 1 : 0;
        data.lytrinhtntd[1] = c.tnDau;
        data.soduongcongnam = c.congDau > 0 ? 1 : 0;
        data.dc_lytrinhnoidau[1] = c.congDau;
        htbinhdothongso().timlytrinhbatdauvaketthuc();
        EXPECT_FLOAT_EQ(data.lytrinhbatdau, c.dau);
        EXPECT_FLOAT_EQ(data.lytrinhketthuc, c.cuoi);
    }
}

TEST_F(DinhTuyen, IntersectionPointsAlongTheLegs) {
    CData& data = layCData();
    data.lytrinhbatdau = 0;
    data.lytrinhketthuc = 100;
    data.tylebinhdo = 500;
    data.gocdinhhuong = Str("90d00'00\"");
    data.soduongcongnam = 0;
    htbinhdothongso().tinhtoadocacdinhbd(10, 20);
    // No curve: one leg of 100 m, 200 drawing units at 1:500, along +Y.
    EXPECT_NEAR(data.toadodinh_x[1], 10, 1e-4);
    EXPECT_NEAR(data.toadodinh_y[1], 220, 1e-4);
    EXPECT_FLOAT_EQ(data.dc_lytrinhnoidau[1], 100);
    EXPECT_EQ(data.dc_goc[1], Str("00d00'00.00\""));

    // Two vertices without a radius: the legs meet at their chainages; a right
    // turn of 90 degrees, then a zero angle that runs straight on.
    data.tylebinhdo = 1000;
    data.gocdinhhuong = Str("00d00'00.00\"");
    data.lytrinhketthuc = 250;
    data.soduongcongnam = 2;
    data.dc_lytrinhphangiac[1] = 100;
    data.dc_goc[1] = Str("90d00'00\"");
    data.dc_lytrinhphangiac[2] = 150;
    data.dc_goc[2] = Str("00d00'00\"");
    for (int j : {1, 2}) data.dc_bankinh[j] = data.dc_lchuyentiep[j] = 0;
    htbinhdothongso().tinhtoadocacdinhbd(0, 0);
    const double x[] = {0, 100, 100, 100}, y[] = {0, 0, -50, -150};
    for (int j = 0; j <= 3; ++j) {
        EXPECT_NEAR(data.toadodinh_x[j], x[j], 1e-3) << j;
        EXPECT_NEAR(data.toadodinh_y[j], y[j], 1e-3) << j;
    }
    EXPECT_FLOAT_EQ(data.dc_lytrinhnoidau[1], 100);
    EXPECT_FLOAT_EQ(data.dc_lytrinhnoicuoi[1], 100);
    EXPECT_FLOAT_EQ(data.dc_lytrinhphangiac[3], 250);
}

class CongBinhDo : public NenBinhDo {
protected:
    // Two pieces meeting at (dai, 0): A from the origin along +X, B turning by
    // the angle (positive: clockwise), dai units long, both with chainages.
    std::pair<ObjectId, ObjectId> haiThanh(double gocRe, double dai = 100) {
        CDocData& doc = layCDocData();
        auto a = std::make_unique<Polyline>();
        a->addVertexAt(0, {0, 0});
        a->addVertexAt(1, {dai, 0});
        doc.ghixdatalytrinh(a.get(), Str("0+0.000000"), Str("0+100.000000"));
        auto b = std::make_unique<Polyline>();
        b->addVertexAt(0, {dai, 0});
        b->addVertexAt(1, {dai + dai * std::cos(-gocRe), dai * std::sin(-gocRe)});
        doc.ghixdatalytrinh(b.get(), Str("0+100.000000"), Str("0+200.000000"));
        ObjectId ia, ib;
        EXPECT_EQ(db().appendEntity(std::move(a), &ia), lv::cad::Status::Ok);
        EXPECT_EQ(db().appendEntity(std::move(b), &ib), lv::cad::Status::Ok);
        return {ia, ib};
    }
    Polyline* polyline(ObjectId id) { return db().peekAs<Polyline>(id); }
};

TEST_F(CongBinhDo, CircularCurveOfRadius100Over30Degrees) {
    layCData().tylebinhdo = 1000;
    const auto [a, b] = haiThanh(kPi / 6);
    htbinhdothongso().dungduongcongtrongbinhdo(a, b, Str("D1"), Str("30d00'00\""), 100, 0, 0, Str(), Str(),
                                               Str("0+73.2"), Str("0+125.6"), lop(kLopBdTimTuyen));
    const auto cong = sua<Polyline>(lop(kLopBdTimTuyen));
    ASSERT_EQ(cong.size(), 1u);
    const Polyline& c = *cong[0];
    ASSERT_EQ(c.numVerts(), 2);
    const double T = 100 * std::tan(kPi / 12);
    EXPECT_NEAR(c.vertices[0].point.x, 100 - T, 1e-6);
    EXPECT_NEAR(c.vertices[0].point.y, 0, 1e-6);
    EXPECT_NEAR(std::hypot(c.vertices[1].point.x - 100, c.vertices[1].point.y), T, 1e-6);
    EXPECT_NEAR(c.vertices[0].bulge, std::tan(-kPi / 6 / 4), 1e-9); // clockwise
    // The pieces now end and start at the curve.
    EXPECT_NEAR(polyline(a)->vertices[1].point.x, 100 - T, 1e-6);
    EXPECT_EQ(polyline(b)->vertices[0].point, c.vertices[1].point);

    const auto ts = xdata(c, "TSDUONGCONG");
    ASSERT_EQ(ts.size(), 23u);
    EXPECT_EQ(ts[4], Str("0.000000000")); // no transitions: points 3 and 4 are zero
    EXPECT_EQ(ts[7], Str("0.000000000"));
    EXPECT_EQ(ts[8], Str("100.000000000")); // the intersection point
    EXPECT_EQ(ts[12], Str("D1"));
    EXPECT_EQ(ts[19], Str("3.53"));
    EXPECT_EQ(ts[20], Str("26.79"));
    EXPECT_EQ(ts[21], Str("26.18"));
    // The middle chainage: the curve starts at 0+73.2 and its middle lies K/2 = 26.18 on.
    EXPECT_EQ(ts[22], Str("0+99.38"));
    EXPECT_EQ(xdata(c, "LYTRINH"), (std::vector<Str>{Str("0+73.2"), Str("0+125.6")}));
}

TEST_F(CongBinhDo, TransitionsOfRadius200And50GiveFiftyTwoVertices) {
    for (const double huong : {1.0, -1.0}) {
        SCOPED_TRACE(huong);
        layCData().tylebinhdo = 1000;
        const auto [a, b] = haiThanh(huong * kPi / 4);
        htbinhdothongso().dungduongcongtrongbinhdo(a, b, Str("D2"), Str(huong > 0 ? "45d" : "-45d"), 200, 50, 50, Str(),
                                                   Str(), Str("0+0"), Str("0+1"), lop(kLopBdTimTuyen));
        const auto ds = sua<Polyline>(lop(kLopBdTimTuyen));
        const Polyline& c = *ds.back();
        ASSERT_EQ(c.numVerts(), 52);
        // The entry spiral leaves the first tangent on the side of the turn,
        // 2^3 / 6RL across it at 2 m.
        const double y1 = c.vertices[1].point.y - c.vertices[0].point.y;
        EXPECT_NEAR(std::fabs(y1), 8.0 / 60000, 1e-6);
        EXPECT_EQ(y1<0, huong> 0);
        // Only the arc is bulged, between the end of the entry spiral and the start of the exit.
        int cung = 0;
        for (const auto& v : c.vertices) cung += v.bulge != 0;
        EXPECT_EQ(cung, 1);
        EXPECT_NE(c.vertices[25].bulge, 0);
        EXPECT_NEAR(polyline(a)->vertices[1].point.x, c.vertices[0].point.x, 1e-9);
        EXPECT_EQ(xdata(c, "TSDUONGCONG").size(), 23u);
        for (ObjectId id : db().modelSpace()) {
            DbObject* o = nullptr;
            if (db().open(id, OpenMode::Write, o) == Status::Ok) {
                EXPECT_EQ(o->erase(), lv::cad::Status::Ok);
                EXPECT_EQ(o->close(), lv::cad::Status::Ok);
            }
        }
    }
}

// Transitions long against their radius, R 90 with 40 m and R 250 with 60 m,
// both ways. Every spiral point drawn lies on the clothoid from NĐ (and back
// from NC) to 2 cm, and TĐ is its end point. At TĐ and TC the last chord
// meets the arc at about a quarter of one 2 m chord's turn 2/R (0.54 degrees
// on R 90), and the drawn curve is as long as the elements' 2 K/2 to about
// 2 mm, so the stations psc stakes on it stand where the plan puts them.
TEST_F(CongBinhDo, TransitionsFollowTheClothoidAndMeetTheArcAlmostSmoothly) {
    struct Case {
        double R, L, goc, gocTD; // gocTD: the corner at TD in degrees
    } cases[] = {{90, 40, 45, 0.537}, {250, 60, 30, 0.212}};
    for (const Case& k : cases) {
        for (const double huong : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "R " << k.R << (huong > 0 ? " right" : " left"));
            layCData().tylebinhdo = 1000;
            const double a = huong * k.goc * kPi / 180;
            const auto [t1, t2] = haiThanh(a, 300);
            htbinhdothongso().dungduongcongtrongbinhdo(t1, t2, Str("D1"), lv::format("%gd00'00\"", huong * k.goc), k.R,
                                                       k.L, 0, Str(), Str(), Str("0+0"), Str("0+1"),
                                                       lop(kLopBdTimTuyen));
            const Polyline& c = *sua<Polyline>(lop(kLopBdTimTuyen)).back();
            const int n = (c.numVerts() - 4) / 2; // points on each spiral
            ASSERT_EQ(n, static_cast<int>(std::ceil((k.L - k.L * k.L * k.L / (40 * k.R * k.R)) / 2)) - 1);
            const Point2d nd = c.vertices[0].point, nc = c.vertices.back().point;
            const Point2d ra{std::cos(-a), std::sin(-a)};
            // Towards the turn: -Y of a right turn from +X.
            const Point2d nVao{0, -huong}, nRa{huong * ra.y, -huong * ra.x};
            for (int i = 1; i <= n + 1; ++i) {
                const double s = i <= n ? 2.0 * i : k.L;
                const auto q = lvtest::diemClothoid(k.R, k.L, s);
                const Point2d vao = c.vertices[static_cast<std::size_t>(i)].point;
                EXPECT_NEAR(vao.x, nd.x + q.x + q.y * nVao.x, 0.02) << s;
                EXPECT_NEAR(vao.y, nd.y + q.y * nVao.y, 0.02) << s;
                const Point2d raP = c.vertices[static_cast<std::size_t>(c.numVerts() - 1 - i)].point;
                EXPECT_NEAR(raP.x, nc.x - q.x * ra.x + q.y * nRa.x, 0.02) << s;
                EXPECT_NEAR(raP.y, nc.y - q.x * ra.y + q.y * nRa.y, 0.02) << s;
            }
            // The arc's tangent at TD turns from its chord TD-TC by half its
            // central angle 4 atan(bulge).
            const Point2d td = c.vertices[static_cast<std::size_t>(n + 1)].point;
            const Point2d tc = c.vertices[static_cast<std::size_t>(n + 2)].point;
            const Point2d truoc = c.vertices[static_cast<std::size_t>(n)].point;
            const double tiep =
                std::atan2(tc.y - td.y, tc.x - td.x) - 2 * std::atan(c.vertices[static_cast<std::size_t>(n + 1)].bulge);
            const double goc = std::fabs(std::remainder(tiep - std::atan2(td.y - truoc.y, td.x - truoc.x), 2 * kPi));
            EXPECT_LT(goc, 2 / k.R);
            EXPECT_NEAR(goc * 180 / kPi, k.gocTD, 0.005);
            // At TC the same, the arc's tangent turned the other way from its chord.
            const Point2d sau = c.vertices[static_cast<std::size_t>(n + 3)].point;
            const double tiepTC =
                std::atan2(tc.y - td.y, tc.x - td.x) + 2 * std::atan(c.vertices[static_cast<std::size_t>(n + 1)].bulge);
            const double gocTC = std::fabs(std::remainder(std::atan2(sau.y - tc.y, sau.x - tc.x) - tiepTC, 2 * kPi));
            EXPECT_NEAR(gocTC * 180 / kPi, k.gocTD, 0.005);

            double cuoi = 0, ve = 0;
            ASSERT_EQ(c.getEndParam(cuoi), Status::Ok);
            ASSERT_EQ(c.getDistAtParam(cuoi, ve), Status::Ok);
            double P = 0, T = 0, K2 = 0;
            tdhtsuaduongcongnam().tinhthongsodcnam(k.R, a, k.L, P, T, K2);
            EXPECT_NEAR(ve, 2 * K2, 0.0025);
        }
    }
}

TEST_F(CongBinhDo, VertexWithoutRadiusIsLabelledOnTheChosenSides) {
    CData& data = layCData();
    data.tylebinhdo = 1000;
    data.thongsodinhtrai = 1;
    data.thongsodinhphai = 0;
    const auto [a, b] = haiThanh(kPi / 2);
    htbinhdothongso().dungduongcongtrongbinhdo(a, b, Str(), Str("90d00'00\""), 0, 0, 0, Str(), Str(), Str(), Str(),
                                               lop(kLopBdTimTuyen));
    // Right side only: the leader and the four frame lines, the chainage and the angle.
    EXPECT_EQ(sua<Polyline>(lop(kLopBdDuongGhiChu)).size(), 5u);
    const auto chu = sua<Text>(lop(kLopBdTimSuonTuyen));
    ASSERT_EQ(chu.size(), 2u);
    EXPECT_EQ(chu[0]->text, Str("0+100.00"));
    EXPECT_EQ(chu[1]->text, Str("I=90d00'00\""));
    // The right side of a right turn is the inside of the corner.
    EXPECT_LT(chu[0]->position.y, 0);
    EXPECT_LT(chu[0]->position.x, 100);

    data.thongsodinhtrai = 1;
    data.thongsodinhphai = 1;
    const auto [c, d] = haiThanh(kPi / 2);
    htbinhdothongso().dungduongcongtrongbinhdo(c, d, Str(), Str("90d00'00\""), 0, 0, 0, Str(), Str(), Str(), Str(),
                                               lop(kLopBdTimTuyen));
    EXPECT_EQ(sua<Text>(lop(kLopBdTimSuonTuyen)).size(), 2u);
}

// The sample project as the plug-in lays it out at 1:1000 from the origin:
// its points and curve chainages to the last bit. The second curve has 50 m
// transitions: its start and end lie the formula's K/2 = 109.3612 from its
// middle, as the desktop program puts them, while the legs take the length
// of the curve as drawn, micrometres longer, so the points after it move.
TEST_F(DinhTuyen, SampleRouteBitForBit) {
    ui_.answerFile(Str(LV_SOURCE_DIR "/examples/sample.lvr"));
    httracngangthongso().Openfilevemorika2014();
    CData& data = layCData();
    data.tylebinhdo = 1000;
    htbinhdothongso bd;
    bd.timlytrinhbatdauvaketthuc();
    bd.tinhtoadocacdinhbd(0, 0);
    ASSERT_EQ(data.soduongcongnam, 2);
    struct Row {
        double x, y;
        float nd, nc;
    } rows[] = {{0, 0, 0, 0},
                {368.49971014985829, 98.739180597711481, 290.98822f, 469.01178f},
                {844.29030140158966, 10.556582968362832, 750.638855f, 969.361145f},
                {1162.3188487386469, 137.43708994804132, 1200.01001f, 1200.01001f}};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(data.toadodinh_x[j], rows[j].x) << j;
        EXPECT_DOUBLE_EQ(data.toadodinh_y[j], rows[j].y) << j;
        EXPECT_EQ(data.dc_lytrinhnoidau[j], rows[j].nd) << j;
        EXPECT_EQ(data.dc_lytrinhnoicuoi[j], rows[j].nc) << j;
    }
    EXPECT_EQ(data.dc_lytrinhphangiac[3], 1200.01001f);
    EXPECT_EQ(data.dc_goc[3], Str("00d00'00.00\""));
}

} // namespace
