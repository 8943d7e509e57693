// The edit marker and the conversions between the drawn profile sheet and
// chainages and levels that every profile edit command shares.
#include <algorithm>

#include "cad/dxf.h"
#include "cdata.h"
#include "dxf_audit.h"
#include "nentracdoc.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tracdoc/toadotracdoc.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

const Str kDanhDau(u"LVRDEXOA");

class DanhDau : public NenTracDoc {
protected:
    // A sheet started at (100, 50), scales 1:1000 and 1:100, origin chainage
    // -10, with the datum 10 from chainage -10 and 20 from chainage 100.
    CData& tuyen() {
        CData& d = layCData();
        d.tylextd = 1000;
        d.tyleytd = 100;
        d.gocxtd = -10;
        d.gocytd = 10;
        d.diembatdauvetd_x = 100;
        d.diembatdauvetd_y = 50;
        d.sodanhsachgop = 3;
        d.danhsachgop_x[1] = -10;
        d.danhsachgop_y[1] = 10;
        d.danhsachgop_x[2] = 100;
        d.danhsachgop_y[2] = 20;
        d.danhsachgop_x[3] = 10100;
        d.danhsachgop_y[3] = 10;
        return d;
    }
};

TEST_F(DanhDau, MarkerIsAFilledSquareHeldToItsFourLines) {
    hthotroluachon1o::vecaihoproixoa(10, 20);
    const auto canh = cac<Line>(kDanhDau);
    const auto to = cac<Hatch>(kDanhDau);
    ASSERT_EQ(canh.size(), 4u);
    ASSERT_EQ(to.size(), 1u);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const Line* l : canh)
        for (const Point3d& p : {l->start, l->end}) {
            xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            EXPECT_EQ(p.z, 0.0);
        }
    EXPECT_EQ(xmin, 8.0);
    EXPECT_EQ(xmax, 12.0);
    EXPECT_EQ(ymin, 18.0);
    EXPECT_EQ(ymax, 22.0);

    const Hatch& h = *to[0];
    EXPECT_TRUE(h.isSolid());
    EXPECT_EQ(h.patternType, HatchPatternType::Predefined);
    EXPECT_TRUE(h.associative);
    EXPECT_EQ(h.normal, (Point3d{0, 0, 1}));
    ASSERT_EQ(h.loops.size(), 1u);
    EXPECT_EQ(h.loops[0].flags & 1, 1);
    ASSERT_EQ(h.loops[0].sources.size(), 4u);
    for (const Line* l : canh) {
        EXPECT_NE(std::find(h.loops[0].sources.begin(), h.loops[0].sources.end(), l->objectId()),
                  h.loops[0].sources.end());
        ASSERT_EQ(l->persistentReactors().size(), 1u);
        EXPECT_EQ(l->persistentReactors()[0], h.objectId());
    }

    // The drawing with its marker is read by an independent reader.
    const std::string tep = (thuMuc() / "danhdau.dxf").string();
    ASSERT_EQ(writeDxf(db(), Str(tep.c_str())), Status::Ok);
    const auto kiem = lvtest::auditDxf(tep);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
}

TEST_F(DanhDau, PicksTurnIntoChainagesAndLevelsUnderTheirDatum) {
    const ToaDoTracDoc td(tuyen());
    // Chainage 40 lies 50 m from the origin: 50 units right of the start.
    EXPECT_DOUBLE_EQ(td.X(40), 150.0);
    EXPECT_DOUBLE_EQ(td.Y(12.5, 10), 75.0);
    EXPECT_FLOAT_EQ(td.lytrinh(150), 40.0f);
    EXPECT_FLOAT_EQ(td.caodo(75, 10), 12.5f);

    struct Truong {
        double c;
        float d;
    };
    for (const Truong& t :
         {Truong{-50, 10}, Truong{-10, 10}, Truong{50, 10}, Truong{100, 20}, Truong{500, 20}, Truong{20000, 10}})
        EXPECT_EQ(td.mss(t.c), t.d) << t.c;

    // The window is 3 units to either side, both ends excluded.
    const auto w = td.cuaSo(150);
    EXPECT_FLOAT_EQ(w.lo, 37.0f);
    EXPECT_FLOAT_EQ(w.hi, 43.0f);
    EXPECT_FALSE(w.chua(37.0f));
    EXPECT_FALSE(w.chua(43.0f));
    EXPECT_TRUE(w.chua(37.01f));
    EXPECT_TRUE(w.chua(42.99f));

    // Before any computation the sheet's origin level is the datum.
    layCData().sodanhsachgop = 0;
    EXPECT_EQ(td.mss(500), 10.0f);
}

TEST_F(DanhDau, PointsAreMarkedOncePerDatumSegmentTheyTouch) {
    const ToaDoTracDoc td(tuyen());
    // 50 lies in the first segment, 100 on the datum change, -20 before the list.
    const float c[] = {0, 50, 100, -20};
    const float z[] = {0, 15, 25, 12};
    td.veDanhDau(3, c, z);
    const auto to = cac<Hatch>(kDanhDau);
    ASSERT_EQ(to.size(), 3u);
    auto tam = [](const Hatch* h) {
        const auto& p = h->loops[0].points;
        return Point3d{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2, 0};
    };
    EXPECT_EQ(tam(to[0]), (Point3d{160, 100, 0}));
    // On the datum change: once over datum 10, once over datum 20.
    EXPECT_EQ(tam(to[1]), (Point3d{210, 200, 0}));
    EXPECT_EQ(tam(to[2]), (Point3d{210, 100, 0}));
}

} // namespace
