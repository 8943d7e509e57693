// The elevation of the terrain model under a drawing point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/host.h"
#include "diahinh/mohinhdiahinh.h"

using lv::diahinh::CDelaunay;
using lv::diahinh::PT3D;

namespace {

struct Diem {
    double X, Y, Z; // a drawing point
};

void dung(CDelaunay& d, const std::vector<Diem>& diem) {
    d.prepare(static_cast<unsigned>(diem.size()));
    for (const Diem& p : diem) d.points.AddPoint(PT3D(p.Y, p.X, p.Z));
    ASSERT_EQ(d.createSuperTriangle(), 0);
    d.triangulate();
}

TEST(ElevationAt, PlaneOfTheTriangleUnderThePointOrNothing) {
    CDelaunay d;
    dung(d, {{0, 0, 10}, {30, 0, 20}, {0, 30, 30}});
    struct Case {
        const char* what;
        double X, Y;
        bool found;
        double z;
        std::string printed;
    };
    const Case cases[] = {
        {"centroid", 10, 10, true, 20, ""},
        {"on a side", 15, 0, true, 15, ""},
        {"outside the hull, inside the enclosing triangle", 20, 20, false, 0, ""},
        {"far outside", 5000, -300, false, 0, ""},
    };
    for (const Case& c : cases) {
        lv::cad::commandLine().clear();
        double z = -1;
        EXPECT_EQ(elevationAt(d, c.X, c.Y, z), c.found) << c.what;
        EXPECT_NEAR(z, c.z, 1e-9) << c.what;
        EXPECT_EQ(lv::cad::commandLine().text().toUtf8(), c.printed) << c.what;
    }

    CDelaunay cao; // a surface above the probe
    dung(cao, {{0, 0, 20000}, {30, 0, 20000}, {0, 30, 20000}});
    double z = -1;
    EXPECT_FALSE(elevationAt(cao, 10, 10, z));
    EXPECT_EQ(z, 0);
    lv::cad::commandLine().clear();
}

} // namespace
