// The profile sheet painted on the recording context: mapping of chainage and
// elevation, band rows, grade and alignment rows, ditches, structures, culvert,
// straight lines, edit markers, ruler and band table, on the screen and paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gdi/recording_dc.h"
#include "lumviradoc.h"
#include "suachuot/cochedo.h"
#include "text/format.h"
#include "vetracdoc.h"

using lumvira::CheDoSuaTracDoc;
using lumvira::TrangInTracDoc;
using lumvira::VeTracDoc;
using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::Point;
using lv::gdi::RecordingDC;

namespace {

std::unique_ptr<ClumviraDoc> taoDoc() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    // One datum segment from the origin far along the route.
    d->sodoanmss = 2;
    d->doanmss_x[1] = 0;
    d->doanmss_y[1] = 10;
    d->doanmss_x[2] = 10000;
    d->doanmss_y[2] = 10;
    // No ruler unless a test asks for it: its labels would mix with the rows'.
    d->caothuocdong = 0;
    return d;
}

struct KetQua {
    std::vector<DrawOp> ops;
    int x0 = 0, yd = 0, H = 0;
    std::array<int, 19> B{};
};

// Paints the lists as filled by the test (the rebuild is left out).
KetQua ve(ClumviraDoc& d, const CheDoSuaTracDoc* chedo = nullptr, const TrangInTracDoc* trang = nullptr,
          bool chayTinhToan = false) {
    RecordingDC dc({1600, 900}, 96, trang != nullptr);
    std::unique_ptr<VeTracDoc> v =
        trang ? std::make_unique<VeTracDoc>(dc, d, *trang) : std::make_unique<VeTracDoc>(dc, d, chedo);
    if (!chayTinhToan) v->dattinhtoan([] {});
    v->ve();
    KetQua k;
    k.ops = dc.ops();
    k.x0 = v->x0();
    k.yd = v->yd();
    k.H = v->H();
    for (int i = 0; i <= 18; ++i) k.B[static_cast<size_t>(i)] = v->B(i);
    return k;
}

std::vector<DrawOp> chu(const KetQua& k, const std::string& s) {
    std::vector<DrawOp> r;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Text && o.text == Str(s)) r.push_back(o);
    return r;
}

Point vitri(const KetQua& k, const std::string& s) {
    const auto r = chu(k, s);
    EXPECT_EQ(r.size(), 1u) << s;
    return r.empty() ? Point{-99999, -99999} : r.front().points.front();
}

int dem(const KetQua& k, DrawOp::Kind kind) {
    return static_cast<int>(std::count_if(k.ops.begin(), k.ops.end(), [&](const DrawOp& o) { return o.kind == kind; }));
}

bool coDuong(const KetQua& k, Point a, Point b) {
    return std::any_of(k.ops.begin(), k.ops.end(), [&](const DrawOp& o) {
        return o.kind == DrawOp::Kind::Line && o.points[0] == a && o.points[1] == b;
    });
}

} // namespace

// Default sheet at zoom 3: X(c) = c x 3 + 300, band bottoms truncated per row,
// the screen text height is the font height times the factor of the zoom.
TEST(SheetProfileFrame, ScreenMappingAndBandRows) {
    auto d = taoDoc();
    d->sococtd = 1;
    d->lytrinhcoctd[1] = 100.5f;
    d->tencoctd[1] = Str("C1");
    const KetQua k = ve(*d);
    EXPECT_EQ(k.x0, 300);
    EXPECT_EQ(k.yd, -50);
    EXPECT_EQ(k.H, 14);
    EXPECT_EQ(d->caochutd, 14);
    const int expected[19] = {0, 30, 54, 78, 102, 126, 150, 174, 204, 234, 249, 279, 303, 327, 342, 366, 381, 396, 426};
    for (int i = 0; i <= 18; ++i) EXPECT_EQ(k.B[static_cast<size_t>(i)], expected[i]) << i;
    // Row 16: X(100.5) = 601.5; M(16) - H/2.5 = -50 - 381 + 2 x 3 - 5.6.
    EXPECT_EQ(vitri(k, "C1"), (Point{601, -430}));
    // The black background covers the client area.
    ASSERT_FALSE(k.ops.empty());
    EXPECT_EQ(k.ops.front().kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(k.ops.front().mapMode, lv::gdi::MapMode::LoEnglish);
}

TEST(SheetProfileFrame, PaperMappingAndPageOrigin) {
    auto d = taoDoc();
    d->sococtd = 1;
    d->lytrinhcoctd[1] = 100.5f;
    d->tencoctd[1] = Str("C1");
    TrangInTracDoc trang{1, 2970, 2100};
    KetQua k = ve(*d, nullptr, &trang);
    // Origin: caption column (900) plus the left margin (300); datum line so
    // that the band table ends on the bottom margin (200) of the 210 mm page.
    EXPECT_EQ(k.x0, 1200);
    EXPECT_EQ(k.B[18], 1420);
    EXPECT_EQ(k.yd, 1420 + 200 - 2100);
    EXPECT_EQ(k.H, 49);
    // X = 1005 + 1200; M(16) = yd - 1270 + 25, less 0.3 H.
    EXPECT_EQ(vitri(k, "C1"), (Point{2205, static_cast<int>(-480 - 1270 + 25 - 0.3 * 49)}));
    // Page 2 continues where page 1 ended: left margin plus the printable width earlier.
    trang.trang = 2;
    k = ve(*d, nullptr, &trang);
    EXPECT_EQ(k.x0, 1200 - (2970 - 300 - 0));
}

TEST(SheetProfileFrame, PageCountOfPrintedProfile) {
    // A new project: the band table, 90 mm of captions and 1000 mm of rows,
    // nothing further; margins left 300, right 0.
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    ASSERT_EQ(d->chuatd[2], 300);
    ASSERT_EQ(d->chuatd[1], 0);
    const struct {
        int rongtrang, trang;
    } cases[] = {
        {2970, 5},        // 10900 over 2670 a page: four full pages and a part
        {300 + 2725, 4},  // exactly four pages: no empty fifth
        {300 + 10900, 1}, // all on one page
        {300 + 10899, 2}, // one unit more than a page
        {300, 1},         // margins as wide as the paper: one page, no division by zero
    };
    for (const auto& c : cases) EXPECT_EQ(lumvira::demsotrangtracdoc(*d, c.rongtrang, 2100), c.trang) << c.rongtrang;
}

TEST(SheetProfileFrame, HiddenRowsAndZoomOffTheLadder) {
    auto d = taoDoc();
    d->caodongbang[4] = 0;
    d->caodongbang[5] = -3;
    KetQua k = ve(*d);
    EXPECT_EQ(k.B[4], k.B[3]);
    EXPECT_EQ(k.B[5], k.B[3]);
    // Row numbers skip the hidden rows and keep the numbers of the others.
    std::vector<std::string> so;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Text && o.points[0].x == 300 - 10) so.push_back(o.text.toUtf8());
    const std::vector<std::string> mongdoi = {"1",  "2",  "3",  "6",  "7",  "8",  "9",  "10",
                                              "11", "12", "13", "14", "15", "16", "17", "18"};
    EXPECT_EQ(so, mongdoi);
    // A zoom off the ladder keeps the last text height.
    d->caochutd = 33;
    d->phongtotd = 1.0f;
    k = ve(*d);
    EXPECT_EQ(k.H, 33);
}

TEST(SheetProfileFrame, AllRowsHiddenLeavesOnlyTheTopLines) {
    auto d = taoDoc();
    for (int i = 1; i <= 18; ++i) d->caodongbang[static_cast<size_t>(i)] = 0;
    d->caothuocdong = 0;
    d->sodoanmss = 0;
    const KetQua k = ve(*d);
    EXPECT_EQ(dem(k, DrawOp::Kind::Text), 0);
    // Table top, caption top, and the zero-length verticals of the columns.
    EXPECT_TRUE(coDuong(k, {300 - 21, -50}, {300 + 3000, -50}));
    EXPECT_TRUE(coDuong(k, {300 - 270, -50}, {300, -50}));
}

TEST(SheetProfileRows, DistancesTicksAndRelativeChainage) {
    auto d = taoDoc();
    const float xs[] = {0.0f, 20.0f, 32.5f, 32.508f, 32.512f, 1250.0f};
    d->socaodotn = 6;
    for (int i = 1; i <= 6; ++i) {
        d->caodotn_x[static_cast<size_t>(i)] = xs[i - 1];
        d->caodotn_y[static_cast<size_t>(i)] = 10.0f + i;
    }
    d->lytrinhtuongdoi = 1;
    const KetQua k = ve(*d);
    // Row 14: distances with trailing zeros dropped; none for 0.004 m.
    EXPECT_EQ(chu(k, "20").size(), 1u);
    EXPECT_EQ(chu(k, "12.5").size(), 1u);
    EXPECT_EQ(chu(k, "0.01").size(), 1u);
    EXPECT_EQ(vitri(k, "20").x, 300 + 30);
    // Every point gets its tick from the top to the bottom edge of row 14.
    int ticks = 0;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Line && o.points[0].y == -50 - 327 && o.points[1].y == -50 - 342) ++ticks;
    EXPECT_EQ(ticks, 6);
    // Row 15 in metres within the kilometre; row 13 unchanged, turned text.
    const Point p = vitri(k, "250.00");
    EXPECT_EQ(p, (Point{1250 * 3 + 300 + 7, -50 - (342 + 366) / 2}));
    EXPECT_EQ(chu(k, "250.00").front().font.lfEscapement, 2700);
    EXPECT_EQ(vitri(k, "16.00").y, -50 - (303 + 327) / 2);
}

// Stations of Km1247, where a single-precision chainage steps by 1/8 m: the
// rebuild's station table keeps them in double, so the rows print the
// metres the sections hold and each tick stands at its station.
TEST(SheetProfileRows, StationsFarAlongTheTableKeepTheirMetres) {
    auto d = taoDoc();
    const char* const m[] = {"100", "465.08", "502.69", "999.97"};
    d->sotracngang = 4;
    for (int i = 1; i <= 4; ++i) {
        const auto s = static_cast<size_t>(i);
        d->lytrinhkm[s] = Str("1247");
        d->lytrinhm[s] = Str(m[i - 1]);
        d->tenmatcat[s] = lv::format("C%d", i);
        d->tunhien[s] = Str("-5 \t10.000\r\n0 \t10.000\r\n5 \t10.000\r\n");
    }
    d->gocxtd = 1247090;
    d->lytrinhtuongdoi = 1;
    const KetQua k = ve(*d, nullptr, nullptr, true);
    ASSERT_EQ(d->sococtd, 4);
    for (const char* t : {"100.00", "465.08", "502.69", "999.97", "365.08", "37.61", "497.28"})
        EXPECT_EQ(chu(k, t).size(), 1u) << t;
    // Station C2 and its tick at 375.08 m from the origin, 3 units a metre.
    EXPECT_EQ(vitri(k, "C2").x, 300 + 1125);
}

TEST(SheetProfileRows, GradeRowCellsAndVerticalCurveLabels) {
    auto d = taoDoc();
    // Straight rising grade 0..100, a sag curve 100..150, straight 150..300.
    const float pts[4][3] = {{0, 10, 0}, {100, 11, 1}, {150, 11.5f, 0}, {300, 11.5f, 0}};
    d->sodiemtieptk = 4;
    for (int i = 1; i <= 4; ++i) {
        d->diemtieptk_x[static_cast<size_t>(i)] = pts[i - 1][0];
        d->diemtieptk_y[static_cast<size_t>(i)] = pts[i - 1][1];
        d->diemtieptk_z[static_cast<size_t>(i)] = pts[i - 1][2];
    }
    d->sodinhtk = 3;
    d->lytrinhtk[1] = 0;
    d->lytrinhtk[2] = 125;
    d->bankinhdcdung[2] = 2000;
    d->tiepcudcdung[2] = 25;
    d->lytrinhtk[3] = 300;
    const KetQua k = ve(*d);
    const int m11 = -50 - 279 + 5 * 3;
    // T exactly 25: the one-line label at the curve's middle.
    EXPECT_EQ(vitri(k, "R=2000.00 T=25.00"), (Point{125 * 3 + 300, m11}));
    // Rising cell: grade at a third, length at two thirds, below.
    EXPECT_EQ(vitri(k, "1.00"), (Point{static_cast<int>(100.0 / 3 * 3 + 300), m11}));
    EXPECT_EQ(vitri(k, "100.00"), (Point{500, static_cast<int>(m11 - 14 / 1.5)}));
    EXPECT_TRUE(coDuong(k, {300, -50 - 279}, {600, -50 - 249}));
    // Level cell: grade 0.00 above the middle line, the line along M.
    EXPECT_EQ(vitri(k, "0.00"), (Point{225 * 3 + 300, static_cast<int>(m11 + 0.3 * 14)}));
    EXPECT_TRUE(coDuong(k, {750, m11}, {1200, m11}));
    // The sag symbol: a trough hanging from the top edge.
    const auto it =
        std::find_if(k.ops.begin(), k.ops.end(), [](const DrawOp& o) { return o.kind == DrawOp::Kind::Polyline; });
    ASSERT_NE(it, k.ops.end());
    const int c11 = -50 - (249 + 279) / 2;
    const std::vector<Point> sym = {{600, -299}, {600, c11}, {650, -329}, {675, -329},
                                    {700, -329}, {750, c11}, {750, -299}};
    EXPECT_EQ(it->points, sym);
}

TEST(SheetProfileRows, GradeRowIsRedOnPaper) {
    auto d = taoDoc();
    d->sodiemtieptk = 2;
    d->diemtieptk_x[1] = 0;
    d->diemtieptk_y[1] = 10;
    d->diemtieptk_x[2] = 40;
    d->diemtieptk_y[2] = 9;
    const TrangInTracDoc trang{1, 2970, 2100};
    const KetQua k = ve(*d, nullptr, &trang);
    // Falling 2.5 % reads as a magnitude.
    const auto g = chu(k, "2.50");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g.front().textColor, lv::gdi::colors::red);
}

TEST(SheetProfileRows, StraightsAndCurvesLabels) {
    auto d = taoDoc();
    d->soduongcongnam = 3;
    d->dc_lytrinhphangiac[1] = 200;
    d->dc_goc[1] = Str("-12d30'00");
    d->dc_bankinh[1] = 0;
    d->dc_lytrinhphangiac[2] = 400;
    d->dc_goc[2] = Str("12d30'00");
    d->dc_bankinh[2] = 0;
    d->dc_lytrinhphangiac[3] = 600;
    d->dc_goc[3] = Str("30d00'00");
    d->dc_bankinh[3] = 250;
    d->dc_lchuyentiep[3] = 0;
    d->dc_lnoisieucao[3] = 0;
    d->dc_morong[3] = Str("0.5");
    d->dc_sieucao[3] = Str("");
    d->dc_p[3] = 8.86f;
    d->dc_t[3] = 66.99f;
    d->dc_kt2[3] = 65.45f;
    const KetQua k = ve(*d);
    const int c18 = -50 - (396 + 426) / 2;
    const auto i = chu(k, "I=12d30'00");
    ASSERT_EQ(i.size(), 2u);
    EXPECT_EQ(i[0].points[0], (Point{900, c18 + 7}));
    EXPECT_EQ(i[1].points[0], (Point{1500, c18 - 21}));
    // A right curve without transition or run-off: the two-element first line.
    EXPECT_EQ(vitri(k, "I=30d00'00 R=250"), (Point{2100, static_cast<int>(c18 + 0.6 * 14)}));
    EXPECT_EQ(vitri(k, "Wmr=0.50 KT/2=65.45"), (Point{2100, c18 - 7}));
    EXPECT_EQ(vitri(k, "P=8.86 T=66.99"), (Point{2100, static_cast<int>(c18 - 1.7 * 14)}));
}

TEST(SheetProfileRows, AlignmentDiagram) {
    auto d = taoDoc();
    // Kind in the first field, chainage in the second: straight, left curve, straight.
    const float pts[4][2] = {{0, 0}, {1, 100}, {0, 200}, {0, 200}};
    d->sodiemdcnam = 4;
    for (int i = 1; i <= 4; ++i) {
        d->diemdcnam_x[static_cast<size_t>(i)] = pts[i - 1][0];
        d->diemdcnam_y[static_cast<size_t>(i)] = pts[i - 1][1];
    }
    const KetQua k = ve(*d);
    const int c18 = -50 - (396 + 426) / 2;
    const int day = -50 - 426;
    EXPECT_EQ(vitri(k, "L=100.00"), (Point{450, c18 + 7}));
    EXPECT_TRUE(coDuong(k, {600, day + 6}, {603, day + 3}));
    EXPECT_TRUE(coDuong(k, {603, day + 3}, {897, day + 3}));
    // Coincident points: a straight of length 0.
    EXPECT_EQ(chu(k, "L=0.00").size(), 1u);
}

TEST(SheetProfileLines, DatumBoundsAndDifferenceLabels) {
    auto d = taoDoc();
    d->sodoanmss = 3;
    d->doanmss_x[1] = 0;
    d->doanmss_y[1] = 10;
    d->doanmss_x[2] = 50;
    d->doanmss_y[2] = 12;
    d->doanmss_x[3] = 10000;
    d->doanmss_y[3] = 10;
    d->sotnmss = 3;
    const float tn[3][2] = {{0, 13}, {50, 14}, {100, 15}};
    for (int i = 1; i <= 3; ++i) {
        d->tnmss_x[static_cast<size_t>(i)] = tn[i - 1][0];
        d->tnmss_y[static_cast<size_t>(i)] = tn[i - 1][1];
    }
    d->vehieucd = 1;
    d->socaodotk = 2;
    d->caodotk_x[1] = 100;
    d->caodotk_y[1] = 14.5f;
    d->caodotk_x[2] = 20;
    d->caodotk_y[2] = 13;
    d->socaodotn = 2;
    d->caodotn_x[1] = 100;
    d->caodotn_y[1] = 15;
    d->caodotn_x[2] = 20;
    d->caodotn_y[2] = 13;
    const KetQua k = ve(*d);
    // Y = (z - datum) x 10 x 3 - 50.
    EXPECT_TRUE(coDuong(k, {300, 40}, {450, 70})); // segment 1, datum 10
    EXPECT_TRUE(coDuong(k, {450, 10}, {600, 40})); // segment 2, datum 12
    // The point on the bound gets its leader once per segment.
    EXPECT_TRUE(coDuong(k, {450, 70}, {450, -50}));
    EXPECT_TRUE(coDuong(k, {450, 10}, {450, -50}));
    // Cut below the design line, a zero difference above it.
    EXPECT_EQ(vitri(k, "-0.50"), (Point{600 + 7, static_cast<int>((14.5 - 12) * 30 - 50 - 30)}));
    EXPECT_EQ(vitri(k, "0.00"), (Point{360 + 7, (13 - 10) * 30 - 50 + 30}));
}

TEST(SheetProfileTexts, HeightEscapementAndSegments) {
    auto d = taoDoc();
    d->sochutd = 2;
    d->chutd_x[1] = 10;
    d->chutd_y[1] = 12;
    d->chutd_noidung[1] = Str("Cầu");
    d->chutd_cao[1] = 20;
    d->chutd_goc[1] = 900;
    d->chutd_x[2] = -5; // before the origin: not written
    d->chutd_noidung[2] = Str("x");
    d->phongtotd = 6.0f;
    const KetQua k = ve(*d);
    const auto t = chu(k, "Cầu");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].font.lfHeight, static_cast<int>(20 * 1.899));
    EXPECT_EQ(t[0].font.lfEscapement, 900);
    EXPECT_EQ(t[0].textAlign, lv::gdi::align::top | lv::gdi::align::left);
    EXPECT_TRUE(chu(k, "x").empty());
    const TrangInTracDoc trang{1, 2970, 2100};
    const KetQua kp = ve(*d, nullptr, &trang);
    EXPECT_EQ(chu(kp, "Cầu").front().font.lfHeight, 70);
}

TEST(SheetProfileStructures, BenchmarkFollowsSegmentKmPostTheOrigin) {
    auto d = taoDoc();
    d->gocytd = 10;
    d->sodoanmss = 3;
    d->doanmss_x[1] = 0;
    d->doanmss_y[1] = 10;
    d->doanmss_x[2] = 50;
    d->doanmss_y[2] = 12;
    d->doanmss_x[3] = 10000;
    d->doanmss_y[3] = 10;
    d->socongtrinh = 2;
    d->ct_moccaodo[1] = 1;
    d->ct_lytrinh[1] = 50;
    d->ct_caodo[1] = 13;
    d->ct_chutren[1] = Str("MC1");
    d->ct_cockm[2] = 1;
    d->ct_lytrinh[2] = 50;
    d->ct_caodo[2] = 13;
    d->ct_chutren[2] = Str("Km0");
    d->caochutd = -14;
    d->fonttracdoc.lfHeight = -14;
    const KetQua k = ve(*d);
    std::vector<lv::gdi::Rect> e;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Ellipse) e.push_back(o.rect);
    ASSERT_EQ(e.size(), 4u);
    // r = 3H/4 with H made positive: 10. Benchmark at its segment's datum each time.
    EXPECT_EQ(e[0], (lv::gdi::Rect{440, 40 + 10, 460, 40 - 10}));
    EXPECT_EQ(e[2], (lv::gdi::Rect{440, -20 + 10, 460, -20 - 10}));
    // The km post stands at the origin elevation in both segments.
    EXPECT_EQ(e[1], e[3]);
    EXPECT_EQ(e[1], (lv::gdi::Rect{440, 40 + 10, 460, 40 - 10}));
    EXPECT_EQ(d->caochutd, 14);
    EXPECT_EQ(chu(k, "MC1").size(), 2u);
    // Pies of the benchmark are filled red, counter-clockwise quarters.
    int pies = 0;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Pie) {
            ++pies;
            EXPECT_EQ(o.brush.color, lv::gdi::colors::red);
        }
    EXPECT_EQ(pies, 6);
}

TEST(SheetProfileStructures, StructureStemFollowsTheLongerText) {
    auto d = taoDoc();
    d->socongtrinh = 1;
    d->ct_congtrinh[1] = 1;
    d->ct_lytrinh[1] = 100;
    d->ct_caodo[1] = 10;
    d->ct_chutren[1] = Str("CAU BAN"); // 7 characters, 7 wide each at height 14
    d->ct_chuduoi[1] = Str("L=12");
    const KetQua k = ve(*d);
    const int x = 600, y = -50;
    EXPECT_TRUE(coDuong(k, {x, y + 21}, {x, y + 21 + 49}));
    EXPECT_TRUE(coDuong(k, {x, y + 21 + 49}, {x, y + 21 + 28}));
    EXPECT_EQ(vitri(k, "CAU BAN"), (Point{static_cast<int>(x - 0.3 * 14), y + 21}));
    EXPECT_EQ(chu(k, "CAU BAN").front().font.lfEscapement, 2700);
}

TEST(SheetProfileDitches, RowsLabelsLinesAndSwitches) {
    auto d = taoDoc();
    d->soranhtraitd = 3;
    const float r[3][3] = {{1000, 10, 1}, {1020, 9.5f, 0}, {1040, 9.5f, 1}};
    for (int i = 1; i <= 3; ++i) {
        d->lytrinhranhtrai[static_cast<size_t>(i)] = r[i - 1][0];
        d->caodoranhtrai[static_cast<size_t>(i)] = r[i - 1][1];
        d->kieuranhtrai[static_cast<size_t>(i)] = static_cast<int>(r[i - 1][2]);
        d->ranhtraimss_x[static_cast<size_t>(i)] = r[i - 1][0];
        d->ranhtraimss_y[static_cast<size_t>(i)] = r[i - 1][1];
        d->ranhtraimss_z[static_cast<size_t>(i)] = r[i - 1][2];
    }
    d->soranhtraimss = 3;
    KetQua k = ve(*d);
    // Row 5: every point's elevation; one grade cell for the continuing piece.
    EXPECT_EQ(chu(k, "10.00").size(), 1u);
    EXPECT_EQ(chu(k, "9.50").size(), 2u);
    EXPECT_EQ(chu(k, "2.50").size(), 1u);
    EXPECT_EQ(chu(k, "20.00").size(), 1u);
    // Chainage labels at the datum line, bottom-left on the screen.
    const auto lbl = chu(k, " 1+20.00 ");
    ASSERT_EQ(lbl.size(), 1u);
    EXPECT_EQ(lbl[0].points[0], (Point{1020 * 3 + 300, -50}));
    EXPECT_EQ(lbl[0].textAlign, lv::gdi::align::bottom | lv::gdi::align::left);
    // The ditch line of the continuing piece only, magenta.
    int tim = 0;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Line && o.pen.color == lv::gdi::colors::magenta) ++tim;
    EXPECT_EQ(tim, 1);
    // Switched off: no line, leaders or chainage labels; the row texts stay.
    d->veranhtrai = 0;
    k = ve(*d);
    EXPECT_TRUE(chu(k, " 1+20.00 ").empty());
    EXPECT_EQ(chu(k, "10.00").size(), 1u);
}

TEST(SheetProfileCulvert, RowsRelativeChainageAndTouchingManholes) {
    auto d = taoDoc();
    d->lytrinhtuongdoi = 1;
    d->sohoga = 3;
    const float hg[3][2] = {{1234.5f, 1.0f}, {1235.0f, 1.0f}, {1260.0f, 1.0f}};
    for (int j = 1; j <= 3; ++j) {
        const size_t s = static_cast<size_t>(j);
        d->lytrinhhoga[s] = hg[j - 1][0];
        d->beronghoga[s] = hg[j - 1][1];
        d->caododayhoga[s] = 8;
        d->caododinhhoga[s] = 11;
        d->caodomiengcongphai[s] = 9;
        d->caodomiengcongtrai[s] = 9;
        d->duongkinhtrong[s] = 0.6f;
        d->vehoga[s] = 1;
        d->veongtrai[s] = 1;
        d->tenhoga[s] = Str("H") + Str(std::to_string(j));
    }
    const KetQua k = ve(*d);
    EXPECT_EQ(chu(k, "234.50").size(), 1u);
    EXPECT_EQ(chu(k, "H1").size(), 1u);
    // Overlapping manholes leave no finite grade: a dash instead.
    EXPECT_EQ(chu(k, "-").size(), 1u);
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Text) {
            EXPECT_EQ(o.text.toUtf8().find("inf"), std::string::npos);
            EXPECT_EQ(o.text.toUtf8().find("nan"), std::string::npos);
        }
    // The pipe between 1235 and 1260: clear length 24, level, labelled on the drawing.
    EXPECT_EQ(chu(k, "L=24.00m").size(), 1u);
    // Switched off: nothing of the culvert, the rows keep their captions.
    d->vecongdoc = 0;
    const KetQua k0 = ve(*d);
    EXPECT_TRUE(chu(k0, "234.50").empty());
    EXPECT_EQ(chu(k0, "9").size(), 1u);
}

TEST(SheetProfileLines, StraightLinesAndMarkers) {
    auto d = taoDoc();
    d->gocytd = 12.5f;
    d->soduongthangtd = 1;
    d->dttd_net[1] = 4;
    d->dttd_x1[1] = 10;
    d->dttd_y1[1] = 12;
    d->dttd_x2[1] = 20;
    d->dttd_y2[1] = 13;
    d->sochutd = 2;
    d->chutd_x[1] = d->chutd_x[2] = 30;
    d->chutd_y[1] = d->chutd_y[2] = 11;
    d->chutd_noidung[1] = Str("a");
    d->chutd_noidung[2] = Str("b");
    CheDoSuaTracDoc chedo;
    chedo.dangsuachu = 1;
    chedo.dangsuaduongthang = 1;
    const KetQua k = ve(*d, &chedo);
    // Screen: magenta pen of the line's width, datum of the segment (10).
    const auto line = std::find_if(k.ops.begin(), k.ops.end(),
                                   [](const DrawOp& o) { return o.kind == DrawOp::Kind::Line && o.pen.width == 4; });
    ASSERT_NE(line, k.ops.end());
    EXPECT_EQ(line->pen.color, lv::gdi::colors::magenta);
    EXPECT_EQ(line->points[0], (Point{330, 10}));
    // Markers: inverted squares, one per text (two at one place) and the line start.
    std::vector<lv::gdi::Rect> m;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Rectangle && o.rop2 == lv::gdi::Rop2::Not) m.push_back(o.rect);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], m[1]);
    EXPECT_EQ(m[0], (lv::gdi::Rect{385, -15, 395, -25}));
    // Paper: no markers, black pen, origin elevation as datum.
    const TrangInTracDoc trang{1, 2970, 2100};
    const KetQua kp = ve(*d, nullptr, &trang);
    for (const DrawOp& o : kp.ops) EXPECT_NE(o.rop2, lv::gdi::Rop2::Not);
    const auto lp = std::find_if(kp.ops.begin(), kp.ops.end(),
                                 [](const DrawOp& o) { return o.kind == DrawOp::Kind::Line && o.pen.width == 4; });
    ASSERT_NE(lp, kp.ops.end());
    EXPECT_EQ(lp->pen.color, lv::gdi::colors::black);
    EXPECT_EQ(lp->points[0], (Point{1200 + 100, static_cast<int>((12 - 12.5) * 100 + kp.yd)}));
}

TEST(SheetProfileRuler, LabelsCountFromTheOriginElevation) {
    auto d = taoDoc();
    d->gocytd = 12.5f;
    d->caothuocdong = 3;
    d->doanmss_y[1] = 12.5f;
    const KetQua k = ve(*d);
    const char* nhan[] = {"13.50", "14.50", "15.50"};
    for (int i = 1; i <= 3; ++i) {
        const auto t = chu(k, nhan[i - 1]);
        ASSERT_EQ(t.size(), 1u) << nhan[i - 1];
        EXPECT_EQ(t[0].points[0], (Point{300 - 6 - 7, -50 + 30 * i}));
        EXPECT_EQ(t[0].textAlign, lv::gdi::align::right | lv::gdi::align::baseline);
    }
    EXPECT_EQ(vitri(k, "MSS: 12.50"), (Point{300, -44}));
    // Outlined steps with the white brush, then a red half alternating sides.
    std::vector<DrawOp> r;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Rectangle) r.push_back(o);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].brush.color, lv::gdi::colors::white);
    EXPECT_EQ(r[1].brush.color, lv::gdi::colors::red);
    EXPECT_EQ(r[1].rect, (lv::gdi::Rect{297, -20, 300, -50}));
    EXPECT_EQ(r[3].rect, (lv::gdi::Rect{294, 10, 297, -20}));
}

TEST(SheetProfileBand, CaptionsAndPaperFrame) {
    auto d = taoDoc();
    d->tendongbang[16] = Str();
    const TrangInTracDoc trang{1, 2970, 2100};
    const KetQua k = ve(*d, nullptr, &trang);
    // An empty caption still gets its number.
    EXPECT_EQ(chu(k, "16").size(), 1u);
    // The caption of row 1 at the caption column's left, on T(1).
    const Str cap = d->tendongbang[1];
    const auto c = std::find_if(k.ops.begin(), k.ops.end(),
                                [&](const DrawOp& o) { return o.kind == DrawOp::Kind::Text && o.text == cap; });
    ASSERT_NE(c, k.ops.end());
    EXPECT_EQ(c->points[0], (Point{1200 - 900 + 24, static_cast<int>(k.yd - 100 + 50 - 49 / 2.5)}));
    // The frame's left edge up to the top margin; long lines in 10 mm pieces.
    EXPECT_TRUE(coDuong(k, {300, k.yd}, {300, -200}));
    // From x0 - 1.5 H = 1126.5, in pieces of 100 units.
    EXPECT_TRUE(coDuong(k, {1126, k.yd}, {1226, k.yd}));
    int manh = 0;
    for (const DrawOp& o : k.ops)
        if (o.kind == DrawOp::Kind::Line && o.points[0].y == -200 && o.points[1].y == -200) ++manh;
    EXPECT_EQ(manh, (10000 + 900 + 99) / 100);
}

TEST(SheetProfileFrame, PaintRestoresTheContext) {
    auto d = taoDoc();
    RecordingDC dc({800, 600});
    const lv::gdi::Pen pen = dc.pen();
    VeTracDoc v(dc, *d, nullptr);
    v.dattinhtoan([] {});
    v.ve();
    EXPECT_EQ(dc.mapMode(), lv::gdi::MapMode::Text);
    EXPECT_EQ(dc.pen(), pen);
    EXPECT_EQ(dc.brush().color, lv::gdi::colors::white);
    EXPECT_EQ(dc.textColor(), lv::gdi::colors::black);
}
