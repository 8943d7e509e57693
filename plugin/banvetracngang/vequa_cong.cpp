// The transverse culvert of a station in side view: both headwalls with their
// footing, apron, cut-off toe and wing wall, the pipe in 1 m segments with
// wall, base and bedding, and four elevation marks. The outline comes from
// the computation; the segments are worked out here and left in the work area.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "banvetracngang/vequa_o.h"
#include "khelop.h"
#include "tracngang/khecong.h"

using lv::Str;

namespace banvetracngang {

namespace {

// The outline of one end, as the computation keeps it.
struct DauCong {
    double x, caoday, caodinhtd, caochantd, xdinhtd, xdetd, caodetd, xmongtd1, caomongtd, xmongtd2, caosan, xtuongcanh,
        caotuongcanh, caochan, xchan1, caochan2, xchan2, xsan;
};

DauCong dauCong(const lv::tracngang::KetQuaTracNgang<double>& kq, bool trai) {
    using namespace lv::tracngang::cong;
    const auto& g = kq.vitrighichu;
    const auto v = [&](Khe k) { return g[trai ? k : benPhai(k)]; };
    DauCong d{};
    d.x = v(kXTrai);
    d.caoday = v(kDayTrai);
    d.caochantd = v(kChanTuongTrai);
    d.caodinhtd = v(kDinhTuongTrai);
    d.xdinhtd = v(kXDinhTuongTrai);
    d.xdetd = v(kXDeTuongTrai);
    d.caodetd = v(kDeTuongTrai);
    d.xmongtd1 = v(kXMong1Trai);
    d.caomongtd = v(kMongTrai);
    d.xmongtd2 = v(kXMong2Trai);
    d.caosan = v(kSanTrai);
    d.xtuongcanh = v(kXTuongCanhTrai);
    d.caotuongcanh = v(kTuongCanhTrai);
    d.caochan = v(kChanKhayTrai);
    d.xchan1 = v(kXChan1Trai);
    d.caochan2 = v(kChan2Trai);
    d.xchan2 = v(kXChan2Trai);
    d.xsan = v(kXSanTrai);
    return d;
}

constexpr double motPhanMuoi = static_cast<double>(0.1f);

// Lines of the cell on one layer, in section metres.
struct NetVe {
    const O& o;
    const Str& lop;
    void operator()(double u1, double z1, double u2, double z2) const {
        httracngangthongso::veraLineEntity(o.X(u1), o.Y(z1), o.X(u2), o.Y(z2), lop, o.i);
    }
    // Each point joined to the next, (u, z) pairs in order.
    void gap(std::initializer_list<double> uz) const {
        const double* p = uz.begin();
        for (std::size_t k = 2; k + 1 < uz.size(); k += 2) (*this)(p[k - 2], p[k - 1], p[k], p[k + 1]);
    }
};

void veTuongDau(const O& o, const DauCong& d) {
    const NetVe ve{o, o.lop(kLopThanCongTn)};
    ve.gap({d.x, d.caodinhtd, d.xdinhtd, d.caodinhtd, d.xdetd, d.caoday, d.xdetd, d.caodetd});
    ve.gap({d.xmongtd2, d.caodetd, d.xmongtd1, d.caodetd, d.xmongtd1, d.caomongtd, d.xmongtd2, d.caomongtd, d.xmongtd2,
            d.caodetd});
    ve.gap({d.x, d.caodetd, d.x, d.caosan, d.xsan, d.caosan});
    ve(d.x, d.caosan - motPhanMuoi, d.xsan, d.caosan - motPhanMuoi);
    ve(d.xsan, d.caosan, d.xsan, d.caochan);
    ve(d.xchan2, d.caochan, d.xchan1, d.caochan);
    ve.gap({d.xchan2, d.caochan, d.xchan2, d.caochan2, d.xchan1, d.caochan2, d.xchan1, d.caochan});
    ve.gap({d.xtuongcanh, d.caochan, d.xtuongcanh, d.caotuongcanh, d.x, d.caochantd});
    ve(d.x, d.caodinhtd, d.x, d.caoday);
    ve(d.xtuongcanh, d.caoday, d.x, d.caoday);
}

// An elevation mark at (xb, zb), pointing left (s = -1) or right (s = +1),
// sized in metres of the section.
void veMoc(const O& o, double xb, double zb, double s) {
    const auto f = [](float c) { return static_cast<double>(c); };
    const NetVe ve{o, o.lop(kLopKtCongTn)};
    ve(xb + f(0.1f) * s, zb, xb + f(0.7f) * s, zb);
    ve.gap({xb + f(0.2f) * s, zb + f(0.3f), xb + f(0.6f) * s, zb + f(0.3f), xb + f(0.4f) * s, zb, xb + f(0.4f) * s,
            zb + f(0.7f), xb + f(1.2f) * s, zb + f(0.7f)});
    httracngangthongso::TextTN0CenterMid(o.X(xb + f(0.7f) * s), o.Y(zb + f(0.9f)), o.h(), o.doc.doichuoi(2, zb),
                                         o.lop(kLopTextThietKeTn), o.i);
}

// The pipe's wall, base and bedding thicknesses and its bore.
struct BeDayOng {
    double thanh, de, lot, trong;
};

// The levels of one end of a pipe segment, from its invert up and down.
struct DauDot {
    double caoday, caothanh, caode, caolot, caotrong, caongoai;
};

DauDot dauDot(double caoday, const BeDayOng& b) {
    DauDot d{};
    d.caoday = caoday;
    d.caothanh = caoday - b.thanh;
    d.caode = d.caothanh - b.de;
    d.caolot = d.caode - b.lot;
    d.caotrong = caoday + b.trong;
    d.caongoai = d.caotrong + b.thanh;
    return d;
}

// The segment's two ends into the work area.
void ghiDot(lv::tracngang::KetQuaTracNgang<double>& kq, double x1, const DauDot& d1, double x2, const DauDot& d2) {
    kq.cong_dot_x1 = x1;
    kq.cong_dot_x2 = x2;
    kq.cong_dot_caoday1 = d1.caoday;
    kq.cong_dot_caoday2 = d2.caoday;
    kq.cong_dot_caothanh1 = d1.caothanh;
    kq.cong_dot_caothanh2 = d2.caothanh;
    kq.cong_dot_caode1 = d1.caode;
    kq.cong_dot_caode2 = d2.caode;
    kq.cong_dot_caolot1 = d1.caolot;
    kq.cong_dot_caolot2 = d2.caolot;
    kq.cong_dot_caotrong1 = d1.caotrong;
    kq.cong_dot_caotrong2 = d2.caotrong;
    kq.cong_dot_caongoai1 = d1.caongoai;
    kq.cong_dot_caongoai2 = d2.caongoai;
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

    const BeDayOng be{doc.cong_daythanh[si], doc.cong_dayde[si], doc.cong_daylot[si], doc.cong_duongkinh[si]};
    const float doc100 = doc.cong_dodoc[si];
    const NetVe ve{o, o.lop(kLopOngCongTn)};
    for (int k = 1; k <= doc.cong_sodot[si]; ++k) {
        // The rise of the invert along the pipe is worked out in single precision.
        const DauDot d1 = dauDot(trai.caoday + static_cast<double>(static_cast<float>(k - 1) * doc100 / 100.0f), be);
        const DauDot d2 = dauDot(trai.caoday + static_cast<double>(static_cast<float>(k) * doc100 / 100.0f), be);
        ghiDot(kq, trai.x + (k - 1), d1, trai.x + k, d2);
        const double x1 = kq.cong_dot_x1, x2 = kq.cong_dot_x2;
        ve(x1, d1.caongoai, x2, d2.caongoai);
        ve(x1, d1.caothanh, x1, d1.caongoai);
        ve(x2, d2.caongoai, x2, d2.caothanh);
        ve(x2, d2.caolot, x1, d1.caolot);
        ve(x1, d1.caotrong, x2, d2.caotrong);
        ve(x1, d1.caoday, x2, d2.caoday);
        ve(x1, d1.caothanh, x2, d2.caothanh);
        ve(x1, d1.caode, x2, d2.caode);
    }

    veMoc(o, trai.x, trai.caodinhtd, -1);
    veMoc(o, trai.xtuongcanh, trai.caoday, -1);
    veMoc(o, phai.x, phai.caodinhtd, 1);
    veMoc(o, phai.xtuongcanh, phai.caoday, 1);
}

} // namespace banvetracngang
