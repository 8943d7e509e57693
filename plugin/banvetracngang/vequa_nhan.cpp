// Labels over the section: the fill height or cut depth at the centre line,
// the widening widths and the crossfall of each design-line segment.
#include <cmath>
#include <memory>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/entities.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

using lv::Str;
using lv::cad::Point2d;

namespace banvetracngang {

namespace {

// An arrow of vertices at one height, each segment with its start and end width.
struct DinhMuiTen {
    double x, rongDau, rongCuoi;
};
void muiTen(std::initializer_list<DinhMuiTen> dinh, double y, const Str& lop, int i) {
    auto pl = std::make_unique<lv::cad::Polyline>();
    for (const DinhMuiTen& d : dinh) pl->addVertexAt(pl->numVerts(), Point2d{d.x, y}, 0, d.rongDau, d.rongCuoi);
    (void)httracngangthongso::verapolylineEntity(std::move(pl), lop, i);
}

} // namespace

void veNhan(const httracngangthongso& o, const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const double h = o.caochutracngang;
    const Str& lopChu = data.tenlayer[kLopTextThietKeTn];
    const Str& lopKichThuoc = data.tenlayer[kLopKichThuocTn];
    const double tk = kq.thongsotinh.caodothietke, tn = kq.caodotunhientim;

    // Fill height above the design level, cut depth above the natural level.
    const double d = tk - tn;
    if (doc.ghihieucd != 0) {
        if (d > 0)
            httracngangthongso::TextTN90CenterMid(m.x + h, m.Y(tk) + 5, h, doc.doichuoi(doc.solecaodo, d), lopChu, i);
        else
            httracngangthongso::TextTN90CenterMid(m.x + h, m.Y(tn) + 5, h, doc.doichuoi(doc.solecaodo, tn - tk), lopChu,
                                                  i);
    }

    // Widening widths, only for a centre line in fill.
    if (doc.ghimorong != 0 && d > 0) {
        const double Yc = m.Y(tk);
        const auto morong = [&](int n, const auto& xs) {
            const double a = xs[1], b = xs[static_cast<std::size_t>(n)];
            httracngangthongso::TextTN0CenterMid(m.X((a + b) / 2), Yc + 4.5 + h, h,
                                                 doc.doichuoibo0(doc.solekhoangcach, b - a), lopChu, i);
            const double Xa = m.X(a), Xb = m.X(b);
            httracngangthongso::veraLineEntity(Xb, Yc + 6, Xb, Yc + 2, lopKichThuoc, i);
            httracngangthongso::veraLineEntity(Xa, Yc + 6, Xa, Yc + 2, lopKichThuoc, i);
            muiTen({{Xa, 0, 0.8}, {Xa + 2, -1, -1}, {Xb - 2, 0.8, 0}, {Xb, -1, -1}}, Yc + 5, lopKichThuoc, i);
        };
        if (kq.comorongtrai != 0 && kq.sodiemmorongtrai > 1) morong(kq.sodiemmorongtrai, kq.morongtrai_x);
        if (kq.comorongphai != 0 && kq.sodiemmorongphai > 1) morong(kq.sodiemmorongphai, kq.morongphai_x);
    }

    // Crossfalls in percent with an arrow downhill; side slopes as "1:m" along the segment.
    if (doc.ghidodoc != 0 && kq.sodiemtk > 2)
        for (int k = 1; k < kq.sodiemtk; ++k) {
            const auto a = static_cast<std::size_t>(k);
            const double x1 = kq.tk_x[a], z1 = kq.tk_y[a], x2 = kq.tk_x[a + 1], z2 = kq.tk_y[a + 1];
            const double dx = x2 - x1;
            if (!(dx > doc.giatri368)) continue;
            const double s = (z1 - z2) / dx * 100;
            const double Xm = m.X((x1 + x2) / 2), Ym = m.Y((z1 + z2) / 2);
            if (std::fabs(s) < 20) {
                if (!(s > 0.0001 || s < -0.0001)) continue;
                const auto phanTram = static_cast<float>(std::fabs(doc.doichuoi(1, s).toDouble()));
                httracngangthongso::TextTN0CenterMid(Xm, Ym + 3.5, h, doc.doichuoibo0_2le(phanTram) + Str("%"), lopChu,
                                                     i);
                if (s > 0) muiTen({{Xm - 3, -1, -1}, {Xm + 1, 0.8, 0}, {Xm + 3, -1, -1}}, Ym + 1.5, lopKichThuoc, i);
                else muiTen({{Xm - 3, 0, 0.8}, {Xm - 1, -1, -1}, {Xm + 3, -1, -1}}, Ym + 1.5, lopKichThuoc, i);
            } else {
                httracngangthongso::TextTNgocCenterMid(Xm, Ym + 2, h, binhdo::goc({x1, z1}, {x2, z2}),
                                                       Str("1:") + doc.tinhmmaidoc(static_cast<float>(s)), lopChu, i);
            }
        }
}

} // namespace banvetracngang
