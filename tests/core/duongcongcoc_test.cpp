// Horizontal curves carried into the stations, for the desktop's one record
// and the plug-in's two records, and the curve band's label lines in the two
// precisions the programs read the widening and superelevation in.
#include <gtest/gtest.h>

#include <array>

#include "chuoi/numbertext.h"
#include "tracdoc/duongcongcoc.h"
#include "tracdoc/nhanduongcong.h"

namespace td = lv::tracdoc;
using lv::Str;

namespace {

constexpr int kCoc = 5;
template <class T>
using MangCoc = std::array<T, kCoc + 1>;
template <class T>
using MangCong = std::array<T, 3>;

struct Coc {
    MangCoc<Str> matduong, iletrai, ilephai, idoctrai, idocphai, morongw, gocchuyenhuong, sieucao;
    MangCoc<int> thuocdcnam{}, dcrephai{}, dcretrai{};
    MangCoc<float> bankinhr{}, lnoisieucao{}, lchuyentiep{};
};

// Curve 1 from ND 100 to NC 200, a right turn of R 300 with a 40 m run-off.
struct BangCong {
    MangCong<float> dc_lytrinhnoidau{0, 100}, dc_lytrinhnoicuoi{0, 200}, dc_bankinh{0, 300}, dc_lnoisieucao{0, 40},
        dc_lchuyentiep{}, dc_kt2{}, dc_p{}, dc_t{};
    MangCong<int> dc_apvaotracngang{}, dc_rephai{0, 1}, dc_retrai{};
    MangCong<Str> dc_morong{Str(), Str("0.6")}, dc_goc{Str(), Str("30d0'0\"")}, dc_sieucao{Str(), Str("4")};
};

// The desktop keeps both in its project record.
struct MotBanGhi : Coc, BangCong {};

void datCoc(Coc& t) {
    for (int s = 1; s <= kCoc; ++s) {
        t.matduong[s] = Str("mat cu");
        t.thuocdcnam[s] = 1;
        t.bankinhr[s] = 99;
        t.sieucao[s] = Str("cu");
    }
}

// Station chainages: the two ends of the curve are outside it.
constexpr double kLyTrinh[kCoc + 1] = {0, 100, 150, 199.99, 200, 250};
constexpr bool kTrenCong[kCoc + 1] = {false, false, true, true, false, false};

// Writes the crossfall texts as the pavement rule would, and names the station.
auto apMatDuong(Coc& t) {
    return [&t](auto x, size_t s) {
        t.idoctrai[s] = Str("-4.000");
        t.idocphai[s] = Str("4.000");
        return lv::format("mat tai %d", static_cast<int>(x));
    };
}

template <class B>
void kiemTraCoc(const Coc& t, const B& b, int apVao) {
    for (int s = 1; s <= kCoc; ++s) {
        SCOPED_TRACE(s);
        if (!kTrenCong[s]) {
            EXPECT_EQ(t.thuocdcnam[s], 0);
            EXPECT_EQ(t.bankinhr[s], 0.0f);
            EXPECT_EQ(t.sieucao[s], Str());
            EXPECT_EQ(t.matduong[s], Str("mat cu"));
            continue;
        }
        EXPECT_EQ(t.thuocdcnam[s], 1);
        EXPECT_EQ(t.dcrephai[s], 1);
        EXPECT_EQ(t.dcretrai[s], 0);
        EXPECT_EQ(t.bankinhr[s], 300.0f);
        EXPECT_EQ(t.lnoisieucao[s], 40.0f);
        EXPECT_EQ(t.morongw[s], Str("0.6"));
        EXPECT_EQ(t.gocchuyenhuong[s], Str("30d0'0\""));
        EXPECT_EQ(t.sieucao[s], Str("4"));
        EXPECT_EQ(t.idoctrai[s], Str("-4.000"));
        const Str mat = lv::format("mat tai %d", static_cast<int>(kLyTrinh[s]));
        EXPECT_EQ(t.matduong[s], apVao ? mat : Str("mat cu"));
        EXPECT_EQ(t.iletrai[s], apVao ? Str("-4.000") : Str());
        EXPECT_EQ(t.ilephai[s], apVao ? Str("4.000") : Str());
    }
    EXPECT_EQ(b.dc_apvaotracngang[1], 0);
}

} // namespace

TEST(DuongCongCoc, CongVaoCocCuaMotBanGhiVaHaiBanGhi) {
    for (int apVao : {0, 1}) {
        SCOPED_TRACE(apVao);
        MotBanGhi d;
        datCoc(d);
        d.dc_apvaotracngang[1] = apVao;
        td::boDuongCongKhoiCoc(d, kCoc);
        td::apDuongCongVaoCoc(
            d, kCoc, d, 1, d.dc_lytrinhnoidau[1], d.dc_lytrinhnoicuoi[1],
            [](int s) { return static_cast<float>(kLyTrinh[s]); }, apMatDuong(d));
        kiemTraCoc(d, d, apVao);

        Coc coc;
        BangCong bang;
        datCoc(coc);
        bang.dc_apvaotracngang[1] = apVao;
        td::boDuongCongKhoiCoc(coc, kCoc);
        td::apDuongCongVaoCoc(
            coc, kCoc, bang, 1, bang.dc_lytrinhnoidau[1], bang.dc_lytrinhnoicuoi[1], [](int s) { return kLyTrinh[s]; },
            apMatDuong(coc));
        kiemTraCoc(coc, bang, apVao);
    }
}

TEST(DuongCongCoc, LyTrinhSoTheoDoChinhXacNguoiGoi) {
    // 199.9999999 m lies on the curve in double precision; in single precision
    // it is 200 m, the curve's end, and so off it.
    MotBanGhi d;
    td::apDuongCongVaoCoc(
        d, 1, d, 1, 100, 200, [](int) { return 199.9999999; }, apMatDuong(d));
    EXPECT_EQ(d.thuocdcnam[1], 1);
    d.thuocdcnam[1] = 0;
    td::apDuongCongVaoCoc(
        d, 1, d, 1, 100, 200, [](int) { return static_cast<float>(199.9999999); }, apMatDuong(d));
    EXPECT_EQ(d.thuocdcnam[1], 0);
}

namespace {

struct NhanCase {
    float R, Lct, Lsc;
    const char* morong;
    const char* sieucao;
    std::array<const char*, 3> don; // the desktop's drawing: single precision
    const char* dong2Kep;           // line 2 in double precision (lines 1 and 3 the same)
};

// K/2 52.36, P 10.35, T 80.4 throughout.
const NhanCase kNhan[] = {
    {300, 50, 40, "0.6", "4", {"I=30d R=300 Lct=50", "Wmr=0.60 Isc=4 KT/2=52.36", "P=10.35 T=80.40"}, nullptr},
    {300, 0, 40, "0.6", "", {"I=30d R=300 Lsc=40", "Wmr=0.60 KT/2=52.36", "P=10.35 T=80.40"}, nullptr},
    {250.5f, 0, 0, "", "0.01", {"I=30d R=250.5", "Wmr=0.00 KT/2=52.36", "P=10.35 T=80.40"}, nullptr},
    // 0.615 is 0.61500001 in single precision and 0.61499999... in double.
    {300,
     0,
     0,
     "0.615",
     "2",
     {"I=30d R=300", "Wmr=0.62 Isc=2 KT/2=52.36", "P=10.35 T=80.40"},
     "Wmr=0.61 Isc=2 KT/2=52.36"},
    // Just above 0.01 in double; exactly the single-precision 0.01 in single.
    {300,
     0,
     0,
     "1",
     "0.0100000001",
     {"I=30d R=300", "Wmr=1.00 KT/2=52.36", "P=10.35 T=80.40"},
     "Wmr=1.00 Isc=0.0100000001 KT/2=52.36"},
};

} // namespace

TEST(DuongCongCoc, NhanDuongCongHaiDoChinhXac) {
    const std::array<Str, 6> cap = {Str("R="), Str("Goùc I="), Str("Lct="), Str("Lsc="), Str("Wmr="), Str("Isc=")};
    const auto soGon = [](float v) { return lv::numbertext::trimmed(3, v); };
    for (const auto& c : kNhan) {
        SCOPED_TRACE(c.morong);
        BangCong b;
        b.dc_bankinh[1] = c.R;
        b.dc_lchuyentiep[1] = c.Lct;
        b.dc_lnoisieucao[1] = c.Lsc;
        b.dc_morong[1] = Str(c.morong);
        b.dc_sieucao[1] = Str(c.sieucao);
        b.dc_kt2[1] = 52.36f;
        b.dc_p[1] = 10.35f;
        b.dc_t[1] = 80.4f;
        const auto don = td::nhanDuongCong<float>(b, 1, Str("30d"), cap, soGon);
        const auto kep = td::nhanDuongCong<double>(b, 1, Str("30d"), cap, soGon);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(don[k], Str(c.don[k])) << k;
        EXPECT_EQ(kep[0], don[0]);
        EXPECT_EQ(kep[1], Str(c.dong2Kep ? c.dong2Kep : c.don[1]));
        EXPECT_EQ(kep[2], don[2]);
    }
}
