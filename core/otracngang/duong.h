#pragma once
// The outline lines the computation laid out, as a cell shows them: the
// shoulder strengthening's bottom and layer joints, the kerb bases, the design
// line, the stripping and the benching, the existing surface, and the design
// points' leaders into the band table. K is either program's working record.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "otracngang/bove.h"

namespace lv::otracngang {

// Entries 1 to n of two parallel lists as points.
template <class R, class A>
std::vector<Diem<R>> diem(int n, const A& x, const A& y) {
    std::vector<Diem<R>> p;
    p.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) p.push_back({x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)]});
    return p;
}

// The strengthening of one side: its bottom, then the joints from the bottom
// layer up, each segment a line, closed by a line at its outer end (first on
// the left, last on the right). The desktop's DXF reads no more than 14 layers.
template <class R, class K>
void veGiaCo(BoVe<R>& ve, const K& kq, bool trai, int toiDaLop = INT_MAX) {
    const auto& ts = kq.thongsotinh;
    const R rong = trai ? ts.giacole_rongtrai : ts.giacole_rongphai;
    const R tong = trai ? ts.giacole_tongdaytrai : ts.giacole_tongdayphai;
    if (!(rong > static_cast<R>(0.01f) && tong > 0)) return;
    const int n = trai ? kq.sodiemgctrai : kq.sodiemgcphai;
    if (n < 1) return;
    const auto& x = trai ? kq.gctrai_xduoi : kq.gcphai_xduoi;
    const auto& y = trai ? kq.gctrai_yduoi : kq.gcphai_yduoi;
    const auto& day = trai ? kq.daygctrai : kq.daygcphai;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    const int dau = trai ? 1 : n;
    const auto dung = [&] { ve.duong(Net::GiaCo, {x[z(dau)], y[z(dau)]}, {x[z(dau)], y[z(dau)] + tong}); };
    if (trai) dung();
    R a = 0;
    for (int k = std::min(trai ? kq.solopgctrai : kq.solopgcphai, toiDaLop); k >= 1; --k) {
        for (int j = 1; j < n; ++j) ve.duong(Net::GiaCo, {x[z(j)], y[z(j)] + a}, {x[z(j + 1)], y[z(j + 1)] + a});
        a += day[z(k)];
    }
    if (!trai) dung();
}

// The kerb bases, each segment a line; a side is left out when its flag is
// false (the plug-in draws none for a kerb of no thickness).
template <class R, class K>
void veBoVia(BoVe<R>& ve, const K& kq, bool trai = true, bool phai = true) {
    const auto doan = [&](int n, const auto& x, const auto& y) {
        const auto p = diem<R>(n, x, y);
        for (std::size_t j = 1; j < p.size(); ++j) ve.duong(Net::BoVia, p[j - 1], p[j]);
    };
    if (trai) doan(kq.sodiemboviatrai, kq.boviatrai_x, kq.boviatrai_y);
    if (phai) doan(kq.sodiemboviaphai, kq.boviaphai_x, kq.boviaphai_y);
}

// The design line, when it has a segment.
template <class R, class K>
void veThietKe(BoVe<R>& ve, const K& kq) {
    if (kq.sodiemtk < 2) return;
    ve.duongGap(Net::ThietKe, diem<R>(kq.sodiemtk, kq.tk_x, kq.tk_y));
}

// Stripping left and right, then benching left and right, each when it has a
// segment.
template <class R, class K>
void veVetCap(BoVe<R>& ve, const K& kq) {
    const auto gap = [&](Net net, int n, const auto& x, const auto& y) {
        if (n < 2) return;
        ve.duongGap(net, diem<R>(n, x, y));
    };
    gap(Net::VetHuuCo, kq.sodiemranh[0], kq.vettrai_x, kq.vettrai_y);
    gap(Net::VetHuuCo, kq.sodiemranh[1], kq.vetphai_x, kq.vetphai_y);
    gap(Net::DanhCap, kq.sodiemranh[2], kq.captrai_x, kq.captrai_y);
    gap(Net::DanhCap, kq.sodiemranh[3], kq.capphai_x, kq.capphai_y);
}

// The design points' leaders down to the band table (the plug-in draws them
// only for a line of more than two points: toiThieu 2), their ticks across
// the band's top row, then the existing surface.
template <class R, class K>
void ghiDiemThietKe(BoVeBang<R>& ve, const K& kq, int toiThieu = 0) {
    const auto p = diem<R>(kq.sodiemtk, kq.tk_x, kq.tk_y);
    if (kq.sodiemtk > toiThieu)
        for (const Diem<R>& d : p) ve.dongXuongBang(Net::DongThietKe, d);
    for (const Diem<R>& d : p) ve.vachHang(Hang::KhoangCachThietKe, d.x);
    ve.duongGap(Net::MatHienHuu, diem<R>(kq.sodiemhienhuu, kq.hienhuu_x, kq.hienhuu_y));
}

} // namespace lv::otracngang
