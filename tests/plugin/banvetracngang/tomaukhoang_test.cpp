// Hatching between two outlines interval by interval: the merged and sorted
// offsets, the segment each end is read on, the zones and the calls made.
#include <gtest/gtest.h>

#include <vector>

#include "banve_fixture.h"
#include "banvetracngang/tomaukhoang.h"

using lv::Str;
using namespace banvetracngang;

namespace {

using banvetest::BanVe;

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

} // namespace
