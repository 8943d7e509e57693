// The profile rebuild: tidying of the stored lists, the station and natural
// elevation tables, the grade line with its vertical curves, the design
// elevations written into the sections and the bounds of every derived list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tracdoc_mau.h"

using namespace lvtest;

namespace {

// Runs the profile rebuild on small projects whose results can be worked out by hand. A test
// appends sections, grade points, natural points, ditch points or datum marks to the stored lists,
// calls tinhtoantracdoc, and reads both the derived tables and the fields written back into the
// sections. The stored lists are themselves sorted and thinned by the call, so an index used
// before it may mean another entry afterwards. The lists count from 1. Several tests change one
// setting and rebuild again, to show what a second run keeps.
class Rebuild : public DuAn {};

// Elevation on the crest example by hand: tangents 0.02 and -0.02 meeting at
// (100, 102), R 2000, tangent points at 60 and 140.
double dinhLoi(double x) {
    if (x <= 60) return 100 + 0.02 * x;
    if (x >= 140) return 102 - 0.02 * (x - 100);
    return 101.2 + 0.02 * (x - 60) - (x - 60) * (x - 60) / 4000.0;
}

// With nothing stored, the datum list still holds the origin from the fixture, (0, 90), and an end
// entry at 10000 with the same height, so it spans the profile even without marks.
TEST_F(Rebuild, EmptyProjectLeavesOnlyTheDatumOriginAndSentinel) {
    d->sotracngang = 0;
    d->somucsosanh = 0;
    d->tinhtoantracdoc();
    for (int n : {d->sococtd, d->sodinhtkmss, d->socaodotk, d->sodiemtieptk, d->sotnmss, d->socaodotn, d->somepmattrai,
                  d->somepmatphai, d->sodiemvetk, d->sodiemdcnam, d->soranhtraimss, d->socaodoranhtrai,
                  d->soranhphaimss, d->socaodoranhphai})
        EXPECT_EQ(n, 0);
    ASSERT_EQ(d->sodoanmss, 2);
    EXPECT_EQ(d->doanmss_x[1], 0.0f);
    EXPECT_EQ(d->doanmss_y[1], 90.0f);
    EXPECT_EQ(d->doanmss_x[2], 10000.0f);
    EXPECT_EQ(d->doanmss_y[2], 90.0f);
    EXPECT_TRUE(hop.messages().empty());
}

TEST_F(Rebuild, StoredListsAreTidied) {
    // Deleted natural points, three in a row.
    const float tn[] = {10, -2000, -1500, -1001, 20};
    for (float x : tn) {
        const int i = ++d->sodiemtntd;
        d->lytrinhtntd[i] = x;
        d->caodotntd[i] = x / 10;
    }
    // Two grade points at one chainage: the later one after sorting stays.
    themDinh(*d, 300, 5, 0);
    themDinh(*d, 100, 1, 0);
    themDinh(*d, 100, 2, 700);
    themDinh(*d, -1200, 9, 0);
    // Manholes 0.05 m apart lose the first; 0.2 m apart both stay.
    const float hg[] = {50.05f, 50.0f, 80.0f, 80.2f};
    // The number and diameter follow the order of entry, not the chainage, so the checks below
    // would show parallel arrays that were sorted or shifted out of step.
    for (int k = 0; k < 4; ++k) {
        const int i = ++d->sohoga;
        d->lytrinhhoga[i] = hg[k];
        d->tenhoga[i] = lv::format("H%d", k + 1);
        d->duongkinhtrong[i] = static_cast<float>(k + 1);
    }
    d->tinhtoantracdoc();
    ASSERT_EQ(d->sodiemtntd, 2);
    EXPECT_EQ(d->lytrinhtntd[1], 10.0f);
    EXPECT_EQ(d->lytrinhtntd[2], 20.0f);
    ASSERT_EQ(d->sodinhtk, 2);
    EXPECT_EQ(d->lytrinhtk[1], 100.0f);
    EXPECT_EQ(d->caodotk[1], 2.0f);
    EXPECT_EQ(d->bankinhdcdung[1], 700.0f);
    EXPECT_EQ(d->lytrinhtk[2], 300.0f);
    ASSERT_EQ(d->sohoga, 3);
    EXPECT_EQ(u8(d->tenhoga[1]), "H1"); // 50.0 dropped in favour of 50.05
    EXPECT_EQ(d->duongkinhtrong[1], 1.0f);
    EXPECT_EQ(u8(d->tenhoga[2]), "H3");
    EXPECT_EQ(u8(d->tenhoga[3]), "H4");
}

// Grade 0.02 up and down with R 2000 puts the tangent points at 60 and 140, and the section at 130
// gets 101.2 + 1.4 - 1.225 = 101.375.
TEST_F(Rebuild, CrestCurveTangentsSamplesAndDesignElevations) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 102, 2000);
    themDinh(*d, 200, 100);
    const int a = themMatCat(*d, 30);
    const int b = themMatCat(*d, 100);
    const int c = themMatCat(*d, 130);
    const int ngoai = themMatCat(*d, 250);
    // Lies beyond the last grade point at 200, so the height entered here must survive the
    // rebuild.
    d->caodothietke[ngoai] = Str("77.000");
    d->tinhtoantracdoc();

    EXPECT_FLOAT_EQ(d->tiepcudcdung[2], 40.0f);
    EXPECT_EQ(d->tiepcudcdung[1], 0.0f);
    ASSERT_EQ(d->sodiemtieptk, 4);
    // Chainage, height and kind of each point. The start of a crest curve has kind 2, the start of
    // a sag has 1 in the next test, and the others here have 0.
    const float tiep[4][3] = {{0, 100, 0}, {60, 101.2f, 2}, {140, 101.2f, 0}, {200, 100, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(d->diemtieptk_x[k + 1], tiep[k][0]) << k;
        EXPECT_NEAR(d->diemtieptk_y[k + 1], tiep[k][1], 1e-4) << k;
        EXPECT_EQ(d->diemtieptk_z[k + 1], tiep[k][2]) << k;
    }
    // First, two tangent points, 100 95 .. 65, 100 105 .. 135, last.
    ASSERT_EQ(d->sodiemvetk, 20 + 1); // plus the datum origin at 0 inserted once more
    std::vector<float> xs;
    for (int k = 1; k <= d->sodiemvetk; ++k) {
        if (k > 1) {
            // Equal neighbours are allowed, since some chainages are entered twice.
            EXPECT_LE(d->diemvetk_x[k - 1], d->diemvetk_x[k]);
        }
        EXPECT_NEAR(d->diemvetk_y[k], dinhLoi(d->diemvetk_x[k]), 2e-4) << d->diemvetk_x[k];
        xs.push_back(d->diemvetk_x[k]);
    }
    for (float x : {60.0f, 65.0f, 90.0f, 100.0f, 135.0f, 140.0f}) {
        EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    }
    // Sampling runs outward from the grade point in both directions, so 100 appears once for each
    // half.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 100.0f), 2);

    EXPECT_EQ(u8(d->caodothietke[a]), "100.600");
    EXPECT_EQ(u8(d->caodothietke[b]), "101.600");
    EXPECT_EQ(u8(d->caodothietke[c]), lv::format("%.3f", dinhLoi(130)).toUtf8());
    EXPECT_EQ(u8(d->caodothietke[ngoai]), "77.000");
    // Every natural-table chainage inside the grade line has a design elevation.
    for (int k = 1; k <= d->socaodotk; ++k)
        EXPECT_NEAR(d->caodotk_y[k], dinhLoi(d->caodotk_x[k]), 0.02) << d->caodotk_x[k];
}

// The mirror image of the crest: 98 + 0.4 = 98.4 at the grade point, and kind 1 at the start of
// the curve.
TEST_F(Rebuild, SagCurveLiesAboveTheGradePoint) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 98, 2000);
    themDinh(*d, 200, 100);
    const int s = themMatCat(*d, 100);
    d->tinhtoantracdoc();
    EXPECT_EQ(d->diemtieptk_z[2], 1.0f);
    EXPECT_EQ(u8(d->caodothietke[s]), "98.400");
}

// Without a radius there are no tangent points or samples, so both lists hold just the three grade
// points.
TEST_F(Rebuild, GradePointWithoutRadiusAddsOnlyItself) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 102, 0);
    themDinh(*d, 200, 100);
    d->gocxtd = -50; // datum origin outside the grade line adds no drawing point
    d->tinhtoantracdoc();
    EXPECT_EQ(d->sodiemtieptk, 3);
    EXPECT_EQ(d->sodiemvetk, 3);
    EXPECT_EQ(d->tiepcudcdung[2], 0.0f);
}

TEST_F(Rebuild, DatumMarkSplitsTheGradeLines) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 102, 2000);
    themDinh(*d, 200, 100);
    // Keeps the origin off the grade line, so that the extra points come from the mark at 120
    // alone.
    d->gocxtd = -50;
    d->somucsosanh = 1;
    d->lytrinhmss[1] = 120;
    d->caodomss[1] = 95;
    d->tinhtoantracdoc();
    ASSERT_EQ(d->sodoanmss, 3);
    EXPECT_EQ(d->doanmss_x[1], -50.0f);
    EXPECT_EQ(d->doanmss_x[2], 120.0f);
    EXPECT_EQ(d->doanmss_y[2], 95.0f);
    // The end entry lies 10000 beyond the last grade point at 200, where the empty project had it
    // at 10000.
    EXPECT_EQ(d->doanmss_x[3], 10200.0f);
    int tai120 = 0;
    for (int k = 1; k <= d->sodiemvetk; ++k)
        if (d->diemvetk_x[k] == 120.0f) {
            ++tai120;
            // The drawing line follows the curve: 101.2 + 1.2 - 0.9 = 101.5 at 120.
            EXPECT_NEAR(d->diemvetk_y[k], 101.5, 1e-4);
        }
    EXPECT_EQ(tai120, 3); // the sample itself and one for each pair sharing it
    ASSERT_EQ(d->sodinhtkmss, 4);
    EXPECT_EQ(d->dinhtkmss_x[3], 120.0f);
    // This list splits the straight line between grade points instead, so the same chainage gives
    // 102 - 20 * 0.02 = 101.6.
    EXPECT_NEAR(d->dinhtkmss_y[3], 101.6, 1e-4);
}

// The height entered by hand stays, as there is no grade line to replace it.
TEST_F(Rebuild, NoGradePointsLeaveTheSectionsAlone) {
    const int s = themMatCat(*d, 10);
    d->caodothietke[s] = Str("55.500");
    d->tinhtoantracdoc();
    EXPECT_EQ(d->sodiemvetk, 0);
    EXPECT_EQ(d->socaodotk, 0);
    EXPECT_EQ(u8(d->caodothietke[s]), "55.500");
    EXPECT_EQ(d->sodoanmss, 2);
}

TEST_F(Rebuild, NaturalElevationAtTheCentre) {
    const int a = themMatCat(*d, 0);
    d->tunhien[a] = Str("-5.000 \t120.000\r\n0.000 \t123.450\r\n5.000 \t121.000\r\n");
    const int b = themMatCat(*d, 20);
    d->tunhien[b] = Str("-5.000 \t120.000\r\n0.000 \t123.000\r\n1.000 \t124.000\r\n");
    // The profile centre lies 0.5 off the surveyed one, halfway between the rows at 0 and 1:
    // 123.5.
    d->lechtam[b] = Str("0.5");
    const int c = themMatCat(*d, 40);
    // The rows lie on both sides of the centre, but none is at offset 0. The height is not
    // interpolated here; the station gets 1000 and a message.
    d->tunhien[c] = Str("-5.000 \t120.000\r\n5.000 \t121.000\r\n");
    d->lytrinhkm[c] = Str("0");
    // Replaces the 40.000 written by the helper, because the message repeats the stored text and
    // is compared exactly.
    d->lytrinhm[c] = Str("40");
    d->tinhtoantracdoc();
    ASSERT_EQ(d->sococtd, 3);
    EXPECT_FLOAT_EQ(d->caodotntaicoc[1], 123.45f);
    EXPECT_FLOAT_EQ(d->caodotntaicoc[2], 123.5f);
    EXPECT_EQ(d->caodotntaicoc[3], 1000.0f);
    EXPECT_EQ(u8(d->tencoctd[2]), "C2");
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(u8(hop.messages()[0]), "Tại Km0+40  không thể tính được cao độ tự nhiên trên trắc dọc. Cần xem lại");

    hop.clear();
    // The centre offset no longer counts, so the second station takes the row at 0, 123.0.
    d->tnvetaitim = 1; // natural line at the surveyed centre: the offset-0 row counts
    d->tinhtoantracdoc();
    EXPECT_FLOAT_EQ(d->caodotntaicoc[2], 123.0f);
}

// Of two entries 0.03 m apart the one with the larger chainage stays, whichever list it came from:
// the natural point at 100.03 beats the station at 100, and the station at 200 beats the point at
// 199.97.
TEST_F(Rebuild, NaturalLinePointsMergeIntoTheStationTable) {
    themMatCat(*d, 100, 10);
    themMatCat(*d, 200, 20);
    auto themTn = [&](float x, float z, const char* ten) {
        const int i = ++d->sodiemtntd;
        d->lytrinhtntd[i] = x;
        d->caodotntd[i] = z;
        d->tencoctntd[i] = Str(ten);
    };
    themTn(100.03f, 11, "sau");   // replaces the station at 100
    themTn(199.97f, 19, "truoc"); // dropped for the station at 200
    // Added last but expected second, so the merged table must be sorted.
    themTn(150, 30, "giua");
    d->tinhtoantracdoc();
    ASSERT_EQ(d->sococtd, 3);
    EXPECT_EQ(u8(d->tencoctd[1]), "sau");
    EXPECT_EQ(d->caodotntaicoc[1], 11.0f);
    EXPECT_EQ(u8(d->tencoctd[2]), "giua");
    EXPECT_EQ(u8(d->tencoctd[3]), "C2");
    EXPECT_EQ(d->caodotntaicoc[3], 20.0f);
}

// The grade point at 40 has no station, so its natural height comes from the neighbours: 10 + 10 *
// 40 / 100 = 14. Those at 0 and 100 coincide with stations and add nothing.
TEST_F(Rebuild, GradePointAddsAnInterpolatedNaturalElevation) {
    themMatCat(*d, 0, 10);
    themMatCat(*d, 100, 20);
    themDinh(*d, 0, 50);
    themDinh(*d, 40, 51);
    themDinh(*d, 100, 50);
    d->tinhtoantracdoc();
    ASSERT_EQ(d->socaodotn, 3);
    EXPECT_EQ(d->caodotn_x[2], 40.0f);
    EXPECT_FLOAT_EQ(d->caodotn_y[2], 14.0f);
    // Natural line split at the datum origin 0: the station itself, no more.
    EXPECT_EQ(d->sotnmss, 3);
}

TEST_F(Rebuild, PavementEdgeLines) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 100);
    const int s = themMatCat(*d, 50);
    // The left list uses the row coded L. Its height adds up the falls from the centre: 100 - 3.5
    // * 0.02 - 0.5 * 0.04 = 99.91. The right side has no code here, so it gives no point at 50.
    d->matduong[s] = Str("-4.000 \t4.000L\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n4.000 \t4.000\r\n");
    d->caodothietke[s] = Str("100.000");
    const int r = themMatCat(*d, 60);
    // N marks the right edge, and a negative crossfall rises outward: 100 - 0.07 + 0.5 * 0.01 =
    // 99.935.
    d->matduong[r] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n4.000 \t-1.000N\r\n");
    d->caodothietke[r] = Str("100.000");
    d->tinhtoantracdoc();
    ASSERT_EQ(d->somepmattrai, 1);
    EXPECT_EQ(d->mepmattrai_x[1], 50.0f);
    EXPECT_NEAR(d->mepmattrai_y[1], 99.91, 1e-4);
    ASSERT_EQ(d->somepmatphai, 1);
    EXPECT_EQ(d->mepmatphai_x[1], 60.0f);
    EXPECT_NEAR(d->mepmatphai_y[1], 100.0 - 0.07 + 0.005, 1e-4);
}

// A ditch point of kind 1 joins itself to the next by a straight line, so the section at 50 gets
// 99.5, halfway between 100 and 99. A point of kind 0 serves only a section at its own chainage.
TEST_F(Rebuild, LeftDitchBottomsReachTheSections) {
    const int a = themMatCat(*d, 0);
    const int b = themMatCat(*d, 50);
    const int c = themMatCat(*d, 100);
    const int lech = themMatCat(*d, 150);
    d->ranhtrai_caododay[lech] = Str("7.000");
    d->soranhtraitd = 2;
    d->lytrinhranhtrai[1] = 0;
    d->caodoranhtrai[1] = 100;
    d->kieuranhtrai[1] = 1;
    d->lytrinhranhtrai[2] = 100;
    d->caodoranhtrai[2] = 99;
    d->kieuranhtrai[2] = 0;
    // A ditch point 0.06 m beside the last section leaves it alone.
    d->soranhtraitd = 3;
    d->lytrinhranhtrai[3] = 150.06f;
    d->caodoranhtrai[3] = 50;
    d->kieuranhtrai[3] = 0;
    d->tinhtoantracdoc();
    EXPECT_EQ(u8(d->ranhtrai_caododay[a]), "100.000");
    EXPECT_EQ(u8(d->ranhtrai_caododay[b]), "99.500");
    EXPECT_EQ(u8(d->ranhtrai_caododay[c]), "99.000");
    EXPECT_EQ(u8(d->ranhtrai_caododay[lech]), "7.000");
    bool co50 = false;
    for (int k = 1; k <= d->socaodoranhtrai; ++k)
        if (d->caodoranhtrai_x[k] == 50.0f) {
            co50 = true;
            EXPECT_FLOAT_EQ(d->caodoranhtrai_y[k], 99.5f);
        }
    EXPECT_TRUE(co50);

    // With the join switched off, the section at 50 has no ditch point of its own and keeps the
    // 1.000 entered by hand.
    d->kieuranhtrai[1] = 0;
    d->ranhtrai_caododay[b] = Str("1.000");
    d->tinhtoantracdoc();
    EXPECT_EQ(d->socaodoranhtrai, 3); // only the ditch points themselves
    EXPECT_EQ(u8(d->ranhtrai_caododay[b]), "1.000");
}

// The row coded R keeps its offset of -5 while its crossfall changes from 10 to 62. The drop from
// 99.93 at -3.5 to the ditch bottom at 99 is 0.93 over 1.5 m.
TEST_F(Rebuild, DitchBottomMovesTheCodedPavementRow) {
    themDinh(*d, 0, 100);
    themDinh(*d, 100, 100);
    const int s = themMatCat(*d, 50);
    d->matduong[s] = Str("-5.000 \t10.000R\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    d->soranhtraitd = 1;
    d->lytrinhranhtrai[1] = 50;
    d->caodoranhtrai[1] = 99.0f;
    d->kieuranhtrai[1] = 0;
    d->tinhtoantracdoc();
    EXPECT_EQ(u8(d->ranhtrai_caododay[s]), "99.000");
    EXPECT_NE(u8(d->matduong[s]), "-5.000 \t10.000R\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    // The coded row now ends at the ditch bottom: 100 - 0.07 - 1.5 * i / 100 = 99.
    const std::string rows = u8(d->matduong[s]);
    EXPECT_NE(rows.find("-5.000"), std::string::npos) << rows;
    EXPECT_NE(rows.find("62.000"), std::string::npos) << rows;
}

// Every derived list stays inside its arrays whatever the input.
TEST_F(Rebuild, DerivedListsAreBounded) {
    // 1250 sections against the 900 entries the station table accepts, with natural points added
    // beyond them.
    for (int i = 0; i < 1250; ++i) themMatCat(*d, static_cast<float>(i) * 2.0f);
    for (int i = 1; i < lumvira::kSoDiemTnTd; ++i) {
        d->lytrinhtntd[i] = 5000.0f + static_cast<float>(i);
        d->caodotntd[i] = 1;
    }
    d->sodiemtntd = lumvira::kSoDiemTnTd - 1;
    // Long vertical curves sample far more than the drawing list holds.
    for (int i = 0; i < 200; ++i) themDinh(*d, static_cast<float>(i) * 50.0f, (i % 2) ? 110.0f : 100.0f, 1.0e5f);
    for (int i = 1; i < lumvira::kSoMucSoSanh; ++i) {
        d->lytrinhmss[i] = static_cast<float>(i) * 10.0f;
        d->caodomss[i] = 1;
    }
    // The marks alone fill the datum list, so the origin and the end entry have to compete with
    // them for room.
    d->somucsosanh = lumvira::kSoMucSoSanh - 1;
    d->tinhtoantracdoc();
    // The station table stops at exactly 900; for most other lists only the upper bound is fixed.
    EXPECT_EQ(d->sococtd, 900);
    EXPECT_LE(d->sodiemvetk, 3499);
    EXPECT_EQ(d->sodoanmss, 50);
    EXPECT_LE(d->socaodotn, 2149);
    EXPECT_LE(d->socaodotk, 2149);
    EXPECT_LE(d->sotnmss, 2149);
    EXPECT_LE(d->sodinhtkmss, 1500);
    // The end sentinel is kept when the datum marks fill the list.
    EXPECT_GE(d->doanmss_x[d->sodoanmss], 10000.0f);
}

} // namespace
