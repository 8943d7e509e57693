// The terrain model: the program's search gives the reference search's
// triangle list exactly, on fields made to hit the tests' edges; and the
// natural-ground rows of a section become points across the route.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "diahinh/luoitamgiac.h"

namespace lv::diahinh {
namespace {

using Diem = DiemDiaHinh;

struct Field {
    const char* name;
    std::vector<Diem> diem;
    std::vector<DiemTuyen> tuyen;
    float canh;
    int succhua = kToiDaTamGiac;
};

std::vector<Diem> randomField(int n, float side, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(0.0f, side), h(10.0f, 30.0f);
    std::vector<Diem> d;
    for (int i = 0; i < n; ++i) d.push_back({u(g), u(g), h(g)});
    return d;
}

// Rows across a gently curving route: every station with points left and
// right of it, the station itself among them.
void rowField(int rows, int across, float spacing, float step, std::vector<Diem>& diem, std::vector<DiemTuyen>& tuyen,
              float x0 = 0, float y0 = 0) {
    float x = x0, y = y0, dir = 0.3f;
    for (int r = 0; r < rows; ++r) {
        tuyen.push_back({x, y});
        for (int a = -across; a <= across; ++a) {
            const float o = static_cast<float>(a) * step;
            diem.push_back({x + std::cos(dir + 1.57f) * o, y + std::sin(dir + 1.57f) * o,
                            20.0f + 0.1f * static_cast<float>(r) - 0.05f * std::fabs(o)});
        }
        x += std::cos(dir) * spacing;
        y += std::sin(dir) * spacing;
        dir += 0.01f;
    }
}

std::vector<Field> fields() {
    std::vector<Field> f;
    f.push_back({"random", randomField(160, 120.0f, 7), {}, 25.0f});
    {
        Field r{"random with route", randomField(150, 100.0f, 11), {}, 30.0f};
        r.tuyen = {{-5, 50}, {30, 48}, {60, 55}, {105, 40}};
        f.push_back(r);
    }
    {
        Field s{"survey rows", {}, {}, 30.0f};
        rowField(12, 5, 20.0f, 5.0f, s.diem, s.tuyen);
        f.push_back(s);
    }
    {
        // Whole-metre grid: many sides exactly at the limit of 10 m and many
        // collinear triples, with the diagonal just below the limit of 15.
        Field g{"grid on the limit", {}, {}, 10.0f};
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                g.diem.push_back(
                    {static_cast<float>(i * 10), static_cast<float>(j * 10), static_cast<float>((i * 7 + j * 3) % 5)});
        // Points in the squares, some of them exactly 10 m apart.
        for (int i = 0; i < 8; ++i) {
            g.diem.push_back({i * 10.0f + 5.0f, (i % 4) * 10.0f + 3.0f, 1.5f});
            g.diem.push_back({i * 10.0f + 5.0f, (i % 4) * 10.0f + 13.0f, 2.5f});
            g.diem.push_back({i * 10.0f + 2.0f, (i % 3) * 10.0f + 6.0f, 0.5f});
        }
        f.push_back(g);
        Field g2 = g;
        g2.name = "grid with diagonal";
        g2.canh = 15.0f;
        f.push_back(g2);
    }
    {
        // Points on a few lines, duplicates and near-duplicates.
        Field c{"collinear and duplicates", {}, {}, 12.0f};
        for (int i = 0; i < 20; ++i) {
            const float t = static_cast<float>(i) * 3.0f;
            c.diem.push_back({t, 0.5f * t, 1.0f});
            c.diem.push_back({t, 0.5f * t + 0.04f, 2.0f});
            c.diem.push_back({t, 20.0f, 3.0f});
            if (i % 3 == 0) c.diem.push_back({t, 20.0f, 4.0f});
            c.diem.push_back({5.0f, t, 5.0f});
        }
        f.push_back(c);
    }
    {
        // Large map coordinates, where single precision is coarse.
        Field m{"map coordinates", {}, {}, 30.0f};
        rowField(10, 4, 20.0f, 6.0f, m.diem, m.tuyen, 585000.0f, 1213000.0f);
        f.push_back(m);
    }
    {
        Field full{"full list", randomField(120, 80.0f, 3), {}, 25.0f, 40};
        f.push_back(full);
    }
    return f;
}

bool sameBits(const std::vector<tamgiac>& a, const std::vector<tamgiac>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(tamgiac)) == 0);
}

TEST(TerrainMesh, ProgramSearchGivesTheReferenceListExactly) {
    for (const Field& f : fields()) {
        SCOPED_TRACE(f.name);
        const LuoiTamGiac ref = bolotamgiacvetcan(f.diem, f.tuyen, f.canh, f.succhua);
        const LuoiTamGiac got = bolotamgiac(f.diem, f.tuyen, f.canh, f.succhua);
        EXPECT_FALSE(ref.ds.empty());
        EXPECT_EQ(got.ds.size(), ref.ds.size());
        EXPECT_TRUE(sameBits(got.ds, ref.ds));
        EXPECT_EQ(got.sotamgiacbotran, ref.sotamgiacbotran);
    }
}

TEST(TerrainMesh, StoredTrianglesAreSoundAndFollowTheLimits) {
    for (const Field& f : fields()) {
        SCOPED_TRACE(f.name);
        const LuoiTamGiac got = bolotamgiac(f.diem, f.tuyen, f.canh, f.succhua);
        EXPECT_LE(static_cast<int>(got.ds.size()), f.succhua);
        for (const tamgiac& t : got.ds) {
            EXPECT_LT(khoangcach2diem(t[0], t[1], t[3], t[4]), f.canh);
            EXPECT_LT(khoangcach2diem(t[0], t[1], t[6], t[7]), f.canh);
            EXPECT_LT(khoangcach2diem(t[3], t[4], t[6], t[7]), f.canh);
            EXPECT_EQ(badiem0namtrenduongthang(0.05f, t[0], t[1], t[3], t[4], t[6], t[7]), 1);
            for (size_t s = 0; s + 1 < f.tuyen.size(); ++s)
                EXPECT_EQ(duongthangcattamgiac(f.tuyen[s].x, f.tuyen[s].y, f.tuyen[s + 1].x, f.tuyen[s + 1].y, t[0],
                                               t[1], t[3], t[4], t[6], t[7]),
                          0);
        }
    }
}

TEST(TerrainMesh, GridCellsFollowTheTestsNotTheGeometry) {
    // A 3 by 3 grid at 10 m with a limit of 15: the diagonals pass, so the
    // four squares are each split once, with no overlap left.
    std::vector<Diem> d;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) d.push_back({i * 10.0f, j * 10.0f, 0.0f});
    const LuoiTamGiac got = bolotamgiac(d, {}, 15.0f);
    EXPECT_EQ(got.ds.size(), 8u);
    for (size_t a = 0; a < got.ds.size(); ++a)
        for (size_t b = a + 1; b < got.ds.size(); ++b) {
            tamgiac tot{};
            EXPECT_EQ(haitamgiaccatnhau(got.ds[a], got.ds[b], tot), 0);
        }
    EXPECT_TRUE(sameBits(got.ds, bolotamgiacvetcan(d, {}, 15.0f).ds));
}

TEST(TerrainMesh, NoTriangleFromTooFewPointsOrAShortLimit) {
    const std::vector<Diem> two{{0, 0, 1}, {5, 5, 2}};
    const std::vector<Diem> three{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}};
    const std::vector<DiemTuyen> none;
    for (float limit : {10.0f, 5.0f, 0.0f, -3.0f, std::nanf("")}) {
        EXPECT_TRUE(bolotamgiac(three, none, limit).ds.empty()) << limit;
        EXPECT_TRUE(bolotamgiacvetcan(three, none, limit).ds.empty()) << limit;
    }
    EXPECT_EQ(bolotamgiac(three, none, 14.2f).ds.size(), 1u);
    EXPECT_TRUE(bolotamgiac(two, none, 100.0f).ds.empty());
    EXPECT_TRUE(bolotamgiac({}, none, 100.0f).ds.empty());
}

TEST(TerrainMesh, DuplicateAndCollinearPointsMakeNoTriangle) {
    const std::vector<Diem> d{{0, 0, 1}, {0, 0, 2}, {10, 0, 3}, {20, 0.04f, 4}, {5, 0.01f, 5}};
    EXPECT_TRUE(bolotamgiac(d, {}, 50.0f).ds.empty());
    EXPECT_TRUE(bolotamgiacvetcan(d, {}, 50.0f).ds.empty());
}

TEST(TerrainMesh, TheRouteIsNeverCrossed) {
    // Two points left of the route and one right of it.
    const std::vector<Diem> d{{0, -5, 1}, {10, -5, 1}, {5, 5, 1}};
    const std::vector<DiemTuyen> route{{-10, 0}, {20, 0}};
    EXPECT_TRUE(bolotamgiac(d, route, 30.0f).ds.empty());
    EXPECT_EQ(bolotamgiac(d, {}, 30.0f).ds.size(), 1u);
}

TEST(TerrainMesh, AFullListRefusesTheRestAndStoresNothingMore) {
    const auto d = randomField(200, 100.0f, 5);
    const LuoiTamGiac got = bolotamgiac(d, {}, 30.0f, 10);
    EXPECT_LE(got.ds.size(), 10u);
    EXPECT_GT(got.sotamgiacbotran, 0);
}

TEST(TerrainMesh, NaturalGroundRowsBecomePointsAcrossTheRoute) {
    std::vector<Diem> got;
    auto them = [&](float x, float y, float z) { got.push_back({x, y, z}); };
    // Station (100, 200) with the route direction 0: a negative offset turns
    // by -1.57, a positive one by +1.57.
    diemtunhienmatcat("-5.000 12.500*\r\n0 12.000\r\n3 11.0\r\n\r\n7\t13\r\n9 14", 100.0f, 200.0f, 0.0f, them);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[0].x, 100.0f, 0.01f);
    EXPECT_NEAR(got[0].y, 195.0f, 0.01f);
    EXPECT_FLOAT_EQ(got[0].z, 12.5f);
    EXPECT_FLOAT_EQ(got[1].x, 100.0f + std::cos(-1.57f) * 0.0f);
    EXPECT_FLOAT_EQ(got[1].z, 12.0f);
    EXPECT_NEAR(got[2].y, 203.0f, 0.01f);
    // A tab instead of the blank: offset 0, the first number is the elevation.
    EXPECT_FLOAT_EQ(got[3].x, 100.0f);
    EXPECT_FLOAT_EQ(got[3].z, 7.0f);

    got.clear();
    Str many;
    for (int i = 0; i < 120; ++i) many += Str("1 2\r\n");
    diemtunhienmatcat(many, 0, 0, 0, them);
    EXPECT_EQ(got.size(), 98u);
}

} // namespace
} // namespace lv::diahinh
