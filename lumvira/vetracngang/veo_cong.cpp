// The transverse culvert of a section in side view: invert, both ends with
// headwall, apron, cut-off wall and wing wall, the pipe segments and the four
// level marks. The outline comes from the computation; the segments are
// worked out here.
#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

void VeO::veCong() {
    const auto i = static_cast<size_t>(matcat_);
    if (i >= doc_.congngang.size() || doc_.congngang[i] != 1) return;
    const int sodot = doc_.cong_sodot[i];
    if (manhinh() && sodot < 1) return;
    const auto& g = kq_.vitrighichu;
    const auto x = [&](int k) { return X(g[static_cast<size_t>(k)]); };
    const auto y = [&](int k) { return Y(g[static_cast<size_t>(k)]); };
    dc_.selectPen(o_.but.butcong);
    line(x(0), y(1), x(2), y(3));
    // One end: headwall, footing pad, apron, cut-off wall with its pad, wing
    // wall; then the apron's top and the headwall's outer face.
    const auto dau = [&](std::initializer_list<int> p) {
        auto it = p.begin();
        dc_.moveTo({x(it[0]), y(it[1])});
        for (size_t k = 2; k + 1 < p.size(); k += 2) dc_.lineTo({x(it[k]), y(it[k + 1])});
    };
    dau({0, 4,  0,  5,  6,  5,  7,  1,  7,  8,  9,  8,  9,  10, 11, 10, 11, 8,  7,  8,  0, 8,
         0, 12, 19, 12, 19, 15, 18, 15, 18, 17, 16, 17, 16, 15, 19, 15, 13, 15, 13, 14, 0, 4});
    dau({13, 1, 0, 1, 0, 4});
    dau({2, 21, 2,  22, 23, 22, 24, 3,  24, 25, 26, 25, 26, 27, 28, 27, 28, 25, 24, 25, 2, 25,
         2, 29, 36, 29, 36, 32, 35, 32, 35, 34, 33, 34, 33, 32, 36, 32, 30, 32, 30, 31, 2, 21});
    dau({30, 3, 2, 3, 2, 21});

    // Pipe segments of 1 m on the culvert's grade.
    const float t = doc_.cong_daythanh[i], b = doc_.cong_dayde[i], l = doc_.cong_daylot[i], D = doc_.cong_duongkinh[i];
    const float doc = doc_.cong_dodoc[i];
    for (int j = 1; j <= sodot; ++j) {
        const float xa = g[0] + static_cast<float>(j - 1), xb = g[0] + static_cast<float>(j);
        const float ya = g[1] + static_cast<float>(j - 1) * doc / 100, yb = g[1] + static_cast<float>(j) * doc / 100;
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
    moc(g[0], g[5], -1);
    moc(g[13], g[1], -1);
    dc_.selectFont(o_.font.fontngang);
    dc_.setTextAlign(14);
    moc(g[2], g[22], 1);
    moc(g[30], g[3], 1);
}

} // namespace lumvira::vetracngang
