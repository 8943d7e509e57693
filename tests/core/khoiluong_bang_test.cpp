// The quantity tables and summary totals of the core, read from a stand-in
// route whose computation gives each station the areas a test chooses, with
// the plug-in's precision and number text (0 to 10 decimals) and with the
// desktop program's (every area single precision).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "khoiluong/baocao.h"
#include "text/format.h"
#include "tracngang/odientich.h"

using lv::Str;
using lv::khoiluong::Bang;
using lv::khoiluong::DienTichMatCat;
using lv::khoiluong::DoChinhXac;
namespace odt = lv::tracngang::odientich;

namespace {

struct Coc {
    std::string ten, km = "0", m;
    int daucau = 0;
    DienTichMatCat dt;
};

class TuyenGia : public lv::khoiluong::NguonKhoiLuong {
public:
    std::vector<Coc> coc;        // station i is coc[i - 1]
    std::map<int, double> daiKm; // km -> length, 1000 when absent
    int sole = 2;
    DoChinhXac chinhXac = DoChinhXac::banPlugIn();
    bool soBanPlugIn = true; // number text: 0..10 decimals, else the desktop's 0..5 in single precision
    std::vector<int> daTinh;

    int soMatCat() const override { return static_cast<int>(coc.size()); }
    Str tenmatcat(int i) const override { return Str(c(i).ten.c_str()); }
    Str lytrinhkm(int i) const override { return Str(c(i).km.c_str()); }
    Str lytrinhm(int i) const override { return Str(c(i).m.c_str()); }
    int daucau(int i) const override { return c(i).daucau; }
    double tinhlytrinhkm(int k) const override {
        double s = 0;
        for (int km = 0; km < k; ++km) s += daiKm.count(km) ? daiKm.at(km) : 1000.0;
        return s;
    }
    int solekhoiluong() const override { return sole; }
    void tinh(int i) override {
        daTinh.push_back(i);
        hienTai_ = i;
    }
    DienTichMatCat dientich() const override { return hienTai_ >= 1 ? c(hienTai_).dt : DienTichMatCat{}; }
    DoChinhXac doChinhXac() const override { return chinhXac; }
    Str so(int n, double v) const override {
        if (soBanPlugIn) return lv::formatFixed(v, std::clamp(n, 0, 10));
        return lv::formatFixed(static_cast<float>(v), std::clamp(n, 0, 5));
    }

    // Stations at km "0" with the given names and metre texts.
    void dat(const std::vector<std::pair<const char*, const char*>>& tenVaM) {
        coc.clear();
        for (const auto& [ten, m] : tenVaM) coc.push_back(Coc{ten, "0", m, 0, {}});
    }
    DienTichMatCat& dt(int i) { return coc[static_cast<size_t>(i - 1)].dt; }

private:
    const Coc& c(int i) const { return coc[static_cast<size_t>(i - 1)]; }
    int hienTai_ = 0;
};

std::vector<std::string> dong(const Str& s) {
    std::vector<std::string> v;
    const std::string t = s.toUtf8();
    size_t dau = 0;
    for (size_t lf; (lf = t.find('\n', dau)) != std::string::npos; dau = lf + 1) v.push_back(t.substr(dau, lf - dau));
    EXPECT_EQ(dau, t.size()) << "text does not end with a line feed";
    return v;
}

std::vector<std::string> o(const std::string& d) {
    std::vector<std::string> c;
    size_t dau = 0;
    for (;;) {
        const size_t tab = d.find('\t', dau);
        c.push_back(d.substr(dau, tab == std::string::npos ? std::string::npos : tab - dau));
        if (tab == std::string::npos) return c;
        dau = tab + 1;
    }
}

// The rows after the head of n lines.
std::vector<std::string> than(TuyenGia& t, Bang b, size_t soDongDau) {
    const std::vector<std::string> v = dong(lv::khoiluong::vanbanbang(t, b));
    EXPECT_GT(v.size(), soDongDau);
    return std::vector<std::string>(v.begin() + static_cast<long>(std::min(soDongDau, v.size())), v.end());
}

Str tabs(int n) { return Str(u'\t', n); }

} // namespace

// The head of each table, as both programs write it.
TEST(BangKhoiLuong, HeadOfEverySixTable) {
    auto soCot = [](int n, std::vector<int> khoang) {
        std::string s;
        for (int k = 1; k <= n; ++k) {
            if (k > 1) s += "\t";
            if (std::find(khoang.begin(), khoang.end(), k) != khoang.end()) s += " ";
            s += "'(" + std::to_string(k) + ")";
        }
        return s + "\n";
    };
    std::string lop;
    for (int lan = 0; lan < 2; ++lan) {
        for (int k = 1; k <= 10; ++k) lop += "\tLOP " + std::to_string(k);
        lop += "\tDAO\tDAP";
    }
    std::string dau30;
    for (int lan = 0; lan < 2; ++lan) {
        for (int k = 1; k <= 10; ++k) dau30 += "\tLOP " + std::to_string(k);
        dau30 += "\tDAO\tDAP";
        for (int k = 1; k <= 10; ++k) dau30 += "\tLOP " + std::to_string(k);
        dau30 += "\tDAO\tDAP\tDAO\tDAP\tGIA CO\tVET\tD/CAP\tKHUON";
    }
    const std::string nhom = "PHAN MAT DUONG" + tabs(12).toUtf8() + "PHAN MO RONG" + tabs(12).toUtf8() + "PHAN NGOAI" +
                             tabs(3).toUtf8() + "VET D/CAP" + tabs(2).toUtf8() + "DAO";
    const char* ct2 = "DAO\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tTONG\tTONG";
    const char* ct3 = "RANH\tM TLUY\tM TALUY\tP NGOAI\tP NGOAI\tGIA CO\tGIA CO\tMRKC\tMRKC\tBO VIA\tBO VIA\tMO R\tMO R"
                      "\tMAT D\tMAT D\tKHUON\tDAO\tDAP";
    const struct {
        Bang b;
        std::string dau;
    } ca[] = {
        {Bang::MatDuong, "\n\n\tBANG TINH KHOI LUONG PHAN MAT DUONG\nTEN\tLY\tCU\tDIEN TICH (M2)" + tabs(12).toUtf8() +
                             "KHOI LUONG (M3)\nCOC\tTRINH\tLY" + lop + "\n" + soCot(27, {1})},
        {Bang::MoRong, "\n\n\tBANG TINH KHOI LUONG PHAN MO RONG\nTEN\tLY\tCU\tDIEN TICH (M2)" + tabs(12).toUtf8() +
                           "KHOI LUONG (M3)\nCOC\tTRINH\tLY" + lop + "\n" + soCot(27, {1})},
        {Bang::VetDanhCap,
         "\n\n\tBANG TINH KHOI LUONG VET, DANH CAP & DAO KHUON\n"
         "TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\n"
         "COC\tTRINH\t  LY\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\n" +
             soCot(12, {1})},
        {Bang::PhanNgoai, "\n\n\tBANG TINH KHOI LUONG DAO DAP PHAN NGOAI\n"
                          "TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\n"
                          "COC\tTRINH\t  LY\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\n" +
                              soCot(12, {1})},
        {Bang::MotBang, "\n\n\tBANG TINH TONG CAC KHOI LUONG\n\n\t\t\tDIEN TICH (M2)" + tabs(30).toUtf8() +
                            "KHOI LUONG (M3)\nTEN\tLY\tCU\t" + nhom + "\t" + nhom + "\nCOC\tTRINH\tLY" + dau30 + "\n" +
                            soCot(63, {1, 18})},
        {Bang::ChiTietDaoDap, "\n\n\tBANG CHI TIET TONG HOP KHOI LUONG DAO DAP\n\n\t\t\tDIEN TICH (M2)" +
                                  tabs(18).toUtf8() + "KHOI LUONG (M3)\nTEN\tLY\tCU\t" + ct2 + "\t" + ct2 +
                                  "\nCOC\tTRINH\tLY\t" + ct3 + "\t" + ct3 + "\n" + soCot(39, {1, 18, 31})},
    };
    for (const auto& c : ca) {
        TuyenGia t;
        const std::string s = lv::khoiluong::vanbanbang(t, c.b).toUtf8();
        EXPECT_EQ(s.substr(0, c.dau.size()), c.dau) << static_cast<int>(c.b);
    }
}

TEST(BangKhoiLuong, StrippingBenchingBoxCutWorkedExample) {
    TuyenGia t;
    t.dat({{"C1", "0"}, {"C2", "20"}});
    t.dt(1).dientich[odt::kVetHuuCo] = 1.2, t.dt(1).dientich[odt::kDanhCap] = 0, t.dt(1).dientich[odt::kDaoKhuon] = 3;
    t.dt(2).dientich[odt::kVetHuuCo] = 1.8, t.dt(2).dientich[odt::kDanhCap] = 0.5, t.dt(2).dientich[odt::kDaoKhuon] = 3;
    EXPECT_EQ(than(t, Bang::VetDanhCap, 6),
              (std::vector<std::string>{
                  "C1\t'+0\t\t1.20\t0.00\t3.00", "\t\t20.00\t\t\t\t1.50\t0.25\t3.00\t30.00\t5.00\t60.00\t",
                  "C2\t'+20\t       \t1.80\t0.50\t3.00",
                  "TONG KHOI LUONG VET & DANH CAP (M3)" + tabs(9).toUtf8() + "30.00\t5.00\t60.00"}));
}

TEST(BangKhoiLuong, OuterCutFillWorkedExampleAndTheStrengtheningTotal) {
    TuyenGia t;
    t.dat({{"P1", "0"}, {"P2", "25"}});
    t.sole = 3;
    t.dt(1).dientich[odt::kDaoNgoai] = 4, t.dt(1).dientich[odt::kDapNgoai] = 0, t.dt(1).dientich[odt::kGiaCoLe] = 0.6;
    t.dt(2).dientich[odt::kDaoNgoai] = 6, t.dt(2).dientich[odt::kDapNgoai] = 2, t.dt(2).dientich[odt::kGiaCoLe] = 0.6;
    EXPECT_EQ(than(t, Bang::PhanNgoai, 6),
              (std::vector<std::string>{"P1\t0\t       \t4.000\t0.000\t0.600",
                                        "\t\t25.000\t\t\t\t5.000\t1.000\t0.600\t125.000\t25.000\t15.000\t",
                                        "P2\t25\t       \t6.000\t2.000\t0.600",
                                        "TONG KHOI LUONG (M3)" + tabs(9).toUtf8() + "125.000\t25.000\t15.00"}));
    // Without decimals the strengthening total still has two; without strengthening it reads 0.00.
    t.sole = 0;
    EXPECT_EQ(than(t, Bang::PhanNgoai, 6).back(), "TONG KHOI LUONG (M3)" + tabs(9).toUtf8() + "125\t25\t15.00");
    t.dt(1).dientich[odt::kGiaCoLe] = t.dt(2).dientich[odt::kGiaCoLe] = 0;
    EXPECT_EQ(than(t, Bang::PhanNgoai, 6).back(), "TONG KHOI LUONG (M3)" + tabs(9).toUtf8() + "125\t25\t0.00");
}

TEST(BangKhoiLuong, PavementAndWideningLayerTables) {
    TuyenGia t;
    t.dat({{"A", "100"}, {"B", "120"}});
    t.dt(1).dientichlop[odt::kLopMatCu][1] = 1.5, t.dt(2).dientichlop[odt::kLopMatCu][1] = 2.5;
    const auto mat = than(t, Bang::MatDuong, 6);
    ASSERT_EQ(mat.size(), 4u);
    EXPECT_EQ(o(mat[0])[1], "'+100");
    EXPECT_EQ(o(mat[0])[3], "1.50");
    EXPECT_EQ(o(mat[1])[2], "20.00");
    EXPECT_EQ(o(mat[1])[15], "40.00");
    EXPECT_EQ(o(mat[2])[1], "'+120");
    EXPECT_EQ(o(mat[2])[3], "2.50");
    EXPECT_EQ(o(mat[3])[15], "40.00");
    // Layers a section lacks read 0 with the set decimals.
    EXPECT_EQ(o(mat[0])[12], "0.00");
    EXPECT_EQ(o(mat[1])[24], "0.00");

    // The widening table reads the fourth layer array and the widening cut and
    // fill, and writes the metre text as typed without "'+".
    t.coc[0].m = "25.5";
    t.dt(1).dientichlop[odt::kLopMoRong][2] = 0.4, t.dt(2).dientichlop[odt::kLopMoRong][2] = 0.6;
    t.dt(1).dientich[odt::kDaoMoRong] = 1, t.dt(2).dientich[odt::kDapMoRong] = 3;
    const auto mr = than(t, Bang::MoRong, 6);
    EXPECT_EQ(o(mr[0])[1], "25.5");
    EXPECT_EQ(o(mr[0])[3], "0.00");
    EXPECT_EQ(o(mr[0])[4], "0.40");
    EXPECT_EQ(o(mr[0])[13], "1.00");
    EXPECT_EQ(o(mr[2])[1], "120");
    EXPECT_EQ(o(mr[2])[14], "3.00");
}

TEST(BangKhoiLuong, DetailedCutFillWorkedExampleInDoublePrecision) {
    TuyenGia t;
    t.dat({{"D1", "0"}, {"D2", "20"}, {"D3", "40"}});
    const double ranh[] = {1.5, 2.5, 0.5};
    for (int i = 1; i <= 3; ++i) {
        t.dt(i).dientich[odt::kDaoRanhTrai] = ranh[i - 1] - 0.5,
        t.dt(i).dientich[odt::kDaoRanhPhai] = 0.5; // left and right ditch
        t.dt(i).dientich[odt::kDaoMatCu] = 0.25;   // pavement cut
        t.dt(i).tongdientichdao = ranh[i - 1] + 0.25;
    }
    const auto v = than(t, Bang::ChiTietDaoDap, 8);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(o(v[0]).size(), 22u);
    EXPECT_EQ(o(v[0]).back(), "");
    EXPECT_EQ(o(v[1]).size(), 39u);
    EXPECT_EQ(o(v[5]).size(), 39u);
    EXPECT_EQ(o(v[1])[21], "40.00");
    EXPECT_EQ(o(v[3])[21], "30.00");
    EXPECT_EQ(o(v[5])[21], "70.00");
    // Column 20 is the total cut, the sum of the cut columns.
    EXPECT_EQ(o(v[0])[3], "1.50");
    EXPECT_EQ(o(v[0])[16], "0.25");
    EXPECT_EQ(o(v[0])[19], "1.75");
    EXPECT_EQ(o(v[5])[37], "80.00");

    // Volumes and totals are not narrowed: with ten decimals a double-held
    // area gives its exact volume.
    TuyenGia k;
    k.dat({{"E1", "0"}, {"E2", "0.1"}});
    k.sole = 10;
    k.dt(1).dientich[odt::kDaoMatCu] = k.dt(2).dientich[odt::kDaoMatCu] = 0.1;
    const auto kv = than(k, Bang::ChiTietDaoDap, 8);
    EXPECT_EQ(o(kv[1])[2], "0.1000000000");
    EXPECT_EQ(o(kv[1])[34], "0.0100000000");
}

TEST(BangKhoiLuong, AllQuantitiesWorkedExample) {
    TuyenGia t;
    t.dat({{"C1", "0"}, {"C2", "20"}});
    t.dt(1).dientichlop[odt::kLopMatCu][1] = 0.5, t.dt(2).dientichlop[odt::kLopMatCu][1] = 0.7;
    t.dt(1).dientich[odt::kDaoNgoai] = 2, t.dt(2).dientich[odt::kDaoNgoai] = 4;
    const auto v = than(t, Bang::MotBang, 8);
    ASSERT_EQ(v.size(), 4u);
    std::vector<std::string> dong1{"C1", "'+0", "", "0.50"};
    for (int q = 2; q <= 30; ++q) dong1.push_back(q == 25 ? "2.00" : "0.00");
    EXPECT_EQ(o(v[0]), dong1);
    std::vector<std::string> doan{"", "", "20.00"};
    for (int k = 4; k <= 33; ++k) doan.push_back("");
    for (int q = 1; q <= 30; ++q) doan.push_back(q == 1 ? "12.00" : (q == 25 ? "60.00" : "0.00"));
    EXPECT_EQ(o(v[1]), doan);
    EXPECT_EQ(o(v[2]).size(), 33u);
    EXPECT_EQ(o(v[2])[3], "0.70");
    EXPECT_EQ(o(v[2])[27], "4.00");
    std::vector<std::string> tong{"TONG KHOI LUONG (M3)"};
    for (int k = 2; k <= 33; ++k) tong.push_back("");
    for (int q = 1; q <= 30; ++q) tong.push_back(q == 1 ? "12.00" : (q == 25 ? "60.00" : "0.00"));
    EXPECT_EQ(o(v[3]), tong);
}

// The frame the six tables share: rows, interval lengths, bridge ends, decimals.
TEST(BangKhoiLuong, FrameRowsLengthsAndMarks) {
    TuyenGia t;
    t.dat({{"1", "0"}, {"2", "10"}, {"3", "30"}, {"4", "60"}, {"5", "100"}});
    for (int i = 1; i <= 5; ++i) t.dt(i).dientich[odt::kVetHuuCo] = 2;
    t.coc[2].daucau = 1; // station 3: the interval 3-4 has no length
    auto v = than(t, Bang::VetDanhCap, 6);
    ASSERT_EQ(v.size(), 10u); // 9 data rows and the totals
    EXPECT_EQ(t.daTinh, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5}));
    const std::string doan[] = {"10.00", "20.00", "0.00", "40.00"};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(o(v[2 * k + 1])[2], doan[k]) << k;
    EXPECT_EQ(o(v[5])[6], "2.00"); // the average stays
    EXPECT_EQ(o(v[5])[9], "0.00"); // the volume does not
    EXPECT_EQ(o(v[9])[9], "140.00");

    const struct {
        std::string km1, m1, km2, m2;
        std::map<int, double> daiKm;
        int sole;
        std::string L;
    } ca[] = {
        {"0", "980", "1", "20", {}, 2, "40.00"},
        {"2.7", "0", "3", "0", {}, 2, "1000.00"}, // km 2.7 counts as km 2
        {"0", "0", "1", "20", {{0, 950}}, 2, "970.00"},
        {"0", "50", "0", "20", {}, 3, "-30.000"}, // out of order: negative
        {"abc", "", "0", "12", {}, 0, "12"},      // no number reads 0
    };
    for (const auto& c : ca) {
        TuyenGia k;
        k.coc = {Coc{"A", c.km1, c.m1, 0, {}}, Coc{"B", c.km2, c.m2, 0, {}}};
        k.daiKm = c.daiKm;
        k.sole = c.sole;
        k.dt(1).dientich[odt::kDaoNgoai] = k.dt(2).dientich[odt::kDaoNgoai] = 1;
        const auto r = than(k, Bang::PhanNgoai, 6);
        EXPECT_EQ(o(r[1])[2], c.L) << c.km1 << "+" << c.m1;
        // The volume keeps the sign of the length.
        EXPECT_EQ(o(r[3])[9], c.L) << c.km1 << "+" << c.m1;
    }
}

// With fewer than two stations no row is built from a working record the
// table did not fill.
TEST(BangKhoiLuong, FewerThanTwoStations) {
    TuyenGia t;
    EXPECT_EQ(than(t, Bang::VetDanhCap, 6), (std::vector<std::string>{"TONG KHOI LUONG VET & DANH CAP (M3)" +
                                                                      tabs(9).toUtf8() + "0.00\t0.00\t0.00"}));
    EXPECT_TRUE(t.daTinh.empty());
    t.dat({{"C1", "5"}});
    t.dt(1).dientich[odt::kVetHuuCo] = 4;
    const auto v = than(t, Bang::VetDanhCap, 6);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], "C1\t'+5\t       \t4.00\t0.00\t0.00");
    EXPECT_EQ(t.daTinh, (std::vector<int>{1}));
}

// The plug-in keeps a quantity in the precision its working area holds it;
// the desktop program holds every area in single precision.
TEST(BangKhoiLuong, PrecisionOfTheAreasPerProgram) {
    TuyenGia t;
    t.dat({{"A", "0"}, {"B", "1"}});
    t.sole = 10;
    t.dt(1).dientich[odt::kVetHuuCo] = t.dt(2).dientich[odt::kVetHuuCo] = 0.1; // stripping: double in the plug-in
    t.dt(1).dientich[odt::kDaoKhuon] = t.dt(2).dientich[odt::kDaoKhuon] = 0.1; // box cut: single in both
    auto v = than(t, Bang::VetDanhCap, 6);
    EXPECT_EQ(o(v[0])[3], "0.1000000000");
    EXPECT_EQ(o(v[0])[5], "0.1000000015");
    EXPECT_EQ(o(v[1])[6], "0.1000000015"); // averages and volumes are kept in single precision
    t.chinhXac = DoChinhXac::tatCaDon();
    v = than(t, Bang::VetDanhCap, 6);
    EXPECT_EQ(o(v[0])[3], "0.1000000015");

    // The desktop's number text: single precision, at most five decimals.
    t.soBanPlugIn = false;
    v = than(t, Bang::VetDanhCap, 6);
    EXPECT_EQ(o(v[0])[3], "0.10000");
}

// The summary totals: passes over lines, intervals by average end areas,
// either each station once in order or both ends of every interval.
TEST(TongHopKhoiLuong, PassesAndTotals) {
    TuyenGia t;
    t.dat({{"A", "0"}, {"B", "100"}, {"C", "150"}});
    for (int i = 1; i <= 3; ++i) {
        t.dt(i).dientich[odt::kGiaCoLe] = 2;               // line 1: strengthening
        t.dt(i).dientichlop[odt::kLopMoRong][10] = i;      // line 13: widening layer 10
        t.dt(i).dientich[odt::kDaoKhuon] = i == 2 ? 4 : 0; // line 30: box cut
    }
    t.coc[1].daucau = 1; // B: the interval B-C counts nothing
    lv::khoiluong::TongHop tong{};
    lv::khoiluong::congDonTongHop(t, 0, 3, true, tong);
    EXPECT_EQ(t.daTinh, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_FLOAT_EQ(tong[0], 200.0f);
    EXPECT_FLOAT_EQ(tong[12], 0.0f); // not in this pass
    lv::khoiluong::congDonTongHop(t, 3, 30, true, tong);
    EXPECT_FLOAT_EQ(tong[12], 150.0f);
    EXPECT_FLOAT_EQ(tong[29], 200.0f);
    EXPECT_EQ(t.daTinh.size(), 8u);

    t.daTinh.clear();
    lv::khoiluong::TongHop motLuot{};
    lv::khoiluong::congDonTongHop(t, 0, 30, false, motLuot);
    EXPECT_EQ(t.daTinh, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(motLuot, tong);

    // One station or none: nothing is computed and every total stays 0.
    TuyenGia mot;
    mot.dat({{"A", "0"}});
    lv::khoiluong::TongHop khong{};
    lv::khoiluong::congDonTongHop(mot, 0, 30, true, khong);
    EXPECT_TRUE(mot.daTinh.empty());
    EXPECT_EQ(khong, lv::khoiluong::TongHop{});
}
