// Curve queries of lightweight polylines, meeting points of lines and polylines,
// nearest points and moves of entities, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "cad/entities.h"
#include "cad/geometry.h"

using namespace lv::cad;

namespace {

constexpr double kPi = std::numbers::pi;

// Bulges pair with the points by position, and a list that runs out leaves the later segments
// straight. A bulge sits on the vertex where its segment starts and is the tangent of a quarter of
// the swept angle, positive for counter-clockwise: tan(pi/8) is a quarter turn, 1 is a half
// circle.
std::unique_ptr<Polyline> polyline(std::initializer_list<Point2d> pts, std::initializer_list<double> bulges = {},
                                   bool closed = false) {
    auto pl = std::make_unique<Polyline>();
    auto b = bulges.begin();
    for (const Point2d& p : pts) pl->addVertexAt(pl->numVerts(), p, b != bulges.end() ? *b++ : 0.0);
    pl->closed = closed;
    return pl;
}

// The length is read as the distance at the end parameter, so it goes through the same two calls
// the tests are about. The checks are the EXPECT kind because an ASSERT cannot be used in a
// function that returns a value.
double lengthOf(const Polyline& pl) {
    double end = 0, len = 0;
    EXPECT_EQ(pl.getEndParam(end), Status::Ok);
    EXPECT_EQ(pl.getDistAtParam(end, len), Status::Ok);
    return len;
}

// Straight, quarter arc of radius 10 about the origin, straight again.
std::unique_ptr<Polyline> mixed() { return polyline({{20, 0}, {10, 0}, {0, 10}, {0, 20}}, {0, std::tan(kPi / 8), 0}); }

} // namespace

// Segment i covers the parameters i to i+1, so a polyline's end parameter is its number of
// segments, and the fraction says how far along that segment the point lies. Every case checks the
// end parameter, the whole length and one point.
TEST(PolylineCurve, LengthsAndPointsOfStraightsAndArcs) {
    struct Case {
        const char* name;
        std::unique_ptr<Polyline> pl;
        double endParam, length;
        double param;
        Point2d point;
    };
    // Worked through: the two straights are 5 and 6 long, and 1.5 is halfway up the second, (3,
    // 7). A chord of 2 with bulge 1 has radius 1 about (1, 0), hence length pi. In the closed
    // circle 1.5 falls in the middle of the closing segment, which runs counter-clockwise from (5,
    // 0) back to (-5, 0) and so passes (0, 5).
    Case cases[] = {
        {"two straights", polyline({{0, 0}, {3, 4}, {3, 10}}), 2, 11, 1.5, {3, 7}},
        {"half circle, counter-clockwise passes below", polyline({{0, 0}, {2, 0}}, {1}), 1, kPi, 0.5, {1, -1}},
        {"half circle, clockwise passes above", polyline({{0, 0}, {2, 0}}, {-1}), 1, kPi, 0.5, {1, 1}},
        {"quarter arc between straights",
         mixed(),
         3,
         20 + 5 * kPi,
         1.5,
         {10 * std::cos(kPi / 4), 10 * std::sin(kPi / 4)}},
        {"full circle of two half bulges", polyline({{-5, 0}, {5, 0}}, {1, 1}, true), 2, 10 * kPi, 1.5, {0, 5}},
        {"segments of no length", polyline({{0, 0}, {0, 0}, {5, 0}, {5, 0}}, {0, 0, 0}), 3, 5, 1.5, {2.5, 0}},
        {"a bulge between coincident vertices adds nothing",
         polyline({{1, 1}, {1, 1}, {4, 5}}, {1, 0}),
         2,
         5,
         1.5,
         {2.5, 3}},
    };
    // The reference is needed: a case owns its polyline through a unique_ptr and cannot be copied.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        double end = -1;
        ASSERT_EQ(c.pl->getEndParam(end), Status::Ok);
        EXPECT_DOUBLE_EQ(end, c.endParam);
        EXPECT_NEAR(lengthOf(*c.pl), c.length, 1e-9);
        Point3d p;
        ASSERT_EQ(c.pl->getPointAtParam(c.param, p), Status::Ok);
        EXPECT_NEAR(p.x, c.point.x, 1e-9);
        EXPECT_NEAR(p.y, c.point.y, 1e-9);
    }
}

// Goes from parameter to distance and back, then from the point at that parameter to a distance,
// which must be the same one. The curve does not cross itself and has no segment of zero length,
// so both ways back have one answer.
TEST(PolylineCurve, ParameterDistanceParameterRoundTrips) {
    const auto pl = mixed();
    // The step 0.125 is exact in binary, so the loop lands precisely on the vertices 1, 2 and 3,
    // where two segments share a point. The slack in the limit merely keeps the last one, 3,
    // inside.
    for (double param = 0; param <= 3.0001; param += 0.125) {
        SCOPED_TRACE(param);
        double d = 0, back = -1;
        ASSERT_EQ(pl->getDistAtParam(param, d), Status::Ok);
        ASSERT_EQ(pl->getParamAtDist(d, back), Status::Ok);
        EXPECT_NEAR(back, param, 1e-12);
        Point3d p;
        ASSERT_EQ(pl->getPointAtParam(param, p), Status::Ok);
        double d2 = -1;
        ASSERT_EQ(pl->getDistAtPoint(p, d2), Status::Ok);
        EXPECT_NEAR(d2, d, 1e-9);
    }
    // Along the arc the distance grows with the angle: 10 x pi/4 x 3/4 past its start.
    double d = 0;
    ASSERT_EQ(pl->getDistAtParam(1.75, d), Status::Ok);
    EXPECT_NEAR(d, 10 + 10 * kPi / 2 * 0.75, 1e-12);
}

TEST(PolylineCurve, SegmentsOfNoLengthGiveTheLowestParameter) {
    // The first and the last segment have no length, so every parameter from 0 to 1 lies at
    // distance 0 and every one from 2 to 3 at distance 5. The way back has to choose: it gives 0
    // and 2, the lowest of each range. Distance 2.5 is halfway along the middle segment, hence
    // 1.5.
    const auto pl = polyline({{0, 0}, {0, 0}, {5, 0}, {5, 0}});
    struct Case {
        double dist, param;
    } cases[] = {{0, 0}, {2.5, 1.5}, {5, 2}};
    for (const Case& c : cases) {
        double param = -1;
        ASSERT_EQ(pl->getParamAtDist(c.dist, param), Status::Ok);
        EXPECT_DOUBLE_EQ(param, c.param) << c.dist;
    }
    // The other direction has no choice to make: inside a segment of no length the distance stays
    // what it was at its start, without a division by the zero length showing up as a NaN.
    double d = -1;
    ASSERT_EQ(pl->getDistAtParam(0.5, d), Status::Ok);
    EXPECT_EQ(d, 0);
    ASSERT_EQ(pl->getDistAtParam(3, d), Status::Ok);
    EXPECT_EQ(d, 5);
}

TEST(PolylineCurve, ArgumentsOffTheCurveFail) {
    const auto pl = polyline({{0, 0}, {2, 0}}, {1}); // half circle, length pi
    // The 42 is a mark: it must still be there after the two failing calls, so a caller's variable
    // keeps its value when the distance is off the curve.
    double r = 42;
    EXPECT_EQ(pl->getParamAtDist(-0.001, r), Status::InvalidInput);
    EXPECT_EQ(pl->getParamAtDist(kPi + 0.001, r), Status::InvalidInput);
    EXPECT_EQ(r, 42);
    // Both ends belong to the curve: the full length gives the end parameter 1 and distance 0
    // gives parameter 0.
    EXPECT_EQ(pl->getParamAtDist(kPi, r), Status::Ok);
    EXPECT_DOUBLE_EQ(r, 1);
    EXPECT_EQ(pl->getParamAtDist(0, r), Status::Ok);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(pl->getDistAtParam(1.01, r), Status::InvalidInput);
    EXPECT_EQ(pl->getDistAtParam(-0.01, r), Status::InvalidInput);
    Point3d p;
    EXPECT_EQ(pl->getPointAtParam(2, p), Status::InvalidInput);

    // On the circle within the tolerance, off it beyond.
    const double a = -kPi / 3;
    // Gives a point on the ray from the circle's centre (1, 0) at angle a; with k = 1 it is on the
    // arc, and since the radius is 1, k - 1 is the distance from the arc.
    const auto at = [a](double k) { return Point3d{1 + std::cos(a) * k, std::sin(a) * k, 0}; };
    EXPECT_EQ(pl->getDistAtPoint(at(1 + kOnCurveTolerance / 2), r), Status::Ok);
    // The arc starts at (0, 0), which is angle pi seen from the centre, and runs counter-clockwise
    // to 2 pi. The angle -pi/3 is the same as 5 pi/3, so 2 pi/3 has been swept, and with radius 1
    // that is also the distance.
    EXPECT_NEAR(r, 2 * kPi / 3, 1e-6);
    EXPECT_EQ(pl->getDistAtPoint(at(1 + 2 * kOnCurveTolerance), r), Status::InvalidInput);
    // The other half of the circle is not part of the arc.
    EXPECT_EQ(pl->getDistAtPoint({1, 1, 0}, r), Status::InvalidInput);

    // A polyline without vertices has no end parameter and no start either: even distance 0 is
    // refused instead of giving parameter 0.
    const Polyline empty;
    EXPECT_EQ(empty.getEndParam(r), Status::InvalidInput);
    EXPECT_EQ(empty.getParamAtDist(0, r), Status::InvalidInput);
}

TEST(PolylineCurve, PointsCarryTheElevationAndVerticesMove) {
    auto pl = polyline({{0, 0}, {4, 0}}, {0.5});
    pl->elevation = 12.5;
    Point3d p;
    // With a Point3d as the result the vertex comes with the elevation as its z; the Point2d form
    // further down gives the bare vertex.
    ASSERT_EQ(pl->getPointAt(1, p), Status::Ok);
    EXPECT_EQ(p, (Point3d{4, 0, 12.5}));
    ASSERT_EQ(pl->getPointAtParam(0, p), Status::Ok);
    EXPECT_EQ(p.z, 12.5);
    // Vertices count from 0, so with two of them index 2 is the first one out of range.
    EXPECT_EQ(pl->getPointAt(2, p), Status::InvalidInput);

    // Moving a vertex changes the point and nothing else. The bulge of the segment that ends there
    // stays 0.5, so the arc keeps its swept angle and gets a new chord.
    ASSERT_EQ(pl->setPointAt(1, {0, 4}), Status::Ok);
    Point2d q;
    double bulge = 0;
    ASSERT_EQ(pl->getPointAt(1, q), Status::Ok);
    EXPECT_EQ(q, (Point2d{0, 4}));
    ASSERT_EQ(pl->getBulgeAt(0, bulge), Status::Ok);
    EXPECT_EQ(bulge, 0.5);
    EXPECT_EQ(pl->setPointAt(-1, {0, 0}), Status::InvalidInput);
}

// Points are compared by index, so the order counts as well as the places: they come in the
// direction of the first operand. The second operand's direction has no say.
TEST(Intersections, LinesAndPolylinesWithArcs) {
    Line diag({0, 0, 0}, {10, 10, 0});
    Line flat({0, 5, 0}, {10, 5, 0});
    Line shortFlat({0, 5, 0}, {2, 5, 0});
    Line parallel({0, 1, 0}, {10, 11, 0});
    Line low({0, 3, 0}, {10, 3, 0});
    const auto circle = polyline({{-5, 0}, {5, 0}}, {1, 1}, true); // radius 5 about the origin
    const auto halfBelow = polyline({{-5, 0}, {5, 0}}, {1});       // the lower half of it
    const auto across = polyline({{-10, -3}, {10, -3}});
    const auto otherArc = polyline({{0, -8}, {0, 2}}, {-1}); // radius 5 about (0,-3), west half
    const auto bent = polyline({{-10, 2}, {0, 2}, {0, -10}});

    struct Case {
        const char* name;
        const Entity* a;
        const Entity* b;
        Intersect mode;
        std::vector<Point2d> expected;
    };
    // The line y = x meets x² + y² = 25 where 2x² = 25, so x = y = sqrt(12.5), about 3.54.
    const double s = std::sqrt(12.5);
    // The diagonal starts at the circle's centre, so it leaves the circle once; extended backwards
    // it also meets it at (-s, -s), which comes first. The level y = 3 misses the lower half, and
    // only the arc grown to its full circle gives x = -4 and 4. The circles about (0, 0) and (0,
    // -3) cross at y = -1.5, x² = 25 - 2.25 = 22.75, and the west half keeps the negative x.
    const Case cases[] = {
        {"crossing lines", &diag, &flat, Intersect::OnBothOperands, {{5, 5}}},
        {"parallel lines meet nowhere", &diag, &parallel, Intersect::ExtendBoth, {}},
        {"a short line meets only when extended", &diag, &shortFlat, Intersect::OnBothOperands, {}},
        {"a short line extended", &diag, &shortFlat, Intersect::ExtendBoth, {{5, 5}}},
        {"a line through a full circle, in the line's order", &diag, circle.get(), Intersect::OnBothOperands, {{s, s}}},
        {"the same line extended meets it twice", &diag, circle.get(), Intersect::ExtendBoth, {{-s, -s}, {s, s}}},
        {"a straight across a half circle",
         across.get(),
         halfBelow.get(),
         Intersect::OnBothOperands,
         {{-4, -3}, {4, -3}}},
        {"the half circle first: its own order",
         halfBelow.get(),
         across.get(),
         Intersect::OnBothOperands,
         {{-4, -3}, {4, -3}}},
        {"an arc extended to its circle", &low, halfBelow.get(), Intersect::ExtendBoth, {{-4, 3}, {4, 3}}},
        {"two arcs", halfBelow.get(), otherArc.get(), Intersect::OnBothOperands, {{-std::sqrt(22.75), -1.5}}},
        {"a bent polyline and a circle",
         bent.get(),
         circle.get(),
         Intersect::OnBothOperands,
         {{-std::sqrt(21.0), 2}, {0, -5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with a stray point that must be gone afterwards: the call replaces what
        // the list holds and does not add to it, also when nothing meets.
        std::vector<Point3d> pts{{99, 99, 99}};
        ASSERT_EQ(intersectWith(*c.a, *c.b, c.mode, pts), Status::Ok);
        ASSERT_EQ(pts.size(), c.expected.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(pts[i].y, c.expected[i].y, 1e-9) << i;
        }
    }
}

TEST(Intersections, ExtensionsRunBeforeTheStartAndPastTheEnd) {
    // Two tangents of a route that stop short of their meeting point, picked
    // either way round: the extended meeting point is found once.
    const auto before = polyline({{0, 0}, {40, 0}});
    // This tangent lies on y = x - 50 and so reaches y = 0 at x = 50. That is 10 past the end of
    // the first polyline and before the start of the second, so an extension is needed at both
    // kinds of end.
    const auto after = polyline({{60, 10}, {100, 50}});
    std::vector<Point3d> pts;
    ASSERT_EQ(intersectWith(*before, *after, Intersect::ExtendBoth, pts), Status::Ok);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].x, 50, 1e-9);
    EXPECT_NEAR(pts[0].y, 0, 1e-9);
    // The same list is used again: not meeting is a success with an empty list, not an error.
    ASSERT_EQ(intersectWith(*before, *after, Intersect::OnBothOperands, pts), Status::Ok);
    EXPECT_TRUE(pts.empty());

    // A line extended backwards meets a circle first behind its start.
    Line l({10, 0, 2}, {20, 0, 4});
    const auto circle = polyline({{-5, 0}, {5, 0}}, {1, 1}, true);
    ASSERT_EQ(intersectWith(l, *circle, Intersect::ExtendBoth, pts), Status::Ok);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, -5, 1e-9);
    EXPECT_NEAR(pts[1].x, 5, 1e-9);
    EXPECT_NEAR(pts[0].z, -1, 1e-9); // the line's level there
}

TEST(Intersections, ErrorsApartFromNoPoint) {
    const auto one = polyline({{0, 0}});
    const auto two = polyline({{0, 0}, {1, 1}});
    Circle c;
    std::vector<Point3d> pts{{1, 2, 3}};
    // A polyline of a single vertex has no segment to meet anything. The call fails and still
    // empties the list, so points from an earlier query cannot be mistaken for a result.
    EXPECT_EQ(intersectWith(*one, *two, Intersect::ExtendBoth, pts), Status::InvalidInput);
    EXPECT_TRUE(pts.empty());
    // A kind of entity this query does not handle has a status of its own, so a caller can tell it
    // from a polyline that is too short and from operands that do not meet.
    EXPECT_EQ(intersectWith(c, *two, Intersect::OnBothOperands, pts), Status::NotApplicable);
    EXPECT_EQ(intersectWith(*two, *two, Intersect::OnBothOperands, pts), Status::Ok);
    EXPECT_TRUE(pts.empty()); // overlapping straights count as not meeting
}

namespace {

// An entity drawn with its points moved by (gx, gy).
using Drawn = std::function<std::unique_ptr<Entity>(double gx, double gy)>;

// The ends are captured by value, so the function can be called again with another shift after the
// arguments are gone. The shift applies to x and y; the level stays.
Drawn aLine(Point3d a, Point3d b) {
    return [=](double gx, double gy) {
        return std::make_unique<Line>(Point3d{a.x + gx, a.y + gy, a.z}, Point3d{b.x + gx, b.y + gy, b.z});
    };
}

// As with the line, the lists are copied into the function. Vertices beyond the end of the bulge
// list start straight segments.
Drawn aPolyline(std::vector<Point2d> pts, std::vector<double> bulges = {}, bool closed = false) {
    return [=](double gx, double gy) {
        auto pl = std::make_unique<Polyline>();
        for (std::size_t i = 0; i < pts.size(); ++i)
            pl->addVertexAt(pl->numVerts(), {pts[i].x + gx, pts[i].y + gy}, i < bulges.size() ? bulges[i] : 0.0);
        pl->closed = closed;
        return std::unique_ptr<Entity>(std::move(pl));
    };
}

} // namespace

// The point of each kind of entity nearest to a given point, against points
// worked out by hand: inside a segment, beyond its ends, on an arc from inside
// and outside its circle, at a corner, between equally near places; and the
// same drawn at national-grid coordinates (584000, 1246000).
TEST(NearestPoint, OfEachKindAgainstPointsWorkedOutByHand) {
    // r45 is both coordinates of the middle of a quarter arc of radius 10, about 7.07. The other
    // pairs are the cosine and sine of 30 degrees, a direction well inside that arc, and of 10
    // degrees, where the arc across angle 0 ends.
    const double r45 = 10 * std::cos(kPi / 4), c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
    const double c10 = std::cos(kPi / 18), s10 = std::sin(kPi / 18);
    struct Case {
        const char* name;
        Drawn drawn;
        Point3d given, nearest;
    };
    const Drawn quarter = aPolyline({{20, 0}, {10, 0}, {0, 10}, {0, 20}}, {0, std::tan(kPi / 8), 0});
    const Drawn corner = aPolyline({{0, 0}, {10, 0}, {10, 10}});
    const Drawn upperHalf = aPolyline({{0, 0}, {2, 0}}, {-1}); // clockwise, about (1, 0)
    // An arc of radius 5 from 350 to 10 degrees, at level 2.
    const Drawn acrossZero = [](double gx, double gy) {
        auto a = std::make_unique<Arc>();
        a->center = {gx, gy, 2};
        a->radius = 5;
        // The start angle is larger than the end angle, so the sweep passes through angle 0 and
        // covers 20 degrees. A plain test for start <= angle <= end would reject the whole arc.
        a->setStartAngle(kPi * 35 / 18);
        a->setEndAngle(kPi / 18);
        return std::unique_ptr<Entity>(std::move(a));
    };
    // Nearness is measured in plan: the line's point at x = 3 takes its level from the line, 0.3 x
    // 4 = 1.2, whatever z was given. Ties go to the place that comes first: (9, 1) is 1 away from
    // both straights of the corner and gets the first. Below the half circle both ends are
    // sqrt(1.25), about 1.12, away and the top is 1.5 away, so the start wins.
    const Case cases[] = {
        {"line, inside, its level there", aLine({0, 0, 0}, {10, 0, 4}), {3, 2, 9}, {3, 0, 1.2}},
        {"line, before its start", aLine({0, 0, 0}, {10, 0, 4}), {-2, 1, 0}, {0, 0, 0}},
        {"line, past its end", aLine({0, 0, 0}, {10, 0, 4}), {12, -1, 0}, {10, 0, 4}},
        {"arc of a polyline, from inside its circle", quarter, {7, 7, 0}, {r45, r45, 0}},
        {"1 cm inside the arc", quarter, {9.99 * c30, 9.99 * s30, 0}, {10 * c30, 10 * s30, 0}},
        {"2 m outside the arc", quarter, {12 * c30, 12 * s30, 0}, {10 * c30, 10 * s30, 0}},
        {"the straight after the arc", quarter, {0.5, 15, 0}, {0, 15, 0}},
        {"outside a corner: the vertex", corner, {11, -1, 0}, {10, 0, 0}},
        {"inside the corner, nearer the second straight", corner, {9, 5, 0}, {10, 5, 0}},
        {"as near both straights: the first", corner, {9, 1, 0}, {9, 0, 0}},
        {"clockwise arc, from above", upperHalf, {1, 3, 0}, {1, 1, 0}},
        {"below a half circle's chord: its ends are as near, the start", upperHalf, {1, -0.5, 0}, {0, 0, 0}},
        {"at the arc's centre: its start", upperHalf, {1, 0, 0}, {0, 0, 0}},
        {"closed: the closing segment",
         aPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true),
         {-1, 5, 0},
         {0, 5, 0}},
        {"a polyline of one vertex", aPolyline({{3, 4}}), {0, 0, 0}, {3, 4, 0}},
        {"arc across angle 0, inside its sweep", acrossZero, {10, 0, 0}, {5, 0, 2}},
        {"arc across angle 0, beyond its sweep: the nearer end", acrossZero, {0, 10, 0}, {5 * c10, 5 * s10, 2}},
        {"circle",
         [](double gx, double gy) {
             // From the centre (1, 1) the given point lies at (3, 4), a distance of 5. Radius 2
             // along that direction is (1.2, 1.6), which gives (2.2, 2.6).
             auto c = std::make_unique<Circle>();
             c->center = {1 + gx, 1 + gy, 0};
             c->radius = 2;
             return std::unique_ptr<Entity>(std::move(c));
         },
         {4, 5, 0},
         {2.2, 2.6, 0}},
        {"point",
         [](double gx, double gy) {
             auto p = std::make_unique<PointEntity>();
             p->position = {3 + gx, -2 + gy, 7};
             return std::unique_ptr<Entity>(std::move(p));
         },
         {0, 0, 0},
         {3, -2, 7}},
        {"2D polyline's arc, at its elevation",
         [](double gx, double gy) {
             // The vertices have level 0 and the expected z is 5, so the level of a 2D polyline
             // comes from its elevation and not from its vertices.
             auto p = std::make_unique<Polyline2d>();
             p->vertices = {{{gx, gy, 0}, 1}, {{2 + gx, gy, 0}, 0}}; // counter-clockwise, below the chord
             p->elevation = 5;
             return std::unique_ptr<Entity>(std::move(p));
         },
         {1, -3, 0},
         {1, -1, 5}},
        {"3D polyline, its level along the segment",
         [](double gx, double gy) {
             // The first segment climbs from 0 to 10, and x = 5 is halfway along it, so the level
             // is 5. Here the vertices' own levels count.
             auto p = std::make_unique<Polyline3d>();
             p->vertices = {{gx, gy, 0}, {10 + gx, gy, 10}, {10 + gx, 10 + gy, 10}};
             return std::unique_ptr<Entity>(std::move(p));
         },
         {5, 1, 0},
         {5, 0, 5}},
    };
    for (const Point2d g : {Point2d{0, 0}, Point2d{584000, 1246000}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (g.x != 0 ? ", national grid" : ""));
            const auto e = c.drawn(g.x, g.y);
            Point3d p{99, 99, 99};
            // The given point is shifted with the drawing and the result is shifted back, so both
            // rounds share one set of expected values. Near 1246000 neighbouring doubles are about
            // 2.3e-10 apart, which leaves the tolerance of 1e-9 only about four steps for
            // rounding.
            ASSERT_EQ(nearestPoint(*e, {c.given.x + g.x, c.given.y + g.y, c.given.z}, p), Status::Ok);
            EXPECT_NEAR(p.x - g.x, c.nearest.x, 1e-9);
            EXPECT_NEAR(p.y - g.y, c.nearest.y, 1e-9);
            EXPECT_NEAR(p.z, c.nearest.z, 1e-9);
            // The two queries must agree: a nearest point, with the rounding it carries at large
            // coordinates, still has to count as lying on the polyline when it is passed on to ask
            // for its distance.
            if (const auto* pl = dynamic_cast<const Polyline*>(e.get())) {
                double d = 0;
                EXPECT_EQ(pl->getDistAtPoint(p, d), Status::Ok) << "the point lies on the polyline";
            }
        }
    }

    Text t;
    Spline sp;
    auto fitted = std::make_unique<Polyline2d>();
    fitted->vertices = {{{0, 0, 0}, 0}, {{1, 1, 0}, 0}, {{2, 0, 0}, 0}};
    // The plain 2D polyline above has a nearest point, but one whose curve is a cubic spline does
    // not: the setting alone makes the query not applicable.
    fitted->curve = PolylineCurve::CubicSpline;
    Point3d p{1, 2, 3};
    EXPECT_EQ(nearestPoint(t, {0, 0, 0}, p), Status::NotApplicable);
    EXPECT_EQ(nearestPoint(sp, {0, 0, 0}, p), Status::NotApplicable);
    EXPECT_EQ(nearestPoint(*fitted, {0, 0, 0}, p), Status::NotApplicable);
    // A polyline without vertices is a kind the query handles but has no place to offer, so the
    // status differs from the three before it.
    EXPECT_EQ(nearestPoint(Polyline(), {0, 0, 0}, p), Status::InvalidInput);
    EXPECT_EQ(p, (Point3d{1, 2, 3})) << "a failing query leaves its result alone";
}

// A centre line of many segments as a route's pieces have them: a straight,
// a transition of forty short chords turning ever faster, an arc of radius
// 150, a transition back and a straight. A point 4 mm to either side of any
// place on it, at the origin or on a national grid, comes back to that
// place, and the place's distance along the line is the one the line gives.
TEST(NearestPoint, OnACentreLineOfManySegments) {
    for (const Point2d g : {Point2d{0, 0}, Point2d{584000, 1246000}}) {
        SCOPED_TRACE(g.x != 0 ? "national grid" : "origin");
        auto pl = std::make_unique<Polyline>();
        Point2d at = g;
        double heading = 0;
        // Adds a vertex at the current place, with the bulge of the segment that starts there. So
        // a vertex has to be added before the move that draws its segment, and the heading set
        // before that move.
        auto add = [&](double bulge) { pl->addVertexAt(pl->numVerts(), at, bulge); };
        auto go = [&](double length) { at = {at.x + length * std::cos(heading), at.y + length * std::sin(heading)}; };
        add(0);
        go(300);
        // The turns grow by 0.0002 radians from chord to chord and add up to 820 x 0.0002 = 0.164
        // over the forty.
        for (int k = 1; k <= 40; ++k) {
            add(0);
            heading += k * 0.0002;
            go(1);
        }
        // The chord of an arc points half the sweep away from the tangent at its start, so the
        // heading turns by half before the move and by the other half after it. The chord is 2 x
        // 150 x sin(0.15), about 44.83, for an arc 45 long.
        const double sweep = 0.3, radius = 150;
        add(std::tan(sweep / 4));
        heading += sweep / 2;
        go(2 * radius * std::sin(sweep / 2));
        heading += sweep / 2;
        for (int k = 40; k >= 1; --k) {
            add(0);
            heading += k * 0.0002;
            go(1);
        }
        add(0);
        go(200);
        add(0);

        double end = 0;
        ASSERT_EQ(pl->getEndParam(end), Status::Ok);
        // 1 straight + 40 chords + 1 arc + 40 chords + 1 straight make 83 segments.
        ASSERT_EQ(end, 83);
        int checked = 0;
        // The parameters are computed from k, so rounding does not pile up. Their fractions run
        // through .3, .7, .1, .5 and .9, at least 0.1 from a vertex, so the two neighbours 0.001
        // away lie on the same segment and their chord has the direction of the tangent.
        for (int k = 0; 0.3 + 0.4 * k < end; ++k) {
            const double param = 0.3 + 0.4 * k;
            Point3d on, before, after;
            ASSERT_EQ(pl->getPointAtParam(param, on), Status::Ok);
            ASSERT_EQ(pl->getPointAtParam(param - 0.001, before), Status::Ok);
            ASSERT_EQ(pl->getPointAtParam(param + 0.001, after), Status::Ok);
            const double tx = after.x - before.x, ty = after.y - before.y, tl = std::hypot(tx, ty);
            double dist = 0;
            ASSERT_EQ(pl->getDistAtParam(param, dist), Status::Ok);
            for (const double side : {0.004, -0.004}) {
                SCOPED_TRACE(testing::Message() << "param " << param << ", side " << side);
                // (-ty, tx) / tl is the unit vector to the left of the direction of travel: a
                // positive side puts the point left of the line, a negative one right of it.
                const Point3d given{on.x - side * ty / tl, on.y + side * tx / tl, 0};
                Point3d p;
                ASSERT_EQ(nearestPoint(*pl, given, p), Status::Ok);
                EXPECT_NEAR(p.x, on.x, 1e-8);
                EXPECT_NEAR(p.y, on.y, 1e-8);
                double d = -1;
                ASSERT_EQ(pl->getDistAtPoint(p, d), Status::Ok);
                EXPECT_NEAR(d, dist, 1e-8);
                ++checked;
            }
        }
        // 0.3 + 0.4k stays below 83 for k = 0 to 206, which is 207 places with two sides each. The
        // count shows that the loops really ran over the whole line.
        EXPECT_EQ(checked, 2 * 207);
    }
}

TEST(Transform, RotationAboutZMovesEachKind) {
    const Matrix3d quarter = Matrix3d::rotationZ(kPi / 2);
    Line l({1, 0, 3}, {2, 0, 3});
    ASSERT_EQ(l.transformBy(quarter), Status::Ok);
    EXPECT_NEAR(l.start.x, 0, 1e-12);
    EXPECT_NEAR(l.start.y, 1, 1e-12);
    EXPECT_EQ(l.start.z, 3);

    auto pl = polyline({{1, 0}, {3, 0}}, {0.5});
    pl->elevation = 2;
    // The turn is about (2, 0), the middle of the two vertices, so half a turn swaps them: (1, 0)
    // goes to (3, 0) and back.
    ASSERT_EQ(pl->transformBy(Matrix3d::rotationZ(kPi, {2, 0, 0})), Status::Ok);
    EXPECT_NEAR(pl->vertices[0].point.x, 3, 1e-12);
    EXPECT_NEAR(pl->vertices[1].point.x, 1, 1e-12);
    EXPECT_NEAR(pl->vertices[0].point.y, 0, 1e-12);
    EXPECT_EQ(pl->vertices[0].bulge, 0.5); // a turn keeps the arc's side
    EXPECT_EQ(pl->elevation, 2);

    Text t;
    t.position = {1, 1, 0};
    t.alignmentPoint = {1, 1, 0};
    t.setRotation(0.25);
    // The right-hand factor acts first: (1, 1) turns to (-1, 1) and then moves to (0, 3). The
    // other way round it would end at (-3, 2). The move leaves the text's angle alone, so that
    // grows by the quarter turn.
    ASSERT_EQ(t.transformBy(Matrix3d::translation(1, 2) * quarter), Status::Ok);
    EXPECT_NEAR(t.position.x, 0, 1e-12);
    EXPECT_NEAR(t.position.y, 3, 1e-12);
    EXPECT_NEAR(t.rotation(), 0.25 + kPi / 2, 1e-12);

    Arc a;
    a.center = {1, 0, 0};
    a.setStartAngle(0);
    a.setEndAngle(1);
    // The centre (1, 0) turns to (0, 1), and the start angle turns along with it from 0 to pi/2;
    // moving the centre alone would leave the arc facing the old way.
    ASSERT_EQ(a.transformBy(quarter), Status::Ok);
    EXPECT_NEAR(a.center.y, 1, 1e-12);
    EXPECT_NEAR(a.startAngle(), kPi / 2, 1e-12);

    Spline sp;
    EXPECT_EQ(sp.transformBy(quarter), Status::NotApplicable);
}

TEST(Highlight, IsAMarkOnlyForTheEye) {
    Line l;
    EXPECT_FALSE(l.isHighlighted());
    l.highlight();
    EXPECT_TRUE(l.isHighlighted());
    l.unhighlight();
    EXPECT_FALSE(l.isHighlighted());
}
