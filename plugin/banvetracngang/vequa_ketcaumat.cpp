// The structure layers under the design pavement: for the part on the
// existing pavement its structure, for a widening on either side the
// widening's. Each layer's outline follows the design line and, inside the
// paved stretches, lies lower by that layer and all above it; the band a
// layer fills is hatched with its own pattern.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "banvetracngang/vequa_ketcau.h"

namespace banvetracngang {

namespace {

// The paved stretches between the marked pavement rows (dauMatDuong).
struct DaiMat {
    std::array<double, 15> dau{};
    int so = 0;

    explicit DaiMat(const lv::tracngang::KetQuaTracNgang<double>& kq)
        : dau(dauMatDuong(kq)), so(std::min(kq.sodanhdaumd, 14)) {}
    bool chua(double x, float dungSai) const {
        const double e = dungSai;
        for (std::size_t d = 1; d <= 7; ++d)
            if (x > dau[2 * d - 1] - e && x < dau[2 * d] + e) return true;
        return false;
    }
    bool gan(double x, int m) const {
        const double e = static_cast<double>(0.0005f);
        return std::fabs(x - dau[static_cast<std::size_t>(m)]) < e;
    }
};

enum class Dong { Khong, DiemCuoi, DiemDau };

template <class A>
void veKetCau(const O& o, const DaiMat& dai, int n, const A& xs, const A& ys, const KetCau& k, Dong dong) {
    const double e = static_cast<double>(0.0005f);
    struct Diem {
        double p, q;
    };
    double a = 0;
    for (int L = 1; L <= k.soLop; ++L) {
        const double t = k.d(L);
        a += t;
        std::vector<Diem> v;
        if (dong == Dong::DiemDau) v.push_back({xs[1], ys[1]});
        for (int j = 1; j <= n; ++j) {
            const double x = xs[static_cast<std::size_t>(j)], z = ys[static_cast<std::size_t>(j)];
            if (!dai.chua(x, 0.0005f)) {
                v.push_back({x, z});
                continue;
            }
            for (int s = 1; s <= dai.so; s += 2)
                if (dai.gan(x, s)) v.push_back({x - e, z});
            v.push_back({x, z - a});
            for (int s = 2; s <= dai.so; s += 2)
                if (dai.gan(x, s)) v.push_back({x + e, z});
        }
        if (dong == Dong::DiemCuoi) v.push_back({xs[static_cast<std::size_t>(n)], ys[static_cast<std::size_t>(n)]});
        for (std::size_t r = 0; r + 1 < v.size(); ++r) {
            const Diem& p1 = v[r];
            const Diem& p2 = v[r + 1];
            if (k.toMau != 0 && dai.chua(p1.p, 0.0004f) && dai.chua(p2.p, 0.0004f) &&
                std::fabs(p2.p - p1.p) > static_cast<double>(0.001f) && L <= 8)
                toLop(o, k, L, o.X(p1.p), o.X(p2.p), o.Y(p1.q), o.Y(p2.q), o.Y(p1.q + t), o.Y(p2.q + t));
            httracngangthongso::veraLineEntity(o.X(p1.p), o.Y(p1.q), o.X(p2.p), o.Y(p2.q), o.lop(k.lopDuong), o.i);
        }
    }
}

} // namespace

void veKetCauMatDuong(const O& o) {
    const auto& kq = o.kq();
    const DaiMat dai(kq);
    const KetCau hh = ketCauHienHuu(o);
    const KetCau mr = ketCauMoRong(o);
    if (kq.sodiemmdtrenhh > 1) veKetCau(o, dai, kq.sodiemmdtrenhh, kq.mdtrenhh_x, kq.mdtrenhh_y, hh, Dong::Khong);
    if (kq.comorongtrai != 0 && kq.sodiemmorongtrai > 0)
        veKetCau(o, dai, kq.sodiemmorongtrai, kq.morongtrai_x, kq.morongtrai_y, mr, Dong::DiemCuoi);
    if (kq.comorongphai != 0 && kq.sodiemmorongphai > 0)
        veKetCau(o, dai, kq.sodiemmorongphai, kq.morongphai_x, kq.morongphai_y, mr, Dong::DiemDau);
}

} // namespace banvetracngang
