// The terrain triangulation: its records and small operations, the exact
// predicates, the pivot generator and sort, and the Delaunay property of the
// finished model on random fields, grids, collinear runs and duplicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "diahinh/delaunay.h"
#include "diahinh/vitu.h"

using namespace lv::diahinh;

namespace {

struct Pt {
    double x, y, z;
};

// Builds the model of the given points (already in the (x, y) frame).
void build(CDelaunay& d, const std::vector<Pt>& pts) {
    d.prepare(static_cast<unsigned>(pts.size()));
    for (const Pt& p : pts) d.points.AddPoint(PT3D(p.x, p.y, p.z));
    if (d.createSuperTriangle() == 0) d.triangulate();
}

std::vector<const CTriangle*> modelTriangles(const CDelaunay& d) {
    std::vector<const CTriangle*> out;
    for (std::size_t i = 1; i < d.triangles.items.size(); ++i)
        if (d.triangles.items[i].isModelTriangle()) out.push_back(&d.triangles.items[i]);
    return out;
}

// Every adjacency is mutual, every live triangle runs counterclockwise, no
// input point lies strictly inside a model triangle's circumcircle (exact
// test) and every distinct input position is a corner of some triangle.
void checkModel(const CDelaunay& d, const std::vector<Pt>& pts) {
    const auto& tris = d.triangles.items;
    for (std::size_t i = 1; i < tris.size(); ++i) {
        const CTriangle& t = tris[i];
        ASSERT_GT(Orientation(*t.vertex[0], *t.vertex[1], *t.vertex[2]), 0) << "triangle " << i;
        for (int e = 0; e < 3; ++e) {
            const CTriEdge edge(const_cast<CTriangle*>(&t), e);
            const CTriEdge tw = edge.twin();
            if (tw.t == nullTriangle) continue;
            ASSERT_EQ(tw.org(), edge.dest());
            ASSERT_EQ(tw.dest(), edge.org());
            ASSERT_EQ(tw.twin().t, edge.t);
            ASSERT_EQ(tw.twin().e, edge.e);
        }
    }
    const auto model = modelTriangles(d);
    for (const CTriangle* t : model)
        for (std::size_t i = 4; i < d.points.items.size(); ++i)
            ASSERT_LE(InCircle(*t->vertex[0], *t->vertex[1], *t->vertex[2], d.points.items[i]), 0)
                << "point " << i << " inside a circumcircle";
    std::set<const PT3D*> used;
    for (std::size_t i = 1; i < tris.size(); ++i)
        for (const PT3D* v : tris[i].vertex) used.insert(v);
    std::set<std::pair<double, double>> wanted, got;
    for (const Pt& p : pts) wanted.insert({p.x, p.y});
    for (const PT3D* v : used) got.insert({v->x, v->y});
    for (const auto& w : wanted) ASSERT_TRUE(got.count(w)) << w.first << " " << w.second;
}

std::vector<Pt> randomField(unsigned n, unsigned seed, double size = 1000.0) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, size);
    std::vector<Pt> pts(n);
    for (Pt& p : pts) p = {500000.0 + u(gen), 2300000.0 + u(gen), u(gen) / 10};
    return pts;
}

} // namespace

TEST(DiaHinhGenerator, WorkedSequenceAndSingleCount) {
    randomSeed = 0;
    const unsigned expected[] = {2, 0, 0, 6, 4, 7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(RandomIndex(10), expected[i]) << "draw " << i;
        if (i == 0) {
            EXPECT_EQ(randomSeed, 1508891u);
        }
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomIndex(1), 0u);
}

TEST(DiaHinhSort, OrdersByYThenXAndDrawsAsDocumented) {
    randomSeed = 0;
    PT3D one(1, 2, 3);
    SortPoints(&one, 1);
    EXPECT_EQ(randomSeed, 1508891u); // one draw even for a single vertex
    PT3D two[2] = {PT3D(5, 1, 0), PT3D(4, 1, 0)};
    SortPoints(two, 2);
    EXPECT_EQ(randomSeed, 1508891u); // none for two
    EXPECT_EQ(two[0].x, 4);

    std::vector<PT3D> v;
    std::mt19937 gen(7);
    for (int i = 0; i < 500; ++i) v.emplace_back(double(gen() % 20), double(gen() % 20), double(i));
    SortPoints(v.data(), static_cast<unsigned>(v.size()));
    for (std::size_t i = 1; i < v.size(); ++i)
        ASSERT_TRUE(v[i - 1].y < v[i].y || (v[i - 1].y == v[i].y && v[i - 1].x <= v[i].x)) << i;
}

TEST(DiaHinhPredicates, OrientationIsExactOnFarCollinearPoints) {
    // A line not parallel to an axis, at survey coordinates.
    const PT3D a(512345.125, 2301234.5, 0), b(512345.125 + 3 * 0.1, 2301234.5 + 7 * 0.1, 0);
    for (int k = 1; k < 200; ++k) {
        const PT3D c(a.x + k * 0.3, a.y + k * 0.7, 0);
        const double exact = Orientation(a, b, c);
        // The three coordinates are each rounded: decide by the exact test,
        // then check consistency of its sign under permutations.
        const double perm1 = Orientation(b, c, a);
        const double perm2 = Orientation(b, a, c);
        EXPECT_EQ(exact > 0, perm1 > 0);
        EXPECT_EQ(exact < 0, perm1 < 0);
        EXPECT_EQ(exact > 0, perm2 < 0);
    }
    // Exactly representable collinear points: exactly zero.
    const PT3D p(400000.0, 1000000.0, 0), q(400003.0, 1000007.0, 0), r(400009.0, 1000021.0, 0);
    EXPECT_EQ(Orientation(p, q, r), 0.0);
    // One step of a double off the line.
    const PT3D r1(400009.0, std::nextafter(1000021.0, 2e6), 0);
    const PT3D r2(400009.0, std::nextafter(1000021.0, 0.0), 0);
    EXPECT_GT(Orientation(p, q, r1), 0.0);
    EXPECT_LT(Orientation(p, q, r2), 0.0);
    // a.x == c.x: the filter answers -detright at once.
    EXPECT_EQ(Orientation(PT3D(1, 0, 0), PT3D(3, 2, 0), PT3D(1, 5, 0)), -((0.0 - 5) * (3 - 1)));
}

TEST(DiaHinhPredicates, InCircleExactOnCocircularAndAgreesWhenClear) {
    const PT3D a(0, 0, 0), b(2, 0, 0), c(2, 2, 0);
    EXPECT_EQ(InCircle(a, b, c, PT3D(0, 2, 0)), 0.0); // on the circle
    EXPECT_GT(InCircle(a, b, c, PT3D(1, 1, 0)), 0.0);
    EXPECT_LT(InCircle(a, b, c, PT3D(5, 5, 0)), 0.0);
    // Far from the origin a cocircular square: the plain determinant is not
    // reliable there, the exact test says 0 and tiny steps get their sign.
    const double X = 512345.0, Y = 2301234.0;
    const PT3D fa(X, Y, 0), fb(X + 0.5, Y, 0), fc(X + 0.5, Y + 0.5, 0);
    EXPECT_EQ(InCircle(fa, fb, fc, PT3D(X, Y + 0.5, 0)), 0.0);
    EXPECT_GT(InCircle(fa, fb, fc, PT3D(std::nextafter(X, 1e9), Y + 0.5, 0)), 0.0);
    EXPECT_LT(InCircle(fa, fb, fc, PT3D(std::nextafter(X, 0.0), Y + 0.5, 0)), 0.0);
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> u(-10, 10);
    for (int i = 0; i < 2000; ++i) {
        const PT3D p(u(gen), u(gen), 0), q(u(gen), u(gen), 0), r(u(gen), u(gen), 0), s(u(gen), u(gen), 0);
        const double est = InCircleEstimate(p, q, r, s);
        if (std::fabs(est) > 1e-6) {
            EXPECT_EQ(InCircle(p, q, r, s) > 0, est > 0) << i;
        }
    }
}

TEST(DiaHinhPredicates, CircumcentreWorkedExample) {
    PT3D centre;
    double xi = 0, eta = 0;
    Circumcenter(PT3D(0, 0, 0), PT3D(2, 0, 0), PT3D(0, 2, 0), centre, xi, eta);
    EXPECT_DOUBLE_EQ(centre.x, 1.0);
    EXPECT_DOUBLE_EQ(centre.y, 1.0);
    EXPECT_DOUBLE_EQ(xi, 0.5);
    EXPECT_DOUBLE_EQ(eta, 0.5);
}

TEST(DiaHinhRecords, ToleranceHelpersAndAccessors) {
    const double t = 9.999999974752427e-7;
    EXPECT_EQ(relativeEqual(0, 0, t), 1);
    EXPECT_EQ(relativeEqual(0, 1e-300, t), 0);
    EXPECT_EQ(relativeEqual(1000000.0, 1000000.5, 1e-6), 1);
    EXPECT_EQ(relativeEqual(1000000.0, 1000001.5, 1e-6), 0);
    EXPECT_EQ(absBelow(2e-6, 2e-6), 0);
    EXPECT_EQ(PT3D(5.0, 0.0, 0).samePlanPosition(PT3D(5.0, 1e-9, 0)), 0);
    EXPECT_EQ(PT3D(5.0, 0.0, 0).samePlanPosition(PT3D(5.0, 0.0, 7)), 1);

    CDelaunay d;
    d.prepare(3);
    CTriangle& t0 = d.triangles.items[0];
    EXPECT_EQ(t0.getVertex(3), nullVertex);
    EXPECT_EQ(t0.getNeighbour(-1), nullTriangle);
    EXPECT_EQ(t0.getNeighbourEdge(5), -1);
    EXPECT_EQ(t0.neighbour[0], nullTriangle);
    PT3D v(1, 2, 3);
    t0.setVertex(3, &v);
    t0.SetNeighbor(3, nullptr, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t0.vertex[i], nullVertex);
        EXPECT_EQ(t0.neighbour[i], nullTriangle);
    }
    EXPECT_EQ(NextIndex(3), -1);
    EXPECT_EQ(PrevIndex(-1), -1);
    EXPECT_EQ(CTriangle::NextIndex(2), 0);
    EXPECT_EQ(CTriangle::PrevIndex(0), 2);
    const CTriEdge e(&t0, 1);
    EXPECT_EQ(e.next().next().next().e, 1);
    EXPECT_EQ(e.prev().prev().prev().e, 1);
    EXPECT_EQ(e.next().prev().e, 1);
}

TEST(DiaHinhRecords, BoxFollowsInputPointsOnly) {
    CDelaunay d;
    d.prepare(4);
    d.points.AddPoint(PT3D(10, 20, 1));
    EXPECT_EQ(d.points.width(), 0);
    EXPECT_EQ(d.points.height(), 0);
    d.points.AddPoint(PT3D(4, 20, 1));
    EXPECT_EQ(d.points.minX, 4);
    EXPECT_EQ(d.points.maxX, 10);
    EXPECT_EQ(d.points.minY, 20);
    d.points.AddPoint(PT3D(kUnset, -500, 0));
    EXPECT_EQ(d.points.minY, 20);
    d.points.AddPoint(d.points.items[4]); // a copy of its own entry
    EXPECT_EQ(d.points.items.size(), 8u);
    EXPECT_EQ(d.points.items[7].x, 10);
}

TEST(DiaHinhTriangulation, SuperTriangleOfTheWorkedBox) {
    CDelaunay d;
    d.prepare(2);
    EXPECT_EQ(d.createSuperTriangle(), -1);
    EXPECT_EQ(d.points.items.size(), 4u);
    EXPECT_EQ(d.triangles.items.size(), 1u);
    d.points.AddPoint(PT3D(0, 0, 0));
    d.points.AddPoint(PT3D(100, 50, 0));
    ASSERT_EQ(d.createSuperTriangle(), 0);
    EXPECT_EQ(superVertex1->x, -3252);
    EXPECT_EQ(superVertex1->y, -977);
    EXPECT_EQ(superVertex2->x, 50);
    EXPECT_EQ(superVertex2->y, 2027);
    EXPECT_EQ(superVertex3->x, 3552);
    EXPECT_EQ(superVertex3->y, -977);
    const CTriangle& s = d.triangles.items[1];
    EXPECT_EQ(s.vertex[0], superVertex3);
    EXPECT_EQ(s.vertex[2], superVertex1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(nullTriangle->neighbour[k], &s);
        EXPECT_EQ(s.neighbour[k], nullTriangle);
        EXPECT_EQ(s.neighbourEdge[k], k);
    }
}

TEST(DiaHinhTriangulation, SmallCounts) {
    CDelaunay d;
    build(d, {{5, 5, 1}});
    EXPECT_EQ(d.triangles.items.size(), 4u);
    EXPECT_TRUE(modelTriangles(d).empty());
    build(d, {{5, 5, 1}, {7, 9, 2}});
    EXPECT_TRUE(modelTriangles(d).empty());
    build(d, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    ASSERT_EQ(modelTriangles(d).size(), 1u);
    EXPECT_EQ(d.triangles.items.size(), 2 * 3 + 2u);
}

// The list is a function of the point set: the points are sorted before they
// are inserted. Its order is not the one a walk from the previous point's
// triangle would give, though the triangles are the same: each walk starts at
// the nearer of the last vertex found in the point's strip of the field and
// the previous point, and the edge a walk stops at (which decides how the
// split triangle's corners are shared out, and so the list order and the
// rotation of the corners) depends on where it started. Walking from the
// previous point alone crosses the field's width for every point of a sorted
// run: about 134 triangles a point at 100 000 random points and 246 on survey
// rows, against 7 from the nearer start, several times the time of the build.
TEST(DiaHinhTriangulation, ListSizeAndOrderIndependence) {
    const auto pts = randomField(300, 11);
    CDelaunay d;
    build(d, pts);
    EXPECT_EQ(d.triangles.items.size(), 2 * pts.size() + 2);
    auto signature = [](const CDelaunay& m) {
        std::vector<std::vector<double>> s;
        for (const CTriangle& t : m.triangles.items)
            s.push_back(
                {t.vertex[0]->x, t.vertex[0]->y, t.vertex[1]->x, t.vertex[1]->y, t.vertex[2]->x, t.vertex[2]->y});
        return s;
    };
    const auto first = signature(d);
    auto shuffled = pts;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    CDelaunay d2;
    build(d2, shuffled);
    EXPECT_EQ(signature(d2), first);
}

TEST(DiaHinhTriangulation, DuplicateWithOtherElevationIsInsertedOnce) {
    auto pts = randomField(100, 2);
    CDelaunay once;
    build(once, pts);
    const std::size_t size = once.triangles.items.size();
    pts.push_back({pts[17].x, pts[17].y, pts[17].z + 50});
    CDelaunay twice;
    build(twice, pts);
    EXPECT_EQ(twice.triangles.items.size(), size);
    checkModel(twice, pts);
}

struct FieldCase {
    const char* name;
    std::vector<Pt> pts;
};

std::vector<FieldCase> fieldCases() {
    std::vector<FieldCase> cases;
    cases.push_back({"random", randomField(3000, 1)});
    cases.push_back({"random small box", randomField(2000, 9, 1.0)});
    std::vector<Pt> grid;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j) grid.push_back({512000.0 + i * 2.5, 2301000.0 + j * 2.5, double(i + j)});
    cases.push_back({"grid", grid});
    std::vector<Pt> rotated; // cocircular after rounding, off the axes
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j)
            rotated.push_back({512000.0 + i * 0.6 - j * 0.8, 2301000.0 + i * 0.8 + j * 0.6, 1});
    cases.push_back({"rotated grid", rotated});
    std::vector<Pt> runs = randomField(400, 4, 100);
    for (int k = 0; k < 200; ++k) runs.push_back({500010.0 + k * 0.25, 2300020.0 + k * 0.1, 2});
    for (int k = 0; k < 100; ++k) runs.push_back({500050.0, 2300000.0 + k * 0.5, 3});
    cases.push_back({"collinear runs", runs});
    std::vector<Pt> line;
    for (int k = 0; k < 50; ++k) line.push_back({1000.0 + k * 3, 2000.0 + k * 7, 1});
    cases.push_back({"one line", line});
    std::vector<Pt> route; // sections across a winding route: far apart in sorted order
    for (int k = 0; k < 120; ++k) {
        const double t = k * 20.0, cy = 2300000.0 + 150.0 * std::sin(t / 300.0);
        for (int o = -10; o <= 10; ++o) route.push_back({500000.0 + t + 0.3 * o, cy + 2.0 * o, 100.0 + o});
    }
    cases.push_back({"route sections", route});
    std::vector<Pt> dups = randomField(500, 6, 50);
    for (int k = 0; k < 500; k += 3) dups.push_back({dups[k].x, dups[k].y, dups[k].z + 1});
    cases.push_back({"duplicates", dups});
    return cases;
}

TEST(DiaHinhTriangulation, DelaunayPropertyAndEveryPointUsed) {
    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(c.name);
        CDelaunay d;
        build(d, c.pts);
        checkModel(d, c.pts);
    }
}

TEST(DiaHinhTriangulation, GridGivesTwoTrianglesPerCell) {
    std::vector<Pt> grid;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 8; ++j) grid.push_back({100.0 + i, 200.0 + j, 0});
    CDelaunay d;
    build(d, grid);
    EXPECT_EQ(modelTriangles(d).size(), 2u * 9 * 7);
}

// Fields large enough that the lists take big blocks of their own: the links
// stay mutual, every vertex's triangle is one of its own (the walks start
// there), and every edge between two model triangles is locally Delaunay,
// which for a whole triangulation means Delaunay.
TEST(DiaHinhTriangulation, LargeFieldsStayLinkedAndLocallyDelaunay) {
    std::vector<Pt> rows; // sections 20 m apart across a winding route, a point every 2 m
    for (int s = 0; rows.size() < 40000; ++s) {
        const double t = s * 20.0, cy = 2300000.0 + 300.0 * std::sin(t / 2000.0);
        for (int k = -15; k <= 15; ++k) rows.push_back({500000.0 + t + 0.01 * k, cy + 2.0 * k + 0.001 * s, 100.0 + k});
    }
    const std::vector<FieldCase> cases = {{"random", randomField(40000, 3, 2000.0)}, {"survey rows", rows}};
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDelaunay d;
        build(d, c.pts);
        const auto& tris = d.triangles.items;
        ASSERT_EQ(tris.size(), 2 * c.pts.size() + 2);
        for (std::size_t i = 1; i < tris.size(); ++i) {
            const CTriangle& t = tris[i];
            ASSERT_GT(Orientation(*t.vertex[0], *t.vertex[1], *t.vertex[2]), 0) << "triangle " << i;
            for (int e = 0; e < 3; ++e) {
                const CTriEdge edge(const_cast<CTriangle*>(&t), e);
                const CTriEdge tw = edge.twin();
                ASSERT_EQ(tw.twin().t, edge.t);
                ASSERT_EQ(tw.twin().e, edge.e);
                if (!t.isModelTriangle() || !tw.t->isModelTriangle()) continue;
                ASSERT_LE(InCircle(*t.vertex[0], *t.vertex[1], *t.vertex[2], *tw.apex()), 0) << "triangle " << i;
            }
        }
        for (std::size_t i = 1; i < d.points.items.size(); ++i) {
            const PT3D& v = d.points.items[i];
            const CTriangle* t = v.triangle;
            ASSERT_TRUE(t->vertex[0] == &v || t->vertex[1] == &v || t->vertex[2] == &v) << "vertex " << i;
        }
    }
}
