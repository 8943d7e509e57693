// The profile sheet's DXF drawing: the band-table frame, its row numbers and
// captions in paper millimetres, the running handles, and the command run
// through the program with scripted dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "text/textfile.h"
#include "ui/dialog.h"
#include "ui/prompt.h"
#include "xuatdxf/xuatdxftracdoc.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using namespace lv::ui;
using lvtest::Entity;

namespace {

namespace fs = std::filesystem;

// Writes the whole profile drawing to p.dxf under dir and reads it back as entities in file order.
// A second call with the same dir reuses the same path. The tests index into the result, so they
// pin the order of writing as well as the content.
std::vector<Entity> xuat(const ClumviraDoc& d, const lvtest::ThuMucTam& dir, float caochu = 1.75f) {
    // The writer lives in its own block and is closed before docEntities opens the path, so no
    // text is still waiting in a buffer when the file is read. A failed close is reported, but the
    // read still goes ahead.
    const std::string path = dir.path() + "/p.dxf";
    {
        lv::TextFileWriter f(path);
        lumvira::xuatdxf::BanVeTracDocDxf(d, f, caochu).ghi();
        EXPECT_TRUE(f.close());
    }
    return lvtest::docEntities(path);
}

// Gives all 18 table rows height 0 and removes the elevation ruler, which leaves the five outer
// frame lines as the known minimum. Tests then set back just the rows they need. Rows count from
// 1, so element 0 is left alone.
void anHet(ClumviraDoc& d) {
    for (int i = 1; i <= 18; ++i) d.caodongbang[static_cast<size_t>(i)] = 0;
    d.caothuocdong = 0;
}

// Compares the coordinates as the text in the file, not as numbers, so five decimals and the sign
// of a zero are part of what is checked: "-0.00000" and "0.00000" do not match.
void kyVong(const Entity& e, const char* type, const char* x1, const char* y1, const char* x2, const char* y2) {
    EXPECT_EQ(e.type, type);
    EXPECT_EQ(e.get(10), x1);
    EXPECT_EQ(e.get(20), y1);
    EXPECT_EQ(e.get(11), x2);
    EXPECT_EQ(e.get(21), y2);
}

} // namespace

TEST(ProfileDxfFrame, AllRowsHiddenLeavesOnlyTheOuterLines) {
    auto d = lvtest::taoDoc();
    anHet(*d);
    // The two widths give the frame its ends: the top line runs right to 400, and the caption
    // column runs left to -60.
    d->maxghichu = 400;
    d->rongghichu = 60;
    lvtest::ThuMucTam dir;
    const auto es = xuat(*d, dir);
    ASSERT_EQ(es.size(), 5u);
    kyVong(es[0], "LINE", "-5.00000", "0.00000", "400.00000", "0.00000");
    // -D of an empty table is a negative zero, as the lower ends are written
    kyVong(es[1], "LINE", "-5.50000", "0.00000", "-5.50000", "-0.00000");
    kyVong(es[2], "LINE", "-0.00000", "0.00000", "-0.00000", "-0.00000");
    kyVong(es[3], "LINE", "-60.00000", "0.00000", "0.00000", "0.00000");
    kyVong(es[4], "LINE", "-60.00000", "0.00000", "-60.00000", "-0.00000");
    for (const auto& e : es) EXPECT_EQ(e.get(8), "DUONGKHUNG");
}

TEST(ProfileDxfFrame, OddRowHeightPutsTextsHalfAMillimetreBelowTheMiddle) {
    // The row is 9 mm high, so its true middle is -4.5. The texts are expected at -5, as if half
    // of 9 were cut to 4 and added to the bottom: -9 + 4 = -5.
    auto d = lvtest::taoDoc();
    anHet(*d);
    d->caodongbang[1] = 9;
    d->maxghichu = 400;
    d->rongghichu = 60;
    lvtest::ThuMucTam dir;
    const auto es = xuat(*d, dir, 2.0f);
    // top, bottom of row 1, its number, two verticals, caption top, bottom, caption, left edge
    ASSERT_EQ(es.size(), 9u);
    kyVong(es[1], "LINE", "-5.00000", "-9.00000", "400.00000", "-9.00000");
    EXPECT_EQ(es[2].type, "TEXT");
    EXPECT_EQ(es[2].get(1), "1");
    EXPECT_EQ(es[2].get(11), "-2.50000");
    EXPECT_EQ(es[2].get(21), "-5.00000");
    // The row number takes the text height passed to xuat, here 2. The caption further down is
    // expected at 2.5 in spite of that argument.
    EXPECT_EQ(es[2].get(40), "2.00000");
    EXPECT_EQ(es[2].get(8), "TEXTTHIETKE");
    kyVong(es[3], "LINE", "-5.50000", "0.00000", "-5.50000", "-9.00000");
    kyVong(es[4], "LINE", "-0.00000", "0.00000", "-0.00000", "-9.00000");
    kyVong(es[6], "LINE", "-60.00000", "-9.00000", "0.00000", "-9.00000");
    EXPECT_EQ(es[7].get(8), "TEXTGHICHU");
    // The caption starts 3 mm inside the left edge: -60 + 3 = -57.
    EXPECT_EQ(es[7].get(11), "-57.00000");
    EXPECT_EQ(es[7].get(21), "-5.00000");
    EXPECT_EQ(es[7].get(40), "2.50000");
    // The caption is stored one byte per character. Reading it as Latin-1 turns each byte into the
    // character of the same number, which is the form compared with the document's own caption.
    EXPECT_EQ(Str::fromLatin1(es[7].get(1)), d->tendongbang[1]);
    kyVong(es[8], "LINE", "-60.00000", "0.00000", "-60.00000", "-9.00000");
}

TEST(ProfileDxfFrame, HiddenRowTakesNoRoomAndHandlesRunFrom9001) {
    auto d = lvtest::taoDoc();
    anHet(*d);
    d->caodongbang[2] = 10;
    d->caodongbang[3] = 0;
    d->caodongbang[4] = 6;
    d->maxghichu = 100;
    d->rongghichu = 50;
    lvtest::ThuMucTam dir;
    const std::string path = dir.path() + "/p.dxf";
    // The steps of xuat are spelled out here because the drawing object is still needed after
    // writing, for its row depths and last handle. The file must still be closed before it is
    // read.
    lv::TextFileWriter f(path);
    lumvira::xuatdxf::BanVeTracDocDxf w(*d, f, 1.75f);
    w.ghi();
    ASSERT_TRUE(f.close());
    // dayhang gives the depth of a row's bottom edge below the top of the table, summed over the
    // rows so far. With rows of 0, 10, 0 and 6 mm it gives 0, 10, 10 and 16, and it stays at 16
    // down to row 18.
    EXPECT_FLOAT_EQ(w.dayhang(1), 0);
    EXPECT_FLOAT_EQ(w.dayhang(2), 10);
    EXPECT_FLOAT_EQ(w.dayhang(3), 10);
    EXPECT_FLOAT_EQ(w.dayhang(4), 16);
    EXPECT_FLOAT_EQ(w.dayhang(18), 16);
    const auto es = lvtest::docEntities(path);
    // Two visible rows with four entities each, plus the five outer lines, make 13.
    ASSERT_EQ(es.size(), 13u);
    // mucquan is the last handle used, not the next free one: 13 entities starting at 9001 end at
    // 9013.
    EXPECT_EQ(w.mucquan(), 9013);
    for (size_t k = 0; k < es.size(); ++k) EXPECT_EQ(es[k].handle(), 9001 + static_cast<int>(k));
    // row 4 follows row 2 directly: its number sits at -16 + 3
    EXPECT_EQ(es[4].get(1), "4");
    EXPECT_EQ(es[4].get(21), "-13.00000");
    kyVong(es[6], "LINE", "-0.00000", "0.00000", "-0.00000", "-16.00000");
}

TEST(ProfileDxfFrame, DefaultSettingsWriteEveryRowAndPassAStrictReader) {
    auto d = lvtest::taoDoc();
    d->caothuocdong = 0;
    lvtest::ThuMucTam dir;
    const auto es = xuat(*d, dir);
    int hien = 0;
    // A row counts as visible from a height of 1 mm. Each one adds its bottom line, its number,
    // its caption's lower line and the caption, hence the factor 4 below.
    for (int i = 1; i <= 18; ++i) hien += d->caodongbang[static_cast<size_t>(i)] >= 1;
    ASSERT_EQ(es.size(), static_cast<size_t>(4 * hien + 5));
    int count = 0;
    // The path repeats the name that xuat writes. The independent reader must find no errors and
    // nothing to repair, and must count as many entities as docEntities, which knows only four
    // entity types.
    EXPECT_EQ(lvtest::kiemTraEzdxf(dir.path() + "/p.dxf", count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
}

namespace {

// A document with only row i shown, 10 mm high, scales 1:1000 and 1:100.
std::unique_ptr<ClumviraDoc> motHang(int i) {
    auto d = lvtest::taoDoc();
    anHet(*d);
    d->caodongbang[static_cast<size_t>(i)] = 10;
    d->maxghichu = 100;
    d->rongghichu = 50;
    d->gocxtd = 0;
    // At 1:1000 one metre along the road is 1 mm on paper, so chainages can be read directly as x.
    // At 1:100 one metre of height is 10 mm.
    d->tylextd = 1000;
    d->tyleytd = 100;
    d->soletd = 2;
    d->caothuocdong = 0;
    return d;
}

// The entities after the frame of a one-row table (9 entities).
std::vector<Entity> noiDung(const std::vector<Entity>& es) { return std::vector<Entity>(es.begin() + 9, es.end()); }

} // namespace

TEST(ProfileDxfRows, PartialDistancesSkipStationsTwoCentimetresApart) {
    auto d = motHang(14);
    // The gap from 1.02 to 1.041 is 0.021 m, just over the limit, and is printed with two decimals
    // as "0.02". The document's arrays count from 1, so the list is copied with c[i - 1].
    const float c[] = {0.0f, 1.0f, 1.02f, 1.041f};
    d->socaodotn = 4;
    for (int i = 1; i <= 4; ++i) d->caodotn_x[static_cast<size_t>(i)] = c[i - 1];
    lvtest::ThuMucTam dir;
    const auto es = noiDung(xuat(*d, dir));
    // "1" between the first two, none for 0.02, "0.02" for 0.021, then 4 ticks
    ASSERT_EQ(es.size(), 6u);
    EXPECT_EQ(es[0].get(1), "1");
    // The distance text stands halfway between its stations: (0 + 1) / 2 = 0.5.
    EXPECT_EQ(es[0].get(11), "0.50000");
    EXPECT_EQ(es[0].get(21), "-5.00000");
    EXPECT_EQ(es[1].get(1), "0.02");
    for (int k = 2; k < 6; ++k) {
        EXPECT_EQ(es[static_cast<size_t>(k)].type, "LINE");
        EXPECT_EQ(es[static_cast<size_t>(k)].get(20), "-0.00000");
        EXPECT_EQ(es[static_cast<size_t>(k)].get(21), "-10.00000");
    }
    EXPECT_EQ(es[2].get(10), "0.00000");
    EXPECT_EQ(es[3].get(10), "1.00000");
}

TEST(ProfileDxfRows, CumulativeDistanceWithinItsKilometre) {
    auto d = motHang(15);
    d->socaodotn = 1;
    d->caodotn_x[1] = 1250.0f;
    for (int rel : {0, 1}) {
        d->lytrinhtuongdoi = rel;
        lvtest::ThuMucTam dir;
        const auto es = noiDung(xuat(*d, dir));
        ASSERT_EQ(es.size(), 1u);
        // The relative setting changes only the text, 1250 becoming 250 within its kilometre. The
        // position checked next stays at 1250 in both cases.
        EXPECT_EQ(es[0].get(1), rel ? "250.00" : "1250.00");
        EXPECT_EQ(es[0].get(11), "1250.00000");
        EXPECT_EQ(es[0].get(50), "90.0");
    }
}

TEST(ProfileDxfRows, GradeSegmentsByDirection) {
    const struct {
        float ea, eb;
        const char* gx;
        const char* lx;
        const char* y1;
        const char* y2;
    } cases[] = {
        {10.0f, 13.0f, "100.00000", "200.00000", "-10.00000", "-0.00000"},
        {13.0f, 10.0f, "200.00000", "100.00000", "-0.00000", "-10.00000"},
        {10.0f, 10.0f, "150.00000", "150.00000", "-5.00000", "-5.00000"},
    };
    // The segment is 300 m long with a 3 m difference, so the grade is 1.00 percent, written
    // without a sign either way. The grade text stands on the low side and the length on the high
    // side, at the thirds 100 and 200. On level ground both are centred at 150.
    for (const auto& c : cases) {
        auto d = motHang(11);
        d->sodiemtieptk = 2;
        d->diemtieptk_x[1] = 0;
        d->diemtieptk_x[2] = 300;
        d->diemtieptk_y[1] = c.ea;
        d->diemtieptk_y[2] = c.eb;
        lvtest::ThuMucTam dir;
        const auto es = noiDung(xuat(*d, dir, 2.0f));
        ASSERT_EQ(es.size(), 5u);
        EXPECT_EQ(es[2].get(1), c.ea == c.eb ? "0.00" : "1.00");
        EXPECT_EQ(es[2].get(11), c.gx);
        // The two texts lie one text height above and below the row's middle: with a height of 2,
        // -5 + 2 = -3 and -5 - 2 = -7.
        EXPECT_EQ(es[2].get(21), "-3.00000");
        EXPECT_EQ(es[3].get(1), "300.00");
        EXPECT_EQ(es[3].get(11), c.lx);
        EXPECT_EQ(es[3].get(21), "-7.00000");
        // The sloping line crosses the full row in the direction of the grade. A level one stays
        // at the middle, -5.
        EXPECT_EQ(es[4].get(20), c.y1);
        EXPECT_EQ(es[4].get(21), c.y2);
    }
}

TEST(ProfileDxfRows, VerticalCurveLabelsAndSpline) {
    const struct {
        int kind;
        float T;
        std::vector<std::string> texts;
    } cases[] = {
        {1, 24.99f, {"R=1000.00", "T=24.99"}},
        {2, 24.99f, {"T=24.99", "R=1000.00"}},
        {1, 25.0f, {"R=1000.00 T=25.00"}},
    };
    // A tangent length below 25 splits the label in two, and at exactly 25 it becomes one text.
    // Kind 2 writes the two parts in the opposite order to kind 1.
    for (const auto& c : cases) {
        auto d = motHang(11);
        d->sodiemtieptk = 3;
        d->diemtieptk_x[1] = 0;
        d->diemtieptk_x[2] = 100;
        d->diemtieptk_x[3] = 200;
        // The kind at the first point makes the segment from 0 to 100 a curve. The second point
        // gets none, so the segment after it is drawn as a plain grade.
        d->diemtieptk_z[1] = static_cast<float>(c.kind);
        d->sodinhtk = 3;
        // The apex at 50 lies inside the curved segment, and its radius and tangent length are the
        // ones expected in the labels.
        d->lytrinhtk[2] = 50;
        d->bankinhdcdung[2] = 1000;
        d->tiepcudcdung[2] = c.T;
        lvtest::ThuMucTam dir;
        const auto es = noiDung(xuat(*d, dir));
        // ticks, labels, spline; then the level second segment: ticks, two texts, its line
        ASSERT_EQ(es.size(), 2 + c.texts.size() + 1 + 5);
        for (size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(es[2 + k].get(1), c.texts[k]);
        EXPECT_EQ(es[2 + c.texts.size()].type, "SPLINE");
    }
}

TEST(ProfileDxfRows, OnePointBandWritesNoSymbol) {
    auto d = motHang(18);
    d->sodiemdcnam = 1;
    lvtest::ThuMucTam dir;
    EXPECT_TRUE(noiDung(xuat(*d, dir)).empty());
    d->sodiemdcnam = 2;
    d->diemdcnam_x[1] = 0;
    d->diemdcnam_y[1] = 0;
    // The y values hold the position along the road here: the length is 120 - 0, and its label
    // stands halfway, at 60.
    d->diemdcnam_y[2] = 120;
    const auto es = noiDung(xuat(*d, dir));
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[1].get(1), "L=120.00");
    EXPECT_EQ(es[1].get(11), "60.00000");
    EXPECT_EQ(es[1].get(21), "-3.00000");
}

TEST(ProfileDxfLines, NaturalPointOnADatumChangeGetsALeaderFromEachDatum) {
    auto d = motHang(1);
    // With its only row hidden again, the table shrinks to the five outer lines. That is why five
    // entities are dropped below instead of the nine that noiDung skips.
    d->caodongbang[1] = 0;
    // Two datums: 100 m from 0 to 50, 105 m from 50 on.
    d->sodoanmss = 3;
    // The third entry only closes the second datum segment, far beyond the last natural point.
    const float dx[] = {0, 50, 10100}, dy[] = {100, 105, 100};
    for (int i = 1; i <= 3; ++i) {
        d->doanmss_x[static_cast<size_t>(i)] = dx[i - 1];
        d->doanmss_y[static_cast<size_t>(i)] = dy[i - 1];
    }
    d->sotnmss = 3;
    const float tx[] = {0, 50, 100}, ty[] = {102, 107, 108};
    for (int i = 1; i <= 3; ++i) {
        d->tnmss_x[static_cast<size_t>(i)] = tx[i - 1];
        d->tnmss_y[static_cast<size_t>(i)] = ty[i - 1];
    }
    lvtest::ThuMucTam dir;
    auto es = xuat(*d, dir);
    es.erase(es.begin(), es.begin() + 5);
    std::vector<std::string> lines, leaders, labels;
    for (const auto& e : es) {
        if (e.get(8) == "DUONGTUNHIEN")
            lines.push_back(e.get(10) + "," + e.get(20) + "-" + e.get(11) + "," + e.get(21));
        if (e.get(8) == "DONGTUNHIEN") leaders.push_back(e.get(10) + "," + e.get(20));
        if (e.type == "TEXT") labels.push_back(e.get(1) + "@" + e.get(11));
    }
    // Height on paper is measured from the local datum. The point at 107 is 7 m above datum 100,
    // so 70 mm, and 2 m above datum 105, so 20 mm. The ground line therefore ends at 70 and starts
    // again at 20 on the same x.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"0.00000,20.00000-50.00000,70.00000", "50.00000,20.00000-100.00000,30.00000"}));
    EXPECT_EQ(leaders, (std::vector<std::string>{"0.00000,20.00000", "50.00000,70.00000", "50.00000,20.00000",
                                                 "100.00000,30.00000"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"MSS: 100.00@-2.00000", "MSS: 105.00@48.00000"}));
}

TEST(ProfileDxfLines, ElevationRulerStepsOfTenMillimetres) {
    auto d = motHang(1);
    d->caodongbang[1] = 0;
    d->gocytd = 100;
    d->caothuocdong = 2;
    lvtest::ThuMucTam dir;
    auto es = xuat(*d, dir);
    es.erase(es.begin(), es.begin() + 5);
    // Each of the two ruler steps makes six entities, the label last, so the labels are at indexes
    // 5 and 11. A step of 10 mm is 1 m at 1:100, which takes the origin 100 to 101 and 102.
    ASSERT_EQ(es.size(), 12u);
    kyVong(es[0], "LINE", "-2.00000", "10.00000", "-2.00000", "0.00000");
    kyVong(es[4], "LINE", "-2.00000", "0.00000", "0.00000", "0.00000");
    EXPECT_EQ(es[5].get(1), "101.00");
    EXPECT_EQ(es[5].get(11), "-4.00000");
    EXPECT_EQ(es[5].get(21), "10.00000");
    EXPECT_EQ(es[11].get(1), "102.00");
}

TEST(ProfileDxfLines, FreeTextRotationAndKmStakeFromTheOrigin) {
    auto d = motHang(1);
    d->caodongbang[1] = 0;
    d->gocytd = 100;
    d->sodoanmss = 2;
    d->doanmss_x[1] = 0;
    d->doanmss_y[1] = 95; // a datum other than the origin elevation
    d->doanmss_x[2] = 1000;
    d->doanmss_y[2] = 95;
    d->sochutd = 2;
    d->chutd_x[1] = 10;
    d->chutd_y[1] = 96;
    d->chutd_goc[1] = 0;
    d->chutd_cao[1] = -20;
    d->chutd_noidung[1] = Str("A");
    d->chutd_x[2] = 20;
    d->chutd_y[2] = 96;
    d->chutd_goc[2] = 900;
    d->chutd_cao[2] = 10;
    d->chutd_noidung[2] = Str("B");
    d->socongtrinh = 1;
    d->ct_lytrinh[1] = 30;
    d->ct_caodo[1] = 101;
    d->ct_cockm[1] = 1;
    d->ct_chutren[1] = Str("KM1");
    lvtest::ThuMucTam dir;
    auto es = xuat(*d, dir, 2.0f);
    es.erase(es.begin(), es.begin() + 5);
    ASSERT_EQ(es.size(), 5u); // two texts, circle and text of the stake, one datum label
    // The stored angle is in tenths of a degree and is subtracted from a full turn: 0 gives 360,
    // and 900 gives 360 - 90 = 270.
    EXPECT_EQ(es[0].get(50), "360.00000");
    // The sign of the stored height is dropped: -20 gives 4 mm and 10 gives 2 mm, a fifth of the
    // size in both cases.
    EXPECT_EQ(es[0].get(40), "4.00000");
    // Free texts are placed from the local datum: 96 - 95 is 1 m, so 10 mm.
    EXPECT_EQ(es[0].get(21), "10.00000");
    EXPECT_EQ(es[1].get(50), "270.00000");
    EXPECT_EQ(es[1].get(40), "2.00000");
    EXPECT_EQ(es[2].type, "CIRCLE");
    EXPECT_EQ(es[2].get(10), "30.00000");
    // The stake is placed from the origin elevation: 101 - 100 is 1 m, so 10 mm. Measured from the
    // datum of 95 it would stand at 60.
    EXPECT_EQ(es[2].get(20), "10.00000");
    EXPECT_EQ(es[2].get(40), "2.40000");
    EXPECT_EQ(es[3].get(1), "KM1");
    EXPECT_EQ(es[3].get(40), "2.40000");
    EXPECT_EQ(es[3].get(21), "8.20000");
}

TEST(ProfileDxfLines, DesignMinusNaturalLabelsAboveOrBelowTheDesignLine) {
    auto d = motHang(1);
    d->caodongbang[1] = 0;
    d->gocytd = 100;
    d->sodoanmss = 2;
    d->doanmss_x[1] = 0;
    d->doanmss_y[1] = 100;
    d->doanmss_x[2] = 1000;
    d->doanmss_y[2] = 100;
    d->vehieucd = 1;
    d->kchieucdtktn = 15;
    d->socaodotk = 2;
    d->caodotk_x[1] = 10;
    d->caodotk_y[1] = 103;
    d->caodotk_x[2] = 20;
    d->caodotk_y[2] = 101;
    d->socaodotn = 2;
    d->caodotn_x[1] = 10;
    d->caodotn_y[1] = 102;
    d->caodotn_x[2] = 20;
    d->caodotn_y[2] = 101.5f;
    lvtest::ThuMucTam dir;
    auto es = xuat(*d, dir);
    es.erase(es.begin(), es.begin() + 5);
    ASSERT_EQ(es.size(), 3u);
    EXPECT_EQ(es[0].get(1), "1.00");
    // The design is 1 m higher here, so the label goes 15 mm above the design line: 30 + 15 = 45.
    // At the next station the design is lower by 0.5, and the label goes below: 10 - 15 = -5.
    EXPECT_EQ(es[0].get(21), "45.00000");
    EXPECT_EQ(es[1].get(1), "-0.50");
    EXPECT_EQ(es[1].get(21), "-5.00000");
    d->vehieucd = 0;
    es = xuat(*d, dir);
    // With the switch off the two difference labels go. The frame is not removed this time, so
    // five outer lines and the datum label remain.
    EXPECT_EQ(es.size(), 6u);
}

TEST(ProfileDxfRows, HorizontalCurveLabels) {
    auto d = motHang(18);
    d->tduongcong[0] = Str("R=");
    d->tduongcong[2] = Str("Lct=");
    d->tduongcong[3] = Str("Lsc=");
    d->tduongcong[4] = Str("Wmr=");
    d->tduongcong[5] = Str("Isc=");
    d->soduongcongnam = 3;
    d->dc_lytrinhphangiac[1] = 100;
    // With a radius this small only the angle is written. The angle's sign picks the upper or
    // lower place in the row, -3 or -8, and is left out of the text.
    d->dc_bankinh[1] = 0.01f;
    d->dc_goc[1] = Str("-12d30'00\"");
    d->dc_lytrinhphangiac[2] = 200;
    d->dc_bankinh[2] = 0.01f;
    d->dc_goc[2] = Str("12d30'00\"");
    d->dc_lytrinhphangiac[3] = 300;
    d->dc_bankinh[3] = 300;
    d->dc_lchuyentiep[3] = 50;
    d->dc_goc[3] = Str("25d00'00\"");
    // The widening is typed as "0.6" but expected with two decimals, while the superelevation "4"
    // is expected as typed.
    d->dc_morong[3] = Str("0.6");
    d->dc_sieucao[3] = Str("4");
    d->dc_kt2[3] = 40;
    d->dc_p[3] = 3;
    d->dc_t[3] = 70;
    lvtest::ThuMucTam dir;
    const auto es = noiDung(xuat(*d, dir));
    // The two bends without a real curve give one text each, and the curve of radius 300 gives
    // three, stacked at one x.
    ASSERT_EQ(es.size(), 5u);
    const struct {
        const char* text;
        const char* x;
        const char* y;
    } want[] = {
        {"I=12d30'00\"", "100.00000", "-3.00000"},
        {"I=12d30'00\"", "200.00000", "-8.00000"},
        {"I=25d00'00\" R=300 Lct=50", "300.00000", "-3.40000"},
        {"Wmr=0.60 Isc=4 KT/2=40.00", "300.00000", "-6.00000"},
        {"P=3.00 T=70.00", "300.00000", "-8.80000"},
    };
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(es[k].get(1), want[k].text) << k;
        EXPECT_EQ(es[k].get(11), want[k].x) << k;
        EXPECT_EQ(es[k].get(21), want[k].y) << k;
    }
}
