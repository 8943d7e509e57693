// The transverse culvert of a station in side view: both headwalls with their
// footing, apron, cut-off toe and wing wall, the pipe in 1 m segments with
// wall, base and bedding, and four elevation marks. The outline comes from
// the computation; the segments are worked out here and left in the work area.
#include <array>
#include <cstddef>

#include "banvetracngang/vequa_o.h"

using lv::Str;

namespace banvetracngang {

namespace {

// The computation keeps the culvert's outline in one list; these are its
// entries for the left end; the right end's lie 17 further on (the invert
// and the end offset excepted).
struct DauCong {
    double x, caoday, caodinhtd, caochantd, xdinhtd, xdetd, caodetd, xmongtd1, caomongtd, xmongtd2, caosan, xtuongcanh,
        caotuongcanh, caochan, xchan1, caochan2, xchan2, xsan;
};

DauCong dauCong(const lv::tracngang::KetQuaTracNgang<double>& kq, bool trai) {
    const auto& g = kq.vitrighichu;
    const std::size_t b = trai ? 0 : 17;
    const auto v = [&](std::size_t k) { return g[k + b]; };
    DauCong d{};
    d.x = g[trai ? 0 : 2];
    d.caoday = g[trai ? 1 : 3];
    d.caochantd = v(4);
    d.caodinhtd = v(5);
    d.xdinhtd = v(6);
    d.xdetd = v(7);
    d.caodetd = v(8);
    d.xmongtd1 = v(9);
    d.caomongtd = v(10);
    d.xmongtd2 = v(11);
    d.caosan = v(12);
    d.xtuongcanh = v(13);
    d.caotuongcanh = v(14);
    d.caochan = v(15);
    d.xchan1 = v(16);
    d.caochan2 = v(17);
    d.xchan2 = v(18);
    d.xsan = v(19);
    return d;
}

constexpr double motPhanMuoi = static_cast<double>(0.1f);

void veTuongDau(const O& o, const DauCong& d) {
    const Str& lop = o.lop(18);
    const auto ln = [&](double u1, double z1, double u2, double z2) {
        httracngangthongso::veraLineEntity(o.X(u1), o.Y(z1), o.X(u2), o.Y(z2), lop, o.i);
    };
    ln(d.x, d.caodinhtd, d.xdinhtd, d.caodinhtd);
    ln(d.xdinhtd, d.caodinhtd, d.xdetd, d.caoday);
    ln(d.xdetd, d.caoday, d.xdetd, d.caodetd);
    ln(d.xmongtd2, d.caodetd, d.xmongtd1, d.caodetd);
    ln(d.xmongtd1, d.caodetd, d.xmongtd1, d.caomongtd);
    ln(d.xmongtd1, d.caomongtd, d.xmongtd2, d.caomongtd);
    ln(d.xmongtd2, d.caomongtd, d.xmongtd2, d.caodetd);
    ln(d.x, d.caodetd, d.x, d.caosan);
    ln(d.x, d.caosan, d.xsan, d.caosan);
    ln(d.x, d.caosan - motPhanMuoi, d.xsan, d.caosan - motPhanMuoi);
    ln(d.xsan, d.caosan, d.xsan, d.caochan);
    ln(d.xchan2, d.caochan, d.xchan1, d.caochan);
    ln(d.xchan2, d.caochan, d.xchan2, d.caochan2);
    ln(d.xchan2, d.caochan2, d.xchan1, d.caochan2);
    ln(d.xchan1, d.caochan2, d.xchan1, d.caochan);
    ln(d.xtuongcanh, d.caochan, d.xtuongcanh, d.caotuongcanh);
    ln(d.xtuongcanh, d.caotuongcanh, d.x, d.caochantd);
    ln(d.x, d.caodinhtd, d.x, d.caoday);
    ln(d.xtuongcanh, d.caoday, d.x, d.caoday);
}

// An elevation mark at (xb, zb), pointing left (s = -1) or right (s = +1),
// sized in metres of the section.
void veMoc(const O& o, double xb, double zb, double s) {
    const auto f = [](float c) { return static_cast<double>(c); };
    const Str& lop = o.lop(20);
    const auto ln = [&](double u1, double z1, double u2, double z2) {
        httracngangthongso::veraLineEntity(o.X(u1), o.Y(z1), o.X(u2), o.Y(z2), lop, o.i);
    };
    ln(xb + f(0.1f) * s, zb, xb + f(0.7f) * s, zb);
    ln(xb + f(0.2f) * s, zb + f(0.3f), xb + f(0.6f) * s, zb + f(0.3f));
    ln(xb + f(0.6f) * s, zb + f(0.3f), xb + f(0.4f) * s, zb);
    ln(xb + f(0.4f) * s, zb, xb + f(0.4f) * s, zb + f(0.7f));
    ln(xb + f(0.4f) * s, zb + f(0.7f), xb + f(1.2f) * s, zb + f(0.7f));
    httracngangthongso::TextTN0CenterMid(o.X(xb + f(0.7f) * s), o.Y(zb + f(0.9f)), o.h(), o.doc.doichuoi(2, zb),
                                         o.lop(5), o.i);
}

} // namespace

void veCong(const O& o) {
    CDocData& doc = o.doc;
    const std::size_t si = o.si();
    if (doc.congngang[si] != 1 || doc.cong_sodot[si] <= 1) return;
    auto& kq = doc.ketquatracngang;
    const DauCong trai = dauCong(kq, true);
    const DauCong phai = dauCong(kq, false);
    if (static_cast<double>(doc.cong_caodotdtrai[si]) > -100) veTuongDau(o, trai);
    if (static_cast<double>(doc.cong_caodotdphai[si]) > -100) veTuongDau(o, phai);

    const double thanh = doc.cong_daythanh[si], de = doc.cong_dayde[si], lot = doc.cong_daylot[si];
    const double trong = doc.cong_duongkinh[si];
    const float doc100 = doc.cong_dodoc[si];
    const Str& lop = o.lop(19);
    const auto ln = [&](double u1, double z1, double u2, double z2) {
        httracngangthongso::veraLineEntity(o.X(u1), o.Y(z1), o.X(u2), o.Y(z2), lop, o.i);
    };
    for (int k = 1; k <= doc.cong_sodot[si]; ++k) {
        // The rise of the invert along the pipe is worked out in single precision.
        kq.cong_dot_caoday1 = trai.caoday + static_cast<double>(static_cast<float>(k - 1) * doc100 / 100.0f);
        kq.cong_dot_caoday2 = trai.caoday + static_cast<double>(static_cast<float>(k) * doc100 / 100.0f);
        kq.cong_dot_x1 = trai.x + (k - 1);
        kq.cong_dot_x2 = trai.x + k;
        kq.cong_dot_caothanh1 = kq.cong_dot_caoday1 - thanh;
        kq.cong_dot_caothanh2 = kq.cong_dot_caoday2 - thanh;
        kq.cong_dot_caode1 = kq.cong_dot_caoday1 - thanh - de;
        kq.cong_dot_caode2 = kq.cong_dot_caoday2 - thanh - de;
        kq.cong_dot_caolot1 = kq.cong_dot_caoday1 - thanh - de - lot;
        kq.cong_dot_caolot2 = kq.cong_dot_caoday2 - thanh - de - lot;
        kq.cong_dot_caotrong1 = kq.cong_dot_caoday1 + trong;
        kq.cong_dot_caotrong2 = kq.cong_dot_caoday2 + trong;
        kq.cong_dot_caongoai1 = kq.cong_dot_caoday1 + trong + thanh;
        kq.cong_dot_caongoai2 = kq.cong_dot_caoday2 + trong + thanh;
        const double x1 = kq.cong_dot_x1, x2 = kq.cong_dot_x2;
        ln(x1, kq.cong_dot_caongoai1, x2, kq.cong_dot_caongoai2);
        ln(x1, kq.cong_dot_caothanh1, x1, kq.cong_dot_caongoai1);
        ln(x2, kq.cong_dot_caongoai2, x2, kq.cong_dot_caothanh2);
        ln(x2, kq.cong_dot_caolot2, x1, kq.cong_dot_caolot1);
        ln(x1, kq.cong_dot_caotrong1, x2, kq.cong_dot_caotrong2);
        ln(x1, kq.cong_dot_caoday1, x2, kq.cong_dot_caoday2);
        ln(x1, kq.cong_dot_caothanh1, x2, kq.cong_dot_caothanh2);
        ln(x1, kq.cong_dot_caode1, x2, kq.cong_dot_caode2);
    }

    veMoc(o, trai.x, trai.caodinhtd, -1);
    veMoc(o, trai.xtuongcanh, trai.caoday, -1);
    veMoc(o, phai.x, phai.caodinhtd, 1);
    veMoc(o, phai.xtuongcanh, phai.caoday, 1);
}

} // namespace banvetracngang
