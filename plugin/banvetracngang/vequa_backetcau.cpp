// The structure layers that reach beyond a pavement edge without a kerb:
// one level rectangle per layer, as wide as its step, hatched with the
// layer's pattern and outlined on its three outer sides.
#include "banvetracngang/vequa_ketcau.h"

namespace banvetracngang {

namespace {

// huong -1 steps to the left of the edge e, +1 to the right.
void veBen(const O& o, double e, double caoMep, double mepKetCau, int huong) {
    const KetCau k = ketCauTai(o, mepKetCau);
    if (k.coBac == 0) return;
    const auto ln = [&](double x1, double y1, double x2, double y2) {
        httracngangthongso::veraLineEntity(x1, y1, x2, y2, o.lop(k.lopDuong), o.i);
    };
    double m = 0;
    for (int j = 1; j <= k.soLop; ++j) {
        const double t = caoMep - m, b = t - k.d(j);
        const double s = k.s(j);
        const double ngoai = e + huong * s;
        if (s > static_cast<double>(0.001f)) {
            if (k.toMau != 0 && j <= 8) {
                const double x1 = huong < 0 ? ngoai : e, x2 = huong < 0 ? e : ngoai;
                toLop(o, k, j, o.X(x1), o.X(x2), o.Y(t), o.Y(t), o.Y(b), o.Y(b));
            }
            ln(o.X(e), o.Y(t), o.X(ngoai), o.Y(t));
            ln(o.X(ngoai), o.Y(t), o.X(ngoai), o.Y(b));
            ln(o.X(ngoai), o.Y(b), o.X(e), o.Y(b));
        }
        m += k.d(j);
    }
}

} // namespace

void veBacKetCau(const O& o) {
    const auto& kq = o.kq();
    // A side with a kerb has its structure drawn under the kerb instead.
    if (kq.vitrilechtam[0] <= kq.xviatrai) veBen(o, kq.vitrilechtam[0], kq.vitrilechtam[1], kq.vitrikc[1], -1);
    if (kq.xviaphai <= kq.vitrilechtam[2]) veBen(o, kq.vitrilechtam[2], kq.vitrilechtam[3], kq.vitrikc[3], 1);
}

} // namespace banvetracngang
