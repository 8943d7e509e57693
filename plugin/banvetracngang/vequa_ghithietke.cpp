// The design points tied to the band table: leader lines up to every point
// of the designed outline, ticks across the design-distance row, the surface
// of the existing pavement, slope marks with their grades (when the slopes
// are not written over the natural ground), the design elevations and the
// distances between design points.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "banvetracngang/vequa_bove.h"
#include "banvetracngang/vequa_ghi.h"
#include "banvetracngang/vequa_o.h"
#include "khelop.h"
#include "otracngang/duong.h"

using lv::Str;

namespace banvetracngang {

Str nhanDoDoc(const CDocData& doc, double dodoc) {
    Str chuan;
    if (doc.tinhmmaidocchuan(static_cast<float>(dodoc), chuan) == 1) return chuan;
    return doc.doichuoibo0_2le(static_cast<float>(doc.doichuoi(1, dodoc).toDouble())) + "%";
}

void veDauDoDoc(const O& o, double x1, double z1, double x2, double z2) {
    const double dx = x2 - x1;
    if (!(dx > static_cast<double>(0.6f))) return;
    const BangMoc b = bangMoc(o);
    if (z1 > z2) httracngangthongso::veraLineEntity(o.X(x1), b.yD, o.X(x2), b.yE, o.lop(kLopKhungTrongTn), o.i);
    else if (z2 > z1) httracngangthongso::veraLineEntity(o.X(x1), b.yE, o.X(x2), b.yD, o.lop(kLopKhungTrongTn), o.i);
    else return;
    const double s = std::fabs(z2 - z1) / dx * 100;
    httracngangthongso::TextTN0CenterMid(o.X((x1 + x2) / 2), b.yM, o.h(), nhanDoDoc(o.doc, s), o.lop(kLopTextThietKeTn),
                                         o.i);
}

BangMoc bangMoc(const O& o) {
    BangMoc b{};
    b.yE = o.y() + o.bt.khungkctunhien + o.bt.khungcaodotn;
    b.yD = b.yE + o.bt.khungcaodotk;
    b.yM = b.yE + o.bt.khungcaodotk / 2.0;
    b.yT = o.y() + o.bt.tongcaokhung;
    return b;
}

void veGhiThietKe(const O& o) {
    const auto& kq = o.kq();
    const CDocData& doc = o.doc;
    const BangMoc b = bangMoc(o);
    const double h = o.h();
    const int n = kq.sodiemtk;
    const auto tx = [&](int k) { return kq.tk_x[static_cast<std::size_t>(k)]; };
    const auto ty = [&](int k) { return kq.tk_y[static_cast<std::size_t>(k)]; };

    BoVeQuaBang ve(o);
    lv::otracngang::ghiDiemThietKe<double>(ve, kq, 2);
    if (doc.ghidodoc == 0 && n > 2)
        for (int k = 1; k < n; ++k) veDauDoDoc(o, tx(k), ty(k), tx(k + 1), ty(k + 1));

    // Labels of points closer than 0.4 m move apart, left then right; the
    // last point stays on its leader.
    if (n > 3) {
        bool lech = false;
        for (int k = 1; k <= n; ++k) {
            double xk = o.X(tx(k));
            if (k < n && tx(k + 1) - tx(k) < 0.4 && !lech) {
                xk -= h;
                lech = true;
            } else if (k < n && lech) {
                xk += h;
                lech = false;
            }
            httracngangthongso::TextTN90CenterMid(xk, b.yM, h, doc.doichuoi(doc.solecaodo, ty(k)),
                                                  o.lop(kLopTextThietKeTn), o.i);
        }
    }

    std::vector<double> L;
    for (int k = 1; k <= n; ++k) L.push_back(tx(k));
    for (int k = 1; k <= kq.sodiemtktrai; ++k) L.push_back(kq.tktrai_x[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= kq.sodiemtkphai; ++k) L.push_back(kq.tkphai_x[static_cast<std::size_t>(k)]);
    std::sort(L.begin(), L.end());
    for (std::size_t j = 0; j + 1 < L.size(); ++j) {
        const double d = L[j + 1] - L[j];
        if (!(d > static_cast<double>(0.05f))) continue;
        // Short distances go half a row above the table, clear of the ticks.
        const double yd =
            d > static_cast<double>(0.299f) ? b.yD + o.bt.khungkcthietke / 2.0 : b.yD + o.bt.khungkcthietke * 3 / 2.0;
        httracngangthongso::TextTN0CenterMid(o.X((L[j] + L[j + 1]) / 2), yd, h, doc.doichuoibo0(doc.solekhoangcach, d),
                                             o.lop(kLopTextThietKeTn), o.i);
    }
}

} // namespace banvetracngang
