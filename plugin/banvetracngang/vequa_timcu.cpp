// A station whose design centre line was moved off the surveyed one shows
// the surveyed centre line too: the centre mark at the old place, the word
// "old" and a dimension carrying the offset as the user typed it.
#include "banvetracngang/vequa_o.h"
#include "khelop.h"

using lv::Str;

namespace banvetracngang {

void veTimCu(const O& o) {
    const double lech = o.kq().thongsotinh.lechtamtk;
    // The bound is the single-precision 0.01, a hair below the decimal.
    const double nguong = static_cast<double>(0.01f);
    if (!(lech > nguong || lech < -nguong)) return;
    const double L = lech * 1000 / o.doc.tylengang;
    const double xc = o.x() - L;
    const double T = o.y() + o.bt.tongcaokhung;
    const double cao = o.bt.caoomatcat - o.bt.tongcaokhung;
    const double Yc = T + cao * 2 / 3;
    const double Ya = T + cao * 1.5 / 3;
    const double h = o.h();
    const Str& lop = o.lop(kLopTimDuongTn);
    const auto ln = [&](double x1, double y1, double x2, double y2) {
        httracngangthongso::veraLineEntity(x1, y1, x2, y2, lop, o.i);
    };
    ln(xc, T, xc, Yc - 3);
    ln(xc - 3, Yc - 6, xc + 3, Yc);
    ln(xc + 3, Yc, xc + 5, Yc - 2);
    ln(xc + 5, Yc - 2, xc + 1, Yc - 2);
    ln(xc + 3, Yc - 6, xc - 3, Yc);
    ln(xc - 3, Yc, xc - 5, Yc - 2);
    ln(xc - 5, Yc - 2, xc - 1, Yc - 2);
    httracngangthongso::TextTN0CenterMid(xc, Yc + 2, h, Str("cuõ"), o.lop(kLopTextThietKeTn), o.i);
    if (lech < 0) ln(xc + 1.5, Ya, o.x() - 1.5, Ya);
    else ln(xc - 1.5, Ya, o.x() + 1.5, Ya);
    ln(xc + 1, Ya + 1.2, xc - 1, Ya - 1.2);
    ln(o.x() + 1, Ya + 1.2, o.x() - 1, Ya - 1.2);
    httracngangthongso::TextTN0CenterMid(o.x() - L / 2, Ya + h * 2 / 3, h, o.doc.lechtam[o.si()],
                                         o.lop(kLopTextThietKeTn), o.i);
}

} // namespace banvetracngang
