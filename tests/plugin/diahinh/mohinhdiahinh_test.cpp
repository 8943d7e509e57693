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

// A survey on z = 100 + 0.01 X + 0.02 Y every 10 m over 60 by 30, with a
// notch between X = 20 and 40 down to Y = 15, between the rows of spot
// heights at 10 and 20: the ground of the triangles the boundary cuts ends at
// the notch's floor.
TEST(ElevationAt, GroundOfATriangleTheBoundaryCutsEndsAtTheBoundary) {
    const std::vector<lv::diahinh::DiemBinhDo> bien = {{0, 0},   {60, 0},  {60, 30}, {40, 30},
                                                       {40, 15}, {20, 15}, {20, 30}, {0, 30}};
    auto z = [](double X, double Y) { return 100 + 0.01 * X + 0.02 * Y; };
    std::vector<Diem> diem;
    for (int X = 0; X <= 60; X += 10)
        for (int Y = 0; Y <= 30; Y += 10)
            if (lv::diahinh::trongBien({double(X), double(Y)}, bien, 0.001))
                diem.push_back({double(X), double(Y), z(X, Y)});
    CDelaunay d;
    dung(d, diem);
    d.boNgoaiBien(bien, 0.001);
    struct Case {
        double X, Y;
        bool found;
    };
    const Case cases[] = {{30, 12, true},      {30, 14, true},  {30, 14.5, true}, {21, 14.9, true}, {30, 15.0005, true},
                          {30, 15.005, false}, {30, 18, false}, {25, 25, false},  {10, 25, true}};
    for (const Case& c : cases) {
        double h = -1;
        EXPECT_EQ(elevationAt(d, c.X, c.Y, h), c.found) << c.X << " " << c.Y;
        EXPECT_NEAR(h, c.found ? z(c.X, c.Y) : 0, 1e-9) << c.X << " " << c.Y;
        EXPECT_EQ(elevationNear(d, c.X, c.Y, 0.001, h), c.found) << c.X << " " << c.Y;
    }
    lv::cad::commandLine().clear();
}

} // namespace
