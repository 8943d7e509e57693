// A strip of the area measurement that ends where the side slope meets the
// ground used to be dropped whole in single precision when the rounded ground
// height there fell on the other side of the design line. Cut and fill of
// simple sections are checked here against the exact region between the two
// lines, computed independently in double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "tracngang/odientich.h"
#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;
namespace odt = lv::tracngang::odientich;

namespace {

// ---------------------------------------------------------------------------
// A simple section: ground, pavement rows from left to right, shoulders and
// slopes; no ditch, berm, box, stripping, benching, layers or kerbs.

struct Diem {
    double x, y;
};

struct HangMatDuong {
    double x, doc;
    bool dau;
};

struct MatCatDon {
    std::vector<Diem> tunhien;
    std::vector<HangMatDuong> matduong;
    double caodo = 0;
    double lechtam = 0;
    double bletrai = 0, iletrai = 0, blephai = 0, ilephai = 0;
    double mtrai = 1, mphai = 1;
};

std::string so3(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// Rounds to what a grid stores: three decimals, read back.
double tron3(double v) { return std::strtod(so3(v).c_str(), nullptr); }

MatCat sangMatCat(const MatCatDon& s) {
    MatCat m;
    std::string tn, md;
    for (const auto& d : s.tunhien) tn += so3(d.x) + " " + so3(d.y) + "\r\n";
    for (const auto& h : s.matduong) md += so3(h.x) + " \t" + so3(h.doc) + (h.dau ? "*" : "") + "\r\n";
    m.tunhien = lv::Str(tn.c_str());
    m.matduong = lv::Str(md.c_str());
    m.caodothietke = lv::Str(so3(s.caodo).c_str());
    m.lechtam = lv::Str(so3(s.lechtam).c_str());
    m.bletrai = lv::Str(so3(s.bletrai).c_str());
    m.iletrai = lv::Str(so3(s.iletrai).c_str());
    m.blephai = lv::Str(so3(s.blephai).c_str());
    m.ilephai = lv::Str(so3(s.ilephai).c_str());
    m.mnentrai = lv::Str(so3(s.mtrai).c_str());
    m.mnenphai = lv::Str(so3(s.mphai).c_str());
    return m;
}

// ---------------------------------------------------------------------------
// The exact region, in double precision, in the design frame (x measured from
// the design centre).

struct VungChuan {
    bool coChanTrai = false, coChanPhai = false;
    double chanTrai = 0, chanPhai = 0; // toe positions
    double vaiTrai = 0, vaiPhai = 0;   // shoulder edges
    double dao[3] = {}, dap[3] = {};   // left slope, between the shoulder edges, right slope
    double rong = 0, caoMax = 0, hMax = 0, xMax = 0;
    std::vector<double> danhDau;
    std::vector<Diem> tk, nen;
};

double caoTren(const std::vector<Diem>& d, double x) {
    for (size_t k = 0; k + 1 < d.size(); ++k)
        if (d[k].x <= x && x <= d[k + 1].x && d[k].x < d[k + 1].x)
            return d[k].y + (d[k + 1].y - d[k].y) * (x - d[k].x) / (d[k + 1].x - d[k].x);
    return NAN;
}

// The slope 1:m from the shoulder edge (x0, y0) meets the ground: on each
// ground segment first the slope falling outward, then the one rising; the
// crossing nearest the road is kept.
bool chanTaLuy(const std::vector<Diem>& nen, bool trai, double m, double x0, double y0, double& xc) {
    bool co = false;
    for (size_t v = 0; v + 1 < nen.size(); ++v) {
        const Diem a = nen[v], b = nen[v + 1];
        if (a.x == b.x) continue;
        const double k = (b.y - a.y) / (b.x - a.x);
        const double xuong = trai ? 1 / m : -1 / m;
        for (double s : {xuong, -xuong}) {
            if (s == k) continue;
            const double x = (a.y - k * a.x - y0 + s * x0) / (s - k);
            const bool trong = trai ? (x < x0 && a.x <= x && x < b.x) : (x > x0 && a.x < x && x < b.x);
            if (!trong) continue;
            if (trai || !co) xc = x;
            co = true;
            break;
        }
        if (co && !trai) break;
    }
    return co;
}

VungChuan vungChuan(const MatCatDon& s) {
    VungChuan v;
    for (const auto& d : s.tunhien) v.nen.push_back({tron3(d.x) - tron3(s.lechtam), tron3(d.y)});
    const double Z = tron3(s.caodo);
    auto nua = [&](bool trai, std::vector<Diem>& p, double& vai, double& chan, bool& coChan) {
        p = {{0, Z}};
        std::vector<HangMatDuong> h;
        for (const auto& r : s.matduong)
            if (trai ? r.x < 0 : r.x > 0) h.push_back({tron3(r.x), tron3(r.doc), r.dau});
        if (trai) std::reverse(h.begin(), h.end());
        for (const auto& r : h) p.push_back({r.x, p.back().y - r.doc * std::abs(p.back().x - r.x) / 100});
        const double b = tron3(trai ? s.bletrai : s.blephai), i = tron3(trai ? s.iletrai : s.ilephai);
        if (b > 0.01) p.push_back({trai ? p.back().x - b : p.back().x + b, p.back().y - b * i / 100});
        vai = p.back().x;
        coChan = chanTaLuy(v.nen, trai, tron3(trai ? s.mtrai : s.mphai), p.back().x, p.back().y, chan);
        if (coChan) p.push_back({chan, caoTren(v.nen, chan)});
    };
    std::vector<Diem> trai, phai;
    nua(true, trai, v.vaiTrai, v.chanTrai, v.coChanTrai);
    nua(false, phai, v.vaiPhai, v.chanPhai, v.coChanPhai);
    for (auto it = trai.rbegin(); it != trai.rend(); ++it) v.tk.push_back(*it);
    v.tk.insert(v.tk.end(), phai.begin() + 1, phai.end());
    for (const auto& r : s.matduong)
        if (r.dau) v.danhDau.push_back(tron3(r.x));
    if (!v.coChanTrai || !v.coChanPhai) return v;

    // Strips between every breakpoint of either line and the zone bounds;
    // each strip split where the lines cross.
    std::vector<double> xs = {v.vaiTrai, v.vaiPhai};
    for (const auto& d : v.tk) xs.push_back(d.x);
    for (const auto& d : v.nen)
        if (v.chanTrai < d.x && d.x < v.chanPhai) xs.push_back(d.x);
    std::sort(xs.begin(), xs.end());
    auto f = [&](double x) { return caoTren(v.tk, x) - caoTren(v.nen, x); };
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const double a = xs[k], b = xs[k + 1];
        if (!(a < b)) continue;
        const int vung = b <= v.vaiTrai ? 0 : (a >= v.vaiPhai ? 2 : 1);
        // Heights just inside the strip, so a vertex shared by both lines
        // takes the segment of this strip.
        const double fa = f(a), fb = f(b);
        if (fa >= 0 && fb >= 0) {
            v.dap[vung] += (fa + fb) / 2 * (b - a);
        } else if (fa <= 0 && fb <= 0) {
            v.dao[vung] += -(fa + fb) / 2 * (b - a);
        } else {
            const double xc = a + fa / (fa - fb) * (b - a);
            (fa > 0 ? v.dap : v.dao)[vung] += std::abs(fa) * (xc - a) / 2;
            (fb > 0 ? v.dap : v.dao)[vung] += std::abs(fb) * (b - xc) / 2;
        }
        v.hMax = std::max({v.hMax, std::abs(fa), std::abs(fb)});
    }
    v.rong = v.chanPhai - v.chanTrai;
    for (const auto& d : v.tk) v.caoMax = std::max(v.caoMax, std::abs(d.y));
    for (const auto& d : v.nen)
        if (v.chanTrai <= d.x && d.x <= v.chanPhai) v.caoMax = std::max(v.caoMax, std::abs(d.y));
    v.xMax = std::max(std::abs(v.chanTrai), std::abs(v.chanPhai));
    return v;
}

// ---------------------------------------------------------------------------
// The computation's areas grouped as the reference groups them.

struct DienTichNhom {
    double daoSuon, dapSuon; // both side slopes
    double daoGiua, dapGiua; // between the shoulder edges
    double tongDao, tongDap;
};

template <class K>
DienTichNhom nhom(const K& kq) {
    const auto& dt = kq.dientich;
    return {dt[odt::kDaoTaLuy],
            dt[odt::kDapTaLuy],
            double(dt[odt::kDaoPhanNgoai]) + dt[odt::kDaoGiaCo] + dt[odt::kDaoMrkc] + dt[odt::kDaoBoVia1] +
                dt[odt::kDaoBoVia2] + dt[odt::kDaoMatCu],
            double(dt[odt::kDapPhanNgoai]) + dt[odt::kDapGiaCo] + dt[odt::kDapMrkc] + dt[odt::kDapBacKetCau] +
                dt[odt::kDapBoVia1] + dt[odt::kDapBoVia2] + dt[odt::kDapMatCu],
            kq.tongdientichdao,
            kq.tongdientichdap};
}

// Allowance of the single-precision build: a few roundings of every height
// over the width of the section, and of every position over the height.
double dungSaiDon(const VungChuan& v) {
    const double eps = FLT_EPSILON;
    const double n = static_cast<double>(v.tk.size() + v.nen.size());
    return 4 * eps * (v.rong * v.caoMax + n * v.hMax * (v.xMax + v.caoMax));
}

// The pavement stretch between the outer marks is measured on its own line,
// which runs on level 0.0005 past each outer mark, so the area under those
// short pieces is counted in two zones; the line also steps level for 0.0005
// at inner marks.
double phanDanhDau(const VungChuan& v) {
    if (v.danhDau.size() < 2) return 0;
    double a = 0;
    for (double x : v.danhDau) a += 0.0005 * (std::abs(caoTren(v.tk, x) - caoTren(v.nen, x)) + 0.01);
    return a;
}

// The double build counts a strip whose lines lie within 0.001 of each other
// at both ends as wholly cut or fill (half that over its width at most), and
// widens the zone bounds by 0.001.
double dungSaiDoi(const VungChuan& v) { return 0.0005 * v.rong + 0.004 * v.hMax + 1e-9; }

struct SoSanh {
    double lech = 0;     // worst difference over the tolerance
    std::string chiTiet; // what differed
};

template <class K>
SoSanh soSanh(const K& kq, const VungChuan& v, double tol) {
    SoSanh r;
    const DienTichNhom n = nhom(kq);
    const double daoSuon = v.dao[0] + v.dao[2], dapSuon = v.dap[0] + v.dap[2];
    const double daoTong = daoSuon + v.dao[1], dapTong = dapSuon + v.dap[1];
    const double tolGiua = tol + phanDanhDau(v);
    const struct {
        const char* ten;
        double co, chuan, t;
    } hang[] = {
        {"cut on the slopes", n.daoSuon, daoSuon, tol},
        {"fill on the slopes", n.dapSuon, dapSuon, tol},
        {"cut between the shoulder edges", n.daoGiua, v.dao[1], tolGiua},
        {"fill between the shoulder edges", n.dapGiua, v.dap[1], tolGiua},
        {"total cut", n.tongDao, daoTong, tolGiua},
        {"total fill", n.tongDap, dapTong, tolGiua},
    };
    for (const auto& h : hang) {
        const double d = std::abs(h.co - h.chuan);
        if (d > h.t) {
            r.lech = std::max(r.lech, d);
            char b[160];
            std::snprintf(b, sizeof b, "%s %.4f, exact %.4f (tolerance %.5f); ", h.ten, h.co, h.chuan, h.t);
            r.chiTiet += b;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------
// The two sections that lost their left toe strip.

MatCatDon S141() {
    MatCatDon s;
    s.tunhien = {{-94.854, -55.074}, {-88.718, -47.566}, {-84.857, -44.522}, {-77.559, -40.668}, {-75.957, -39.297},
                 {-69.744, -34.558}, {-66.566, -32.471}, {-61.214, -29.001}, {-57.419, -27.577}, {-51.367, -22.623},
                 {-47.071, -21.315}, {-42.690, -19.668}, {-40.082, -18.887}, {-35.950, -16.297}, {-32.103, -14.853},
                 {-28.146, -12.277}, {-22.044, -4.843},  {-15.670, -3.419},  {-13.168, -1.594},  {-10.326, 0.680},
                 {-5.627, 3.133},    {0.000, 5.854},     {6.674, 11.786},    {9.020, 13.335},    {14.210, 16.715},
                 {22.209, 20.539},   {27.064, 25.517},   {33.759, 30.404},   {37.228, 32.227},   {42.853, 33.587},
                 {47.765, 39.283},   {53.240, 43.847},   {57.380, 45.699},   {63.404, 49.686},   {70.084, 53.052},
                 {76.270, 55.464},   {82.474, 59.354},   {90.295, 65.322}};
    s.matduong = {{-9.278, 4, true}, {-5.309, 1.5, false}, {-1.468, 3, false},
                  {1.468, 3, false}, {5.309, 1.5, false},  {9.278, 4, true}};
    s.caodo = 4.539;
    s.bletrai = 2.5;
    s.iletrai = 2;
    s.blephai = 2;
    s.ilephai = 6;
    s.mtrai = s.mphai = 0.5;
    return s;
}

MatCatDon S191() {
    MatCatDon s;
    s.tunhien = {{-91.347, 15.105}, {-88.485, 15.285}, {-85.952, 15.140}, {-83.397, 15.011}, {-81.863, 15.092},
                 {-77.725, 15.438}, {-70.967, 14.264}, {-68.925, 13.772}, {-66.104, 13.728}, {-58.225, 12.430},
                 {-54.581, 11.700}, {-47.413, 11.005}, {-42.927, 11.065}, {-36.008, 11.800}, {-33.982, 12.010},
                 {-27.400, 11.754}, {-24.325, 10.996}, {-19.004, 10.364}, {-17.409, 10.505}, {-11.447, 10.651},
                 {-7.551, 10.654},  {0.000, 11.181},   {6.857, 9.651},    {10.674, 9.590},   {13.640, 9.790},
                 {17.391, 10.133},  {21.966, 10.559},  {29.676, 11.326},  {34.868, 10.006},  {38.712, 10.057},
                 {43.856, 10.143},  {49.680, 8.870},   {52.856, 8.925},   {54.959, 9.138},   {61.974, 9.032},
                 {65.476, 8.211},   {67.475, 7.936},   {71.032, 7.645},   {78.196, 7.977},   {82.873, 6.894},
                 {86.154, 6.525},   {91.142, 5.892}};
    s.matduong = {{-3.756, 3, true}, {3.756, 3, true}};
    s.caodo = 5.469;
    s.bletrai = 1;
    s.iletrai = 2;
    s.blephai = 2;
    s.ilephai = 6;
    s.mtrai = s.mphai = 1.33;
    return s;
}

template <class R, class P>
void kiemTra(const MatCatDon& s, const char* ten) {
    KetQua<R, P> r;
    r.tinh(sangMatCat(s));
    const VungChuan v = vungChuan(s);
    ASSERT_TRUE(v.coChanTrai && v.coChanPhai) << ten;
    EXPECT_NEAR(r.kq.tk_x[1], v.chanTrai, 1e-3) << ten;
    EXPECT_NEAR(r.kq.tk_x[static_cast<size_t>(r.kq.sodiemtk)], v.chanPhai, 1e-3) << ten;
    const SoSanh k = soSanh(r.kq, v, std::is_same_v<P, lv::tracngang::BanPlugIn> ? dungSaiDoi(v) : dungSaiDon(v));
    EXPECT_EQ(k.lech, 0) << ten << ": " << k.chiTiet;
}

TEST(MatDaiChanTaLuy, ReportedSectionsDoNotDropTheToeStrip) {
    kiemTra<float, lv::tracngang::BanChuongTrinh>(S141(), "S141 desktop");
    kiemTra<double, lv::tracngang::BanPlugIn>(S141(), "S141 plug-in");
    kiemTra<float, lv::tracngang::BanChuongTrinh>(S191(), "S191 desktop");
    kiemTra<double, lv::tracngang::BanPlugIn>(S191(), "S191 plug-in");
}

// A strip whose end is where the two lines meet, with the rounded height of
// one line there a few steps either side of the other: the strip keeps its
// whole area in both builds, also where the computed crossing falls outside.
template <class R, class P>
int daiDenChan(R x1, R x2, R a1, R a2, R b1, int buoc, bool chanPhai) {
    using H = HinhHoc<R, P>;
    // Line B meets line A at one end of the strip, a few steps off.
    R b2 = a2;
    for (int k = 0; k < std::abs(buoc); ++k) b2 = std::nextafter(b2, buoc > 0 ? R(1e9) : R(-1e9));
    R ya1 = a1, ya2 = a2, yb1 = b1, yb2 = b2;
    if (!chanPhai) {
        std::swap(ya1, ya2);
        std::swap(yb1, yb2);
    }
    R s1 = -1, s2 = -1;
    EXPECT_EQ(H::tinhkhoiluong(x1, x2, ya1, ya2, yb1, yb2, s1, s2), 1);
    const double chinhXac = std::abs(double(a1) - b1) * (double(x2) - x1) / 2;
    EXPECT_NEAR(double(s1) + s2, chinhXac,
                8 * std::numeric_limits<R>::epsilon() * (std::abs(x2) + std::abs(a1)) * (std::abs(a1 - b1) + (x2 - x1)))
        << x1 << " " << x2 << " steps " << buoc;
    // Only one side of the crossing has any area to speak of.
    EXPECT_LT(std::min(s1, s2), 1e-4 * chinhXac);
    R xc = 0, yc = 0;
    return H::chogiaodiemgiua(x1, ya1, x2, ya2, x1, yb1, x2, yb2, xc, yc) ? 0 : 1;
}

TEST(MatDaiChanTaLuy, StripEndingWhereTheLinesMeetIsNotDropped) {
    const struct {
        float x1, x2, a1, a2, b1;
    } dai[] = {
        {-22.044f, -19.417f, -6.10f, -3.923f, -4.843f}, // fill slope toe, steep ground
        {-28.146f, -24.371f, -9.0f, -6.104f, -12.277f},
        {-11.447f, -9.883f, 11.72f, 10.651f, 10.651f},
        {3.5f, 7.25f, 9.8f, 7.3f, 8.0f},
        {62.5f, 67.125f, 45.2f, 48.61f, 52.01f},
        {-91.3f, -88.6f, 60.1f, 61.43f, 59.9f},
    };
    int ngoai = 0;
    for (const auto& d : dai)
        for (int buoc : {-3, -2, -1, 1, 2, 3})
            for (bool phai : {true, false}) {
                ngoai += daiDenChan<float, lv::tracngang::BanChuongTrinh>(d.x1, d.x2, d.a1, d.a2, d.b1, buoc, phai);
                daiDenChan<double, lv::tracngang::BanPlugIn>(d.x1, d.x2, d.a1, d.a2, d.b1, buoc, phai);
            }
    // The table does reach the rounding that put the crossing outside.
    EXPECT_GT(ngoai, 0);
}

// Without marks the stretch between the shoulder edges is measured as two
// zones meeting at the surveyed centre; with the design centre offset beyond
// a shoulder edge those zones must still neither overlap the side-slope zones
// nor leave a gap.
TEST(MatDaiChanTaLuy, CentreBeyondAShoulderEdgeIsNotMeasuredTwice) {
    for (double lech : {-9.0, -6.0, -4.6, -2.0, 0.0, 3.0, 4.6, 6.0, 9.0}) {
        for (double doc : {0.0, 0.05, -0.2}) {
            MatCatDon s;
            for (double x = -40; x <= 40; x += 5) s.tunhien.push_back({x, 8 + doc * x});
            s.matduong = {{-3.5, 2, false}, {3.5, 2, false}};
            s.caodo = 10;
            s.lechtam = lech;
            s.bletrai = s.blephai = 1;
            s.iletrai = s.ilephai = 6;
            s.mtrai = s.mphai = 1.5;
            for (int b = 0; b < 2; ++b) {
                const VungChuan v = vungChuan(s);
                ASSERT_TRUE(v.coChanTrai && v.coChanPhai);
                SoSanh k;
                if (b == 0) {
                    KetQua<float> r;
                    r.tinh(sangMatCat(s));
                    k = soSanh(r.kq, v, dungSaiDon(v));
                } else {
                    KetQua<double, lv::tracngang::BanPlugIn> r;
                    r.tinh(sangMatCat(s));
                    k = soSanh(r.kq, v, dungSaiDoi(v));
                }
                EXPECT_EQ(k.lech, 0) << "offset " << lech << ", ground slope " << doc
                                     << (b ? ", plug-in: " : ", desktop: ") << k.chiTiet;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Generated simple sections: flat, sloping and mixed ground; slopes 1:0.5 to
// 1:2.5; pavement marks at the edges, inside, or none. The generator maps the
// engine's raw output itself, so the set is the same with every library.

class SinhMatCat {
public:
    explicit SinhMatCat(unsigned hat) : g_(hat) {}

    MatCatDon tiep() {
        MatCatDon s;
        const int nen = static_cast<int>(g_() % 3);
        const int dau = static_cast<int>(g_() % 3);
        // Ground from about -90 to 90 with a row at the centre.
        const double goc = u(-20, 40);
        const double doc = nen == 1 ? u(-0.35, 0.35) : 0;
        std::vector<double> xs;
        for (double x = -90 - u(0, 5); x < 90; x += u(1.5, 8))
            if (std::abs(x) > 0.5) xs.push_back(x);
        xs.push_back(0);
        std::sort(xs.begin(), xs.end());
        double y = goc, x0 = xs.front(), k = u(-0.3, 0.3);
        for (double x : xs) {
            if (nen == 2) {
                y += k * (x - x0);
                k = std::clamp(k * 0.5 + u(-0.3, 0.3), -0.35, 0.35);
            } else {
                y = goc + doc * x;
            }
            s.tunhien.push_back({tron3(x), tron3(y)});
            x0 = x;
        }
        double tim = 0;
        for (const auto& d : s.tunhien)
            if (d.x == 0) tim = d.y;
        // Pavement halves of one to three rows; marks on the outer rows, on
        // inner rows, or none.
        auto nua = [&](int huong) {
            const int n = dau == 2 ? 2 + static_cast<int>(g_() % 2) : 1 + static_cast<int>(g_() % 3);
            const double rong = u(2.5, 10);
            std::vector<HangMatDuong> h;
            for (int i = 1; i <= n; ++i) {
                const bool co = (dau == 1 && i == n) || (dau == 2 && i == 1);
                h.push_back({tron3(huong * rong * i / n), tron3(u(1.5, 4)), co});
            }
            return h;
        };
        auto trai = nua(-1), phai = nua(1);
        std::reverse(trai.begin(), trai.end());
        s.matduong = trai;
        s.matduong.insert(s.matduong.end(), phai.begin(), phai.end());
        s.caodo = tron3(tim + u(-5, 5));
        s.bletrai = tron3(u(0.5, 3));
        s.blephai = tron3(u(0.5, 3));
        s.iletrai = tron3(u(2, 6));
        s.ilephai = tron3(u(2, 6));
        s.mtrai = tron3(u(0.5, 2.5));
        s.mphai = tron3(u(0.5, 2.5));
        return s;
    }

private:
    double u(double a, double b) { return a + (b - a) * (static_cast<double>(g_()) / 4294967296.0); }
    std::mt19937 g_;
};

TEST(MatDaiChanTaLuy, GeneratedSectionsLoseNoStripAgainstTheExactRegion) {
    SinhMatCat sinh(20261213);
    for (int i = 0; i < 1200; ++i) {
        const MatCatDon s = sinh.tiep();
        const VungChuan v = vungChuan(s);
        ASSERT_TRUE(v.coChanTrai && v.coChanPhai) << i;
        KetQua<float> f;
        KetQua<double, lv::tracngang::BanPlugIn> d;
        f.tinh(sangMatCat(s));
        d.tinh(sangMatCat(s));
        ASSERT_GT(f.kq.sodiemtk, 2) << i;
        EXPECT_NEAR(f.kq.tk_x[1], v.chanTrai, 1e-3) << i;
        EXPECT_NEAR(f.kq.tk_x[static_cast<size_t>(f.kq.sodiemtk)], v.chanPhai, 1e-3) << i;
        const SoSanh a = soSanh(f.kq, v, dungSaiDon(v));
        EXPECT_EQ(a.lech, 0) << "section " << i << ", desktop: " << a.chiTiet;
        const SoSanh b = soSanh(d.kq, v, dungSaiDoi(v));
        EXPECT_EQ(b.lech, 0) << "section " << i << ", plug-in: " << b.chiTiet;
    }
}

} // namespace
