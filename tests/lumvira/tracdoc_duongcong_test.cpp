// Horizontal curves on the profile and in the sections, the widening and
// superelevation of a section on a curve, and the curve and plan helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "dlgsuaduongcongnamtd.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/hinhhoc.h"
#include "tracdoc_mau.h"

using namespace lvtest;
namespace td = lumvira::tracdoc;

namespace {

// Checks the arithmetic of horizontal curves, from one section up to a whole project. The section
// tests go through Cong, which holds the curve fixed and varies the chainage, the pavement rows
// and the widening settings. The helper tests read results from reference arguments, which often
// start at values such as -1 or 7 to show whether a call wrote them. The project tests fill the
// curve and section arrays, run tinhtoantracdoc and read the same arrays back, so the fields must
// be set before the rebuild.
constexpr double kPi = 3.14159265358979;
const char* kMat = "-3.500 \t2.000*\r\n3.500 \t2.000*\r\n";

// The plan-parameters form, never shown, carries the plan geometry.
const kertavo::thamsochuongtrinh_binhdo& binhdo() {
    // Built on the first call and then shared by the tests; being const, it gives them only const
    // methods to call.
    static const kertavo::thamsochuongtrinh_binhdo b;
    return b;
}

// The curve dialog, never shown, carries the curve computations.
const kertavo::dlgsuaduongcongnamtd& duongcong() {
    static const kertavo::dlgsuaduongcongnamtd d;
    return d;
}

// A right-turning circular curve with its middle at 1050 and K/2 = 50 (R 100,
// one radian), so TD = 1000 and TC = 1100.
struct Cong {
    // Length of the superelevation run, centred on TD and TC: 40 covers 980 to 1020 and 1080 to
    // 1120. Zero makes the length follow from the widening.
    float lnoi = 40;
    // Total widening; with cahaiben at 1 it is split, so 1.2 adds 0.6 to each side.
    const char* morong = "1.2";
    const char* sieucao = "6";
    int cahaiben = 1;
    Str trai, phai;
    // Returns the changed pavement rows and leaves the two crossfalls in trai and phai, which the
    // next call overwrites. Check them before calling again.
    Str ap(float x, const char* mat = kMat) {
        return duongcong().apmorongsieucaochocatngang(x, Str(mat), 1050, 100, Str("57.2957795"), 0, lnoi, Str(kMat),
                                                      Str(morong), Str(sieucao), 1, 0, cahaiben, 0, 0, trai, phai);
    }
};

// At 1000 half of the 0.6 per side is added, 3.5 + 0.3 = 3.8. The left crossfall has gone halfway
// from 2 to -6, which is -2, and the right one halfway from 2 to 6, which is 4.
TEST(WideningSuperelevation, RunInHalfwayGetsHalfOfEachChange) {
    Cong c;
    const Str rows = c.ap(1000); // P 980, Z 1020: halfway
    EXPECT_EQ(u8(c.trai), "-2.000");
    EXPECT_EQ(u8(c.phai), "4.000");
    EXPECT_EQ(u8(rows), "-3.800 \t-2.000*\r\n3.800 \t4.000*\r\n");
    c.ap(1050);
    EXPECT_EQ(u8(c.trai), "-6.000");
    EXPECT_EQ(u8(c.phai), "6.000");
    // The run-out starts at 1100 - 20 = 1080, so its first point still has the full 0.6 and 6
    // percent.
    const Str day = c.ap(1080); // Y: full values still
    EXPECT_EQ(u8(day), "-4.100 \t-6.000*\r\n4.100 \t6.000*\r\n");
}

// Both ends of the zone, 980 and 1120, count as outside: the rows come back character for
// character, including the outer row without a star. The crossfalls are then the text 0.000, not
// empty.
TEST(WideningSuperelevation, OutsideTheZoneTheRowsStay) {
    Cong c;
    const char* mat = "-5.000 \t4.000\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n";
    EXPECT_EQ(u8(c.ap(980, mat)), mat);
    EXPECT_EQ(u8(c.trai), "0.000");
    EXPECT_EQ(u8(c.phai), "0.000");
    EXPECT_EQ(u8(c.ap(1120, mat)), mat);
}

// A widening of 1.0 gives a run of 10 m, 995 to 1005. The superelevation uses the same run, so at
// 1000 it is halfway too.
TEST(WideningSuperelevation, WithoutRunOffTenMetresPerMetreOfWidening) {
    Cong c;
    c.lnoi = 0;
    c.morong = "1.0";
    // P 995, Z 1005: at 1000 half the widening of 0.5 per side.
    EXPECT_EQ(u8(c.ap(1000)), "-3.750 \t-2.000*\r\n3.750 \t4.000*\r\n");
    EXPECT_EQ(u8(c.ap(995)), kMat);
}

// An empty superelevation leaves the crossfalls of the rows alone and the two outputs empty. The
// rows outside the starred ones move out by the same 0.6, from -6.0 to -6.6 and from 5.0 to 5.6,
// so the shoulder keeps its width. The V of the last row is absent from the result.
TEST(WideningSuperelevation, NoSuperelevationKeepsTheCurvesRowsAndWidens) {
    Cong c;
    c.sieucao = "";
    const char* mat = "-6.000 \t4.000\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n5.000 \t4.000V\r\n";
    EXPECT_EQ(u8(c.ap(1050, mat)), "-6.600 \t4.000\r\n-4.100 \t2.000*\r\n4.100 \t2.000*\r\n5.600 \t4.000\r\n");
    EXPECT_TRUE(c.trai.isEmpty());
    EXPECT_TRUE(c.phai.isEmpty());
}

// The kind written for the curve's start depends on the sign of the angle and on the size of the
// radius: 2 and 3 for positive angles, 1 and 4 for negative ones, 5 for a zero radius. The end
// gets 0.
TEST(CurveHelpers, BandChainagesAndKinds) {
    struct Case {
        float R;
        const char* goc;
        int loai;
    } cases[] = {{100, "30d", 2}, {1, "30d", 3}, {100, "-30d", 1}, {0.5f, "-30d", 4}, {0, "0", 5}};
    for (const Case& k : cases) {
        float dau = 0, cuoi = 0;
        int ld = -1, lc = -1;
        const int kq = td::tinhlytrinhdcnam(500, k.R, 0, Str(k.goc), dau, ld, cuoi, lc);
        EXPECT_EQ(ld, k.loai) << k.goc << " " << k.R;
        EXPECT_EQ(lc, 0);
        EXPECT_EQ(kq, k.R > 0 ? 1 : 0);
        // Half the arc on either side of the middle: R 100 and 30 degrees give 26.18, so the band
        // runs from 473.82 to 526.18.
        EXPECT_NEAR(cuoi - 500, std::fabs(k.R * kPi / 6 / 2), 1e-3);
        EXPECT_NEAR(500 - dau, cuoi - 500, 1e-4);
    }
}

TEST(CurveHelpers, ElementsOfCircularAndTransitionCurves) {
    float P = -1, T = -1, K = -1;
    // A radius as small as 0.01 gives three zeros; the -1 starting values prove that they were
    // written.
    binhdo().tinhthongsodcnam(0.01f, Str("30d"), 10, P, T, K);
    EXPECT_EQ(P, 0.0f);
    EXPECT_EQ(T, 0.0f);
    EXPECT_EQ(K, 0.0f);
    binhdo().tinhthongsodcnam(400, Str("25d30'00\""), 0.001f, P, T, K); // circular at L 0.001
    const double a = 25.5 * kPi / 180;
    EXPECT_NEAR(T, 400 * std::tan(a / 2), 1e-3);
    EXPECT_NEAR(P, 400 / std::cos(a / 2) - 400, 1e-3);
    // K is half the arc length, hence 200 * a for R 400: about 89.01 for 25.5 degrees.
    EXPECT_NEAR(K, 200 * a, 1e-3);
    // With transitions the main points lie L apart and symmetric about the middle.
    float ND, TD, TC, NC;
    // The angle is negative here, yet the four points must still lie in the order ND, TD, TC, NC
    // around 860.
    duongcong().tinhcacthongsoduongcong(860, 300, Str("-32d15'00\""), 50, 0, Str("0"), P, T, K, ND, TD, TC, NC);
    EXPECT_NEAR(TD - ND, 50, 1e-3);
    EXPECT_NEAR(NC - TC, 50, 1e-3);
    EXPECT_NEAR(860 - ND, NC - 860, 1e-3);
    // A zero radius with a transition stays finite.
    duongcong().tinhcacthongsoduongcong(100, 0, Str("20d"), 30, 0, Str("0"), P, T, K, ND, TD, TC, NC);
    EXPECT_TRUE(std::isfinite(ND) && std::isfinite(NC) && std::isfinite(P));
    td::tinhthongsodcnam(0, Str("20d"), 30, P, T, K);
    EXPECT_TRUE(std::isfinite(P) && std::isfinite(T) && std::isfinite(K));
}

TEST(PlanHelpers, AnglesDirectionsAndPoints) {
    // The round trip through a float angle comes back one second lower, and the test fixes that
    // result.
    EXPECT_EQ(u8(binhdo().doiradian_rado(binhdo().do_radian(Str("30d15'20\"")))), "30d15'19\"");
    // The sign is kept, and minutes and seconds are printed without leading zeros.
    EXPECT_EQ(u8(binhdo().doiradian_rado(-0.5f * static_cast<float>(kPi))), "-90d0'0\"");
    float g = 0;
    // The angle is that of the ray from the second point to the first, counterclockwise. The
    // eastward ray gives a full turn, 2 pi, and not 0.
    ASSERT_EQ(binhdo().tinhgocduongthang(10, 0, 0, 0, g), 1);
    EXPECT_FLOAT_EQ(g, 6.2831855f);
    binhdo().tinhgocduongthang(0, 10, 0, 0, g);
    EXPECT_FLOAT_EQ(g, 1.5707964f);
    binhdo().tinhgocduongthang(0, -10, 0, 0, g);
    EXPECT_FLOAT_EQ(g, 4.712389f);
    // Coincident points return 0 and leave the output as it was, so a caller must look at the
    // return value first.
    g = 7;
    EXPECT_EQ(binhdo().tinhgocduongthang(1, 1, 1, 1, g), 0);
    EXPECT_EQ(g, 7.0f);
    float k = 0;
    // A vertical line returns 1 with a huge but finite slope, while a horizontal one returns 0
    // with slope 0.
    EXPECT_EQ(binhdo().hesogoccua_dt_vgoc(1, 0, 1, 5, k), 1);
    EXPECT_EQ(k, 999998029824.0f);
    EXPECT_EQ(binhdo().hesogoccua_dt_vgoc(0, 2, 5, 2, k), 0);
    EXPECT_EQ(k, 0.0f);
    // Turning the eastward leg clockwise by 90 degrees heads south.
    float dx = 0, dy = 0;
    ASSERT_EQ(binhdo().tinhtoado(0, 0, 10, 0, Str("90d00'00\""), 5, dx, dy), 1);
    EXPECT_NEAR(dx, 0, 1e-5);
    EXPECT_NEAR(dy, -5, 1e-5);
}

// Needs the message-recording fixture because degenerate input makes these helpers show a message.
class PlanPoints : public lvtest::CoHopThoai {};

// The distance is measured from point 2 back toward point 1: 4 from (0, 10) toward (0, 0) gives
// (0, 6). A negative distance runs past point 2.
TEST_F(PlanPoints, PointAtADistanceTowardTheFirstPoint) {
    struct Case {
        float x1, y1, x2, y2, d, x, y;
    } cases[] = {
        {0, 0, 0, 10, 4, 0, 6},                                 // vertical
        {0, 0, 10, 0, 4, 6, 0},                                 // horizontal
        {0, 0, 3, 4, 5, 0, 0},                                  // slanted
        {0, 0, 10, 0, -2, 12, 0},                               // beyond point 2
        {221.46f, -321.46f, 221.46001f, 0, 100, 221.46f, -100}, // nearly vertical
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        EXPECT_EQ(binhdo().tinhtoado_khoangcach(c.x1, c.y1, c.x2, c.y2, c.d, x, y), 1);
        EXPECT_NEAR(x, c.x, 1e-3);
        EXPECT_NEAR(y, c.y, 1e-3);
    }
    EXPECT_TRUE(hop.messages().empty());
    float x = 0, y = 0;
    // Coincident points have no direction; after the message the result is still written, the
    // distance straight below the point: 5 - 2 = 3.
    binhdo().tinhtoado_khoangcach(5, 5, 5, 5, 2, x, y);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 3.0f);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(u8(hop.messages()[0]), "THÔNG BÁO\n Hai điểm trùng nhau trong <<tinhtoado_khoangcach>>");
    hop.clear();
    // On failure the message names the circle number passed last, and x, which held 5 from the
    // call before, becomes 0.
    EXPECT_EQ(binhdo().tinhtoado_tamduongtron(0, 0, 0, 5, 10, 0, 20, 5, x, y, 7), 0);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_NE(u8(hop.messages()[0]).find("Đường tròn số 7 không thể"), std::string::npos);
    EXPECT_EQ(x, 0.0f);
}

class CurvesInProfile : public DuAn {};

// Of two curves 1.0 m apart the one with the larger chainage survives. A curve with a zero angle
// or at chainage -500 goes too, which leaves three of the six.
TEST_F(CurvesInProfile, CloseDeletedAndStraightCurvesAreDropped) {
    themDuongCong(*d, 100, 200, 0, "20d");
    themDuongCong(*d, 101, 200, 0, "21d"); // 1.0 m after: only this one stays
    themDuongCong(*d, 300, 200, 0, "22d");
    themDuongCong(*d, 301.2f, 200, 0, "23d"); // 1.2 m after: both stay
    themDuongCong(*d, 500, 200, 0, "0d00'00\"");
    themDuongCong(*d, -500, 200, 0, "24d");
    d->tinhtoantracdoc();
    ASSERT_EQ(d->soduongcongnam, 3);
    EXPECT_EQ(u8(d->dc_goc[1]), "21d");
    EXPECT_EQ(u8(d->dc_goc[2]), "22d");
    EXPECT_EQ(u8(d->dc_goc[3]), "23d");
    EXPECT_EQ(d->dc_thutu[1], 6);
    // One station: the band holds only the curves' start and end entries.
    themMatCat(*d, 0);
    d->tinhtoantracdoc();
    // Two entries for each of the three curves. In the band, x holds the kind and y the chainage;
    // the first y is 101 - 36.65 = 64.35.
    ASSERT_EQ(d->sodiemdcnam, 6);
    EXPECT_EQ(d->diemdcnam_x[1], 2.0f);
    EXPECT_EQ(d->diemdcnam_x[2], 0.0f);
    EXPECT_NEAR(d->diemdcnam_y[1], 101 - 200 * 21 * kPi / 180 / 2, 1e-3);
}

TEST_F(CurvesInProfile, SectionsOnACurveTakeItsFields) {
    const int h = themDuongCong(*d, 1050, 100, 0, "57.2957795");
    d->dc_lnoisieucao[h] = 40;
    d->dc_morong[h] = Str("1.2");
    d->dc_sieucao[h] = Str("6");
    const int dau = themMatCat(*d, 960); // exactly ND = TD - 40 / 2... ND is 980
    // The section is moved to exactly 980, the start of the run-in, to show that this point does
    // not yet belong to the curve.
    d->lytrinhm[dau] = Str("980");
    const int giua = themMatCat(*d, 1050);
    const int ngoai = themMatCat(*d, 1200);
    // A leftover radius on a section outside the curve must be cleared by the rebuild, or the
    // section would look as if it were still on a curve.
    d->bankinhr[ngoai] = 55;
    d->tinhtoantracdoc();
    EXPECT_NEAR(d->dc_lytrinhnoidau[1], 980, 1e-2);
    EXPECT_NEAR(d->dc_lytrinhtiepdau[1], 1000, 1e-2);
    EXPECT_NEAR(d->dc_lytrinhtiepcuoi[1], 1100, 1e-2);
    EXPECT_NEAR(d->dc_lytrinhnoicuoi[1], 1120, 1e-2);
    EXPECT_EQ(d->thuocdcnam[dau], 0);
    EXPECT_EQ(d->bankinhr[ngoai], 0.0f);
    EXPECT_EQ(d->thuocdcnam[giua], 1);
    EXPECT_EQ(d->bankinhr[giua], 100.0f);
    EXPECT_EQ(d->dcrephai[giua], 1);
    EXPECT_EQ(u8(d->gocchuyenhuong[giua]), "57.2957795");
    EXPECT_EQ(u8(d->morongw[giua]), "1.2");
    EXPECT_EQ(u8(d->sieucao[giua]), "6");
    EXPECT_EQ(d->lnoisieucao[giua], 40.0f);
    EXPECT_EQ(u8(d->idoctrai[giua]), "-6.000");
    EXPECT_EQ(u8(d->idocphai[giua]), "6.000");
    // Without the apply flag the pavement rows and shoulder crossfalls stay.
    EXPECT_EQ(u8(d->matduong[giua]), kMat);

    // With it they change on the next run only.
    d->iletrai[giua] = Str("4");
    // The flag works once: the rebuild writes the pavement rows and shoulder crossfalls, then
    // resets it. That is why the rows put back by hand below survive the next run.
    d->dc_apvaotracngang[1] = 1;
    d->tinhtoantracdoc();
    EXPECT_EQ(d->dc_apvaotracngang[1], 0);
    EXPECT_EQ(u8(d->matduong[giua]), "-4.100 \t-6.000*\r\n4.100 \t6.000*\r\n");
    EXPECT_EQ(u8(d->iletrai[giua]), "-6.000");
    EXPECT_EQ(u8(d->ilephai[giua]), "6.000");
    d->matduong[giua] = Str(kMat);
    d->tinhtoantracdoc();
    EXPECT_EQ(u8(d->matduong[giua]), kMat);
}

} // namespace
