// A side ditch beyond a berm is kept apart from the designed outline: its
// points are drawn and annotated on their own, the left list first, the
// way the designed outline is tied to the band table.
#include <cstddef>

#include "banvetracngang/vequa_ghi.h"
#include "banvetracngang/vequa_o.h"
#include "khelop.h"

using lv::Str;

namespace banvetracngang {

namespace {

template <class A>
void veMotBen(const O& o, int n, const A& xs, const A& ys) {
    const CDocData& doc = o.doc;
    const BangMoc b = bangMoc(o);
    const double h = o.h();
    const auto ox = [&](int k) { return xs[static_cast<std::size_t>(k)]; };
    const auto oz = [&](int k) { return ys[static_cast<std::size_t>(k)]; };
    if (n > 2) {
        for (int k = 1; k <= n; ++k)
            httracngangthongso::veraLineEntity(o.X(ox(k)), b.yT, o.X(ox(k)), o.Y(oz(k)), o.lop(kLopDongThietKeTn), o.i);
        for (int k = 1; k <= n; ++k)
            httracngangthongso::veraLineEntity(o.X(ox(k)), b.yD, o.X(ox(k)), b.yT, o.lop(kLopKhungTrongTn), o.i);
        for (int k = 1; k < n; ++k)
            httracngangthongso::veraLineEntity(o.X(ox(k)), o.Y(oz(k)), o.X(ox(k + 1)), o.Y(oz(k + 1)),
                                               o.lop(kLopDuongThietKeTn), o.i);
    }
    if (doc.ghidodoc == 0 && n > 1)
        for (int k = 1; k < n; ++k) veDauDoDoc(o, ox(k), oz(k), ox(k + 1), oz(k + 1));
    if (n <= 1) return;
    // Labels of close points move apart: left, then right, and the last one
    // right while the list ends in such a run.
    enum class Lech { Khong, Trai, Phai } trangThai = Lech::Khong;
    for (int k = 1; k <= n; ++k) {
        double d = 0;
        if (k == n) {
            d = trangThai == Lech::Khong ? 0 : h;
        } else {
            const bool gan = ox(k + 1) - ox(k) < 0.4;
            if (trangThai == Lech::Trai) {
                d = h;
                trangThai = Lech::Phai;
            } else if (gan) {
                d = -h;
                trangThai = Lech::Trai;
            } else {
                trangThai = Lech::Khong;
            }
        }
        httracngangthongso::TextTN90CenterMid(o.X(ox(k)) + d, b.yM, h, doc.doichuoi(doc.solecaodo, oz(k)),
                                              o.lop(kLopTextThietKeTn), o.i);
    }
}

} // namespace

void veRanhRieng(const O& o) {
    const auto& kq = o.kq();
    veMotBen(o, kq.sodiemtktrai, kq.tktrai_x, kq.tktrai_y);
    veMotBen(o, kq.sodiemtkphai, kq.tkphai_x, kq.tkphai_y);
}

} // namespace banvetracngang
