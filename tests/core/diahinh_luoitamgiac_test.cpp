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
    {
        // Repeated positions: exact copies, and the same place at another height.
        Field d{"duplicates in a random field", randomField(110, 60.0f, 13), {}, 20.0f};
        for (size_t i = 0; i < 110; i += 5) d.diem.push_back(d.diem[i]);
        for (size_t i = 2; i < 110; i += 7) d.diem.insert(d.diem.begin() + 40, {d.diem[i].x, d.diem[i].y, 99.0f});
        f.push_back(d);
    }
    {
        // Two clusters kilometres apart: the grids are far larger than the points.
        Field c{"far clusters", randomField(70, 50.0f, 17), {}, 20.0f};
        for (const Diem& p : randomField(70, 50.0f, 19)) c.diem.push_back({p.x + 7000.0f, p.y + 9000.0f, p.z});
        c.tuyen = {{-10, 25}, {60, 25}, {7000, 9020}, {7060, 9030}};
        f.push_back(c);
    }
    {
        // A route that runs along grid lines and through grid points: level
        // and vertical segments meet level and vertical sides.
        Field g{"route on grid lines", {}, {{20, -5}, {20, 45}, {60, 45}, {60, 85}, {85, 85}}, 15.0f};
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                g.diem.push_back({static_cast<float>(i * 10), static_cast<float>(j * 10), static_cast<float>(i + j)});
        f.push_back(g);
    }
    {
        // Close points at map coordinates: steep and nearly level sides whose
        // crossing points round far from the true ones.
        Field m{"steep sides at map coordinates", {}, {}, 12.0f};
        for (const Diem& p : randomField(170, 60.0f, 23)) m.diem.push_back({p.x + 585000.0f, p.y + 1213000.0f, p.z});
        for (int i = 0; i < 12; ++i)
            m.diem.push_back({585010.0f + 0.0625f * static_cast<float>(i % 2), 1213000.0f + 5.0f * i, 20.0f});
        f.push_back(m);
    }
    {
        Field s{"survey rows, full list", {}, {}, 30.0f, 70};
        rowField(10, 5, 20.0f, 5.0f, s.diem, s.tuyen, 585000.0f, 1213000.0f);
        f.push_back(s);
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

// Segment pairs in four lanes, each answered as by the scalar crossing test.
struct LanePair {
    const char* name;
    DoanCat a, b;
};

std::vector<LanePair> lanePairs() {
    std::vector<LanePair> c = {
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}},
        {"touching at an end", {0, 0, 10, 10}, {10, 10, 20, 0}},
        {"end on the other", {0, 0, 10, 10}, {5, 5, 10, 0}},
        {"collinear overlap", {0, 0, 10, 10}, {5, 5, 15, 15}},
        {"parallel", {0, 0, 10, 10}, {0, 1, 10, 11}},
        {"vertical across level", {5, -5, 5, 5}, {0, 0, 10, 0}},
        {"level across vertical", {0, 0, 10, 0}, {5, -5, 5, 5}},
        {"vertical across sloped", {5, -5, 5, 5}, {0, -1, 10, 1}},
        {"sloped across vertical", {0, -1, 10, 1}, {5, -5, 5, 5}},
        {"two vertical", {5, -5, 5, 5}, {5, 0, 5, 9}},
        {"two level", {0, 2, 10, 2}, {5, 2, 15, 2}},
        {"level through a sloped one", {0, 5, 10, 5}, {2, 0, 8, 10}},
        {"sloped through a level one", {2, 0, 8, 10}, {0, 5, 10, 5}},
        {"y ranges apart", {0, 0, 10, 1}, {0, 2, 10, 3}},
        {"shared end at map coordinates", {585000, 1213000, 585010, 1213020}, {585010, 1213020, 585030, 1213000}},
        {"steep at map coordinates", {585000, 1213000, 585000.0625f, 1213030}, {584990, 1213010, 585200, 1213011}},
    };
    // Ends drawn from a few values, so that equal x and equal y come often.
    std::mt19937 g(29);
    for (float base : {0.0f, 585000.0f, 1213000.0f}) {
        std::uniform_int_distribution<int> pick(0, 5);
        const float v[6] = {base, base + 0.0625f, base + 3.0f, base + 7.5f, base + 10.0f, base + 29.9f};
        for (int i = 0; i < 400; ++i) {
            auto end = [&] { return v[pick(g)]; };
            c.push_back({"drawn", {end(), end(), end(), end()}, {end(), end(), end(), end()}});
        }
    }
    return c;
}

TEST(TerrainMesh, FourLaneCrossingTestAnswersAsTheScalarOne) {
    const auto pairs = lanePairs();
    for (size_t i = 0; i + 4 <= pairs.size(); ++i) {
        DoanCat a[4], b[4];
        for (size_t l = 0; l < 4; ++l) a[l] = pairs[i + l].a, b[l] = pairs[i + l].b;
        const chitiet::Mat4 m = giaonhau4(BonDoan(a), BonDoan(b));
        for (int l = 0; l < 4; ++l) {
            const LanePair& p = pairs[i + static_cast<size_t>(l)];
            SCOPED_TRACE(p.name);
            EXPECT_EQ(m[l] != 0,
                      haiduongthanggiaonhau(p.a.x1, p.a.y1, p.a.x2, p.a.y2, p.b.x1, p.b.y1, p.b.x2, p.b.y2) == 1);
        }
    }
    // Whole triangles, the first with its sides side by side.
    const auto t = randomField(60, 20.0f, 31);
    for (size_t i = 0; i + 6 <= t.size(); i += 3) {
        const tamgiac t1{t[i].x, t[i].y, 0, t[i + 1].x, t[i + 1].y, 0, t[i + 2].x, t[i + 2].y, 0};
        const tamgiac t2{t[i + 3].x, t[i + 3].y, 0, t[i + 4].x, t[i + 4].y, 0, t[i + 5].x, t[i + 5].y, 0};
        tamgiac tot{};
        EXPECT_EQ(haitamgiaccat(BonDoan(TamGiacCat(t1)), TamGiacCat(t2)), haitamgiaccatnhau(t1, t2, tot) == 1);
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

TEST(TerrainMesh, LongestSidesEqualAfterTheRootKeepTheStoredTriangle) {
    // The second triangle crosses the first; its longest side's sum of squares
    // is one step below the first's, and both roots are the same float.
    const std::vector<Diem> d{{0, 0, 1}, {4, 0, 2}, {2, 10, 3}, {2.90000153f, 9.77701283f, 4}};
    const tamgiac dau{0, 0, 1, 4, 0, 2, 2, 10, 3};
    const tamgiac sau{0, 0, 1, 4, 0, 2, 2.90000153f, 9.77701283f, 4};
    ASSERT_EQ(canhdainhat(sau), canhdainhat(dau));
    const float dx = d[3].x, dy = d[3].y;
    ASSERT_LT(dx * dx + dy * dy, 2.0f * 2.0f + 10.0f * 10.0f);
    tamgiac tot{};
    ASSERT_EQ(haitamgiaccatnhau(dau, sau, tot), 1);
    const LuoiTamGiac ref = bolotamgiacvetcan(d, {}, 12.0f);
    ASSERT_FALSE(ref.ds.empty());
    EXPECT_TRUE(sameBits({ref.ds[0]}, {dau}));
    EXPECT_TRUE(sameBits(bolotamgiac(d, {}, 12.0f).ds, ref.ds));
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
    // The last row, without a line end, is a row as the sections read it.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_NEAR(got[4].y, 209.0f, 0.01f);
    EXPECT_FLOAT_EQ(got[4].z, 14.0f);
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
