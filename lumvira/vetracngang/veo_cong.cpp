// The transverse culvert of a section in side view: invert, both ends with
// headwall, apron, cut-off wall and wing wall, the pipe segments and the four
// level marks. The outline comes from the computation; the segments are
// worked out here.
#include <span>

#include "tracngang/khecong.h"
#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

void VeO::veCong() {
    const auto i = static_cast<size_t>(matcat_);
    if (i >= doc_.congngang.size() || doc_.congngang[i] != 1) return;
    const int sodot = doc_.cong_sodot[i];
    if (manhinh() && sodot < 1) return;
    using namespace lv::tracngang::cong;
    const auto& g = kq_.vitrighichu;
    const auto x = [&](Khe k) { return X(g[k]); };
    const auto y = [&](Khe k) { return Y(g[k]); };
    dc_.selectPen(o_.but.butcong);
    line(x(kXTrai), y(kDayTrai), x(kXPhai), y(kDayPhai));
    // One end: headwall, footing pad, apron, cut-off wall with its pad, wing
    // wall; then the apron's top and the headwall's outer face.
    static constexpr Khe kMat[] = {
        kXTrai,        kChanTuongTrai, kXTrai,        kDinhTuongTrai,  kXDinhTuongTrai, kDinhTuongTrai,  kXDeTuongTrai,
        kDayTrai,      kXDeTuongTrai,  kDeTuongTrai,  kXMong1Trai,     kDeTuongTrai,    kXMong1Trai,     kMongTrai,
        kXMong2Trai,   kMongTrai,      kXMong2Trai,   kDeTuongTrai,    kXDeTuongTrai,   kDeTuongTrai,    kXTrai,
        kDeTuongTrai,  kXTrai,         kSanTrai,      kXSanTrai,       kSanTrai,        kXSanTrai,       kChanKhayTrai,
        kXChan2Trai,   kChanKhayTrai,  kXChan2Trai,   kChan2Trai,      kXChan1Trai,     kChan2Trai,      kXChan1Trai,
        kChanKhayTrai, kXSanTrai,      kChanKhayTrai, kXTuongCanhTrai, kChanKhayTrai,   kXTuongCanhTrai, kTuongCanhTrai,
        kXTrai,        kChanTuongTrai};
    static constexpr Khe kDay[] = {kXTuongCanhTrai, kDayTrai, kXTrai, kDayTrai, kXTrai, kChanTuongTrai};
    const auto dau = [&](std::span<const Khe> p, bool phai) {
        const auto khe = [&](size_t n) { return phai ? benPhai(p[n]) : p[n]; };
        dc_.moveTo({x(khe(0)), y(khe(1))});
        for (size_t n = 2; n + 1 < p.size(); n += 2) dc_.lineTo({x(khe(n)), y(khe(n + 1))});
    };
    for (const bool phai : {false, true}) {
        dau(kMat, phai);
        dau(kDay, phai);
    }

    // Pipe segments of 1 m on the culvert's grade.
    const float t = doc_.cong_daythanh[i], b = doc_.cong_dayde[i], l = doc_.cong_daylot[i], D = doc_.cong_duongkinh[i];
    const float doc = doc_.cong_dodoc[i];
    for (int j = 1; j <= sodot; ++j) {
        const float xa = g[kXTrai] + static_cast<float>(j - 1), xb = g[kXTrai] + static_cast<float>(j);
        const float ya = g[kDayTrai] + static_cast<float>(j - 1) * doc / 100,
                    yb = g[kDayTrai] + static_cast<float>(j) * doc / 100;
        dc_.moveTo({X(xa), Y(ya - t)});
        dc_.lineTo({X(xa), Y(ya + D + t)});
        dc_.lineTo({X(xb), Y(yb + D + t)});
        dc_.lineTo({X(xb), Y(yb - t)});
        line(X(xb), Y(yb - t - b - l), X(xa), Y(ya - t - b - l));
        line(X(xa), Y(ya + D), X(xb), Y(yb + D));
        line(X(xa), Y(ya), X(xb), Y(yb));
        line(X(xa), Y(ya - t), X(xb), Y(yb - t));
        line(X(xa), Y(ya - t - b), X(xb), Y(yb - t - b));
    }

    // Level marks: tops of the headwalls and inverts at the ends.
    const int nuah = manhinh() ? static_cast<int>((h_ / 2) * z_) : h_ / 2;
    const auto moc = [&](float u, float H, int s) {
        line(X(u + 0.1 * s), Y(H), X(u + 0.7 * s), Y(H));
        dc_.moveTo({X(u + 0.2 * s), Y(H + 0.3)});
        dc_.lineTo({X(u + 0.6 * s), Y(H + 0.3)});
        dc_.lineTo({X(u + 0.4 * s), Y(H)});
        dc_.lineTo({X(u + 0.4 * s), Y(H + 0.7)});
        dc_.lineTo({X(u + 1.2 * s), Y(H + 0.7)});
        const long double xt = Xl(s < 0 ? u - 0.7 : u + 0.9) - nuah;
        text(static_cast<int>(xt), Y(H + 0.7), luoi_.doichuoi(2, H));
    };
    dc_.selectFont(o_.font.fontngang);
    dc_.setTextAlign(14);
    moc(g[kXTrai], g[kDinhTuongTrai], -1);
    moc(g[kXTuongCanhTrai], g[kDayTrai], -1);
    dc_.selectFont(o_.font.fontngang);
    dc_.setTextAlign(14);
    moc(g[kXPhai], g[kDinhTuongPhai], 1);
    moc(g[kXTuongCanhPhai], g[kDayPhai], 1);
}

} // namespace lumvira::vetracngang
