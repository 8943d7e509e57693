// A section's design carried from the old station list to the new one by
// chainage, over a small record that has a few of the section's fields.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "duan/giuthietke.h"
#include "text/vni.h"

using lv::Str;
namespace duan = lv::duan;

namespace {

// A row of the pairing with kept stations: old and new lists, what the
// staking kept on each new station, and the old station each new one takes.
struct CaGiu {
    const char* ten;
    std::vector<duan::TramGhep> cu, moi;
    std::vector<std::optional<duan::TramGiu>> truoc;
    std::vector<int> nguon;
};

template <std::size_t N>
void kiemGhep(const CaGiu (&bang)[N]) {
    for (const CaGiu& c : bang) EXPECT_EQ(duan::ghepTram(c.cu, c.moi, c.truoc), c.nguon) << c.ten;
}

struct BanGhi {
    template <class T>
    using Mang = std::array<T, 8>;
    int sotracngang = 0;
    Mang<Str> tenmatcat{}, lytrinhkm{}, lytrinhm{}, tunhien{}, caodothietke{}, ranhtrai_docphai{};
    Mang<int> daucau{};
    Mang<float> cong_caotuongcanh{};
    Mang<float> hienhuutrai{}; // a computed value
    Mang<float> bankinhr{};    // written from the curve table
};

// What the command writes: name, chainage and ground.
bool laThietKe(auto t) {
    using T = decltype(t);
    using namespace duan::truong;
    return !(std::is_same_v<T, tenmatcat> || std::is_same_v<T, lytrinhkm> || std::is_same_v<T, lytrinhm> ||
             std::is_same_v<T, tunhien>);
}
const auto giu = [](auto t) { return laThietKe(t); };

// What the command writes of station i: name, chainage and ground.
void ghiLenh(BanGhi& r, int i, const char* ten, const char* km, const char* m) {
    r.tenmatcat[i] = Str(ten);
    r.lytrinhkm[i] = Str(km);
    r.lytrinhm[i] = Str(m);
    r.tunhien[i] = Str("tn ") + Str(ten);
}

// A station as a new section: the command's fields and a new section's values.
void datTram(BanGhi& r, int i, const char* ten, const char* km, const char* m) {
    ghiLenh(r, i, ten, km, m);
    r.caodothietke[i] = Str();
    r.ranhtrai_docphai[i] = duan::truong::ranhtrai_docphai::macDinh();
    r.daucau[i] = 0;
    r.cong_caotuongcanh[i] = duan::truong::cong_caotuongcanh::macDinh();
    r.hienhuutrai[i] = 0;
}

TEST(GiuThietKe, StationsMeetTheirOwnChainageWithinACentimetre) {
    struct Ca {
        const char* ten;
        std::vector<double> cu, moi;
        std::vector<int> nguon;
    };
    const Ca bang[] = {
        {"reverse order", {0, 148260, 148280, 149060}, {0, 149060, 148280, 148260}, {0, 3, 2, 1}},
        {"curve middle within 1 cm", {0, 150279.54}, {0, 150279.549}, {0, 1}},
        {"2 cm away is another place", {0, 150279.54}, {0, 150279.56}, {0, 0}},
        {"added station", {0, 100, 140}, {0, 100, 120, 140}, {0, 1, 0, 2}},
        {"dropped station", {0, 100, 120, 140}, {0, 100, 140}, {0, 1, 3}},
        {"two on one place each keep one", {0, 100, 100.004}, {0, 100.004, 100}, {0, 2, 1}},
        {"one old serves one new", {0, 100}, {0, 100, 100}, {0, 1, 0}},
        {"nothing before", {0}, {0, 100, 120}, {0, 0, 0}},
    };
    for (const Ca& c : bang) EXPECT_EQ(duan::ghepTheoLyTrinh(c.cu, c.moi), c.nguon) << c.ten;
}

// Of the old stations on one place, a new station takes the one of its own
// name and kind first, then the nearest: two stations at one chainage keep
// each its own design whichever order the lists hold them in.
TEST(GiuThietKe, OfTwoStationsOnOnePlaceEachTakesItsOwnByNameAndKind) {
    using T = duan::TramGhep;
    struct Ca {
        const char* ten;
        std::vector<T> cu, moi;
        std::vector<int> nguon;
    };
    const Ca bang[] = {
        {"named one first in the old list",
         {{}, {1200, Str("CC-D"), 6}, {1200, Str(), -1}},
         {{}, {1200, Str(), -1}, {1200, Str("CC-D"), 6}},
         {0, 2, 1}},
        {"merged onto the named line: the named design stays",
         {{}, {1200, Str("khongten"), -1}, {1200, Str("CC-D"), 6}},
         {{}, {1200, Str("CC-D"), 6}},
         {0, 2}},
        {"the same name before the nearer one",
         {{}, {131.5, Str("A"), 0}, {131.505, Str("B"), 0}},
         {{}, {131.5, Str("B"), 0}, {131.505, Str("A"), 0}},
         {0, 2, 1}},
        {"kind tells two unnamed stations apart",
         {{}, {140, Str(), 7}, {140.005, Str(), -1}},
         {{}, {140, Str("Khongten"), -1}, {140.005, Str(), 7}},
         {0, 2, 1}},
        {"a kind not known matches any", {{}, {50, Str("P1"), 0}}, {{}, {50.004, Str(" P1 "), 3}}, {0, 1}},
        {"another name still takes a place left free", {{}, {80, Str("H1"), 0}}, {{}, {80, Str("C8"), 0}}, {0, 1}},
        {"a name does not reach past a centimetre", {{}, {80, Str("H1"), 0}}, {{}, {80.02, Str("H1"), 0}}, {0, 0}},
    };
    for (const Ca& c : bang) EXPECT_EQ(duan::ghepTram(c.cu, c.moi), c.nguon) << c.ten;
}

// A staking that re-chained a station as the same station kept on its line
// the chainage the old list knew it by (an earlier build's mark, without the
// ground): the station takes that one's design first, the others meet on
// their own chainages, and a kept chainage that finds no old station falls
// back to the station's own.
TEST(GiuThietKe, AStationReChainedByAStakingTakesTheDesignItHadBefore) {
    using G = duan::TramGiu;
    using C = std::optional<G>;
    using Ca = CaGiu;
    const Ca bang[] = {
        {"picked station 2.65 m back, its neighbours on their chainages",
         {{}, {13120, Str(), 0}, {13131.5, Str("CC-A"), 0}, {13140, Str(), 0}},
         {{}, {13120, Str(), 0}, {13128.85, Str("CC-A"), 0}, {13140, Str(), 0}},
         {C{}, C{}, C{G{13131.5, {}}}, C{}},
         {0, 1, 2, 3}},
        {"curve middle now where an interval station was: each its own",
         {{}, {13500, Str(), 0}, {13517.34, Str(), 0}},
         {{}, {13500, Str(), 0}, {13514.68, Str(), 0}, {13517.34, Str(), 0}},
         {C{}, C{}, C{G{13517.34, {}}}, C{}},
         {0, 1, 2, 0}},
        {"kept chainage within a centimetre",
         {{}, {150279.54, Str(), 0}},
         {{}, {150276.88, Str(), 0}},
         {C{}, C{G{150279.546, {}}}},
         {0, 1}},
        {"kept chainage with no old station: its own chainage",
         {{}, {13200, Str(), 0}},
         {{}, {13200, Str(), 0}},
         {C{}, C{G{13131.5, {}}}},
         {0, 1}},
        {"without kept chainages as before",
         {{}, {100, Str(), 0}, {120, Str(), 0}},
         {{}, {100, Str(), 0}, {120, Str(), 0}},
         {},
         {0, 1, 2}},
        {"of two old stations on the kept chainage, the same name",
         {{}, {1200, Str("khongten"), 0}, {1200, Str("CC-D"), 0}},
         {{}, {1197.35, Str("CC-D"), 0}},
         {C{}, C{G{1200, {}}}},
         {0, 2}},
        {"station named again since (renumbered): the kept chainage still holds",
         {{}, {1200, Str("C13"), 0}, {1197.35, Str(), 0}},
         {{}, {1197.35, Str("C14"), 0}},
         {C{}, C{G{1200, {}}}},
         {0, 1}},
        {"kept chainage out of date: the station was cut on its new one already",
         {{}, {1197.35, Str("CC-D"), 0}, {1200, Str("CC-X"), 0}},
         {{}, {1197.35, Str("CC-D"), 0}},
         {C{}, C{G{1200, {}}}},
         {0, 1}},
    };
    kiemGhep(bang);
}

// The mark a staking keeps names the old station's ground as well: names and
// chainages may repeat (two stations left with the default name, 5 m apart,
// both moved 5 m on), the station still takes its own; a mark whose ground no
// old station on its chainage has any more (the sections were cut again
// since, by a build that leaves the mark) is no mark, and the station meets
// on its own chainage; of two old stations with that ground on the chainage,
// the rule of names.
TEST(GiuThietKe, AKeptStationNamedByItsGroundTakesThatStationAlone) {
    using C = std::optional<duan::TramGiu>;
    const std::uint64_t a = duan::dauVetTuNhien(Str("-20.000 \t101.2\r\n0.000 \t101.5\r\n"));
    const std::uint64_t b = duan::dauVetTuNhien(Str("-20.000 \t99.8\r\n0.000 \t100.1\r\n"));
    using Ca = CaGiu;
    const Ca bang[] = {
        {"two unnamed stations 5 m apart, both 5 m on: each its own",
         {{}, {610, Str(), 0, a}, {615, Str(), 0, b}},
         {{}, {615, Str(), 0}, {620, Str(), 0}},
         {C{}, C{{610, a}}, C{{615, b}}},
         {0, 1, 2}},
        {"an earlier build's marks in the same case lose the first",
         {{}, {610, Str(), 0, a}, {615, Str(), 0, b}},
         {{}, {615, Str(), 0}, {620, Str(), 0}},
         {C{}, C{{610, {}}}, C{{615, {}}}},
         {0, 0, 2}},
        {"cut again since: another station's section on the kept chainage",
         {{}, {610, Str(), 0, b}, {615, Str(), 0, a}},
         {{}, {615, Str(), 0}},
         {C{}, C{{610, a}}},
         {0, 2}},
        {"cut again since and nothing on its own chainage: no old station",
         {{}, {610, Str(), 0, b}},
         {{}, {615, Str(), 0}},
         {C{}, C{{610, a}}},
         {0, 0}},
        {"two of that ground on the chainage: the same name",
         {{}, {1200, Str("khongten"), 0, a}, {1200, Str("CC-D"), 0, a}},
         {{}, {1197.35, Str("CC-D"), 0}},
         {C{}, C{{1200, a}}},
         {0, 2}},
        {"renumbered by dtc since: the ground still holds",
         {{}, {1200, Str("C13"), 0, a}, {1197.35, Str("C14"), 0, b}},
         {{}, {1197.35, Str("C14"), 0}, {1200, Str("C15"), 0}},
         {C{}, C{{1200, a}}, C{}},
         {0, 1, 0}},
    };
    kiemGhep(bang);
}

// A station's number decides before anything else, wherever either station
// stands and whatever its name or ground; a number no old station has, or a
// station without one, meets by the rules of chainage and name; of two new
// stations of one number (a line copied with its number), the nearer.
TEST(GiuThietKe, AStationOfANumberIsTheOldStationOfThatNumber) {
    using C = std::optional<duan::TramGiu>;
    const std::uint64_t a = duan::dauVetTuNhien(Str("-20.000 \t101.2\r\n0.000 \t101.5\r\n"));
    using Ca = CaGiu;
    const Ca bang[] = {
        {"moved 5 m and its ground changed since its mark was kept",
         {{}, {610, Str("CX"), 0, a, 7}},
         {{}, {615, Str("CX"), 0, 0, 7}},
         {C{}, C{{610, a + 1}}},
         {0, 1}},
        {"renamed, and a newcomer of its old name on its point",
         {{}, {131.5, Str("CX"), 0, 0, 1}, {131.5, Str(), 0, 0, 2}},
         {{}, {131.5, Str("CX"), 0, 0, 1}, {131.5, Str("C6"), 0, 0, 2}, {131.5, Str(), 0, 0, 0}},
         {},
         {0, 1, 2, 0}},
        {"the number before the chainage: another's old chainage",
         {{}, {610, Str(), 0, 0, 3}, {615, Str(), 0, 0, 4}},
         {{}, {615, Str(), 0, 0, 3}, {620, Str(), 0, 0, 4}},
         {},
         {0, 1, 2}},
        {"a number no old station has: by chainage",
         {{}, {100, Str(), 0, 0, 5}},
         {{}, {100, Str(), 0, 0, 9}},
         {},
         {0, 1}},
        {"a line copied with its number: the nearer keeps it, the other by chainage",
         {{}, {100, Str(), 0, 0, 5}, {300, Str(), 0, 0, 6}},
         {{}, {300, Str(), 0, 0, 5}, {100.2, Str(), 0, 0, 5}},
         {},
         {0, 2, 1}},
    };
    kiemGhep(bang);
}

// A station whose line stayed where lines on its point were merged (dtc, psc)
// takes the design of the first of the merged stations whose old station
// holds one, where its own holds none; its own old station serves it all the
// same, so no newcomer takes that; a merged station whose line still stands
// (by its number, its kept ground, or on its chainage where the line's number
// cannot be read or names no old station) is that line's; it keeps its own
// number.
TEST(GiuThietKe, AStationTakesTheDesignOfAStationMergedIntoItWhereItHasNone) {
    using T = duan::TramGhep;
    const auto cu = [](double c, std::uint32_t so, bool thietKe) {
        T t{c, Str(), 0, 0, so};
        t.coThietKe = thietKe;
        return t;
    };
    const auto moi = [](double c, std::uint32_t so, std::vector<std::uint32_t> gop) {
        return T{c, Str(), 0, 0, so, std::move(gop)};
    };
    const auto hong = [](T t) {
        t.soHong = true;
        return t;
    };
    const auto dau = [](T t, std::uint64_t d) {
        t.dauVet = d;
        return t;
    };
    // A line standing where its section was cut, named anew where given.
    const auto dung = [](T t, const char* ten = "") {
        t.dungChoCat = true;
        t.ten = Str(ten);
        return t;
    };
    using Ca = CaGiu;
    const Ca bang[] = {
        {"its own holds none, the merged one does",
         {{}, cu(100, 1, false), cu(100, 2, true)},
         {{}, moi(100, 1, {2})},
         {},
         {0, 2}},
        {"both hold one: its own", {{}, cu(100, 1, true), cu(100, 2, true)}, {{}, moi(100, 1, {2})}, {}, {0, 1}},
        {"neither holds one: its own", {{}, cu(100, 1, false), cu(100, 2, false)}, {{}, moi(100, 1, {2})}, {}, {0, 1}},
        {"the first merged that holds one",
         {{}, cu(100, 1, false), cu(100, 2, false), cu(100, 3, true), cu(100, 4, true)},
         {{}, moi(100, 1, {2, 4, 3})},
         {},
         {0, 4}},
        {"a line without a number of its own, beside another old station",
         {{}, cu(0, 6, false), cu(0, 5, true)},
         {{}, moi(0, 0, {5})},
         {},
         {0, 2}},
        {"a merged number no old station has", {{}, cu(100, 1, false)}, {{}, moi(100, 1, {9})}, {}, {0, 1}},
        {"its own old station stays its: a newcomer on the point takes neither",
         {{}, cu(100, 1, false), cu(100, 2, true)},
         {{}, moi(100, 1, {2}), moi(100, 0, {})},
         {},
         {0, 2, 0}},
        {"the merged station's line stands again: that line keeps it",
         {{}, cu(100, 1, false), cu(100, 2, true)},
         {{}, moi(100, 1, {2}), moi(100, 2, {})},
         {},
         {0, 1, 2}},
        {"two lines left on the point: the one without a design takes it",
         {{}, cu(100, 1, true), cu(100, 2, false), cu(100, 3, true)},
         {{}, moi(100, 1, {3}), moi(100, 2, {3})},
         {},
         {0, 1, 3}},
        {"the merged station's line stands, its number unreadable: that line keeps it",
         {{}, cu(120, 1, false), cu(100, 2, true)},
         {{}, moi(120, 1, {2}), hong(moi(100, 0, {}))},
         {},
         {0, 1, 2}},
        {"the merged station's line stands, its number no old station's: that line keeps it",
         {{}, cu(120, 1, false), cu(100, 2, true)},
         {{}, moi(120, 1, {2}), moi(100, 9, {})},
         {},
         {0, 1, 2}},
        {"the merged station's line stands where it was cut, without a number: that line keeps it",
         {{}, cu(120, 1, false), cu(100, 2, true)},
         {{}, moi(120, 1, {2}), dung(moi(100, 0, {}))},
         {},
         {0, 1, 2}},
        {"the same, renamed since and its number unreadable: that line keeps it",
         {{}, cu(120, 1, false), cu(100, 2, true)},
         {{}, moi(120, 1, {2}), dung(hong(moi(100, 0, {})), "C3")},
         {},
         {0, 1, 2}},
        {"a line on the chainage drawn off the place of the cut: the merge holds",
         {{}, cu(120, 1, false), cu(100, 2, true)},
         {{}, moi(120, 1, {2}), moi(100, 0, {})},
         {},
         {0, 2, 0}},
        {"a newcomer where the lines merged, standing where the cut was: the merge holds",
         {{}, cu(100, 1, false), cu(100, 2, true)},
         {{}, moi(100, 1, {2}), dung(moi(100, 0, {}))},
         {},
         {0, 2, 0}},
        {"a staking kept the merged station by its ground: that line keeps it",
         {{}, cu(120, 1, false), dau(cu(100, 2, true), 77)},
         {{}, moi(140, 1, {2}), moi(120, 0, {})},
         {{}, std::nullopt, duan::TramGiu{100, 77}},
         {0, 1, 2}},
    };
    kiemGhep(bang);

    struct So {
        const char* ten;
        T moi, cu;
        std::uint32_t so;
    };
    const So soBang[] = {
        {"took a merged station: its own number", moi(100, 1, {2}), cu(100, 2, true), 1},
        {"a line without a number takes the merged one's", moi(0, 0, {5}), cu(0, 5, true), 5},
        {"its own station", moi(100, 1, {2}), cu(100, 1, false), 1},
        {"met by chainage: the old station's", moi(100, 9, {}), cu(100, 3, false), 3},
    };
    for (const So& c : soBang) EXPECT_EQ(duan::soGiuLai(c.moi, c.cu), c.so) << c.ten;

    // The station a line of an old station was merged into.
    const std::vector<T> moiDs{{}, moi(100, 1, {}), moi(120, 3, {7, 2})};
    EXPECT_EQ(duan::tramGopVao(moiDs, cu(120, 2, true)), 2);
    EXPECT_EQ(duan::tramGopVao(moiDs, cu(100, 1, true)), 0);
    EXPECT_EQ(duan::tramGopVao(moiDs, cu(100, 0, true)), 0);
}

// The ground's mark reads the text as the drawing and the project file give it
// back: white space between values counts as one space, none at the ends; a
// value changed, or one more row, is another mark.
// A line moved off its place, whose number names no old station, is the old
// station of the chainage and name it carried only where nothing else may be
// that station: line 2 carried 131.5 "CX" before it was moved.
TEST(GiuThietKe, AMovedLineWhoseNumberNamesNoStationIsTheOneStationItsMarksName) {
    using V = std::vector<duan::TramGhep>;
    using G = std::vector<std::optional<duan::TramGiu>>;
    const V cu{{}, {120, Str("khongten"), 0, 0, 7}, {131.5, Str("CX"), 0, 0, 8}, {140, Str("khongten"), 0, 0, 9}};
    const duan::TramGhep dong{120, Str("khongten"), 0, 0, 0}, doi{131.5, Str("CX"), 0, 0, 77};
    const struct {
        const char* ten;
        V cu, vach;
        G truoc;
        int tram;
    } bang[] = {
        {"sure", cu, {{}, dong, doi}, {}, 2},
        {"without a number", cu, {{}, dong, {131.5, Str("CX"), 0, 0, 0}}, {}, 2},
        {"within a centimetre", cu, {{}, dong, {131.509, Str("CX"), 0, 0, 77}}, {}, 2},
        {"its number names an old station", cu, {{}, dong, {131.5, Str("CX"), 0, 0, 9}}, {}, 0},
        {"another name", cu, {{}, dong, {131.5, Str("CY"), 0, 0, 77}}, {}, 0},
        {"another chainage", cu, {{}, dong, {131.52, Str("CX"), 0, 0, 77}}, {}, 0},
        {"another line of that chainage and name", cu, {{}, doi, {131.5, Str("CX"), 0, 0, 78}}, {}, 0},
        {"another line of that chainage under another name", cu, {{}, {131.5, Str("CY"), 0, 0, 0}, doi}, {}, 2},
        {"another line carries the station's number", cu, {{}, {150, Str("CX"), 0, 0, 8}, doi}, {}, 0},
        {"another line kept the station", cu, {{}, dong, doi}, {std::nullopt, duan::TramGiu{131.5, {}}}, 0},
        {"the line kept a station", cu, {{}, dong, doi}, {std::nullopt, std::nullopt, duan::TramGiu{120, {}}}, 0},
        {"two old stations of that chainage and name",
         {{}, {131.5, Str("CX"), 0, 0, 8}, {131.5, Str("CX"), 0, 0, 9}},
         {{}, dong, doi},
         {},
         0},
    };
    for (const auto& c : bang) EXPECT_EQ(duan::tramCuaVachDoi(c.cu, c.vach, c.truoc, 2), c.tram) << c.ten;
}

TEST(GiuThietKe, TheGroundsMarkIsTheSameForTheSameValuesOnly) {
    const Str tn("-20.000 \t101.234\r\n0.000 \t101.500\r\n20.000 \t100.875\r\n");
    const std::uint64_t m = duan::dauVetTuNhien(tn);
    EXPECT_EQ(duan::dauVetTuNhien(Str("-20.000 101.234\n0.000 101.500\n20.000 100.875")), m);
    EXPECT_EQ(duan::dauVetTuNhien(Str("  -20.000\t\t101.234\r\n0.000 \t101.500\r\n20.000 \t100.875\r\n\r\n")), m);
    for (const char* khac :
         {"-20.000 \t101.235\r\n0.000 \t101.500\r\n20.000 \t100.875\r\n", "-20.000 \t101.234\r\n0.000 \t101.500\r\n",
          "-20.000 \t101.234\r\n0.000 \t101.500\r\n20.000 \t100.875\r\n25.000 \t100.1\r\n",
          "-20.000101.234\r\n0.000 \t101.500\r\n20.000 \t100.875\r\n", ""})
        EXPECT_NE(duan::dauVetTuNhien(Str(khac)), m) << khac;
    // Stored in drawings: the value of a text never changes between builds.
    EXPECT_EQ(duan::dauVetTuNhien(Str("")), 14695981039346656037ull);
    EXPECT_EQ(duan::dauVetTuNhien(Str("a")), 0xaf63dc4c8601ec8cull);
}

// Three stations, designs on the first and the last; the list cut again holds
// them in reverse order, loses the middle one and gains one. Each design stays
// on its chainage, the added station takes a new section's values, and only
// the dropped station that held a design is named.
TEST(GiuThietKe, DesignsFollowTheirChainageAndDroppedOnesAreNamed) {
    BanGhi r;
    r.sotracngang = 4;
    datTram(r, 1, "C1", "148", "260");
    datTram(r, 2, "Khongten", "148", "280");
    datTram(r, 3, "P", "150", "279.54");
    datTram(r, 4, "Khongten", "153", "000");
    r.caodothietke[1] = Str("101.25");
    r.cong_caotuongcanh[1] = 0.8f;
    r.caodothietke[3] = Str("104.50");
    r.daucau[3] = 1;
    r.caodothietke[4] = Str("107.00");
    r.hienhuutrai[2] = 3.5f;       // computed only
    r.ranhtrai_docphai[2] = Str(); // blank
    r.bankinhr[2] = 90.0f;         // from the curve it lies on: no design to name either
    const std::vector<double> cu{0, 148260, 148280, 150279.54, 153000};

    // The command has written the new list's names, chainages and ground.
    ghiLenh(r, 1, "P", "150", "279.54");
    ghiLenh(r, 2, "", "149", "060");
    ghiLenh(r, 3, "C1", "148", "260");
    r.sotracngang = 3;
    const std::vector<double> moi{0, 150279.54, 149060, 148260};

    const std::vector<int> nguon = duan::ghepTheoLyTrinh(cu, moi);
    EXPECT_EQ(duan::thietKeBiBo(r, 4, nguon, giu), (std::vector<int>{4}));
    duan::chuyenThietKe(r, r, nguon, giu);

    EXPECT_EQ(r.caodothietke[1], Str("104.50"));
    EXPECT_EQ(r.daucau[1], 1);
    EXPECT_EQ(r.caodothietke[2], Str());
    EXPECT_EQ(r.daucau[2], 0);
    EXPECT_FLOAT_EQ(r.cong_caotuongcanh[2], 0.3f);
    EXPECT_FLOAT_EQ(r.hienhuutrai[2], 0.0f);
    EXPECT_EQ(r.ranhtrai_docphai[2], Str("1.50"));
    EXPECT_FLOAT_EQ(r.bankinhr[2], 0.0f);
    EXPECT_EQ(r.caodothietke[3], Str("101.25"));
    EXPECT_FLOAT_EQ(r.cong_caotuongcanh[3], 0.8f);
    // The command's own fields are left as it wrote them.
    EXPECT_EQ(r.tenmatcat[1], Str("P"));
    EXPECT_EQ(r.tunhien[3], Str("tn C1"));
}

TEST(GiuThietKe, ReadFromAnotherRecordLeavesItAsItWas) {
    BanGhi cu, moi;
    cu.sotracngang = 2;
    datTram(cu, 1, "A", "0", "20");
    datTram(cu, 2, "B", "0", "40");
    cu.caodothietke[2] = Str("9.5");
    datTram(moi, 1, "B", "0", "40");
    datTram(moi, 2, "A", "0", "20");
    moi.caodothietke[1] = Str("stale");
    const std::vector<int> nguon = duan::ghepTheoLyTrinh({0, 20, 40}, {0, 40, 20});
    duan::chuyenThietKe(moi, cu, nguon, giu);
    EXPECT_EQ(moi.caodothietke[1], Str("9.5"));
    EXPECT_EQ(moi.caodothietke[2], Str());
    EXPECT_EQ(cu.caodothietke[2], Str("9.5"));
}

TEST(GiuThietKe, StationNames) {
    struct Ca {
        const char *ten, *km, *m, *ra;
    };
    const Ca bang[] = {
        {"", "149", "060", "Km149+060"},
        {"Khongten", "149", "060", "Km149+060"},
        {"khongten", "150", "279.54", "Km150+279.54"},
        {"P3", "150", "279.54", "P3 Km150+279.54"},
        {"Kho\u00e2ng te\u00e2n", "15", "341.76", "Km15+341.76"}, // cc's default, in the VNI face
    };
    for (const Ca& c : bang) EXPECT_EQ(duan::tenTram(Str(c.ten), Str(c.km), Str(c.m)).toUtf8(), c.ra) << c.ten;
    // A name typed in the VNI face, kept one byte a unit, named as typed.
    const Str vni = lv::unicodeToVni(Str("Cống C1"));
    ASSERT_NE(vni, Str("Cống C1"));
    EXPECT_EQ(duan::tenTram(vni, Str("1"), Str("20")).toUtf8(), "Cống C1 Km1+20");
    EXPECT_EQ(duan::noiTenTram({Str("Km1+0"), Str("C2 Km1+20")}).toUtf8(), "Km1+0, C2 Km1+20");
}

} // namespace
