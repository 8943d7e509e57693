// The survey's boundary: the points it takes (those on it too, whichever way
// it runs) and the ground of the model, which ends at the boundary: no ground
// across land it leaves unsurveyed, and where it passes between spot heights,
// ground up to the boundary line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "diahinh/delaunay.h"
#include "diahinh/hinhhoc.h"

using namespace lv::diahinh;

namespace {

// A 60 by 30 survey with a notch cut into its north side between x = 20 and
// 40 down to y = day (20 by 20 on the spot heights' grid at 10),
// counterclockwise, at an origin far from zero as a national grid puts it.
constexpr double kX0 = 584000.125, kY0 = 1246000.375;
std::vector<DiemBinhDo> bienLoMo(double day = 10) {
    const DiemBinhDo goc[] = {{0, 0}, {60, 0}, {60, 30}, {40, 30}, {40, day}, {20, day}, {20, 30}, {0, 30}};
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
double caoDo(double x, double y) { return 100 + 0.01 * x + 0.02 * y; }

void dungMoHinh(CDelaunay& d, bool catTheoBien, double day = 10) {
    std::vector<DiemBinhDo> diem;
    for (int x = 0; x <= 60; x += 10)
        for (int y = 0; y <= 30; y += 10)
            if (trongBien({kX0 + x, kY0 + y}, bienLoMo(day), 0.001)) diem.push_back({double(x), double(y)});
    ASSERT_EQ(diem.size(), 26u); // 28 less (30, 20) and (30, 30)
    d.prepare(static_cast<unsigned>(diem.size()));
    for (const DiemBinhDo& p : diem) d.points.AddPoint(PT3D(kY0 + p.y, kX0 + p.x, caoDo(p.x, p.y)));
    ASSERT_EQ(d.createSuperTriangle(), 0);
    d.triangulate();
    if (catTheoBien) d.boNgoaiBien(bienLoMo(day), 0.001);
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
double xaNhat(const lv::Str& rows, double* zXaNhat = nullptr) {
    double m = 0;
    const std::string s = rows.toUtf8();
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t j = s.find('\n', i);
        const double o = -std::stod(s.substr(i, s.find(' ', i) - i));
        if (o > m && zXaNhat) *zXaNhat = std::stod(s.substr(s.find('\t', i) + 1));
        m = std::max(m, o);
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

// The boundary between the spot heights: the notch's floor at y = 15, the
// triangles between the rows at 10 and 20 cut by it. Their part up to the
// floor is ground, at the plane's elevation; nothing beyond.
TEST(DiaHinhBien, GroundReachesABoundaryBetweenSpotHeights) {
    CDelaunay c;
    dungMoHinh(c, true, 15);
    const DiemBinhDo quaLoMo{kX0 + 30, kY0 + 25}, tamLoMo{kX0 + 30, kY0};
    lv::Str rows;
    ASSERT_EQ(c.cutSectionLeft(quaLoMo, tamLoMo, 1000, rows), 1);
    double z = 0;
    EXPECT_NEAR(xaNhat(rows, &z), 15, 1e-6) << "up to the notch's floor: " << rows.toUtf8();
    EXPECT_NEAR(z, caoDo(30, 15), 0.0005);
    // At half the scale the offsets are half the drawing's.
    ASSERT_EQ(c.cutSectionLeft(quaLoMo, tamLoMo, 500, rows), 1);
    EXPECT_NEAR(xaNhat(rows), 7.5, 1e-6) << rows.toUtf8();
    struct Doan {
        const char* ten;
        DiemBinhDo a, b;
        bool phuKin;
    };
    const Doan doan[] = {
        {"up to the floor", {30, 15}, {30, 0}, true},
        {"half a millimetre past it", {30, 15.0005}, {30, 0}, true},
        {"a metre past it", {30, 16}, {30, 0}, false},
        {"along the floor", {21, 15}, {39, 15}, true},
        {"across the notch below the floor", {10, 14}, {50, 14}, true},
        {"across the notch above it", {10, 16}, {50, 16}, false},
        {"into the notch from its side", {20, 18}, {30, 18}, false},
    };
    for (const Doan& t : doan)
        EXPECT_EQ(c.phuKin({kX0 + t.a.x, kY0 + t.a.y}, {kX0 + t.b.x, kY0 + t.b.y}, 0.001), t.phuKin) << t.ten;
}

// The ground of the model: whole triangles and the parts of those the
// boundary cuts, each on its triangle's plane.
double dienTichManh(const CDelaunay& d, bool& trenMatPhang, double& yLonNhatTrongLoMo) {
    double s = 0;
    trenMatPhang = true;
    yLonNhatTrongLoMo = 0;
    for (std::size_t i = 1; i < d.triangles.items.size(); ++i) {
        const CTriangle& t = d.triangles.items[i];
        if (!d.laMatDat(t)) continue;
        std::vector<std::array<PT3D, 3>> manh;
        if (d.catBoiBien(t)) manh = d.manhMatDat(t);
        else manh.push_back({*t.vertex[0], *t.vertex[1], *t.vertex[2]});
        for (const auto& m : manh) {
            s += std::abs((m[1].x - m[0].x) * (m[2].y - m[0].y) - (m[1].y - m[0].y) * (m[2].x - m[0].x)) / 2;
            for (const PT3D& v : m) {
                const double x = v.y - kX0, y = v.x - kY0;
                if (std::abs(v.z - caoDo(x, y)) > 1e-6) trenMatPhang = false;
                if (x > 20.001 && x < 39.999) yLonNhatTrongLoMo = std::max(yLonNhatTrongLoMo, y);
            }
        }
    }
    return s;
}

TEST(DiaHinhBien, FacesOfACutTriangleFillItUpToTheBoundary) {
    for (const double day : {10.0, 15.0, 12.5}) {
        CDelaunay c;
        dungMoHinh(c, true, day);
        bool trenMatPhang = false;
        double yLonNhat = 0;
        // 1800 less the notch, 20 wide down to the floor.
        EXPECT_NEAR(dienTichManh(c, trenMatPhang, yLonNhat), 1800 - 20 * (30 - day), 1e-6) << day;
        EXPECT_TRUE(trenMatPhang) << day;
        EXPECT_NEAR(yLonNhat, day, 1e-6) << day;
    }
    CDelaunay c;
    dungMoHinh(c, true, 10);
    int cat = 0;
    for (const CTriangle& t : c.triangles.items) cat += c.catBoiBien(t);
    EXPECT_EQ(cat, 0) << "a boundary through the spot heights cuts no triangle";
}

// The contours of the cut triangles (levels every 0.05 m; at x = 30 the
// plane is 100.3 + 0.02 y) stop at the floor: every end inside the boundary,
// and some on the floor.
TEST(DiaHinhBien, ContoursOfACutTriangleStopAtTheBoundary) {
    CDelaunay c;
    dungMoHinh(c, true, 15);
    int manh = 0, trenDay = 0, ngoai = 0;
    for (const CTriangle& t : c.triangles.items) {
        if (!c.catBoiBien(t)) continue;
        float x[3], y[3], z[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = static_cast<float>(t.vertex[k]->y - kX0);
            y[k] = static_cast<float>(t.vertex[k]->x - kY0);
            z[k] = static_cast<float>(t.vertex[k]->z);
        }
        for (float muc = 100.05f; muc < 101; muc += 0.05f) {
            float xa = 0, ya = 0, xb = 0, yb = 0;
            if (tinhduongdmtrongtamgiac(muc, x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], xa, ya, xb, yb) != 1)
                continue;
            const DiemBinhDo a{kX0 + xa, kY0 + ya}, b{kX0 + xb, kY0 + yb};
            for (const auto& [tu, den] : c.doanTrongBien(a, b)) {
                ++manh;
                for (const double u : {tu, den}) {
                    const DiemBinhDo p{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
                    if (!trongBien(p, bienLoMo(15), 0.001)) ++ngoai;
                    if (p.x - kX0 > 20 && p.x - kX0 < 40 && std::abs(p.y - kY0 - 15) < 1e-6) ++trenDay;
                }
            }
        }
    }
    EXPECT_GT(manh, 0);
    EXPECT_GT(trenDay, 0);
    EXPECT_EQ(ngoai, 0);
}

} // namespace
