// The curve table rebuilt from the drawn centre line: curve pieces first, then
// the junctions of straights with their deflection angles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "khelop.h"
#include "plugin_tuyen1.h"
#include "text/format.h"
#include "tuyen/gocchuyenhuong.h"
#include "tuyen/htcamcoccatngangtrentuyen.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// Puts centre-line pieces straight into the working database, so each test controls the geometry,
// the order numbers and the curve data separately. A test adds its pieces with them, runs
// danhLyTrinh to give them chainages, then calls laygocchuyenhuongduavaobonho and reads the rows
// from layCData(), counted from 1.
class GocChuyenHuong : public lvtest::PlugInTuyen1 {
protected:
    // A piece on the centre-line layer with its order number; a curve piece
    // gets its curve data.
    void them(std::vector<Point2d> dinh, double phinh, int thutu, const char* goc = nullptr) {
        auto pl = std::make_unique<Polyline>();
        // The bulge goes on the first vertex only, since it shapes the segment that starts there;
        // a two-point piece has no other segment.
        for (size_t i = 0; i < dinh.size(); ++i) pl->addVertexAt(static_cast<int>(i), dinh[i], i == 0 ? phinh : 0);
        pl->elevation = 5;
        ASSERT_EQ(pl->setLayer(layCData().tenlayer[kLopTimTuyen]), Status::Ok);
        ObjectId id;
        ASSERT_EQ(workingDatabase()->appendEntity(std::move(pl), &id), Status::Ok);
        DbObject* o = nullptr;
        ASSERT_EQ(workingDatabase()->open(id, OpenMode::Read, o), Status::Ok);
        layCDocData().ghixdatathututhanh(o, thutu);
        if (goc) {
            ASSERT_EQ(workingDatabase()->open(id, OpenMode::Read, o), Status::Ok);
            // The six points are all the origin because the tests check only the texts, lengths
            // and chainage of the curve data.
            const Point3d p{0, 0, 0};
            layCDocData().ghixdatatsduongcong(o, p, p, p, p, p, p, Str("D7"), Str(goc), 150, 40, 50, Str("0.6"),
                                              Str("4"), 1, 2, 3, Str("0+123.4"), 2);
        }
    }
    // Call it after the last piece is added and before the table is rebuilt, as the expected
    // junction chainages are measured along the whole route.
    void danhLyTrinh() { htcamcoccatngangtrentuyen().taovatinhlytrinhtoantuyen(); }
};

TEST_F(GocChuyenHuong, StraightJunctionsGiveRadiusZeroAndTheTurn) {
    // Drawn out of order: 3, 1, 2. At (100,0) the route turns left by 45
    // degrees, at (200,100) right by 45 degrees.
    them({{200, 100}, {300, 100}}, 0, 3);
    them({{0, 0}, {100, 0}}, 0, 1);
    them({{100, 0}, {200, 100}}, 0, 2);
    danhLyTrinh();
    laygocchuyenhuongduavaobonho();
    const CData& d = layCData();
    ASSERT_EQ(d.soduongcongnam, 2);
    // The heading goes from 0 to 45 degrees, a left turn, and left turns carry the minus sign.
    EXPECT_EQ(d.dc_goc[1], layCDocData().doiradiansangdophutgiay(-M_PI / 4));
    EXPECT_EQ(d.dc_goc[1].left(1), Str("-"));
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[1], 100.0f);
    EXPECT_EQ(d.dc_goc[2], layCDocData().doiradiansangdophutgiay(M_PI / 4));
    // The first straight is 100 long and the second 141.42, so the second junction lies at 241.42.
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[2], static_cast<float>(100 + 100 * std::sqrt(2.0)));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(d.dc_bankinh[static_cast<size_t>(i)], 0.0f);
        EXPECT_EQ(d.dc_morongbung[static_cast<size_t>(i)], 1);
        EXPECT_TRUE(d.dc_ten[static_cast<size_t>(i)].isEmpty());
    }
}

TEST_F(GocChuyenHuong, CurvePiecesComeFirstAndTheirJunctionsGiveNone) {
    // straight, arc, straight, straight: the arc's entry, then the one
    // junction of the last two straights.
    them({{0, 0}, {100, 0}}, 0, 1);
    // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise: this is a
    // 90 degree right turn of radius 100, tangent to both neighbours.
    them({{100, 0}, {200, -100}}, -std::tan(M_PI / 8), 2, "90d0'0.00\"");
    them({{200, -100}, {200, -200}}, 0, 3);
    them({{200, -200}, {300, -300}}, 0, 4);
    danhLyTrinh();
    laygocchuyenhuongduavaobonho();
    const CData& d = layCData();
    // One row for the arc and one for the junction at (200,-200); the two ends of the arc add
    // none.
    ASSERT_EQ(d.soduongcongnam, 2) << commandLine().text().toUtf8();
    EXPECT_EQ(d.dc_ten[1], Str("D7"));
    EXPECT_EQ(d.dc_goc[1], Str("90d0'0.00\""));
    // The drawn arc has radius 100, so 150 shows that the row is taken from the stored curve data,
    // not measured.
    EXPECT_FLOAT_EQ(d.dc_bankinh[1], 150.0f);
    EXPECT_FLOAT_EQ(d.dc_lchuyentiep[1], 40.0f);
    EXPECT_FLOAT_EQ(d.dc_lnoisieucao[1], 50.0f);
    EXPECT_EQ(d.dc_morong[1], Str("0.6"));
    EXPECT_EQ(d.dc_sieucao[1], Str("4"));
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[1], 123.4f);
    // From heading -90 to -45 degrees the route turns left, hence the minus.
    EXPECT_EQ(d.dc_goc[2], layCDocData().doiradiansangdophutgiay(-M_PI / 4));
}

TEST_F(GocChuyenHuong, SingleStraightOrNoCentreLineLeavesTheTableEmpty) {
    // A leftover count, so that the zero below proves the call resets it.
    layCData().soduongcongnam = 3;
    laygocchuyenhuongduavaobonho();
    EXPECT_EQ(layCData().soduongcongnam, 0);
    EXPECT_EQ(ui_.events().size(), 1u);

    // A lone straight has no junction, so it gives no row even with its chainage set.
    them({{0, 0}, {100, 0}}, 0, 1);
    danhLyTrinh();
    laygocchuyenhuongduavaobonho();
    EXPECT_EQ(layCData().soduongcongnam, 0);
}

} // namespace
