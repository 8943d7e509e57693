// Superelevation and widening of a horizontal curve applied to the pavement
// of one station, through the curve object's operation.
#include "nentracdoc.h"
#include "tdhtsuaduongcongnam.h"

using lv::Str;
using lvtest::NenTracDoc;

namespace {

// Curve middle at 1000, R = 200, 30 degrees, no transitions: the arc runs
// from 947.640 to 1052.360; a run-off of 40 m puts the run-in at
// 927.640..967.640 and the run-out at 1032.360..1072.360.
struct Ca {
    const char* ten;
    // Chainage of the station; its place between run-in start and run-out end decides how much of
    // the turn's crossfall it gets.
    float x;
    // Rows ending in a star are the pavement and get rewritten; unmarked rows outside it are kept.
    // Without a starred row the result is the curve's own rows alone.
    const char* matcoc;
    // Percent as text; empty and "0" both leave the crossfalls as they were.
    const char* sieucao;
    const char* morong;
    // With haiben each edge moves out by half of morong, 3.5 to 4.0 for 1.0; bung or lung alone
    // moves one edge by all of it, to 4.5. With none of the three the width stays.
    int rephai, retrai, haiben, bung, lung;
    float goc, r, lsc;
    // Computed rows come back with three decimals, so an unformatted "-3.5" here means the curve's
    // text was returned untouched.
    const char* mat;
    // Edge crossfalls: "0.000" outside the zone, empty when there is no superelevation.
    const char* trai;
    const char* phai;
};

const char* const kCong = "-3.5 \t2*\r\n3.5 \t2*\r\n";

class SieuCaoTaiCoc : public NenTracDoc {};

TEST_F(SieuCaoTaiCoc, CrossfallsAndWideningFollowTheRunInAndTheArc) {
    // Crossfalls run linearly from 2 to -6 and 6. With the run-in cut at the middle it spans 950
    // to 1000, so 990 is at 0.8: 2 - 8 * 0.8 = -4.4 and 2 + 4 * 0.8 = 5.2.
    const Ca bang[] = {
        {"right turn, full", 1000, kCong, "6", "0", 1, 0, 0, 0, 0, 30, 200, 40,
         "-3.500 \t-6.000*\r\n3.500 \t6.000*\r\n", "-6.000", "6.000"},
        {"left turn, full", 1000, kCong, "6", "0", 0, 1, 0, 0, 0, 30, 200, 40, "-3.500 \t6.000*\r\n3.500 \t-6.000*\r\n",
         "6.000", "-6.000"},
        {"right turn, half the run-in", 947.64f, kCong, "6", "0", 1, 0, 0, 0, 0, 30, 200, 40,
         "-3.500 \t-2.000*\r\n3.500 \t4.000*\r\n", "-2.000", "4.000"},
        {"both sides widened, full", 1000, kCong, "6", "1.0", 1, 0, 1, 0, 0, 30, 200, 40,
         "-4.000 \t-6.000*\r\n4.000 \t6.000*\r\n", "-6.000", "6.000"},
        {"both sides widened, half the run-in", 947.64f, kCong, "6", "1.0", 1, 0, 1, 0, 0, 30, 200, 40,
         "-3.750 \t-2.000*\r\n3.750 \t4.000*\r\n", "-2.000", "4.000"},
        {"right turn, inner side", 1000, kCong, "6", "1.0", 1, 0, 0, 1, 0, 30, 200, 40,
         "-3.500 \t-6.000*\r\n4.500 \t6.000*\r\n", "-6.000", "6.000"},
        {"right turn, outer side", 1000, kCong, "6", "1.0", 1, 0, 0, 0, 1, 30, 200, 40,
         "-4.500 \t-6.000*\r\n3.500 \t6.000*\r\n", "-6.000", "6.000"},
        {"outside the zone: the curve's pavement", 900, kCong, "6", "1.0", 1, 0, 1, 0, 0, 30, 200, 40,
         "-3.5 \t2*\r\n3.5 \t2*\r\n", "0.000", "0.000"},
        {"no superelevation: crossfalls kept, widening applied", 1000, kCong, "", "1.0", 1, 0, 1, 0, 0, 30, 200, 40,
         "-4.000 \t2.000*\r\n4.000 \t2.000*\r\n", "", ""},
        {"zero superelevation", 1000, kCong, "0", "0", 1, 0, 0, 0, 0, 30, 200, 40,
         "-3.500 \t2.000*\r\n3.500 \t2.000*\r\n", "", ""},
        {"no turn flag", 1000, kCong, "6", "0", 0, 0, 0, 0, 0, 30, 200, 40, "-3.500 \t0.000*\r\n3.500 \t0.000*\r\n",
         "0.000", "0.000"},
        {"station rows outside its edges are kept", 1000, "-6 \t-4\r\n-3.5 \t2*\r\n3.5 \t2*\r\n6 \t-4\r\n", "6", "0", 1,
         0, 0, 0, 0, 30, 200, 40, "-6.000 \t-4.000\r\n-3.500 \t-6.000*\r\n3.500 \t6.000*\r\n6.000 \t-4.000\r\n",
         "-6.000", "6.000"},
        {"a station without marked rows takes the curve's rows once", 1000, "-6 \t-4\r\n6 \t-4\r\n", "6", "0", 1, 0, 0,
         0, 0, 30, 200, 40, "-3.500 \t-6.000*\r\n3.500 \t6.000*\r\n", "-6.000", "6.000"},
        // The arc starts 20 m before the middle: a 60 m run-off ends at the middle.
        {"run-in cut at the curve middle", 990, kCong, "6", "0", 1, 0, 0, 0, 0, 22.918312f, 100, 60,
         "-3.500 \t-4.400*\r\n3.500 \t5.200*\r\n", "-4.400", "5.200"},
        // Lsc 3.01 is no run-off: 10 m per metre of widening, 0.2 into the run-in.
        {"Lsc 3.01 takes the widening's run-off", 944.64f, kCong, "6", "1.0", 1, 0, 0, 0, 0, 30, 200, 3.01f,
         "-3.500 \t0.400*\r\n3.500 \t2.800*\r\n", "0.400", "2.800"},
        {"Lsc 3.02 is a run-off", 944.64f, kCong, "6", "1.0", 1, 0, 0, 0, 0, 30, 200, 3.02f,
         "-3.5 \t2*\r\n3.5 \t2*\r\n", "0.000", "0.000"},
    };
    tdhtsuaduongcongnam cong;
    for (const Ca& c : bang) {
        // Preset to "x" so that an expected empty text proves the call cleared it.
        Str trai("x"), phai("x");
        const Str goc = lv::Str(std::to_string(c.goc).c_str());
        // The call takes widening before superelevation, the reverse of the table's columns; both
        // are texts, so a swap would still compile. The 0 is the transition length.
        const Str kq =
            cong.apmorongsieucaochocatngang(c.x, Str(c.matcoc), 1000, c.r, goc, 0, c.lsc, Str(kCong), Str(c.morong),
                                            Str(c.sieucao), c.rephai, c.retrai, c.haiben, c.bung, c.lung, trai, phai);
        // Compared as exact text: blanks, tabs, stars and line ends count too.
        EXPECT_EQ(kq.toUtf8(), std::string(c.mat)) << c.ten;
        EXPECT_EQ(trai.toUtf8(), std::string(c.trai)) << c.ten;
        EXPECT_EQ(phai.toUtf8(), std::string(c.phai)) << c.ten;
    }
}

} // namespace
