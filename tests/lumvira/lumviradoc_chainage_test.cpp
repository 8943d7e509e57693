// The chainage model: kilometre starts, metres back to Km + m, station search,
// the stable sort through element 0, and the reading of typed chainages.
#include <cmath>

#include "docsogo.h"
#include "lumviradoc_fixture.h"

using lv::Str;
using namespace lvtest;

namespace {

void themMatCat(ClumviraDoc& d, const char* km, const char* m, const char* ten) {
    const int i = ++d.sotracngang;
    d.lytrinhkm[i] = Str(km);
    d.lytrinhm[i] = Str(m);
    d.tenmatcat[i] = Str(ten);
}

} // namespace

TEST(Chainage, DefaultKilometres) {
    auto d = taoDoc();
    EXPECT_EQ(d->tinhlytrinhkm(3), 3000.0f);
    EXPECT_EQ(d->tinhlytrinhkm(0), 0.0f);
    EXPECT_EQ(d->tinhlytrinhkm(-4), 0.0f);
    EXPECT_EQ(d->laylytrinhtuchuoi(Str("3+25")), 3025.0f);
    int km = -9;
    EXPECT_EQ(d->doilytrinhrakm(3025.0f, km), 25.0f);
    EXPECT_EQ(km, 3);
    EXPECT_EQ(d->doilytrinhrakm(1000.0f, km), 0.0f);
    EXPECT_EQ(km, 1);
    EXPECT_EQ(d->doilytrinhrakm(0.0f, km), 0.0f);
    EXPECT_EQ(km, 0);
    EXPECT_EQ(d->doilytrinhrakm(-12.5f, km), -12.5f);
    EXPECT_EQ(km, -1);
    // Just below a kilometre boundary already counts to the next kilometre.
    const float m = d->doilytrinhrakm(999.99994f, km);
    EXPECT_EQ(km, 1);
    EXPECT_NEAR(m, -0.00006f, 0.00001f);
    EXPECT_LT(m, 0.0f);
}

TEST(Chainage, ChainageTexts) {
    auto d = taoDoc();
    struct {
        const char* text;
        float metres;
    } cases[] = {
        {"2+350.5", 2350.5f}, {"+50", 50.0f},         {"1+", 1.0f},  {"-1+50", 50.0f},   {"2350.5", 2350.5f},
        {"0+000", 0.0f},      {"12+3.25", 12003.25f}, {"abc", 0.0f}, {" 2+10", 2010.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(d->laylytrinhtuchuoi(Str(c.text)), c.metres) << c.text;
}

TEST(Chainage, KilometreLengthTable) {
    auto d = taoDoc();
    d->chieudaikm[2] = 950.0f; // entry 2 lists km 2
    EXPECT_EQ(d->tinhlytrinhkm(3), 2950.0f);
    int km = 0;
    EXPECT_EQ(d->doilytrinhrakm(2950.0f, km), 0.0f);
    EXPECT_EQ(km, 3);
    EXPECT_EQ(d->laylytrinhtuchuoi(Str("3+0")), 2950.0f);

    // Two entries for the same kilometre add up.
    d->kmchieudai[9] = 2;
    d->chieudaikm[9] = 100.0f;
    EXPECT_EQ(d->chieudaicayso(2), 1050.0f);
    EXPECT_EQ(d->tinhlytrinhkm(3), 3050.0f);

    // A zero-length kilometre 0: kilometre 1 starts at 0.
    auto e = taoDoc();
    e->kmchieudai[4] = 0;
    e->chieudaikm[4] = 0.0f;
    EXPECT_EQ(e->tinhlytrinhkm(1), 0.0f);
    EXPECT_EQ(e->doilytrinhrakm(0.0f, km), 0.0f);
    EXPECT_EQ(km, 1);
}

TEST(Chainage, WalksAreBoundedForAbsurdInput) {
    auto d = taoDoc();
    int km = 0;
    // Beyond the range where adding 1000 m still changes a float sum.
    const float m = d->doilytrinhrakm(3.0e10f, km);
    EXPECT_GT(km, 0);
    EXPECT_TRUE(std::isfinite(m));
    EXPECT_GT(d->tinhlytrinhkm(2000000000), 0.0f);
    EXPECT_GT(d->laylytrinhtuchuoi(Str("99999999999+5")), 0.0f);
}

TEST(Chainage, StationSearchWithinOneMetreTakesTheLastMatch) {
    auto d = taoDoc();
    themMatCat(*d, "0", "100.0", "A");
    themMatCat(*d, "0", "100.8", "B");
    themMatCat(*d, "1", "20", "C");
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("100.5")), 2);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("102")), 0);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("101.8")), 2); // bound included
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("99")), 1);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("1"), Str("20")), 3);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("1020")), 3);
    EXPECT_EQ(d->lytrinhmatcat(3), 1020.0f);
}

TEST(Chainage, SortIsStableAndAlwaysMarksModified) {
    auto d = taoDoc();
    themMatCat(*d, "0", "50", "X");
    themMatCat(*d, "0", "50", "Y");
    themMatCat(*d, "0", "50", "Z");
    const Str mau0 = d->tenmatcat[0];
    d->setModifiedFlag(false);
    d->sapxeptracngang();
    EXPECT_TRUE(d->isModified());
    EXPECT_EQ(d->tenmatcat[1], Str("X"));
    EXPECT_EQ(d->tenmatcat[2], Str("Y"));
    EXPECT_EQ(d->tenmatcat[3], Str("Z"));
    EXPECT_EQ(d->tenmatcat[0], mau0); // nothing moved: the template stays

    auto e = taoDoc();
    e->setModifiedFlag(false);
    e->sapxeptracngang();
    EXPECT_TRUE(e->isModified());
}

TEST(Chainage, SortMovesStationsThroughTheTemplateButNotTheComputedSlots) {
    auto d = taoDoc();
    themMatCat(*d, "0", "10", "A");
    themMatCat(*d, "0", "20", "B");
    themMatCat(*d, "0", "30", "C");
    themMatCat(*d, "0", "50", "E"); // station 4
    themMatCat(*d, "0", "40", "D"); // station 5: the last exchange swaps 4 and 5
    for (int i = 1; i <= 5; ++i) {
        d->daucau[i] = i;
        d->dayboviaphai[i] = 0.1f * i;          // slot 89, moved
        d->cong_duongkinh[i] = 1.0f * i;        // slot 87, moved
        d->sieucao[i] = Str(std::to_string(i)); // slot 57, moved
        d->cohienhuu[i] = 10 + i;               // slot 58, stays
        d->vaiphai[i] = 20.0f + i;              // slot 70, stays
        d->chuadung60[i] = 30.0f + i;           // slot 60, stays
    }
    d->tracnganghienhanh = 4;
    d->sapxeptracngang();
    const char* order[] = {"A", "B", "C", "D", "E"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d->tenmatcat[i], Str(order[i - 1])) << i;
    EXPECT_EQ(d->daucau[4], 5);
    EXPECT_EQ(d->daucau[5], 4);
    EXPECT_EQ(d->sieucao[5], Str("4"));
    EXPECT_FLOAT_EQ(d->dayboviaphai[5], 0.4f);
    // Element 0 holds what is now station 5 (formerly station 4).
    EXPECT_EQ(d->tenmatcat[0], Str("E"));
    EXPECT_EQ(d->daucau[0], 4);
    EXPECT_EQ(d->lytrinhm[0], Str("50"));
    EXPECT_FLOAT_EQ(d->cong_duongkinh[0], 4.0f);
    EXPECT_FLOAT_EQ(d->dayboviaphai[0], 0.4f);
    // The computed slots stay with their index.
    EXPECT_EQ(d->cohienhuu[4], 14);
    EXPECT_EQ(d->cohienhuu[5], 15);
    EXPECT_EQ(d->vaiphai[4], 24.0f);
    EXPECT_EQ(d->chuadung60[5], 35.0f);
    EXPECT_EQ(d->tracnganghienhanh, 4);
}

TEST(Chainage, SortUsesTheKilometreTable) {
    auto d = taoDoc();
    d->chieudaikm[1] = 500.0f;         // km 1 is 500 m: km 2 starts at 1500
    themMatCat(*d, "2", "0", "late");  // 1500
    themMatCat(*d, "1", "600", "mid"); // 1600 > 1500 although "1+600" reads earlier
    themMatCat(*d, "0", "900", "first");
    d->sapxeptracngang();
    EXPECT_EQ(d->tenmatcat[1], Str("first"));
    EXPECT_EQ(d->tenmatcat[2], Str("late"));
    EXPECT_EQ(d->tenmatcat[3], Str("mid"));
}

TEST(Chainage, TypedRowsOfChainageValueAndName) {
    auto d = taoDoc();
    struct {
        const char* row;
        int result;
        float chainage;
        float value;
        const char* name;
    } cases[] = {
        {"1+20 35.5 A12", 1, 1020.0f, 35.5f, "A12"},
        {"  100 12", 1, 100.0f, 12.0f, " "},
        {"100", 0, 0.0f, 0.0f, " "},
        {"100\t12", 0, 0.0f, 0.0f, " "},
        {"100 12   XY", 1, 100.0f, 12.0f, "XY"},
        {"100 12  A", 1, 100.0f, 12.0f, " A"},
        {"          100 12", 0, 0.0f, 0.0f, " "},
        {"         100 12", 1, 100.0f, 12.0f, " "},
        {"100    7.25", 1, 100.0f, 7.25f, " "},
        {"+50 3", 1, 50.0f, 3.0f, " "},
        {"2+5 -1.5 Km 2", 1, 2005.0f, -1.5f, "Km 2"},
        {"ab", 0, 0.0f, 0.0f, " "},
        // Typed as Vietnamese writes numbers: the comma is the decimal point.
        {"250,000 2,500", 1, 250.0f, 2.5f, " "},
        {"250 2,5", 1, 250.0f, 2.5f, " "},
        {"0+115,5 -1,25 C1", 1, 115.5f, -1.25f, "C1"},
        // A field that is no number is no number, not the number it begins with.
        {"250 abc", 0, 0.0f, 0.0f, " "},
        {"nea 250,2.5", 0, 0.0f, 0.0f, " "},
        {"250 2.5.1", 0, 0.0f, 0.0f, " "},
        {"1e3 5", 0, 0.0f, 0.0f, " "},
        {"-1+50 5", 0, 0.0f, 0.0f, " "},
    };
    for (const auto& c : cases) {
        float ch = -1, v = -1;
        Str ten("?");
        EXPECT_EQ(d->phantichchuoilytrinh(Str(c.row), ch, v, ten), c.result) << c.row;
        EXPECT_EQ(ch, c.chainage) << c.row;
        EXPECT_EQ(v, c.value) << c.row;
        EXPECT_EQ(ten, Str(c.name)) << c.row;
    }
}

// The kilometre walk ends with Km100000: a typed km after it used to be read as
// Km100000 ("100001+000" and "2147483647+000" at its start), metres beyond its
// end were kept as typed. Both are refused with a word, and the end follows the
// kilometre-length table.
TEST(Chainage, TypedChainagesPastTheLastKilometreAreRefused) {
    auto d = taoDoc();
    const std::string xa = "vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000.";
    struct {
        const char* go;
        bool nhan;
    } cases[] = {
        {"100000+000", true},      {"100000+999,5", true},   {"100000999.5", true},
        {"-100000999", true},      {"100000+1000", false},   {"100001+000", false},
        {"2147483647+000", false}, {"99999999999+5", false}, {"100001000", false},
        {"-100001000", false},     {"1e9", false},           {"50000000", true},
        {"200000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.go);
        const std::string loi = d->loilytrinhgo(Str(c.go)).toUtf8();
        EXPECT_EQ(d->lytrinhgo(Str(c.go)).has_value(), c.nhan) << loi;
        if (c.nhan) {
            EXPECT_EQ(loi, "");
        } else if (std::string(c.go) == "1e9") {
            EXPECT_EQ(loi, "\"1e9\" không phải là lý trình.\nLý trình gõ km+m hoặc số mét, dấu thập phân là dấu chấm "
                           "hoặc dấu phẩy: 1+250.5 hoặc 1250,5.");
        } else {
            EXPECT_EQ(loi, "\"" + std::string(c.go) + "\" " + xa);
        }
    }
    // A row and a range say so too.
    EXPECT_EQ(d->loichuoilytrinh(Str("100001+000 2.5"), false).toUtf8(), "\"100001+000\" " + xa);
    float ch = -1, v = -1;
    Str ten;
    EXPECT_EQ(d->phantichchuoilytrinh(Str("100001+000 2.5"), ch, v, ten), 0);
    Str pham = Str("0+000 100000+1000");
    EXPECT_EQ(lumvira::laphamvi(*d)(pham).toUtf8(), "\"100000+1000\" " + xa);

    // A kilometre of the table 500 m shorter ends the walk 500 m sooner.
    d->chieudaikm[7] = 500.0f; // entry 7 lists km 7
    EXPECT_TRUE(d->lytrinhgo(Str("100000499")));
    EXPECT_FALSE(d->lytrinhgo(Str("100000500")));
    EXPECT_TRUE(d->lytrinhgo(Str("100000+999")));
    EXPECT_FALSE(d->lytrinhgo(Str("100000+1000")));
}
