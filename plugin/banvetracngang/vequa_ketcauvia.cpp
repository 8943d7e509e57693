// The pavement structure continued under each kerb: from the structure base
// upwards, level bands of the layers below the top one, each cut off at the
// underside of the kerb, with the line at the bottom of each layer.
#include <cstddef>

#include "banvetracngang/vequa_ketcau.h"

namespace banvetracngang {

namespace {

template <class A>
void veVung(const O& o, int n, const A& xs, const A& ys, double mep, double caoMep, float dayVia) {
    if (n < 2) return;
    const KetCau k = ketCauTai(o, mep);
    const double c = caoMep - static_cast<double>(dayVia);
    for (int s = 1; s < n; ++s) {
        const auto a = static_cast<std::size_t>(s);
        const double o1 = xs[a], o2 = xs[a + 1], z1 = ys[a], z2 = ys[a + 1];
        double m = 0;
        // From the lowest layer up to the second; the top layer is the kerb's place.
        for (int j = k.soLop; j >= 2; --j) {
            if (!(z2 + m < c)) break;
            if (k.toMau != 0 && j <= 8) {
                const double tren = c > z1 + m + k.d(j) ? z1 + m + k.d(j) : c;
                toLop(o, k, j, o.X(o1), o.X(o2), o.Y(z1 + m), o.Y(z1 + m), o.Y(tren), o.Y(tren));
            }
            httracngangthongso::veraLineEntity(o.X(o1), o.Y(z1 + m), o.X(o2), o.Y(z2 + m), o.lop(k.lopDuong), o.i);
            m += k.d(j);
        }
    }
}

} // namespace

void veKetCauDuoiBoVia(const O& o) {
    const auto& kq = o.kq();
    const std::size_t i = o.si();
    veVung(o, kq.sodiemdayviatrai, kq.dayviatrai_x, kq.dayviatrai_y, kq.xmeptrai, kq.vitrilechtam[1],
           o.doc.dayboviatrai[i]);
    veVung(o, kq.sodiemdayviaphai, kq.dayviaphai_x, kq.dayviaphai_y, kq.xmepphai, kq.vitrilechtam[3],
           o.doc.dayboviaphai[i]);
}

} // namespace banvetracngang
