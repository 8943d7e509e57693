#include "sample_project.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/format.h"

namespace makesample {

using lv::Str;

namespace {

constexpr double kPi = 3.14159265358979;

struct DinhDoc {
    double lytrinh;
    double caodo;
    double bankinh; // vertical curve radius, 0: none
};

// Grade points of the sample profile.
const std::vector<DinhDoc>& dinhDoc() {
    static const std::vector<DinhDoc> v = {
        {0.0, 13.20, 0.0},       {340.0, 15.40, 4000.0}, {690.0, 12.90, 3000.0},
        {1010.0, 14.60, 5000.0}, {1200.0, 14.10, 0.0},
    };
    return v;
}

struct DuongCong {
    const char* ten;
    double phangiac; // chainage of the curve middle
    double bankinh;
    double chuyentiep;  // transition length, 0: circular only
    int doGoc, phutGoc; // deflection angle
    bool rePhai;
    const char* sieucao;
    const char* morong;
};

const DuongCong kDuongCong[2] = {
    {"P1", 380.0, 400.0, 0.0, 25, 30, true, "3", "0.40"},
    {"P2", 860.0, 300.0, 50.0, 32, 15, false, "4", "0.60"},
};

// Main elements of a curve: tangent T, external P, half length K/2, and the
// start and end of the whole curve.
struct YeuTo {
    double t, p, kt2, dau, cuoi;
};

YeuTo yeuTo(const DuongCong& c) {
    const double a = (c.doGoc + c.phutGoc / 60.0) * kPi / 180.0;
    const double L = c.chuyentiep;
    const double p = L * L / (24.0 * c.bankinh);
    const double t0 = L / 2.0 - L * L * L / (240.0 * c.bankinh * c.bankinh);
    YeuTo y{};
    y.t = (c.bankinh + p) * std::tan(a / 2.0) + t0;
    y.p = (c.bankinh + p) / std::cos(a / 2.0) - c.bankinh;
    y.kt2 = (c.bankinh * a + L) / 2.0;
    y.dau = c.phangiac - y.kt2;
    y.cuoi = c.phangiac + y.kt2;
    return y;
}

Str f3(double v) { return lv::formatFixed(v, 3); }

Str gocText(int d, int m, bool rePhai) { return lv::format("%s%02dd%02d'00\"", Str(rePhai ? "" : "-"), d, m); }

// Pavement rows of the sample road: two 3.5 m lanes, edges marked.
Str matDuong(double iTrai, double iPhai) {
    return lv::format("%0.3f \t%0.3f\t*\r\n%0.3f \t%0.3f\t*\r\n", -3.5, iTrai, 3.5, iPhai);
}

Str tenCoc(int i, double s) {
    if (std::fmod(s, 1000.0) == 0.0) return lv::format("KM%d", static_cast<int>(s / 1000.0));
    if (std::fmod(s, 100.0) == 0.0) return lv::format("H%d", static_cast<int>(std::fmod(s, 1000.0) / 100.0));
    return lv::format("C%d", i);
}

} // namespace

double caoDoThietKe(double s) {
    const auto& v = dinhDoc();
    size_t k = 1;
    while (k + 1 < v.size() && s > v[k].lytrinh) ++k;
    const auto doc = [&](size_t i) { return (v[i + 1].caodo - v[i].caodo) / (v[i + 1].lytrinh - v[i].lytrinh); };
    double y = v[k - 1].caodo + doc(k - 1) * (s - v[k - 1].lytrinh);
    // Vertical curves: a parabola between the tangent points of each vertex.
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i].bankinh <= 0) continue;
        const double g1 = doc(i - 1);
        const double g2 = doc(i);
        const double t = v[i].bankinh * std::fabs(g2 - g1) / 2.0;
        const double x = s - (v[i].lytrinh - t);
        if (x <= 0 || x >= 2 * t) continue;
        y = v[i].caodo - g1 * t + g1 * x + (g2 - g1) * x * x / (4.0 * t);
    }
    return y;
}

double caoDoTuNhien(double s, double offset) {
    const double tim = 12.6 + 2.1 * std::sin(s / 170.0) + 0.0015 * s - 0.8 * std::cos(s / 61.0);
    const double doc = 0.045 * std::sin(s / 230.0 + 0.7); // side slope of the ground
    const double gon = 0.12 * std::sin(offset * 0.9 + s / 37.0);
    return tim + doc * offset + (offset == 0.0 ? 0.0 : gon);
}

void lapDuAnMau(ClumviraDoc& d) {
    // Route start and bearing on the plan: the plan's Fit and Home work from
    // its origin, so the route starts there and runs east-south-east, into
    // the screen they open.
    d.toadoxgoc = 0.0f;
    d.toadoygoc = 0.0f;
    d.gocdinhhuong = Str("105d00'00\"");

    // Texts that fit the sheets' rows: 3 mm texts on the cross-section sheet,
    // whose turned elevations stand in 9 mm rows; on the profile, at its own
    // text height, 14 mm rows for the turned elevations and chainages.
    d.fonttracngang.lfHeight = 30;
    for (const int hang : {12, 13, 15}) d.caodongbang[static_cast<size_t>(hang)] = 14;

    // Cross-sections every 20 m from Km0+000 to Km1+200.
    const double offsets[] = {-22, -15, -10, -6.5, -3.5, -1.5, 0, 1.5, 3.5, 6.5, 10, 15, 22};
    int n = 0;
    for (int m = 0; m <= 1200; m += 20) {
        const int i = ++n;
        const double s = m;
        d.tenmatcat[i] = tenCoc(i, s);
        d.lytrinhkm[i] = lv::format("%d", m / 1000);
        d.lytrinhm[i] = lv::format("%d", m % 1000);
        d.daucau[i] = 0;

        Str tn;
        double thapNhat = 1e9;
        for (double o : offsets) {
            const double z = caoDoTuNhien(s, o);
            thapNhat = std::min(thapNhat, z);
            tn += lv::format("%0.3f \t%0.3f\r\n", o, z);
        }
        const double tk = caoDoThietKe(s);
        thapNhat = std::min(thapNhat, tk - 2.0);
        d.tunhien[i] = tn;
        d.caodothietke[i] = f3(tk);
        d.mucsosanh[i] = f3(std::floor(thapNhat) - 2.0);
        d.lechtam[i] = Str("0");
        d.matduong[i] = matDuong(2.0, 2.0);
        d.bletrai[i] = Str("1.00");
        d.iletrai[i] = Str("4");
        d.blephai[i] = Str("1.00");
        d.ilephai[i] = Str("4");
        d.mnentrai[i] = Str("1.5");
        d.mnenphai[i] = Str("1.5");
        d.bthemtrai[i] = Str("0");
        d.bthemphai[i] = Str("0");
        // Ditches where the road runs in cut, on the side where the ground
        // stands above the shoulder: the template's 0.6 m wide bottom, 0.7 m
        // below the shoulder edge.
        const double mepLe = tk - 3.5 * 0.02 - 1.0 * 0.04;
        const int daoTrai = caoDoTuNhien(s, -6.5) > mepLe + 0.2 ? 1 : 0;
        const int daoPhai = caoDoTuNhien(s, 6.5) > mepLe + 0.2 ? 1 : 0;
        d.ranhtrai[i] = daoTrai;
        d.ranhphai[i] = daoPhai;
        d.ranhtrai_docphai[i] = d.ranhtrai_docphai[0];
        d.ranhtrai_doctrai[i] = d.ranhtrai_doctrai[0];
        d.ranhtrai_rongday[i] = d.ranhtrai_rongday[0];
        d.ranhtrai_caododay[i] = daoTrai ? f3(mepLe - 0.7) : Str();
        d.ranhphai_doctrai[i] = d.ranhphai_doctrai[0];
        d.ranhphai_docphai[i] = d.ranhphai_docphai[0];
        d.ranhphai_rongday[i] = d.ranhphai_rongday[0];
        d.ranhphai_caododay[i] = daoPhai ? f3(mepLe - 0.7) : Str();
        // The rest as a new section starts: from the template.
        d.vethuuco_day[i] = d.vethuuco_day[0];
        d.vethuuco_themtrai[i] = d.vethuuco_themtrai[0];
        d.vethuuco_themphai[i] = d.vethuuco_themphai[0];
        d.danhcap_doc[i] = d.danhcap_doc[0];
        d.danhcap_rong[i] = d.danhcap_rong[0];
        d.vlmorong[i] = d.vlmorong[0];
        d.vlmatduonghh[i] = d.vlmatduonghh[0];
        d.cong_caotuongcanh[i] = d.cong_caotuongcanh[0];
        d.cong_doctuongcanh[i] = d.cong_doctuongcanh[0];
        d.cong_rongdetd[i] = d.cong_rongdetd[0];
        d.cong_rongdinhtd[i] = d.cong_rongdinhtd[0];
        d.cong_caodetd[i] = d.cong_caodetd[0];
        d.cong_caodinhtd[i] = d.cong_caodinhtd[0];
        d.cong_daylot[i] = d.cong_daylot[0];
        d.cong_dayde[i] = d.cong_dayde[0];
        d.cong_daythanh[i] = d.cong_daythanh[0];
        d.cong_duongkinh[i] = d.cong_duongkinh[0];

        // Sections on a horizontal curve carry its superelevation and widening.
        for (const DuongCong& c : kDuongCong) {
            const YeuTo y = yeuTo(c);
            if (s < y.dau || s > y.cuoi) continue;
            const double sc = Str(c.sieucao).toDouble();
            d.thuocdcnam[i] = 1;
            d.dcrephai[i] = c.rePhai ? 1 : 0;
            d.dcretrai[i] = c.rePhai ? 0 : 1;
            d.bankinhr[i] = static_cast<float>(c.bankinh);
            d.idocphai[i] = lv::format("%g", c.rePhai ? sc : -sc);
            d.idoctrai[i] = lv::format("%g", c.rePhai ? -sc : sc);
            d.morongw[i] = Str(c.morong);
            d.gocchuyenhuong[i] = gocText(c.doGoc, c.phutGoc, c.rePhai);
            d.lnoisieucao[i] = 50.0f;
            d.lchuyentiep[i] = static_cast<float>(c.chuyentiep);
            d.sieucao[i] = Str(c.sieucao);
            d.matduong[i] = c.rePhai ? matDuong(-sc, sc) : matDuong(sc, -sc);
        }
        // A pipe culvert of 1.0 m across the road at Km0+640.
        if (m == 640) {
            d.congngang[i] = 1;
            d.cong_caodotdphai[i] = static_cast<float>(std::round((tk - 0.5) * 100) / 100);
            d.cong_caodotdtrai[i] = d.cong_caodotdphai[i];
            d.cong_lechtim[i] = 0.0f;
            d.cong_dodoc[i] = 1.0f;
            d.cong_kcmieng[i] = 8.5f;
            d.cong_sodot[i] = 17;
        }
    }
    d.sotracngang = n;
    d.tracnganghienhanh = 1;

    // Grade points and datum levels of the profile.
    const auto& v = dinhDoc();
    d.sodinhtk = static_cast<int>(v.size());
    for (size_t k = 0; k < v.size(); ++k) {
        d.lytrinhtk[k + 1] = static_cast<float>(v[k].lytrinh);
        d.caodotk[k + 1] = static_cast<float>(v[k].caodo);
        d.bankinhdcdung[k + 1] = static_cast<float>(v[k].bankinh);
    }
    d.somucsosanh = 2;
    d.lytrinhmss[1] = 0.0f;
    d.caodomss[1] = 6.0f;
    d.lytrinhmss[2] = 600.0f;
    d.caodomss[2] = 5.0f;

    // Horizontal curves with their main elements.
    d.soduongcongnam = 2;
    for (int k = 1; k <= 2; ++k) {
        const DuongCong& c = kDuongCong[k - 1];
        const YeuTo y = yeuTo(c);
        const double sc = Str(c.sieucao).toDouble();
        d.dc_lytrinhphangiac[k] = static_cast<float>(c.phangiac);
        d.dc_bankinh[k] = static_cast<float>(c.bankinh);
        d.dc_lchuyentiep[k] = static_cast<float>(c.chuyentiep);
        d.dc_goc[k] = gocText(c.doGoc, c.phutGoc, c.rePhai);
        d.dc_ten[k] = Str(c.ten);
        d.dc_thutu[k] = k;
        d.dc_lnoisieucao[k] = 50.0f;
        d.dc_morong[k] = Str(c.morong);
        d.dc_sieucao[k] = Str(c.sieucao);
        d.dc_matduong[k] = c.rePhai ? matDuong(-sc, sc) : matDuong(sc, -sc);
        d.dc_rephai[k] = c.rePhai ? 1 : 0;
        d.dc_retrai[k] = c.rePhai ? 0 : 1;
        d.dc_cuontron[k] = c.chuyentiep > 0 ? 0 : 1;
        d.dc_cochuyentiep[k] = c.chuyentiep > 0 ? 1 : 0;
        d.dc_lytrinhnoidau[k] = static_cast<float>(y.dau);
        d.dc_lytrinhtiepdau[k] = static_cast<float>(y.dau + c.chuyentiep);
        d.dc_lytrinhnoicuoi[k] = static_cast<float>(y.cuoi);
        d.dc_lytrinhtiepcuoi[k] = static_cast<float>(y.cuoi - c.chuyentiep);
        d.dc_t[k] = static_cast<float>(y.t);
        d.dc_p[k] = static_cast<float>(y.p);
        d.dc_kt2[k] = static_cast<float>(y.kt2);
        d.dc_apvaotracngang[k] = 1;
        d.dc_morongcahaiben[k] = 0;
        d.dc_morongbung[k] = 1;
        d.dc_moronglung[k] = 0;
    }

    // Structure marks on the profile: the culvert and the km post.
    d.socongtrinh = 2;
    d.ct_congtrinh[1] = 1;
    d.ct_chutren[1] = Str("Coáng troøn D=1.0m"); // VNI text
    d.ct_chuduoi[1] = Str("Km0+640");
    d.ct_lytrinh[1] = 640.0f;
    d.ct_caodo[1] = static_cast<float>(caoDoThietKe(640.0));
    d.ct_cockm[2] = 1;
    d.ct_chutren[2] = Str("KM1");
    d.ct_chuduoi[2] = Str("Km1+000");
    d.ct_lytrinh[2] = 1000.0f;
    d.ct_caodo[2] = static_cast<float>(caoDoThietKe(1000.0));

    d.setModifiedFlag(true);
}

} // namespace makesample
