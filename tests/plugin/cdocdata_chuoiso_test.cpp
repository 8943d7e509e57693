// Number and angle texts, and the chainage model of the station record.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "cdocdata.h"

using lv::Str;

namespace {

std::unique_ptr<CDocData> banGhi() {
    const auto mau = std::make_unique<CDocData>();
    return std::make_unique<CDocData>(*mau);
}

constexpr double kPi = 3.14159265358979;

} // namespace

TEST(SoVaGoc, FixedDecimalsClampTheCount) {
    const auto d = banGhi();
    struct Ca {
        int n;
        double x;
        const char* ra;
    };
    const Ca bang[] = {
        {10, 1.23456, "1.2345600000"}, {14, 1.23456, "1.2345600000"}, {-3, 1.5, "2"}, {0, 2.5, "3"},
        {3, -1.2, "-1.200"},           {9, 0.1, "0.100000000"},
    };
    for (const Ca& c : bang) EXPECT_EQ(d->doichuoi(c.n, c.x), Str(c.ra)) << c.n << " " << c.x;
    EXPECT_EQ(d->doichuoi_st(2, Str("abc")), Str("0.00"));
    EXPECT_EQ(d->doichuoi_st(1, Str("  12.34xyz")), Str("12.3"));
}

TEST(SoVaGoc, TrailingZerosDropped) {
    const auto d = banGhi();
    struct Ca {
        int n;
        double x;
        const char* ra;
    };
    const Ca bang[] = {
        {5, 2.0, "2"}, {2, 0.5, "0.5"},       {3, 0, "0.000"}, {0, 120, "120"},      {3, 12.5, "12.5"},
        {3, 10, "10"}, {3, 1.23456, "1.235"}, {1, -3.0, "-3"}, {2, 100.10, "100.1"},
    };
    for (const Ca& c : bang) EXPECT_EQ(d->doichuoibo0(c.n, c.x), Str(c.ra)) << c.n << " " << c.x;
    EXPECT_EQ(d->doichuoibo0_2le(3.10f), Str("3.1"));
    EXPECT_EQ(d->doichuoibo0_2le(3.0f), Str("3"));
    EXPECT_EQ(d->doichuoibo0_2le(0.0f), Str("0.00"));
}

TEST(SoVaGoc, RadiansToDegreesMinutesSecondsWithoutCarry) {
    const auto d = banGhi();
    struct Ca {
        double x;
        const char* ra;
    };
    const Ca bang[] = {
        {0.5, "28d38'52.40\""},
        {-0.5, "-28d38'52.40\""},
        {1.0, "57d17'44.80\""},
        {kPi / 2, "89d59'59.99\""},
        // The single-precision half turn leaves the seconds at 60 rather than carrying.
        {kPi / 4, "44d59'60.00\""},
        {0.0, "0d0'0.00\""},
        // Angles of damaged files (an exchange file's curve angle, a project
        // file's orientation) stop at 10^12 degrees; no number gives none.
        {1e300, "1000000000000d0'0.00\""},
        {-std::numeric_limits<double>::infinity(), "-1000000000000d0'0.00\""},
        {std::numeric_limits<double>::quiet_NaN(), "0d0'0.00\""},
    };
    for (const Ca& c : bang) EXPECT_EQ(d->doiradiansangdophutgiay(c.x), Str(c.ra)) << c.x;
}

TEST(SoVaGoc, AngleTextsToRadians) {
    const auto d = banGhi();
    const double dms = (30 + 15.0 / 60 + 36.0 / 3600) * kPi / 180;
    struct Ca {
        const char* vao;
        double ra;
    };
    const Ca bang[] = {
        {"30D15'36", dms},
        {"-30d15'36", -dms},
        {"30d15'36\"", dms},
        {"30.26", 30.26 * kPi / 180},
        {"30d15", (30 + 15.0 / 3600) * kPi / 180}, // no apostrophe: the rest are seconds
        {"-0d30'0", -0.5 * kPi / 180},             // the sign counts for the minutes too
        {"1d", 0},
        {"d30", 0},
        {"abc", 0},
    };
    for (const Ca& c : bang) EXPECT_FLOAT_EQ(d->doidophutgiaysangradian(Str(c.vao)), static_cast<float>(c.ra)) << c.vao;
}

TEST(SoVaGoc, DecimalCommaNumbers) {
    const auto d = banGhi();
    struct Ca {
        const char* vao;
        double ra;
    };
    const Ca bang[] = {{"3,5", 3.5}, {"3.5", 3.5}, {",5", 0}, {"12,75", 12.75}, {"-0,5", -0.5}, {"7", 7}};
    for (const Ca& c : bang) EXPECT_DOUBLE_EQ(d->doisothapphandauphay(Str(c.vao)), c.ra) << c.vao;
}

TEST(SoVaGoc, SideSlopeRatios) {
    const auto d = banGhi();
    struct Ca {
        float i;
        const char* m;
    };
    const Ca bang[] = {{0, ""},        {0.000001f, ""}, {-50, "2"},  {50, "2"},
                       {33.333f, "3"}, {66.67f, "1.5"}, {40, "2.5"}, {150, "0.67"}};
    for (const Ca& c : bang) EXPECT_EQ(d->tinhmmaidoc(c.i), Str(c.m)) << c.i;

    struct Chuan {
        float i;
        int ketqua;
        const char* m;
    };
    const Chuan chuan[] = {{150, 0, "giu"}, {66.7f, 1, "1.5"},   {400, 1, "0.25"}, {133.3f, 1, "0.75"},
                           {33.3f, 1, "3"}, {100.05f, 0, "giu"}, {-50, 0, "giu"},  {50.04f, 1, "2"}};
    for (const Chuan& c : chuan) {
        Str m("giu");
        EXPECT_EQ(d->tinhmmaidocchuan(c.i, m), c.ketqua) << c.i;
        EXPECT_EQ(m, Str(c.m)) << c.i;
    }
}

// --- chainages --------------------------------------------------------------

TEST(LyTrinh, TextsToMetresWithTheDefaultTable) {
    const auto d = banGhi();
    struct Ca {
        const char* vao;
        double ra;
    };
    const Ca bang[] = {{"0+000", 0}, {"1+50", 1050}, {"12", 12},           {"+5", 5},      {"1+", 1}, {"10+", 10000},
                       {"-20", -20}, {"-1+20", 20},  {"2+150.50", 2150.5}, {"  3+1", 3001}};
    for (const Ca& c : bang) EXPECT_DOUBLE_EQ(d->laylytrinhtuchuoi(Str(c.vao)), c.ra) << c.vao;
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(0), 0);
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(-4), 0);
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(7), 7000);
}

TEST(LyTrinh, KilometreTableEntriesAddUp) {
    const auto d = banGhi();
    d->kmchieudai[1] = 2;
    d->chieudaikm[1] = 950.0f;
    d->kmchieudai[2] = 2;
    d->chieudaikm[2] = 100.0f;
    d->kmchieudai[3] = 0;
    d->chieudaikm[3] = 800.0f;
    EXPECT_DOUBLE_EQ(d->laylytrinhtuchuoi(Str("3+0")), 800 + 1000 + 1050);
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(100), 800 + 1000 + 1050 + 97 * 1000.0);
    int km = 0;
    EXPECT_DOUBLE_EQ(d->doilytrinhrakm(2850, km), 0);
    EXPECT_EQ(km, 3);
    EXPECT_DOUBLE_EQ(d->doilytrinhrakm(2849, km), 1049);
    EXPECT_EQ(km, 2);
    EXPECT_EQ(d->doimetsanglytrinh(900, 1), Str("1+100.0"));
}

TEST(LyTrinh, FarKilometresAndTablesNamingThem) {
    const auto d = banGhi();
    for (int j = 1; j <= 15; ++j) {
        d->kmchieudai[j] = -j; // names no kilometre that counts
        d->chieudaikm[j] = 1.0f;
    }
    d->kmchieudai[4] = 5000;
    d->chieudaikm[4] = 500.0f;
    d->kmchieudai[9] = 2147483647;
    d->chieudaikm[9] = 10.0f;
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(5000), 5000000.0);
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(6000), 5000000.0 + 500 + 999000);
    EXPECT_DOUBLE_EQ(d->laylytrinhtuchuoi(Str("5001+100")), 5000600.0);
    EXPECT_DOUBLE_EQ(d->tinhlytrinhkm(2147483647), 2147483646.0 * 1000 + 500);
    struct Ca {
        double x;
        int km;
        double m;
    };
    const Ca bang[] = {{5000250, 5000, 250}, {5000600, 5001, 100}, {4999999.5, 4999, 999.5}, {1e12, 1000000000, 500}};
    for (const Ca& c : bang) {
        int km = 0;
        EXPECT_DOUBLE_EQ(d->doilytrinhrakm(c.x, km), c.m) << c.x;
        EXPECT_EQ(km, c.km) << c.x;
    }
}

TEST(LyTrinh, MetresToKilometreAndRest) {
    const auto d = banGhi();
    struct Ca {
        double x;
        int km;
        double m;
    };
    const Ca bang[] = {
        {1000.0, 1, 0.0}, {0.0, 0, 0.0}, {-5.0, -1, -5.0}, {2150.5, 2, 150.5}, {123456789.25, 123456, 789.25}};
    for (const Ca& c : bang) {
        int km = 99;
        EXPECT_DOUBLE_EQ(d->doilytrinhrakm(c.x, km), c.m) << c.x;
        EXPECT_EQ(km, c.km) << c.x;
    }
    int km = 0;
    EXPECT_NEAR(d->doilytrinhrakm(999.99995, km), -0.00005, 1e-9);
    EXPECT_EQ(km, 1);

    EXPECT_EQ(d->doimetsanglytrinh(2150.5, 2), Str("2+150.50"));
    EXPECT_EQ(d->doimetsanglytrinh(1034.5, 2), Str("1+34.50"));
    EXPECT_EQ(d->doimetsanglytrinh(999.996, 2), Str("0+1000.00"));
    EXPECT_EQ(d->doimetsanglytrinh(-5, 0), Str("-1+-5"));
}

TEST(LyTrinh, SplitIntoKilometreAndMetres) {
    const auto d = banGhi();
    struct Ca {
        const char* vao;
        int n;
        const char* km;
        const char* m;
    };
    const Ca bang[] = {{"2+150.500", 3, "2", "150.5"},
                       {"150.5", 3, "0", "150.5"},
                       {"Km2+150", 3, "Km2", "150"},
                       {" 3 +7.25", 1, " 3 ", "7.3"},
                       {"+5", 2, "0", "5"}};
    for (const Ca& c : bang) {
        Str km("x");
        EXPECT_EQ(d->tachlytrinhkmvam(Str(c.vao), c.n, km), Str(c.m)) << c.vao;
        EXPECT_EQ(km, Str(c.km)) << c.vao;
    }
}

namespace {

void datTram(CDocData& d, int i, const char* km, const char* m) {
    d.lytrinhkm[static_cast<size_t>(i)] = Str(km);
    d.lytrinhm[static_cast<size_t>(i)] = Str(m);
}

} // namespace

TEST(LyTrinh, SearchWithinFiveCentimetresLaterIndexWins) {
    const auto d = banGhi();
    d->sotracngang = 4;
    datTram(*d, 1, "0", "100");
    datTram(*d, 2, "0", "200");
    datTram(*d, 3, "1", "50");
    datTram(*d, 4, "0", "200.03");
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("100.04")), 1);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("100.06")), 0);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("200.01")), 4);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("1"), Str("50")), 3);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("1050")), 3);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str(""), Str("")), 0);
    // Stations beyond the count are no stations.
    datTram(*d, 5, "0", "0");
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("0")), 0);
}

// A drawn cell belongs to the station nearest its chainage: a curve's middle
// 3.1 cm before the 20 m station keeps its own cell, and of two stations at
// one chainage the one whose texts the cell carries.
TEST(LyTrinh, CellBelongsToTheNearestStationAndOfTwoAsNearToItsOwn) {
    const auto d = banGhi();
    d->sotracngang = 5;
    datTram(*d, 1, "14", "880");
    datTram(*d, 2, "14", "899.969");
    datTram(*d, 3, "14", "900");
    datTram(*d, 4, "0", "200");
    datTram(*d, 5, "0", "200.000");
    struct Case {
        const char *km, *m;
        int tram;
    };
    const Case bang[] = {
        {"14", "899.969", 2}, {"14", "900", 3},    {"14", "899.99", 3}, {"14", "899.98", 2},
        {"14", "880.04", 1},  {"14", "880.06", 0}, {"0", "200", 4},     {"0", "200.000", 5},
        {"0", "200.0", 5},    {"0", "200.049", 5}, {"", "", 0},
    };
    for (const Case& c : bang) EXPECT_EQ(d->timtracngangcuao(Str(c.km), Str(c.m)), c.tram) << c.km << "+" << c.m;
    // A drawn station line (the plan's and the 3D model's labels, the corridor,
    // acd's elevations) by its chainage text takes the same rule; the bare
    // look-up by texts takes the later of two within 5 cm.
    const Case vach[] = {{"", "14+899.969", 2}, {"", "14+900", 3}, {"", "14+899.96900", 2}, {"", "880", 0}};
    for (const Case& c : vach) EXPECT_EQ(d->timtracngangcuavach(Str(c.m)), c.tram) << c.m;
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("14"), Str("899.969")), 3);
}

namespace {

// Stations of one chainage as cc and psc leave them after bdtntd (two
// decimals): two named cc stations at 0+131.50, two unnamed ones there and
// 5 mm on, an unnamed cc station 5 mm past the spacing's 0+140.
struct TramMau {
    const char16_t *ten, *km, *m;
};
constexpr TramMau kTramMotLyTrinh[] = {
    {u"khongten", u"0", u"120"},      {u"C1", u"0", u"131.5"},          {u"C2", u"0", u"131.5"},
    {u"Khoâng teân", u"0", u"131.5"}, {u"Khoâng teân", u"0", u"131.5"}, {u"khongten", u"0", u"140"},
    {u"Khoâng teân", u"0", u"140"},   {u"khongten", u"1", u"0"},
};

void datTramMotLyTrinh(CDocData& d) {
    d.sotracngang = 0;
    for (const TramMau& t : kTramMotLyTrinh) {
        const auto i = static_cast<size_t>(++d.sotracngang);
        d.tenmatcat[i] = Str(t.ten);
        d.lytrinhkm[i] = Str(t.km);
        d.lytrinhm[i] = Str(t.m);
    }
}

} // namespace

// A cell's mark names its station by texts, name and place among the
// stations of those texts and that name; a mark no station answers (a
// station renamed, a place past the last) is read by the chainage rule.
TEST(LyTrinh, CellMarkFindsItsStationAmongThoseOfOneChainage) {
    const auto d = banGhi();
    datTramMotLyTrinh(*d);
    const int thutu[] = {0, 1, 1, 1, 1, 2, 1, 1, 1, 0};
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(d->thututramcungten(i), thutu[i]) << i;
    struct Ca {
        const char16_t *km, *m, *ten;
        int thutu, tram;
    };
    const Ca bang[] = {
        {u"0", u"131.5", u"C1", 1, 2},
        {u"0", u"131.5", u"C2", 1, 3},
        {u"0", u"131.5", u"Khoâng teân", 1, 4},
        {u"0", u"131.5", u"Khoâng teân", 2, 5},
        {u"0", u"140", u"khongten", 1, 6},
        {u"0", u"140", u"Khoâng teân", 1, 7},
        {u"0", u"120", u"khongten", 1, 1},
        {u"1", u"0", u"khongten", 1, 8},
        // No station at that place among those of the texts and the name.
        {u"0", u"131.5", u"Khoâng teân", 3, 0},
        {u"0", u"131.5", u"C1", 0, 0},
        {u"0", u"140", u"C9", 1, 0},
        {u"0", u"131.50", u"C1", 1, 0},
        {u"0", u"160", u"khongten", 1, 0},
    };
    for (const Ca& c : bang)
        EXPECT_EQ(d->timtracngangcuaten(Str(c.km), Str(c.m), Str(c.ten), c.thutu), c.tram)
            << Str(c.km).toUtf8() << "+" << Str(c.m).toUtf8() << " " << Str(c.ten).toUtf8() << " " << c.thutu;

    // A station put in before them and sorted into its place: each mark
    // still finds its own, one place on.
    datTram(*d, 9, "0", "50");
    d->tenmatcat[9] = Str("C0");
    d->sotracngang = 9;
    d->sapxeptracngang();
    ASSERT_EQ(d->tenmatcat[1], Str("C0"));
    for (int i = 0; i < 4; ++i) {
        const Ca& c = bang[i];
        EXPECT_EQ(d->timtracngangcuaten(Str(c.km), Str(c.m), Str(c.ten), c.thutu), c.tram + 1) << i;
    }
}

// Every cell's mark at once, as a redraw reads them, is what each station's
// own gives: stations of one chainage with and without a name, one whose
// metres no float holds, stations with numbers and without.
TEST(LyTrinh, EveryCellMarkAtOnceIsEachStationsOwn) {
    const auto d = banGhi();
    datTramMotLyTrinh(*d);
    const auto them = [&d](const char* km, const char* m, const char* ten) {
        const auto i = static_cast<std::size_t>(++d->sotracngang);
        d->lytrinhkm[i] = Str(km);
        d->lytrinhm[i] = Str(m);
        d->tenmatcat[i] = Str(ten);
    };
    them("0", "1e40", "XA");
    them("0", "1e40", "XA");
    them("0", "131.5", "C1");
    for (int i = 1; i <= d->sotracngang; i += 2)
        d->matram[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(7 * i);
    const std::vector<std::vector<Str>> moi = d->cacmucxdatalytrinhtn();
    ASSERT_EQ(moi.size(), static_cast<std::size_t>(d->sotracngang) + 1);
    for (int i = 1; i <= d->sotracngang; ++i) EXPECT_EQ(moi[static_cast<std::size_t>(i)], d->mucxdatalytrinhtn(i)) << i;
}

// The stations of the plan's and the 3D model's station lines and of acd's:
// each station serves one line, the line of its name first, then the
// nearest; a line staked since the sections were cut takes what the
// chainage rule finds, as before.
TEST(LyTrinh, StationLinesOfOneChainageEachFindTheirOwnStation) {
    const auto d = banGhi();
    datTramMotLyTrinh(*d);
    struct Ca {
        const char16_t *lytrinh, *ten;
        int tram;
    };
    const Ca vach[] = {
        {u"0+120", u"khongten", 1},        {u"0+131.50", u"C2", 3},           {u"0+131.50", u"C1", 2},
        {u"0+131.50", u"Khoâng teân", 4},  {u"0+131.505", u"Khoâng teân", 5}, {u"0+140", u"khongten", 6},
        {u"0+140.005", u"Khoâng teân", 7}, {u"0+140.02", u"khongten", 7},     {u"0+160", u"khongten", 0},
        {u"1+000", u"khongten", 8},
    };
    std::vector<CDocData::VachTram> ds;
    for (const Ca& c : vach) ds.push_back({Str(c.lytrinh), Str(c.ten)});
    const std::vector<int> tram = d->timtracngangcuacacvach(ds);
    ASSERT_EQ(tram.size(), std::size(vach));
    for (std::size_t k = 0; k < tram.size(); ++k)
        EXPECT_EQ(tram[k], vach[k].tram) << Str(vach[k].lytrinh).toUtf8() << " " << Str(vach[k].ten).toUtf8();
    // The two unnamed lines of 0+131.5 given the other way round: the nearer
    // still takes the first station.
    const std::vector<CDocData::VachTram> dao{{Str(u"0+131.505"), Str(u"Khoâng teân")},
                                              {Str(u"0+131.50"), Str(u"Khoâng teân")}};
    EXPECT_EQ(d->timtracngangcuacacvach(dao), (std::vector<int>{5, 4}));
    EXPECT_TRUE(d->timtracngangcuacacvach({}).empty());
}

TEST(LyTrinh, SortIsStableAndMovesEveryStationArray) {
    const auto d = banGhi();
    d->sotracngang = 4;
    datTram(*d, 1, "1", "20");
    datTram(*d, 2, "0", "500");
    datTram(*d, 3, "0", "500");
    datTram(*d, 4, "0", "10");
    for (int i = 1; i <= 4; ++i) {
        d->tenmatcat[static_cast<size_t>(i)] = Str("C") + Str(std::to_string(i));
        d->bankinhr[static_cast<size_t>(i)] = static_cast<float>(i);
        d->cohienhuu[static_cast<size_t>(i)] = i;
        d->vaiphai[static_cast<size_t>(i)] = 10.0f * i;
    }
    d->tenmatcat[5] = Str("ngoai");
    d->sapxeptracngang();
    const char* ten[] = {"", "C4", "C2", "C3", "C1"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d->tenmatcat[static_cast<size_t>(i)], Str(ten[i])) << i;
        const int goc = ten[i][1] - '0';
        EXPECT_FLOAT_EQ(d->bankinhr[static_cast<size_t>(i)], static_cast<float>(goc));
        // The computed edges stay with the station they were computed for.
        EXPECT_EQ(d->cohienhuu[static_cast<size_t>(i)], goc);
        EXPECT_FLOAT_EQ(d->vaiphai[static_cast<size_t>(i)], 10.0f * goc);
    }
    EXPECT_EQ(d->tenmatcat[5], Str("ngoai"));
    // The last exchange (C4 before C2, third pass) moved C2 through the exchange slot.
    EXPECT_EQ(d->tenmatcat[0], Str("C2"));
    EXPECT_EQ(d->lytrinhm[0], Str("500"));
}

TEST(LyTrinh, SortWithoutExchangesLeavesEntryZero) {
    const auto d = banGhi();
    d->sotracngang = 3;
    datTram(*d, 1, "0", "1");
    datTram(*d, 2, "0", "1");
    datTram(*d, 3, "0", "2");
    d->tenmatcat[0] = Str("mau");
    d->sapxeptracngang();
    EXPECT_EQ(d->tenmatcat[0], Str("mau"));
    EXPECT_EQ(d->lytrinhm[1], Str("1"));
}

TEST(LyTrinh, TableRows) {
    const auto d = banGhi();
    struct Ca {
        const char* hang;
        int ketqua;
        double lt;
        double gt;
        const char* du;
    };
    const Ca bang[] = {
        {"  1+200  35.50  abc def", 1, 1200.0, 35.5, "abc def"},
        {"1+200 35.5", 1, 1200.0, 35.5, " "},
        {"57", 0, 0, 0, " "},
        {"12 ", 0, 0, 0, " "},
        {"          1+200 35.5", 0, 0, 0, " "},
        {"120 4 x", 1, 120.0, 4.0, "x"},
        {"120\t4 5", 1, 120.0, 5.0, " "},
        {"2.5+10 7", 1, 2010.0, 7.0, " "},
        {"+10 7    abc", 1, 10.0, 7.0, "abc"},
    };
    for (const Ca& c : bang) {
        double lt = -1, gt = -1;
        Str du("x");
        EXPECT_EQ(d->phantichchuoilytrinh(Str(c.hang), lt, gt, du), c.ketqua) << c.hang;
        EXPECT_DOUBLE_EQ(lt, c.lt) << c.hang;
        EXPECT_DOUBLE_EQ(gt, c.gt) << c.hang;
        EXPECT_EQ(du, Str(c.du)) << c.hang;
    }
}
