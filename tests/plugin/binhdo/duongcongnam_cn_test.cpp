// cn: a curve inserted between two picked tangents of the plan, as a designer
// runs it: picks, the curve dialog, the trimmed tangents and the curve's data.
#include <cmath>
#include <numbers>

#include "khelop.h"
#include "nenbinhdo.h"
#include "text/format.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kDlgCong = 179;

class CongNamCn : public NenBinhDo {
protected:
    // The dialog answered with a radius and a transition length (or cancelled).
    void hopThoai(const char* R, const char* L = "0", bool dongY = true) {
        ui_.answerDialog(
            [=](lv::ui::DialogDriver& d) {
                d.type(1061, Str("D1")).type(1024, Str(R)).type(1026, Str(L));
                if (dongY) d.ok();
                else d.cancel();
            },
            kDlgCong);
    }
    Polyline* pl(ObjectId id) { return db().peekAs<Polyline>(id); }
    std::vector<Polyline*> cacCong() { return sua<Polyline>(lop(kLopTdXanhTam)); }
    std::string dong() { return host().commandLine().text().toUtf8(); }
};

// Two tangents meeting at (100, 0), the first along +X, the second turned right by 90 degrees.
TEST_F(CongNamCn, CircularCurveTrimsTheTangentsAndKeepsItsElements) {
    const ObjectId a = thanh({0, 0}, {100, 0}), b = thanh({100, 0}, {100, -100});
    hopThoai("50");
    ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
    ASSERT_EQ(ui_.dialogs(), std::vector<int>{kDlgCong});
    const auto cong = cacCong();
    ASSERT_EQ(cong.size(), 1u);
    const Polyline& c = *cong[0];
    ASSERT_EQ(c.numVerts(), 2);
    EXPECT_NEAR(c.vertices[0].point.x, 50, 1e-6);
    EXPECT_NEAR(c.vertices[0].point.y, 0, 1e-6);
    EXPECT_NEAR(c.vertices[1].point.x, 100, 1e-6);
    EXPECT_NEAR(c.vertices[1].point.y, -50, 1e-6);
    EXPECT_NEAR(c.vertices[0].bulge, std::tan(-kPi / 8), 1e-9); // a quarter turn clockwise
    EXPECT_EQ(c.vertices[1].bulge, 0);
    // The tangents now end and start at the curve.
    EXPECT_EQ(pl(a)->vertices[0].point, (Point2d{0, 0}));
    EXPECT_EQ(pl(a)->vertices[1].point, c.vertices[0].point);
    EXPECT_EQ(pl(b)->vertices[0].point, c.vertices[1].point);
    EXPECT_EQ(pl(b)->vertices[1].point, (Point2d{100, -100}));
    EXPECT_FALSE(pl(a)->isHighlighted());

    const auto ts = xdata(c, "TSDUONGCONG");
    ASSERT_EQ(ts.size(), 23u);
    for (int i : {4, 5, 6, 7}) EXPECT_EQ(ts[static_cast<size_t>(i)], Str("0.000000000")) << i;
    EXPECT_EQ(ts[8], Str("100.000000000")); // the intersection point
    EXPECT_EQ(ts[9], Str("0.000000000"));
    EXPECT_EQ(ts[10], Str("50.000000000")); // the centre
    EXPECT_EQ(ts[11], Str("-50.000000000"));
    EXPECT_EQ(ts[12], Str("D1"));
    EXPECT_NEAR(layCDocData().doidophutgiaysangradian(ts[13]), kPi / 2, 1e-6) << ts[13].toUtf8();
    EXPECT_EQ(ts[14], Str("50"));
    EXPECT_EQ(ts[19], Str("20.71")); // P = R / cos 45 - R
    EXPECT_EQ(ts[20], Str("50"));    // T = R tan 45
    EXPECT_EQ(ts[21], Str("39.27")); // KT/2 = R pi / 4
    EXPECT_EQ(ts[22], Str("0+000"));
}

TEST_F(CongNamCn, TransitionsOfTheWorkedCurve) {
    // Deflection 20 degrees to the right, R = 500, L = 60: P 8.01, T 118.18, KT/2 117.23.
    const double g = -20 * kPi / 180;
    const ObjectId a = thanh({0, 0}, {300, 0}), b = thanh({300, 0}, {300 + 300 * std::cos(g), 300 * std::sin(g)});
    hopThoai("500", "60");
    ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
    const auto cong = cacCong();
    ASSERT_EQ(cong.size(), 1u);
    const Polyline& c = *cong[0];
    // X = 60 - 60^3 / (40 R^2) = 59.978: 29 spiral points each side.
    ASSERT_EQ(c.numVerts(), 2 * 29 + 4);
    const auto ts = xdata(c, "TSDUONGCONG");
    ASSERT_EQ(ts.size(), 23u);
    EXPECT_EQ(ts[15], Str("60"));
    EXPECT_EQ(ts[19], Str("8.01"));
    EXPECT_EQ(ts[20], Str("118.18"));
    EXPECT_EQ(ts[21], Str("117.23"));
    EXPECT_NEAR(c.vertices[0].point.x, 300 - 118.18, 5e-3); // ND on the first tangent
    EXPECT_NEAR(c.vertices[0].point.y, 0, 1e-9);
    EXPECT_EQ(pl(a)->vertices[1].point, c.vertices[0].point);
    EXPECT_EQ(pl(b)->vertices[0].point, c.vertices[static_cast<size_t>(c.numVerts() - 1)].point);
    // A right turn: the entry spiral leaves the tangent to the right (below
    // +X), 2^3 / 6RL at 2 m.
    EXPECT_NEAR(c.vertices[1].point.y, -8.0 / 180000, 1e-7);
    // Only the circular part is bulged; TD lies R - p + p shifted from the centre.
    EXPECT_NE(c.vertices[30].bulge, 0);
    int cung = 0;
    for (const auto& v : c.vertices) cung += v.bulge != 0;
    EXPECT_EQ(cung, 1);
}

TEST_F(CongNamCn, PickOrderAndTurnDecideTheRoles) {
    struct Case {
        const char* name;
        Point2d b1; // far end of the second tangent from (100, 0)
        bool nguoc; // picked after-tangent first
        const char* L;
        int soDinh;
        double yXoanVao; // sign of the entry spiral's offset from the first tangent
    } cases[] = {
        {"right turn in route order", {100, -100}, false, "0", 2, 0},
        {"right turn picked backwards", {100, -100}, true, "0", 2, 0},
        {"left turn with transitions", {100, 100}, false, "20", 22, 1},
        {"left turn picked backwards", {100, 100}, true, "20", 22, 1},
        {"transition too short for a spiral point", {100, 100}, false, "2", 4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ObjectId a = thanh({0, 0}, {100, 0}), b = thanh({100, 0}, k.b1);
        hopThoai("50", k.L);
        host().commandLine().clear();
        ASSERT_EQ(lenh("cn", k.nguoc ? std::vector<std::string>{chon(b), chon(a)}
                                     : std::vector<std::string>{chon(a), chon(b)}),
                  Status::Ok);
        Polyline* c = cacCong().back();
        ASSERT_EQ(c->numVerts(), k.soDinh);
        const auto ts = xdata(*c, "TSDUONGCONG");
        EXPECT_EQ(ts[13].left(1) == Str("-"), k.b1.y > 0) << ts[13].toUtf8();
        // Whichever was picked first carries the before-tangent: from (0, 0) to the curve.
        Polyline* dau = pl(k.nguoc ? b : a);
        Polyline* sau = pl(k.nguoc ? a : b);
        EXPECT_EQ(dau->vertices[0].point, (Point2d{0, 0}));
        EXPECT_EQ(dau->vertices[1].point, c->vertices[0].point);
        EXPECT_EQ(sau->vertices[0].point, c->vertices.back().point);
        EXPECT_EQ(sau->vertices[1].point, k.b1);
        if (k.yXoanVao != 0) {
            EXPECT_GT(c->vertices[1].point.y * k.yXoanVao, 0);
        }
        for (ObjectId id : db().modelSpace()) {
            DbObject* o = nullptr;
            if (db().open(id, OpenMode::Write, o) == Status::Ok) {
                EXPECT_EQ(o->erase(), lv::cad::Status::Ok);
                EXPECT_EQ(o->close(), lv::cad::Status::Ok);
            }
        }
    }
}

// A radius of 0.9 m or less is refused with a box; Cancel says nothing.
TEST_F(CongNamCn, RadiusAtMost0Point9OrCancelDrawsNothing) {
    struct Case {
        const char* R;
        bool dongY;
        size_t soCong;
    } cases[] = {{"0.9", true, 0}, {"50", false, 0}, {"0.91", true, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.R);
        const ObjectId a = thanh({0, 0}, {100, 0}), b = thanh({100, 0}, {100, -100});
        hopThoai(k.R, "0", k.dongY);
        ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
        EXPECT_EQ(cacCong().size(), k.soCong);
        if (k.soCong == 0) {
            EXPECT_EQ(pl(a)->vertices[1].point, (Point2d{100, 0}));
            EXPECT_EQ(pl(b)->vertices[0].point, (Point2d{100, 0}));
        }
    }
    EXPECT_EQ(ui_.messages(), std::vector<Str>{Str("Bán kính đường cong phải lớn hơn 0.9 m. Không vẽ đường cong.")});
}

TEST_F(CongNamCn, RunningAgainReplacesTheCurveAndACrossingCentreLinePiece) {
    const ObjectId a = thanh({0, 0}, {100, 0}), b = thanh({100, 0}, {100, -100});
    // A centre-line piece across both tangents, and one across the first only.
    const ObjectId qua = thanh({90, 5}, {105, -10}, lop(kLopTimTuyen));
    const ObjectId mot = thanh({20, 5}, {20, -5}, lop(kLopTimTuyen));
    hopThoai("50");
    ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
    EXPECT_EQ(db().peek(qua), nullptr) << "erased, it left the drawing";
    ASSERT_NE(db().peek(mot), nullptr);
    EXPECT_FALSE(db().peek(mot)->isErased());
    EXPECT_NE(dong().find("Hai duong thang khong giao ngau."), std::string::npos) << dong();
    hopThoai("30");
    ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
    const auto cong = cacCong();
    ASSERT_EQ(cong.size(), 1u);
    EXPECT_NEAR(cong[0]->vertices[0].point.x, 70, 1e-6);
    EXPECT_NEAR(pl(a)->vertices[1].point.x, 70, 1e-6);
    EXPECT_NEAR(pl(b)->vertices[0].point.y, -30, 1e-6);
}

TEST_F(CongNamCn, WrongPicksEndWithTheirMessages) {
    const ObjectId a = thanh({0, 0}, {100, 0}), song = thanh({0, 10}, {100, 10});
    auto l = std::make_unique<Line>(Point3d{0, 50, 0}, Point3d{10, 50, 0});
    ObjectId line;
    EXPECT_EQ(db().appendEntity(std::move(l), &line), lv::cad::Status::Ok);
    pl(a)->elevation = 5;

    // Parallel tangents: both boxes' second text, nothing but the elevation changed.
    ASSERT_EQ(lenh("cn", {chon(a), chon(song)}), Status::Ok);
    EXPECT_EQ(ui_.messages(), std::vector<Str>{Str("Bạn chọn 2 đường không giao nhau 2")});
    EXPECT_EQ(pl(a)->elevation, 0);
    EXPECT_EQ(pl(a)->vertices[1].point, (Point2d{100, 0}));

    struct Case {
        std::vector<std::string> tra;
        const char* dong;
        const char* hop;
    } cases[] = {
        {{""}, "\nKhong co canh nao duoc chon.", nullptr},
        {{chon(a), ""}, "\nKhông có cạnh nào dược chọn.", nullptr},
        {{chon(a), chon(a), ""}, "Bạn chọn hai đường thẳng trùng nhau", nullptr},
        {{chon(line)}, nullptr, "Bạn chọn không phải là LWpolyline"},
        {{chon(a), chon(line)}, nullptr, "Bạn chọn không phải là LWpolyline"},
    };
    for (const Case& k : cases) {
        ui_.clear();
        host().commandLine().clear();
        ASSERT_EQ(lenh("cn", k.tra), Status::Ok);
        if (k.dong) {
            EXPECT_NE(dong().find(k.dong), std::string::npos) << dong();
        }
        if (k.hop) {
            EXPECT_EQ(ui_.messages(), std::vector<Str>{Str(k.hop)});
        }
        EXPECT_TRUE(ui_.dialogs().empty());
        EXPECT_EQ(pl(a)->vertices[1].point, (Point2d{100, 0}));
        EXPECT_FALSE(pl(a)->isHighlighted());
    }
}

TEST_F(CongNamCn, CurveLongerThanItsTangentsIsRefusedAndTheTangentsKept) {
    // R = 500 over a quarter turn needs tangents of 500; these are 100 long.
    const ObjectId a = thanh({0, 0}, {100, 0}), b = thanh({100, 0}, {100, -100});
    hopThoai("500");
    ASSERT_EQ(lenh("cn", {chon(a), chon(b)}), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].toUtf8().find("Không vẽ đường cong"), std::string::npos);
    EXPECT_TRUE(cacCong().empty());
    EXPECT_EQ(pl(a)->vertices[0].point, (Point2d{0, 0}));
    EXPECT_EQ(pl(a)->vertices[1].point, (Point2d{100, 0}));
    EXPECT_EQ(pl(b)->vertices[0].point, (Point2d{100, 0}));
}

} // namespace
