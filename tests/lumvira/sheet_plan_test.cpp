// The plan sheet on the recording context: label height by zoom, axis cross,
// legend rows, the route's straights, arcs and setting-out, vertex labels and
// edit markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gdi/recording_dc.h"
#include "lumviradoc.h"
#include "suachuot/cochedo.h"
#include "vebinhdo.h"

using lumvira::CheDoSuaBinhDo;
using lumvira::VeBinhDo;
using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::Point;
using lv::gdi::RecordingDC;

namespace {

// Gives each test the same frame: origin at (400, -400) and 3 units a metre, with y growing
// upward. A point at X m, Y m is expected at (400 + 3X, -400 + 3Y), so (100, 20) lands on (700,
// -340). Changing the zoom, shift or scale here breaks the literal coordinates in the tests below.
// Route and section counts are zeroed so that a test paints just what it adds.
std::unique_ptr<ClumviraDoc> taoDoc() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    d->phongtobd = 3.0f;
    d->dichxbd = 400;
    d->dichybd = -400;
    d->tylebinhdo = 1000;
    d->sodiemtuyen = 0;
    d->sotracngang = 0;
    return d;
}

// Paints on a fresh context each call, so the returned operations belong to a single paint. The
// document is not const because painting writes to it, as the label height test reads back. The
// empty callable keeps the painter's calculation hook from doing any work on the values the tests
// set by hand. A null chedo stands for no edit mode.
std::vector<DrawOp> ve(ClumviraDoc& d, const CheDoSuaBinhDo* chedo = nullptr) {
    RecordingDC dc({960, 720});
    VeBinhDo v(dc, d, chedo);
    v.dattinhtoan([] {});
    v.ve();
    return dc.ops();
}

// Keeps paint order, which the tests rely on when they index the result.
std::vector<DrawOp> loai(const std::vector<DrawOp>& ops, DrawOp::Kind k) {
    std::vector<DrawOp> r;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(r), [&](const DrawOp& o) { return o.kind == k; });
    return r;
}

// A route start, one right-turning circular curve and an end.
void tuyenMotCong(ClumviraDoc& d, const char* goc) {
    d.sodiemtuyen = 3;
    // The route arrays are used from index 1, so row 0 is padding that the loop skips.
    const float dinh[4][2] = {{0, 0}, {0, 0}, {100, 0}, {100, 100}};
    for (int i = 1; i <= 3; ++i) {
        d.tuyen_toadox[static_cast<size_t>(i)] = dinh[i][0];
        d.tuyen_toadoy[static_cast<size_t>(i)] = dinh[i][1];
        // All 14 curve points start on the vertex itself, which leaves the start and end of the
        // route without a curve; vertex 2 is overwritten below.
        for (int k = 0; k < 14; ++k) {
            d.diemcong_x[static_cast<size_t>(k)][static_cast<size_t>(i)] = dinh[i][0];
            d.diemcong_y[static_cast<size_t>(k)][static_cast<size_t>(i)] = dinh[i][1];
        }
    }
    // Curve at the corner (100, 0): TĐ at (80, 0), TC at (100, 20), centre (80, 20).
    for (int k = 0; k < 7; ++k) {
        // Points 0 to 6 share the curve's start and 7 to 13 its end, so no transition has any
        // length. For a right angle the tangent equals the radius, 20 m, hence 100 - 20 = 80 along
        // X and 0 + 20 along Y.
        d.diemcong_x[static_cast<size_t>(k)][2] = 80;
        d.diemcong_y[static_cast<size_t>(k)][2] = 0;
        d.diemcong_x[static_cast<size_t>(k + 7)][2] = 100;
        d.diemcong_y[static_cast<size_t>(k + 7)][2] = 20;
    }
    d.tuyen_giatri1[2] = 20;
    d.tuyen_giatri2[2] = 0;
    d.dinh_xtam[2] = 80;
    d.dinh_ytam[2] = 20;
    // The angle stays text, and a leading minus is what marks a turn to the other side.
    d.dinh_goc[2] = Str(goc);
    d.tuyen_ten[2] = Str("D1");
    d.dinh_morong[2] = Str("1.5");
    d.dinh_sieucao[2] = Str("4");
}

} // namespace

// The preset 77 tells whether the paint set the height at all: at zoom 1 it survives, while the
// other zooms replace it. Each case takes a new document so that no height carries over from the
// case before.
TEST(SheetPlan, LabelHeightFollowsTheZoom) {
    const struct {
        float zoom;
        int expected;
    } cases[] = {{3.0f, 13}, {0.5f, 2}, {9.0f, 35}, {1.0f, 77}};
    for (const auto& c : cases) {
        auto d = taoDoc();
        d->fontbinhdo.lfHeight = -13;
        d->caochubd = 77;
        d->phongtobd = c.zoom;
        ve(*d);
        EXPECT_EQ(d->caochubd, c.expected) << c.zoom;
    }
}

TEST(SheetPlan, EmptyProjectGetsGroundAxisAndFullLegend) {
    auto d = taoDoc();
    // Switching the three edge lines off must not shorten the legend, which keeps its rows
    // whatever is drawn.
    d->vemathienhuu = d->vechantaluy = d->vevaiduong = 0;
    const auto ops = ve(*d);
    ASSERT_FALSE(ops.empty());
    // The ground has to come first, as a later fill would cover the drawing.
    EXPECT_EQ(ops.front().kind, DrawOp::Kind::FillRect);
    const auto texts = loai(ops, DrawOp::Kind::Text);
    std::vector<std::string> t;
    for (const auto& o : texts) t.push_back(o.text.toUtf8());
    // Two axis letters plus seven legend texts. This is an ASSERT because the lines below index up
    // to 8.
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], "X");
    EXPECT_EQ(t[1], "Y");
    // The lowest row stands at the axis cross's origin height, rows 18 apart.
    EXPECT_EQ(texts[2].text, Str("Ñònh vò tim ñöôøng"));
    EXPECT_EQ(texts[2].points[0].y, texts[0].points[0].y);
    // Legend rows are written from the bottom up, and a larger y is higher on the sheet.
    EXPECT_EQ(texts[3].points[0].y, texts[2].points[0].y + 18);
    EXPECT_EQ(texts[8].text, Str("THOÂNG BAÙO :"));
    EXPECT_EQ(texts[8].textColor, lv::gdi::colors::cyan);
    EXPECT_EQ(texts[2].textColor, lv::gdi::colors::green);
}

TEST(SheetPlan, RouteArcRadialsFollowTheTurn) {
    auto d = taoDoc();
    tuyenMotCong(*d, "90d00'00");
    auto arcs = loai(ve(*d), DrawOp::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // Box of the circle about (80, 20) m with radius 20 m at 3 units a metre.
    EXPECT_EQ(arcs[0].rect, (lv::gdi::Rect{400 + 180, -400 + 120, 400 + 300, -400}));
    // The curve's start (80, 0) and end (100, 20) in sheet units: (640, -400) and (700, -340).
    const Point td{400 + 240, -400}, tc{400 + 300, -400 + 60};
    EXPECT_EQ(arcs[0].points[0], tc);
    EXPECT_EQ(arcs[0].points[1], td);
    // Same geometry with just the sign of the angle changed, so the two radials must trade places.
    tuyenMotCong(*d, "-90d00'00");
    arcs = loai(ve(*d), DrawOp::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points[0], td);
    // A transition length between 0.01 and 0.1 leaves the curve open.
    d->tuyen_giatri2[2] = 0.05f;
    EXPECT_TRUE(loai(ve(*d), DrawOp::Kind::Arc).empty());
}

TEST(SheetPlan, VertexLabelsOnChosenSides) {
    auto d = taoDoc();
    tuyenMotCong(*d, "90d00'00");
    d->ghithongsodinh = 1;
    // A side flag of 1 suppresses that side's labels and 0 shows them, so with both at 1 the
    // vertex name must be absent.
    d->thongsodinhphai = 1;
    d->thongsodinhtrai = 1;
    auto texts = loai(ve(*d), DrawOp::Kind::Text);
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == Str("D1"); }));
    d->thongsodinhphai = 0;
    d->thongsodinhtrai = 0;
    texts = loai(ve(*d), DrawOp::Kind::Text);
    // The stored texts are reformatted: "1.5" gets two decimals and "4" gets one, while the angle
    // below is copied as it stands.
    const auto c =
        std::count_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == Str("W=1.50 Isc=4.0"); });
    EXPECT_EQ(c, 2);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == Str("I=90d00'00"); }),
              2);
}

TEST(SheetPlan, MarkersOfTheCurveModes) {
    auto d = taoDoc();
    tuyenMotCong(*d, "90d00'00");
    CheDoSuaBinhDo chedo;
    chedo.dangsuaduongcongnambd = 1;
    auto rects = loai(ve(*d, &chedo), DrawOp::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    // The Not mode inverts what lies under the marker, so it shows on any ground colour. The first
    // box reaches 5 units each way from the route's start at (400, -400).
    EXPECT_EQ(rects[0].rop2, lv::gdi::Rop2::Not);
    EXPECT_EQ(rects[0].rect, (lv::gdi::Rect{395, -395, 405, -405}));
    // Clears the first mode so that the second is tested alone.
    chedo = {};
    chedo.dangnhaptracngangtaitdtcpgbd = 1;
    rects = loai(ve(*d, &chedo), DrawOp::Kind::Rectangle);
    EXPECT_EQ(rects.size(), 3u);
    EXPECT_TRUE(loai(ve(*d), DrawOp::Kind::Rectangle).empty());
}

namespace {

// Two sections along the X axis (direction 0) at X = 0 and X = 20.
void haiMatCat(ClumviraDoc& d) {
    // No route vertices are needed: sections carry their own position and direction. The kilometre
    // and metre texts are separate fields, and section 2 gives "0" and "20", painted as " 0+20"
    // with a leading space.
    d.sotracngang = 2;
    for (int i = 1; i <= 2; ++i) {
        const size_t s = static_cast<size_t>(i);
        d.tuyen_x[s] = 20.0f * (i - 1);
        d.tuyen_y[s] = 0;
        d.tuyen_goc[s] = 0;
        d.tenmatcat[s] = Str("C") + Str(std::to_string(i));
        d.lytrinhkm[s] = Str("0");
        d.lytrinhm[s] = Str(std::to_string(20 * (i - 1)));
    }
}

// Compares the whole text, so a label that merely contains the wanted string is not counted.
int demChu(const std::vector<DrawOp>& ops, const Str& t) {
    return static_cast<int>(std::count_if(
        ops.begin(), ops.end(), [&](const DrawOp& o) { return o.kind == DrawOp::Kind::Text && o.text == t; }));
}

} // namespace

TEST(SheetPlan, AlternatingStationNamesStartOnTheLeft) {
    auto d = taoDoc();
    haiMatCat(*d);
    d->ghitencoc = 1;
    // Here too 0 selects a placement and 1 turns it off: these values leave alternation as the
    // single pass that writes names.
    d->tencocphai = d->tencoctrai = 1;
    d->tencocsole = 0;
    d->kctencoc1 = 10;
    d->kctencoc2 = 4;
    const auto ops = ve(*d);
    const auto c1 = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.text == Str("C1"); });
    const auto c2 = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.text == Str("C2"); });
    ASSERT_NE(c1, ops.end());
    ASSERT_NE(c2, ops.end());
    // Direction 0: the left side is -y, baseline alignment; the right side +y, top alignment.
    EXPECT_EQ(c1->textAlign, lv::gdi::align::baseline | lv::gdi::align::center);
    EXPECT_LT(c1->points[0].y, -400);
    EXPECT_EQ(c2->textAlign, lv::gdi::align::top | lv::gdi::align::center);
    EXPECT_GT(c2->points[0].y, -400);
    // Escapement is in tenths of a degree, so 1800 is a half turn.
    EXPECT_EQ(c1->font.lfEscapement, 1800);
    EXPECT_EQ(demChu(ops, Str(" 0+20")), 1);
    // Every chosen pass writes the names again.
    d->tencocphai = 0;
    // One C1 comes from the alternating pass and one from the right-hand pass just enabled.
    EXPECT_EQ(demChu(ve(*d), Str("C1")), 2);
}

TEST(SheetPlan, GroundElevationsOfTheSections) {
    auto d = taoDoc();
    haiMatCat(*d);
    d->sotracngang = 1;
    d->ghicaodotracngang = 1;
    d->solebd = 2;
    Str tn;
    // Row k holds offset k and elevation 100 + k. Rows 0 to 97 are painted, so 197.00 appears and
    // 198.00 is past the limit.
    for (int k = 0; k < 100; ++k) tn += Str(std::to_string(k) + " \t" + std::to_string(100 + k) + "\r\n");
    d->tunhien[1] = tn;
    auto ops = ve(*d);
    EXPECT_EQ(demChu(ops, Str("100.00")), 1);
    EXPECT_EQ(demChu(ops, Str("197.00")), 1);
    EXPECT_EQ(demChu(ops, Str("198.00")), 0);
    // Offsets -3 and 3 go 3 m to either side; offset 0 at the station; a
    // last line without its line end is a row, as the sections read it.
    d->tunhien[1] = Str("-3 \t10.5\r\n0 \t11\r\n3 \t12\r\n5 \t13");
    ops = ve(*d);
    // A missing text gives (0, 0), far from the expected positions near (400, -400), so the
    // comparison fails instead of dereferencing the end iterator.
    const auto at = [&](const char* t) {
        const auto it = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& o) { return o.text == Str(t); });
        return it == ops.end() ? Point{0, 0} : it->points[0];
    };
    EXPECT_EQ(at("10.50").x, 400);
    EXPECT_EQ(at("12.00").x, 400);
    // 3 m at 3 units a metre across a right angle of 1.57: just under 9
    // units, truncated toward zero with the origin added.
    EXPECT_EQ(at("10.50").y, -408);
    // The sum is about -391.000003, which truncates to -391, whereas the other side's -408.999997
    // becomes -408. That is why the distances from -400 are 9 and 8.
    EXPECT_EQ(at("12.00").y, -391);
    EXPECT_EQ(at("11.00"), (Point{400, -400}));
    EXPECT_EQ(demChu(ops, Str("13.00")), 1);
    // 5 m at 3 units a metre, on the side of offset 3.
    EXPECT_EQ(at("13.00").y, -385);
}

TEST(SheetPlan, EdgeLinesNeedTheFlagOnBothSections) {
    auto d = taoDoc();
    haiMatCat(*d);
    d->vemathienhuu = 1;
    d->vechantaluy = d->vevaiduong = 0;
    d->cohienhuu[1] = 1;
    d->cohienhuu[2] = 0;
    d->hienhuutrai[1] = d->hienhuutrai[2] = -5;
    // Repaints on every call, so a flag changed between calls takes effect.
    auto blue = [&] {
        int n = 0;
        for (const DrawOp& o : ve(*d))
            if (o.kind == DrawOp::Kind::Line && o.pen.color == lv::gdi::colors::blue) ++n;
        return n;
    };
    EXPECT_EQ(blue(), 1); // the legend's sample line only
    d->cohienhuu[2] = 1;
    // The legend's line plus two between the sections, now that both carry the flag.
    EXPECT_EQ(blue(), 3);
}

TEST(SheetPlan, TextsHeightFollowsZoom) {
    auto d = taoDoc();
    d->phongtobd = 6.0f;
    d->sochubd = 1;
    d->chubd_cao[1] = 20;
    d->chubd_goc[1] = 450;
    d->chubd_noidung[1] = Str("Sông");
    const auto ops = ve(*d);
    const auto it = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.text == Str("Sông"); });
    ASSERT_NE(it, ops.end());
    // The stored height 20 becomes 37 at zoom 6, while the angle 450, or 45 degrees, passes
    // through unchanged.
    EXPECT_EQ(it->font.lfHeight, 37);
    EXPECT_EQ(it->font.lfEscapement, 450);
}

TEST(SheetPlan, ContourColoursAndMissingFile) {
    auto d = taoDoc();
    d->vedongmuc = 1;
    d->khoangdongmuccm = 50;
    CheDoSuaBinhDo chedo;
    chedo.dangsuachubd = 1;
    d->sochubd = 1;
    // No file yet: the paint completes with its markers.
    EXPECT_EQ(loai(ve(*d, &chedo), DrawOp::Kind::Rectangle).size(), 1u);
    {
        // The stream's block closes the file, so its rows are flushed before the next paint reads
        // them. The paint above must stay ahead of this, as it covers the case without a file.
        std::ofstream f(std::filesystem::path(d->thumucluutam().toUtf8()) / "dongmuc.txt");
        f << "DONGMUC\t15.0\t0\t0\t1\t1\r\nDONGMUC\t15.5\t0\t0\t1\t2\r\n"
          << "DONGMUC\t14.99\t0\t0\t1\t3\r\nDONGMUC\t20.0\t0\t0\t1\t4\r\n";
    }
    std::vector<lv::gdi::Color> mau;
    for (const DrawOp& o : ve(*d))
        if (o.kind == DrawOp::Kind::Line && o.points[0] == (Point{400, -400})) mau.push_back(o.pen.color);
    // Colours follow the file's row order. 15.0 and 20.0 are green, 15.5 is red, and 14.99 stays
    // red because it is not rounded up to 15.
    const std::vector<lv::gdi::Color> mongdoi = {lv::gdi::colors::green, lv::gdi::colors::red, lv::gdi::colors::red,
                                                 lv::gdi::colors::green};
    EXPECT_EQ(mau, mongdoi);
}
