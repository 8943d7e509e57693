// Hatching between two outlines interval by interval: the merged and sorted
// offsets, the segment each end is read on, the zones and the calls made.
#include <gtest/gtest.h>

#include <vector>

#include "banve_fixture.h"
#include "banvetracngang/tomaukhoang.h"
#include "cdocdata.h"

using lv::Str;
using namespace banvetracngang;

namespace {

using lvtest::BanVe;

struct Goi {
    double x1, x2, yA1, yA2, yB1, yB2;
};
std::vector<Goi> goi;

void ghi(double x1, double x2, double yA1, double yA2, double yB1, double yB2, const Str&, double, const Str&,
         const Str&, int) {
    goi.push_back({x1, x2, yA1, yA2, yB1, yB2});
}

// Offsets and elevations from entry 1.
struct DanhSach {
    std::vector<double> x{0}, y{0};
    DanhSach(std::initializer_list<std::pair<double, double>> d) {
        for (const auto& [a, b] : d) {
            x.push_back(a);
            y.push_back(b);
        }
    }
    Duong duong() const { return {static_cast<int>(x.size()) - 1, x.data(), y.data()}; }
};

// Identity mapping: drawing coordinates are offsets and elevations.
const AnhXa kMot{0, 0, 0, 0, 1000, 1000};

TEST_F(BanVe, OffsetsAreMergedInOrderAndSortedWithOrWithoutTolerance) {
    const DanhSach a{{-2, 0}, {1, 0}}, b{{0.5, 0}, {-3, 0}};
    EXPECT_EQ(gopDiem({a.duong(), b.duong()}, {1, -1}), (std::vector<double>{-3, -2, -1, 0.5, 1, 1}));
    // Within the tolerance a pair keeps its merged order; beyond it, it is swapped.
    std::vector<double> v{2.0, 1.9995, 1.0, 0.5};
    sapXepNoiBot(v, 0.001);
    EXPECT_EQ(v, (std::vector<double>{0.5, 1.0, 2.0, 1.9995}));
}

TEST_F(BanVe, EachEndIsReadOnTheFirstOrTheLastSegmentHoldingIt) {
    // A drop at offset 1: the first segment gives 0 there, the last one -1.
    const DanhSach d{{0, 0}, {1, 0}, {1, -1}, {2, -1}};
    struct Truong {
        double a, b;
        Tim tim;
        float za, zb;
    };
    const Truong bang[] = {
        {1, 2, Tim::Dau, 0, -1},
        {1, 2, Tim::Cuoi, -1, -1},
        {0, 1, Tim::Cuoi, 0, -1},
        // The ground after stripping: the left end on the last segment, the right end on the first...
        {1, 2, Tim::NenVet, -1, -1},
        {0, 1, Tim::NenVet, 0, 0},
        // ...but on the first at the left end too when the interval is no wider than 0.00001.
        {1, 1.000005, Tim::NenVet, 0, -1},
    };
    for (const Truong& t : bang) {
        float za = 9, zb = 9;
        ASSERT_TRUE(caoDoHaiDau(d.duong(), t.a, t.b, t.tim, za, zb)) << t.a << " " << t.b;
        EXPECT_EQ(za, t.za) << t.a << " " << t.b << " " << static_cast<int>(t.tim);
        EXPECT_EQ(zb, t.zb) << t.a << " " << t.b << " " << static_cast<int>(t.tim);
    }
    float z = 0;
    EXPECT_FALSE(caoDo(d.duong(), 2.5, Tim::Dau, z));
    // Elevations are held in single precision.
    const DanhSach e{{0, 0.1}, {1, 0.1}};
    ASSERT_TRUE(caoDo(e.duong(), 0.5, Tim::Dau, z));
    EXPECT_EQ(z, 0.1f);
}

TEST_F(BanVe, IntervalsInsideAZonePartAreHatchedBetweenThatPartsOutlineAndTheOther) {
    const DanhSach nen{{-10, 0}, {10, 0}};
    const DanhSach trai{{-6, 1}, {-4, 2}}, phai{{4, -1}, {6, -2}};
    const KieuTo kieu{Str("AR-SAND"), 0.5, Str("H"), Str("B"), 1};
    const AnhXa m{100, 50, 28, 0, 200, 100}; // X = 100 + 5 o, Y = 78 + 10 z
    goi.clear();
    const auto diem = gopDiem({nen.duong(), trai.duong(), phai.duong()}, {-5, 5});
    toTheoKhoang(diem, {{-6, -4, trai.duong()}, {4, 6, phai.duong()}}, Tim::Dau, {{nen.duong(), Tim::Dau, ghi}}, m,
                 kieu);
    ASSERT_EQ(goi.size(), 4u);
    // -6..-5 on the left outline, 5..6 on the right one; the ground at 0 lies at Y 78.
    EXPECT_DOUBLE_EQ(goi[0].x1, 70);
    EXPECT_DOUBLE_EQ(goi[0].x2, 75);
    EXPECT_DOUBLE_EQ(goi[0].yA1, 88);
    EXPECT_DOUBLE_EQ(goi[0].yA2, 93);
    EXPECT_DOUBLE_EQ(goi[0].yB1, 78);
    EXPECT_DOUBLE_EQ(goi[3].x1, 125);
    EXPECT_DOUBLE_EQ(goi[3].yA1, 78 - 15);
    EXPECT_DOUBLE_EQ(goi[3].yA2, 78 - 20);

    // An outline that does not reach an interval's end skips only that interval,
    // and for each call only the call whose outline misses.
    const DanhSach ngan{{-10, 1}, {-5, 1}};
    goi.clear();
    toTheoKhoang({-10, -5, 0}, {{-10, 0, nen.duong()}}, Tim::Dau,
                 {{ngan.duong(), Tim::Dau, ghi}, {nen.duong(), Tim::Dau, ghi}}, kMot, kieu);
    ASSERT_EQ(goi.size(), 3u);
    EXPECT_EQ(goi[0].yB1, 1);
    EXPECT_EQ(goi[1].yB1, 0);
    EXPECT_EQ(goi[2].x1, -5);
    EXPECT_EQ(goi[2].yB1, 0);
}

// The pavement list had five "*" rows: the computation keeps the stretch
// -3.5..3.5 and drops the fifth mark by setting its entry to 0. That entry
// bounds nothing: the point at 5 stays on the line, as the structure layers
// drawn under the same pavement leave it (vequa_ketcau_test).
TEST_F(BanVe, DroppedOddMarkBoundsNoPavedStretch) {
    auto& k = layCDocData().ketquatracngang;
    k.sodanhdaumd = 2;
    std::fill(k.danhdaumd_x.begin() + 1, k.danhdaumd_x.begin() + 15, 1000.0);
    k.danhdaumd_x[1] = -3.5;
    k.danhdaumd_x[2] = 3.5;
    k.danhdaumd_x[3] = 0;
    const DanhSach mat{{-3.5, 10}, {0, 10.07}, {3.5, 10}, {5, 9.9}};
    const DiemRieng r = haTrongMatDuong(mat.duong(), 0.5);
    const std::vector<double> x{0, -3.5 - 0.0005, -3.5, 0, 3.5, 3.5 + 0.0005, 5};
    const std::vector<double> y{0, 10, 9.5, 9.57, 9.5, 10, 9.9};
    EXPECT_EQ(r.x, x);
    ASSERT_EQ(r.y.size(), y.size());
    for (std::size_t j = 1; j < y.size(); ++j) EXPECT_NEAR(r.y[j], y[j], 1e-12) << j;

    // The same marks with a count of four: the pairs -3.5..3.5 and 0..1000 both bound.
    k.sodanhdaumd = 4;
    k.danhdaumd_x[4] = 6;
    const DiemRieng r4 = haTrongMatDuong(mat.duong(), 0.5);
    EXPECT_NEAR(r4.y.back(), 9.4, 1e-12);
}

} // namespace
