#pragma once
// The natural ground of a cell: the section's natural line joined by the
// points where it meets the cell's edges, sorted by offset, and its part
// within the cell; drawn as one line with, in the band table, a leader, a
// tick and the elevation of each point and the distances between them.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "otracngang/bove.h"
#include "tracdoc/duongcong.h"

namespace lv::otracngang {

// Where the programs differ in cutting the natural line.
struct QuyTacCat {
    // The edge points gathered edge by edge (the painter) or segment by
    // segment; it decides the order of equal offsets, so it is kept.
    bool theoCanh = false;
    // The most points the line may hold with its edge points: the plug-in
    // keeps them in its fixed list and adds none once it is full.
    std::size_t sucChua = std::numeric_limits<std::size_t>::max();
    // How far beyond the edges a point still counts as within the cell.
    float le = 0;
};

template <class R>
struct TuNhienCat {
    std::vector<Diem<R>> du;    // the line with its edge points, sorted
    std::vector<Diem<R>> trong; // the points within the cell
};

// x and y hold the natural points from entry 1 to n; trai and phai are the
// cell's edges as offsets.
template <class R>
TuNhienCat<R> catTuNhien(const R* x, const R* y, int n, R trai, R phai, const QuyTacCat& q) {
    TuNhienCat<R> c;
    auto& du = c.du;
    du.reserve(static_cast<std::size_t>(std::max(n, 0)) + 4);
    for (int i = 1; i <= n; ++i) du.push_back({x[i], y[i]});
    const auto them = [&](R bien, int i) {
        R yc = 0;
        if (du.size() >= q.sucChua) return;
        if (lv::tracdoc::chotoadox_tinhcaodoy_matcat<R>(bien, x[i], y[i], x[i + 1], y[i + 1], yc) == 1)
            du.push_back({bien, yc});
    };
    if (q.theoCanh) {
        for (const R bien : {trai, phai})
            for (int i = 1; i < n; ++i) them(bien, i);
    } else {
        for (int i = 1; i < n; ++i)
            for (const R bien : {trai, phai}) them(bien, i);
    }
    std::stable_sort(du.begin(), du.end(), [](const Diem<R>& a, const Diem<R>& b) { return a.x < b.x; });
    const R tu = trai - static_cast<R>(q.le), den = phai + static_cast<R>(q.le);
    for (const Diem<R>& p : du)
        if (tu <= p.x && p.x <= den) c.trong.push_back(p);
    return c;
}

// The natural line within the cell.
template <class R>
void veTuNhien(BoVe<R>& ve, const TuNhienCat<R>& c) {
    ve.duongGap(Net::TuNhien, c.trong);
}

// The band table's share of the natural points within the cell: leaders,
// ticks in the bottom row, the elevations of the points strictly inside the
// edges and the distances between neighbours.
template <class R>
void ghiBangTuNhien(BoVeBang<R>& ve, const TuNhienCat<R>& c, R trai, R phai) {
    const auto& p = c.trong;
    for (const Diem<R>& d : p) ve.dongXuongBang(Net::DongTuNhien, d);
    for (const Diem<R>& d : p) ve.vachHang(Hang::KhoangCachTuNhien, d.x);
    for (const Diem<R>& d : p)
        if (trai < d.x && d.x < phai) ve.soHang(Hang::CaoDoTuNhien, d.x, d.y);
    for (std::size_t k = 0; k + 1 < p.size(); ++k)
        ve.soHang(Hang::KhoangCachTuNhien, (p[k].x + p[k + 1].x) / 2, p[k + 1].x - p[k].x);
}

} // namespace lv::otracngang
