// Shading of the construction zones of a cell: under the shoulder
// strengthening, under the layer-edge zones, against the stepped layer ends,
// under the kerbs and their foundations, the kerbs themselves, and the layers
// under the kerb zone with their symbols.
#include <cstdlib>
#include <functional>

#include "cell_fixture.h"
#include "fillpatterns.h"

using namespace lvtest;
using kertavo::fillpatterns::Output;

namespace {

int patternOf(const DrawOp& op) {
    for (int p = 1; p <= 14; ++p)
        if (op.brush.tile == *kertavo::fillpatterns::tile(p, Output::Screen)) return p;
    return 0;
}

// The quadrilateral of a fill from xL to xR between edges at levels a and b
// (single precision, as the record holds them).
std::vector<Point> quad(const Cell& c, float xL, float xR, float a, float b) {
    // The corners run from left to right along level a and back along level b. As gan compares
    // corner by corner, a must be the edge the fill starts with, which is not always the upper
    // one.
    return {{cat(c.X(xL)), cat(c.Y(a))},
            {cat(c.X(xR)), cat(c.Y(a))},
            {cat(c.X(xR)), cat(c.Y(b))},
            {cat(c.X(xL)), cat(c.Y(b))}};
}

// The fill routine truncates single-precision sheet coordinates: within a unit.
::testing::AssertionResult gan(const std::vector<Point>& a, const std::vector<Point>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "vertex counts differ";
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1 || std::abs(a[i].y - b[i].y) > 1)
            return ::testing::AssertionFailure()
                   << "vertex " << i << " at " << a[i].x << "," << a[i].y << " not " << b[i].x << "," << b[i].y;
    return ::testing::AssertionSuccess();
}

void dat(int& n, lumvira::Mang<float, 10>& x, lumvira::Mang<float, 10>& y,
         std::initializer_list<std::pair<float, float>> p) {
    Cell::dat(n, x.data(), y.data(), p);
}

// One row of the table: dat puts the edges of the block into the record, mau is the pattern
// expected, and the last four fields are handed to quad to build the expected polygon.
struct Khoi {
    const char* ten;
    std::function<void(Cell&)> dat;
    int mau;
    float xL, xR, a, b; // the first polygon
};

} // namespace

TEST(CellShading, EveryConstructionBlockFillsItsZone) {
    const std::vector<Khoi> bang = {
        {"under the shoulder strengthening (fill)",
         [](Cell& c) {
             // The bottom of the strengthening at 9.5 lies above the ground at 9, so the zone is
             // fill and the polygon goes from 9.5 down to 9.
             auto& k = *c.kq;
             Cell::dat(k.sodiemgctrai, k.gctrai_xduoi.data(), k.gctrai_yduoi.data(), {{-6, 9.5f}, {-5, 9.5f}});
             k.gctrai_ngoai = -6;
             k.vitrikc[0] = -5;
             k.vitrikc[2] = 5;
         },
         3, -6, -5, 9.5, 9},
        {"under the layer-edge zone (cut)",
         [](Cell& c) {
             // Here the bottom at 8.5 lies under the ground at 9. Both ends of the right-hand zone
             // are put at 5, so it has no width and adds no second polygon.
             auto& k = *c.kq;
             Cell::dat(k.sodiemdaykctrai, k.daykctrai_x.data(), k.daykctrai_y.data(), {{-5, 8.5f}, {-4, 8.5f}});
             k.vitrikc[0] = -5;
             k.vitrikc[1] = -4;
             k.vitrikc[2] = k.vitrikc[3] = 5;
         },
         3, -5, -4, 8.5, 9},
        {"against the stepped edge, from the design outline",
         [](Cell& c) {
             auto& k = *c.kq;
             c.thietke({{-5, 10}, {-4, 10}});
             k.xngoaicungtrai = -5;
             k.xngoaicungphai = 5;
             Cell::dat(k.sodiembactrai, k.bactrai_x.data(), k.bactrai_y.data(), {{-5, 9.8f}, {-4, 9.8f}});
             k.vitrikc[0] = -5;
             k.vitrikc[1] = -4;
             k.vitrikc[2] = k.vitrikc[3] = 5;
         },
         3, -5, -4, 10, 9.8},
        {"against the stepped edge, from the strengthening's bottom",
         [](Cell& c) {
             // With a strengthening on this side the upper edge is its bottom at 9.9, not the
             // design outline. On the right the inner end is vitrikc[3] = 4 and the outer end
             // vitrikc[2] = 5.
             auto& k = *c.kq;
             k.thongsotinh.giacole_rongphai = 1;
             k.thongsotinh.giacole_tongdayphai = 0.3f;
             Cell::dat(k.sodiemgcphai, k.gcphai_xduoi.data(), k.gcphai_yduoi.data(), {{4, 9.9f}, {5, 9.9f}});
             k.gcphai_ngoai = 5;
             Cell::dat(k.sodiembacphai, k.bacphai_x.data(), k.bacphai_y.data(), {{4, 9.8f}, {5, 9.8f}});
             k.vitrikc[0] = k.vitrikc[1] = -5;
             k.vitrikc[3] = 4;
             k.vitrikc[2] = 5;
         },
         3, 4, 5, 9.9, 9.8},
        {"under the kerb (cut)",
         [](Cell& c) {
             auto& k = *c.kq;
             dat(k.sodiemboviatrai, k.boviatrai_x, k.boviatrai_y, {{-4.3f, 8.7f}, {-4.1f, 8.7f}});
             k.xviatrai = -4.3f;
             k.xkhetrai = -4.1f;
             k.xmeptrai = -4;
         },
         3, -4.3, -4.1, 8.7, 9},
        {"under the kerb foundation (fill)",
         [](Cell& c) {
             // The foundation zone reaches from xkhetrai to xmeptrai, the zone under the kerb from
             // xviatrai to xkhetrai, so the two meet at -4.1.
             auto& k = *c.kq;
             dat(k.sodiemdayviatrai, k.dayviatrai_x, k.dayviatrai_y, {{-4.1f, 9.5f}, {-4, 9.5f}});
             k.xviatrai = -4.3f;
             k.xkhetrai = -4.1f;
             k.xmeptrai = -4;
         },
         3, -4.1, -4, 9.5, 9},
        {"the kerb",
         [](Cell& c) {
             auto& k = *c.kq;
             c.doc->tomaubovia = 1;
             c.thietke({{-4.3f, 10.2f}, {-4, 10.2f}});
             k.xngoaicungtrai = -4.3f;
             k.xngoaicungphai = 5;
             dat(k.sodiemboviatrai, k.boviatrai_x, k.boviatrai_y, {{-4.3f, 10}, {-4, 10}});
             // Equal values leave the zone under the kerb without width. Otherwise its fill
             // between the kerb bottom at 10 and the ground at 9 would come as a second polygon.
             k.xviatrai = k.xkhetrai = -4.3f;
             k.xmeptrai = -4;
         },
         4, -4.3, -4, 10.2, 10},
    };
    for (const Khoi& b : bang) {
        Cell c;
        c.doc->vedaodapngoai = 1;
        // Has to be set before b.dat runs, because the kerb row turns this switch on for itself.
        c.doc->tomaubovia = 0;
        c.nen({{-10, 9}, {10, 9}});
        auto& k = *c.kq;
        // The nenvet line is given the same level as the natural ground, so the expected polygons
        // do not depend on which of the two a zone is measured against.
        Cell::dat(k.sodiemnenvet, k.nenvet_x.data(), k.nenvet_y.data(), {{-10, 9}, {10, 9}});
        b.dat(c);
        c.ve();
        const auto p = c.ops(DrawOp::Kind::Polygon);
        ASSERT_EQ(p.size(), 1u) << b.ten;
        EXPECT_EQ(patternOf(p[0]), b.mau) << b.ten;
        EXPECT_TRUE(gan(p[0].points, quad(c, b.xL, b.xR, b.a, b.b))) << b.ten;
        EXPECT_EQ(p[0].pen.style, lv::gdi::PenStyle::Null) << b.ten;
    }
    // The kerb switch off: no kerb fill.
    Cell c;
    c.doc->tomaubovia = 0;
    // Relies on the kerb being the last row of the table. Its dat sets tomaubovia to 1, so the
    // switch is cleared once more after it.
    bang.back().dat(c);
    c.doc->tomaubovia = 0;
    c.ve();
    EXPECT_TRUE(c.ops(DrawOp::Kind::Polygon).empty());
}

TEST(CellShading, LayersUnderTheKerbZoneStopAtTheKerbBottom) {
    Cell c;
    auto& k = *c.kq;
    c.doc->vevlmathh = 1;
    c.thietke({{-5, 10}, {5, 10}});
    k.xmeptrai = -4;
    k.xviatrai = -4.3f; // a kerb 0.2 m thick: its bottom at 9.8
    // Equal places on the right give that kerb no width, so the polygons counted below come from
    // the left side.
    k.xmepphai = k.xviaphai = 5;
    c.doc->dayboviatrai[1] = 0.2f;
    k.solopvlhh = 3;
    for (int i = 1; i <= 3; ++i) k.dayvlhh[static_cast<size_t>(i)] = 0.1f;
    // The layer fills take their x range from this line, -4.1 to -4, and not from the outer place
    // of the kerb at -4.3.
    dat(k.sodiemdayviatrai, k.dayviatrai_x, k.dayviatrai_y, {{-4.1f, 9.6f}, {-4, 9.6f}});
    c.ve();
    const auto p = c.ops(DrawOp::Kind::Polygon);
    ASSERT_EQ(p.size(), 2u);
    // Layer 3 from the structure bottom, layer 2 cut off at the kerb bottom;
    // layer 1 is never drawn under a kerb.
    EXPECT_EQ(patternOf(p[0]), 9);
    EXPECT_EQ(p[0].textColor, lv::gdi::colors::magenta);
    // Layer 3 rises from 9.6 by its thickness of 0.1 to 9.7. Layer 2 goes on from there to 9.8,
    // which is the kerb bottom, 10 - 0.2.
    EXPECT_TRUE(gan(p[0].points, quad(c, -4.1f, -4, 9.6f, 9.7f)));
    EXPECT_EQ(patternOf(p[1]), 8);
    EXPECT_EQ(p[1].textColor, lv::gdi::colors::blue);
    EXPECT_TRUE(gan(p[1].points, quad(c, -4.1f, -4, 9.7f, 9.8f)));

    // A kerb as thick as the structure: nothing under it.
    Cell day;
    auto& kd = *day.kq;
    day.doc->vevlmathh = 1;
    day.thietke({{-5, 10}, {5, 10}});
    kd.xmeptrai = -4;
    kd.xviatrai = -4.3f;
    kd.xmepphai = kd.xviaphai = 5;
    // The kerb bottom is now 10 - 0.4 = 9.6, the level of the structure bottom, so no height is
    // left for a layer.
    day.doc->dayboviatrai[1] = 0.4f;
    kd.solopvlhh = 3;
    for (int i = 1; i <= 3; ++i) kd.dayvlhh[static_cast<size_t>(i)] = 0.1f;
    dat(kd.sodiemdayviatrai, kd.dayviatrai_x, kd.dayviatrai_y, {{-4.1f, 9.6f}, {-4, 9.6f}});
    day.ve();
    EXPECT_TRUE(day.ops(DrawOp::Kind::Polygon).empty());
}
