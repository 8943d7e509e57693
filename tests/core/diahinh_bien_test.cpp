// The survey's boundary: the points it takes (those on it too, whichever way
// it runs) and the triangles of the model that lie outside it, across land it
// leaves unsurveyed, which make no ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diahinh/delaunay.h"

using namespace lv::diahinh;

namespace {

// A 60 by 30 survey with a 20 by 20 notch cut into its north side between
// x = 20 and 40, counterclockwise, at an origin far from zero as a national
// grid puts it.
constexpr double kX0 = 584000.125, kY0 = 1246000.375;
std::vector<DiemBinhDo> bienLoMo() {
    const DiemBinhDo goc[] = {{0, 0}, {60, 0}, {60, 30}, {40, 30}, {40, 10}, {20, 10}, {20, 30}, {0, 30}};
    std::vector<DiemBinhDo> ra;
    for (const DiemBinhDo& d : goc) ra.push_back({kX0 + d.x, kY0 + d.y});
    return ra;
}

struct ViTri {
    const char* ten;
    double x, y;
    bool trong;
};

TEST(DiaHinhBien, APointOnTheBoundaryIsInsideWhicheverWayItRuns) {
    const ViTri viTri[] = {
        {"inside", 10, 15, true},
        {"in the notch", 30, 20, false},
        {"above the survey", 10, 31, false},
        {"on the south side", 35, 0, true},
        {"on the east side", 60, 15, true},
        {"on the north side", 50, 30, true},
        {"on the north side, west part", 10, 30, true},
        {"on the notch's floor", 30, 10, true},
        {"on the notch's west side", 20, 20, true},
        {"on the notch's east side", 40, 20, true},
        {"at the north-east corner", 60, 30, true},
        {"at the notch's corner", 40, 10, true},
        {"at the south-west corner", 0, 0, true},
        {"half a millimetre out", 60.0005, 15, true},
        {"two millimetres out", 60.002, 15, false},
        {"half a millimetre into the notch", 30, 10.0005, true},
        {"two millimetres into the notch", 30, 10.002, false},
    };
    std::vector<DiemBinhDo> xuoi = bienLoMo();
    std::vector<DiemBinhDo> nguoc(xuoi.rbegin(), xuoi.rend());
    // The first vertex repeated at the end, as a boundary closed by hand is read.
    std::vector<DiemBinhDo> khepLai = xuoi;
    khepLai.push_back(xuoi.front());
    for (const auto* bien : {&xuoi, &nguoc, &khepLai})
        for (const ViTri& v : viTri)
            EXPECT_EQ(trongBien({kX0 + v.x, kY0 + v.y}, *bien, 0.001), v.trong)
                << v.ten << (bien == &nguoc ? " (clockwise)" : "");
    EXPECT_FALSE(trongBien({kX0, kY0}, {}, 0.001));
}

// The spot heights of the survey every 10 m on z = 100 + 0.01 x + 0.02 y,
// those in the notch not surveyed; the model is cut to the boundary when asked.
void dungMoHinh(CDelaunay& d, bool catTheoBien) {
    std::vector<DiemBinhDo> diem;
    for (int x = 0; x <= 60; x += 10)
        for (int y = 0; y <= 30; y += 10)
            if (trongBien({kX0 + x, kY0 + y}, bienLoMo(), 0.001)) diem.push_back({double(x), double(y)});
    ASSERT_EQ(diem.size(), 26u); // 28 less (30, 20) and (30, 30)
    d.prepare(static_cast<unsigned>(diem.size()));
    for (const DiemBinhDo& p : diem) d.points.AddPoint(PT3D(kY0 + p.y, kX0 + p.x, 100 + 0.01 * p.x + 0.02 * p.y));
    ASSERT_EQ(d.createSuperTriangle(), 0);
    d.triangulate();
    if (catTheoBien) d.boNgoaiBien(bienLoMo(), 0.001);
}

double dienTichMatDat(const CDelaunay& d) {
    double s = 0;
    for (const CTriangle& t : d.triangles.items) {
        if (!d.laMatDat(t)) continue;
        const PT3D &a = *t.vertex[0], &b = *t.vertex[1], &c = *t.vertex[2];
        s += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return s;
}

// The largest offset of the rows "-offset \televation".
double xaNhat(const lv::Str& rows) {
    double m = 0;
    const std::string s = rows.toUtf8();
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t j = s.find('\n', i);
        m = std::max(m, -std::stod(s.substr(i, s.find(' ', i) - i)));
        i = j == std::string::npos ? s.size() : j + 1;
    }
    return m;
}

TEST(DiaHinhBien, TrianglesAcrossTheNotchMakeNoGround) {
    CDelaunay d;
    dungMoHinh(d, false);
    // The triangulation fills the hull, the notch with it: 60 x 30.
    EXPECT_NEAR(dienTichMatDat(d), 1800, 1e-6);
    const DiemBinhDo quaLoMo{kX0 + 30, kY0 + 25}, tamLoMo{kX0 + 30, kY0};
    lv::Str rows;
    ASSERT_EQ(d.cutSectionLeft(quaLoMo, tamLoMo, 1000, rows), 1);
    EXPECT_GT(xaNhat(rows), 20) << rows.toUtf8();
    EXPECT_TRUE(d.phuKin(quaLoMo, tamLoMo, 0.001));

    CDelaunay c;
    dungMoHinh(c, true);
    // Without the notch: 1800 - 20 x 20.
    EXPECT_NEAR(dienTichMatDat(c), 1400, 1e-6);
    ASSERT_EQ(c.cutSectionLeft(quaLoMo, tamLoMo, 1000, rows), 1);
    EXPECT_NEAR(xaNhat(rows), 10, 1e-9) << "nothing past the notch's floor: " << rows.toUtf8();
    struct Doan {
        const char* ten;
        DiemBinhDo a, b;
        double dungSai;
        bool phuKin;
    };
    const Doan doan[] = {
        {"into the notch", {30, 25}, {30, 0}, 0.001, false},
        {"across the notch, both ends on the ground", {10, 20}, {50, 20}, 0.001, false},
        {"beside the notch", {10, 30}, {10, 0}, 0.001, true},
        {"along the notch's side", {20, 30}, {20, 0}, 0.001, true},
        {"along its floor", {20, 10}, {40, 10}, 0.001, true},
        {"half a millimetre off the south edge", {50, -0.0005}, {50, 20}, 0.001, true},
        {"the same, with a tenth of a millimetre's tolerance", {50, -0.0005}, {50, 20}, 0.0001, false},
        {"one point on the ground", {50, 20}, {50, 20}, 0.001, true},
        {"one point in the notch", {30, 20}, {30, 20}, 0.001, false},
    };
    for (const Doan& t : doan)
        EXPECT_EQ(c.phuKin({kX0 + t.a.x, kY0 + t.a.y}, {kX0 + t.b.x, kY0 + t.b.y}, t.dungSai), t.phuKin) << t.ten;
}

} // namespace
