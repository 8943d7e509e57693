// The design-standard lookup of the horizontal-curve dialog: superelevation,
// transition and run-off by speed and radius, the lane factor and the
// widening by radius and vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracuutcvn.h"

namespace kertavo {
namespace {

using lv::Str;
namespace tc = tcvn4054;

const std::string A = "Vận tốc lớn, R lớn, không cần bố trí đường cong chuyển tiếp và siêu cao";
// The 30 km/h row gets this longer wording, which also names L and i. Texts are compared whole, so
// it cannot share the constant above.
const std::string A30 = "Vận tốc lớn, R lớn, không cần bố trí đường cong chuyển tiếp L và siêu cao i";
const std::string B = "Cần giảm vận tốc thiết kế hoặc tăng bán kính R để có L và i theo tiêu chuẩn";
// The 20 km/h case expects this text, which asks only for a larger radius and omits the option of
// a lower speed found in the one above.
const std::string C = "Cần tăng bán kính R để có L và i theo tiêu chuẩn";
const std::string T = "Không tra mở rộng được\nKhông thiết kế xe tải cho bán kính đường cong này";
const std::string S = "Không tra mở rộng được\nKhông thiết kế xe Moóc tỳ cho bán kính đường cong này";
const std::string W = "R đường cong lớn không thiết kế mở rộng";

// The first six members are the input and the rest is what the lookup must leave behind. An empty
// i means that no superelevation was set, and notices must match in number and order, with the one
// on speed and radius ahead of the one on widening.
struct Case {
    int speed, lanes;
    float R;
    int car, truck, trailer;
    const char* i;
    float L, Lsc;
    const char* w;
    std::vector<std::string> notices;
};

TEST(CurveTables, RowsOfTheStandard) {
    // At 60 km/h a radius of 300 gives 2 percent and 299.9 already gives 3. The widening band
    // includes its upper edge instead: 250 gives 0.4, while 250.5 gives 0.0 with a notice. Four
    // lanes scale the lengths by 1.5, so 127.5 stands for 85, and widening grows per lane, as with
    // the truck at radius 120: 0.4 * 2 = 0.8 and 0.4 * 3 = 1.2.
    const Case cases[] = {
        // Band edges: the lower edge belongs to the band.
        {120, 2, 3500, 1, 0, 0, "2", 85, 85, "0.0", {W}},
        {120, 2, 5500, 1, 0, 0, "", 0, 0, "0.0", {A, W}},
        {120, 2, 649.9f, 1, 0, 0, "", 0, 0, "0.0", {B, W}},
        {120, 2, 700, 1, 0, 0, "8", 125, 125, "0.0", {W}},
        {100, 2, 520, 1, 0, 0, "6", 90, 90, "0.0", {W}},
        {100, 2, 3999, 1, 0, 0, "2", 85, 85, "0.0", {W}},
        {80, 2, 260, 1, 0, 0, "8", 110, 110, "0.0", {W}},
        {80, 4, 300, 1, 0, 0, "6", 127.5f, 127.5f, "0.0", {W}},
        {60, 2, 300, 1, 0, 0, "2", 50, 50, "0.0", {W}},
        {60, 2, 299.9f, 1, 0, 0, "3", 50, 50, "0.0", {W}},
        {60, 2, 250, 1, 0, 0, "3", 50, 50, "0.4", {}},
        {60, 2, 100, 0, 1, 0, "", 0, 0, "0.8", {B}},
        {60, 3, 160, 1, 0, 0, "6", 72, 72, "0.9", {}},
        {60, 2, 1500, 1, 0, 0, "", 0, 0, "0.0", {A, W}},
        {40, 3, 90, 1, 0, 0, "3", 0, 24, "1.5", {}},
        {40, 2, 66, 1, 0, 0, "6", 0, 35, "1.2", {}},
        {30, 2, 35, 0, 0, 1, "6", 0, 33, "0.0", {S}},
        {30, 2, 20, 0, 0, 1, "", 0, 0, "0.0", {B, S}},
        {30, 2, 400, 1, 0, 0, "", 0, 0, "0.0", {A30, W}},
        {20, 2, 100, 1, 0, 0, "3", 0, 7, "0.8", {}},
        {20, 2, 10, 1, 0, 0, "", 0, 0, "0.0", {C}},
        // Widening by vehicle: the later vehicle wins; per-lane rounding.
        {60, 2, 250.5f, 1, 0, 0, "3", 50, 50, "0.0", {W}},
        {60, 2, 20, 1, 1, 0, "", 0, 0, "0.0", {B, T}},
        {60, 2, 120, 0, 1, 0, "", 0, 0, "0.8", {B}},
        {60, 3, 120, 0, 1, 0, "", 0, 0, "1.2", {B}},
        {60, 2, 50, 0, 0, 1, "", 0, 0, "2.6", {B}},
        {60, 2, 10, 0, 1, 0, "", 0, 0, "0.0", {B}},
        {60, 2, 180, 0, 1, 0, "5", 55, 55, "0.6", {}},
    };
    for (const Case& c : cases) {
        tc::TraCuu t;
        t.vantocthietke = c.speed;
        t.solanxe = c.lanes;
        t.bankinh = c.R;
        t.xecon = c.car;
        t.xetai = c.truck;
        t.xemoocty = c.trailer;
        std::vector<std::string> seen;
        // The call writes its results into t and returns only the notices, so it must run before
        // the checks on t below.
        for (const Str& s : tc::traCuu(t)) seen.push_back(s.toUtf8());
        const std::string at = std::to_string(c.speed) + " km/h R " + std::to_string(c.R);
        EXPECT_EQ(t.sieucao.toUtf8(), c.i) << at;
        EXPECT_FLOAT_EQ(t.lchuyentiep, c.L) << at;
        EXPECT_FLOAT_EQ(t.lnoisieucao, c.Lsc) << at;
        EXPECT_EQ(t.morong.toUtf8(), c.w) << at;
        EXPECT_EQ(seen, c.notices) << at;
    }
}

TEST(CurveTables, UnlistedSpeedOnlyScalesWhatIsThere) {
    tc::TraCuu t;
    // No row exists for 50 km/h, so the superelevation given is kept and no notice comes back. The
    // four-lane factor is applied all the same: 40 * 1.5 = 60 and 20 * 1.5 = 30.
    t.vantocthietke = 50;
    t.solanxe = 4;
    t.bankinh = 120;
    t.sieucao = Str("4");
    t.lchuyentiep = 40;
    t.lnoisieucao = 20;
    EXPECT_TRUE(tc::traCuu(t).empty());
    EXPECT_EQ(t.sieucao, Str("4"));
    EXPECT_FLOAT_EQ(t.lchuyentiep, 60);
    EXPECT_FLOAT_EQ(t.lnoisieucao, 30);
    EXPECT_EQ(t.morong, Str("1.6")); // 0.8 per lane on four lanes
    // The lengths are both input and output here, so calls are not repeatable: the 60 left by the
    // first call becomes 60 * 1.5 = 90.
    tc::traCuu(t);                   // a second press scales again
    EXPECT_FLOAT_EQ(t.lchuyentiep, 90);

    tc::TraCuu neg;
    // A negative radius matches no row and raises no notice, and the superelevation stays as it
    // was. The widening is still written, as 0.0 and not as an empty text.
    neg.bankinh = -5;
    neg.lchuyentiep = 10;
    neg.sieucao = Str("7");
    EXPECT_TRUE(tc::traCuu(neg).empty());
    EXPECT_EQ(neg.sieucao, Str("7"));
    EXPECT_EQ(neg.morong, Str("0.0"));
}

TEST(CurveTables, SpeedList) {
    ASSERT_EQ(tc::kVanToc.size(), 7u);
    EXPECT_EQ(tc::tenVanToc(0), Str("20 km/h"));
    EXPECT_EQ(tc::tenVanToc(6), Str("120 km/h"));
    // Positions count from 0 and agree with the dialog's speed list, where selecting entry 3 sets
    // 60 km/h. The -1 for an unlisted speed is also what that list reports when nothing is
    // selected.
    EXPECT_EQ(tc::viTriVanToc(60), 3);
    EXPECT_EQ(tc::viTriVanToc(50), -1);
}

} // namespace
} // namespace kertavo
