// The cell's description: the natural line cut at the cell's edges under
// each program's rule, its band values, and the outline lines the programs
// draw alike, as a back end receives them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "otracngang/duong.h"
#include "otracngang/tunhien.h"
#include "tracngang/ketquatracngang.h"
#include "tracngang/khecong.h"

using namespace lv::otracngang;

namespace {

// A back end that writes down what it receives.
template <class R>
struct Ghi final : BoVeBang<R> {
    // Every call appends one string, so comparing the whole list checks the order of the calls as
    // well as their contents. The leading letter tells which call it was, and the digit after it
    // is the numeric value of the Net or Hang passed in, so renumbering those enums changes the
    // expected strings.
    std::vector<std::string> viec;
    // Going through double gives both builds the same six-decimal text, so the expected strings
    // absorb rounding below that: 9 + 0.3 is matched as 9.300000.
    static std::string so(R v) { return std::to_string(static_cast<double>(v)); }
    void duong(Net n, Diem<R> a, Diem<R> b) override {
        viec.push_back("L" + std::to_string(static_cast<int>(n)) + " " + so(a.x) + "," + so(a.y) + " " + so(b.x) + "," +
                       so(b.y));
    }
    void dongXuongBang(Net n, Diem<R> p) override {
        viec.push_back("D" + std::to_string(static_cast<int>(n)) + " " + so(p.x) + "," + so(p.y));
    }
    void vachHang(Hang h, R x) override { viec.push_back("V" + std::to_string(static_cast<int>(h)) + " " + so(x)); }
    void soHang(Hang h, R x, R v) override {
        viec.push_back("S" + std::to_string(static_cast<int>(h)) + " " + so(x) + " " + so(v));
    }
};

// Entries 1..n of a list, entry 0 unused.
template <class R>
struct Ds {
    std::array<R, 16> x{}, y{};
    int n = 0;
    // The count rises before the write, so the first pair lands in entry 1 and entry 0 stays zero.
    // With 16 slots at most 15 pairs fit, and nothing here checks that.
    Ds(std::initializer_list<std::pair<R, R>> p) {
        for (const auto& [a, b] : p) {
            ++n;
            x[static_cast<std::size_t>(n)] = a;
            y[static_cast<std::size_t>(n)] = b;
        }
    }
};

// Turns points into pairs, which compare with == and which gtest can print when a list differs.
template <class R>
std::vector<std::pair<R, R>> cap(const std::vector<Diem<R>>& p) {
    std::vector<std::pair<R, R>> v;
    for (const auto& d : p) v.emplace_back(d.x, d.y);
    return v;
}

TEST(CatTuNhien, EdgesJoinTheLineSortedAndOnlyTheCellsPartStays) {
    // Ground from -10 to 10 rising 1 in 10; the cell spans -5..5.
    const Ds<double> tn{{-10, 9}, {-2, 9.8}, {4, 10.4}, {10, 11}};
    // The first list is the ground with the edge points merged in, the second the stretch left
    // inside the cell. The ground follows y = 10 + x/10, so an edge at -5 gives 9.5. With a
    // capacity of 5 the four ground points leave one place: the left edge takes it, and the inside
    // part then ends at 4 instead of 5. With the 0.01 margin, -2 is kept because it lies only
    // 0.005 outside -1.995.
    struct Case {
        const char* ten;
        QuyTacCat q;
        double trai, phai;
        std::vector<std::pair<double, double>> du, trong;
    } cases[] = {
        {"both edges cut a segment",
         {},
         -5,
         5,
         {{-10, 9}, {-5, 9.5}, {-2, 9.8}, {4, 10.4}, {5, 10.5}, {10, 11}},
         {{-5, 9.5}, {-2, 9.8}, {4, 10.4}, {5, 10.5}}},
        {"a cell wider than the ground adds nothing",
         {},
         -20,
         20,
         {{-10, 9}, {-2, 9.8}, {4, 10.4}, {10, 11}},
         {{-10, 9}, {-2, 9.8}, {4, 10.4}, {10, 11}}},
        {"a full list takes no edge point",
         {.sucChua = 4},
         -5,
         5,
         {{-10, 9}, {-2, 9.8}, {4, 10.4}, {10, 11}},
         {{-2, 9.8}, {4, 10.4}}},
        {"room for one edge point takes the left one",
         {.sucChua = 5},
         -5,
         5,
         {{-10, 9}, {-5, 9.5}, {-2, 9.8}, {4, 10.4}, {10, 11}},
         {{-5, 9.5}, {-2, 9.8}, {4, 10.4}}},
        {"the margin keeps a point just beyond the edge",
         {.le = 0.01f},
         -1.995,
         3.995,
         {{-10, 9}, {-2, 9.8}, {-1.995, 9.8005}, {3.995, 10.3995}, {4, 10.4}, {10, 11}},
         {{-2, 9.8}, {-1.995, 9.8005}, {3.995, 10.3995}, {4, 10.4}}},
    };
    for (const Case& c : cases) {
        const auto r = catTuNhien<double>(tn.x.data(), tn.y.data(), tn.n, c.trai, c.phai, c.q);
        // The sizes are asserted because the loop indexes the result by the expected length; a
        // mismatch ends the whole test, so later cases do not run.
        ASSERT_EQ(r.du.size(), c.du.size()) << c.ten;
        for (std::size_t k = 0; k < c.du.size(); ++k) {
            EXPECT_DOUBLE_EQ(r.du[k].x, c.du[k].first) << c.ten << " " << k;
            EXPECT_NEAR(r.du[k].y, c.du[k].second, 1e-9) << c.ten << " " << k;
        }
        ASSERT_EQ(r.trong.size(), c.trong.size()) << c.ten;
        // Only offsets are compared for the inside part; heights are checked on the full line
        // above.
        for (std::size_t k = 0; k < c.trong.size(); ++k) EXPECT_DOUBLE_EQ(r.trong[k].x, c.trong[k].first) << c.ten;
    }
}

// A ground that folds back meets a cell of no width twice on each edge; the
// two gathering orders then list the equal offsets differently, which is why
// the painter's order is kept apart from the writers'.
TEST(CatTuNhien, GatheringOrderDecidesEqualOffsets) {
    // At offset 0 the first segment passes at 11 and the second at 13. Both cell edges lie there,
    // so each segment is hit twice. Gathering segment by segment gives 11, 11, 13, 13; gathering
    // edge by edge gives 11, 13, 11, 13.
    const Ds<float> tn{{-2, 10}, {2, 12}, {-2, 14}};
    struct Case {
        bool theoCanh;
        std::vector<std::pair<float, float>> trong;
    } cases[] = {
        {false, {{0, 11}, {0, 11}, {0, 13}, {0, 13}}},
        {true, {{0, 11}, {0, 13}, {0, 11}, {0, 13}}},
    };
    for (const Case& c : cases) {
        QuyTacCat q;
        q.theoCanh = c.theoCanh;
        const auto r = catTuNhien<float>(tn.x.data(), tn.y.data(), tn.n, 0.0f, 0.0f, q);
        EXPECT_EQ(cap(r.trong), c.trong) << c.theoCanh;
        EXPECT_EQ(r.du.front().y, 10) << "equal offsets keep the ground's order";
        // Ground points 1 and 3 both lie at -2, so heights 10 and 14 come first, ahead of the four
        // crossings at 0.
        EXPECT_EQ(r.du[1].y, 14);
    }
}

TEST(GhiBangTuNhien, LeadersTicksValuesStrictlyInsideAndDistances) {
    const Ds<float> tn{{-10, 9}, {-2, 9.5f}, {4, 10}, {10, 11}};
    const auto c = catTuNhien<float>(tn.x.data(), tn.y.data(), tn.n, -5.0f, 5.0f, {});
    Ghi<float> g;
    ghiBangTuNhien<float>(g, c, -5.0f, 5.0f);
    // The edge heights are interpolated: 9 + 0.5 * 5/8 = 9.3125 at -5, and 10 + 1/6 at 5. Leaders
    // and ticks include the edges, while the S1 heights cover only -2 and 4. Each S0 entry is a
    // distance placed midway between neighbours: -5 to -2 gives 3 at -3.5. The three distances add
    // up to the cell width of 10.
    const std::vector<std::string> mong = {
        "D1 -5.000000,9.312500", "D1 -2.000000,9.500000", "D1 4.000000,10.000000", "D1 5.000000,10.166667",
        "V0 -5.000000",          "V0 -2.000000",          "V0 4.000000",           "V0 5.000000",
        "S1 -2.000000 9.500000", "S1 4.000000 10.000000", "S0 -3.500000 3.000000", "S0 1.000000 6.000000",
        "S0 4.500000 1.000000",
    };
    EXPECT_EQ(g.viec, mong);
    Ghi<float> l;
    veTuNhien<float>(l, c);
    EXPECT_EQ(l.viec.size(), 3u) << "the back end's own polyline splits into segments";
}

using KetQua = lv::tracngang::KetQuaTracNgang<double>;

TEST(DuongKetCau, StrengtheningClosesOutwardAndReadsItsLayersFromTheBottomUp) {
    auto kq = std::make_unique<KetQua>();
    auto& k = *kq;
    k.thongsotinh.giacole_rongtrai = 1;
    k.thongsotinh.giacole_tongdaytrai = 0.3;
    k.sodiemgctrai = 2;
    k.gctrai_xduoi[1] = -6;
    k.gctrai_yduoi[1] = 9;
    k.gctrai_xduoi[2] = -5;
    k.gctrai_yduoi[2] = 9;
    // Layer 1 is the top one. The joint under layer 2 lies on the stored bottom line at 9, and the
    // joint under layer 1 lies 0.2 higher at 9.2. The end line uses the total thickness, reaching
    // 9.3 even when the cap leaves a layer out.
    k.solopgctrai = 2;
    k.daygctrai[1] = 0.1;
    k.daygctrai[2] = 0.2;
    struct Case {
        const char* ten;
        bool trai;
        int toiDa;
        std::vector<std::string> mong;
    } cases[] = {
        {"left: the end line first, then layer 2's joint at the bottom, then layer 1's",
         true,
         14,
         {"L3 -6.000000,9.000000 -6.000000,9.300000", "L3 -6.000000,9.000000 -5.000000,9.000000",
          "L3 -6.000000,9.200000 -5.000000,9.200000"}},
        {"a cap of one layer reads only the bottom one",
         true,
         1,
         {"L3 -6.000000,9.000000 -6.000000,9.300000", "L3 -6.000000,9.000000 -5.000000,9.000000"}},
    };
    for (const Case& c : cases) {
        Ghi<double> g;
        veGiaCo<double>(g, k, c.trai, c.toiDa);
        EXPECT_EQ(g.viec, c.mong) << c.ten;
    }
    // The right side: the end line at the last point comes after the layers.
    k.thongsotinh.giacole_rongphai = 1;
    k.thongsotinh.giacole_tongdayphai = 0.1;
    k.sodiemgcphai = 2;
    // Points run from left to right on this side too, so the outer end is the last entry here and
    // the first entry on the left.
    k.gcphai_xduoi[1] = 5;
    k.gcphai_yduoi[1] = 9;
    k.gcphai_xduoi[2] = 6;
    k.gcphai_yduoi[2] = 9;
    k.solopgcphai = 1;
    k.daygcphai[1] = 0.1;
    Ghi<double> g;
    veGiaCo<double>(g, k, false);
    EXPECT_EQ(g.viec, (std::vector<std::string>{"L3 5.000000,9.000000 6.000000,9.000000",
                                                "L3 6.000000,9.000000 6.000000,9.100000"}));
    // Narrower than 0.01 m or without thickness: nothing.
    k.thongsotinh.giacole_rongphai = 0.005;
    // A fresh recorder is needed because g still holds the two earlier lines. The points, layer
    // and thickness stay set, so the width alone decides the result.
    Ghi<double> hep;
    veGiaCo<double>(hep, k, false);
    EXPECT_TRUE(hep.viec.empty());
}

TEST(DuongKetCau, LinesWithoutASegmentAreLeftOut) {
    auto kq = std::make_unique<KetQua>();
    auto& k = *kq;
    k.sodiemtk = 1;
    // A line of n points gives n - 1 segments, and none for 0 or 1 point. The counts 2, 1, 0, 3
    // therefore give 1 + 0 + 0 + 2 = 3, and the single design point above adds nothing.
    k.sodiemranh = {2, 1, 0, 3};
    k.vettrai_x[1] = -8;
    k.vettrai_x[2] = -7;
    k.capphai_x[1] = 7;
    k.capphai_x[2] = 8;
    k.capphai_x[3] = 9;
    k.sodiemboviatrai = 2;
    k.boviatrai_x[1] = -4;
    k.boviatrai_x[2] = -3.8;
    Ghi<double> g;
    veThietKe<double>(g, k);
    veVetCap<double>(g, k);
    EXPECT_EQ(g.viec.size(), 1u + 2u) << "stripping left, benching right";
    Ghi<double> via;
    veBoVia<double>(via, k, false, true);
    EXPECT_TRUE(via.viec.empty()) << "the left kerb left out by its flag";
    // The recorder is reused, which works because the call before left it empty; the one line
    // counted below comes from this call.
    veBoVia<double>(via, k);
    EXPECT_EQ(via.viec.size(), 1u);
}

TEST(KheCong, TheRightEndMirrorsTheLeft) {
    using namespace lv::tracngang::cong;
    // The pairs are written out by name instead of computed, so a slot moved on one side only
    // makes its pair fail. A pair that is not listed is not checked.
    const struct {
        Khe trai, phai;
    } cases[] = {
        {kXTrai, kXPhai},
        {kDayTrai, kDayPhai},
        {kChanTuongTrai, kChanTuongPhai},
        {kXTuongCanhTrai, kXTuongCanhPhai},
        {kDinhKhayTrai, kDinhKhayPhai},
    };
    for (const auto& c : cases) EXPECT_EQ(benPhai(c.trai), c.phai) << c.trai;
}

} // namespace
