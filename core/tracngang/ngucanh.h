#pragma once
// The state of one computation of a cross-section: what it reads, the record
// it writes, and the work lists that live only while it runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include "chung/thongbao.h"
#include "text/str.h"
#include "tracngang/dauvaomatcat.h"
#include "tracngang/docchuoi.h"
#include "tracngang/hinhhoc.h"
#include "tracngang/ketquatracngang.h"

namespace lv::tracngang {

// Shows a modal message with an OK button; the computation goes on after it.
using ThongBao = lv::ThongBao;

// A polyline held in a record's arrays, points 1 to n.
template <class R>
struct Duong {
    const R* x = nullptr;
    const R* y = nullptr;
    int n = 0;
};

// Size of a record array, for records of either build.
template <class A>
inline constexpr int soPhanTu = static_cast<int>(std::tuple_size_v<std::remove_cvref_t<A>>);

// Exchange sort by x, exchanging only when strictly smaller.
template <class A>
void sapXep(int n, A& xs, A& ys) {
    for (int lan = 1; lan <= n; ++lan) {
        bool doi = false;
        for (int i = 1; i < n; ++i) {
            if (xs[static_cast<size_t>(i) + 1] < xs[static_cast<size_t>(i)]) {
                std::swap(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(i) + 1]);
                std::swap(ys[static_cast<size_t>(i)], ys[static_cast<size_t>(i) + 1]);
                doi = true;
            }
        }
        if (!doi) break;
    }
}

// Elevation of a polyline at x from the first segment containing it (the
// last when asked), vertical segments never answering.
template <class R, class P>
bool caoDo(const Duong<R>& d, R x, R& y, bool cuoi = false) {
    bool co = false;
    for (int k = 1; k < d.n; ++k) {
        R yy = 0;
        if (HinhHoc<R, P>::chotoadox_tinhcaodoy(x, d.x[k], d.y[k], d.x[k + 1], d.y[k + 1], yy)) {
            y = yy;
            co = true;
            if (!cuoi) return true;
        }
    }
    return co;
}

// K is the record type: the desktop document's own record or the generic
// one of this folder; the phases use its fields by name and its array sizes.
template <class R, class P, class K>
struct NguCanh {
    using H = HinhHoc<R, P>;

    const DauVaoMatCat<R>& in;
    K& kq;
    GiaTriTuyen<R>& gt;
    const ThongBao& thongbao;

    NguCanh(const DauVaoMatCat<R>& i, K& k, GiaTriTuyen<R>& g, const ThongBao& t) : in(i), kq(k), gt(g), thongbao(t) {}

    // The pavement halves, each from the centre outward, rows with their CR.
    std::u16string chuoiam, chuoiduong;
    // Design points of each side, point 1 the design centre.
    static constexpr int kSoNua = 160;
    std::array<R, kSoNua> amtkx{}, amtky{}, duongtkx{}, duongtky{};
    int soam = 0, soduong = 0;
    // Outer ends of the design surfaces (shoulder edge or side-slope point).
    R ngoaitrai{}, ngoaiphai{};
    // The box excavation was built (both of its sides met the ground).
    bool coKhuon = false;
    // Stripping limits, used again by the benching.
    R gioihantrai{}, gioihanphai{};

    // Set when a list was full and refused a point.
    bool tran = false;

    auto& ts() { return kq.thongsotinh; }

    void hien(const lv::Str& s) const {
        if (thongbao) thongbao(s);
    }

    // Appends one point when the list has room; a full list refuses it and
    // marks the record.
    template <class A>
    bool them(int& n, A& xs, A& ys, R x, R y) {
        if (n + 1 >= soPhanTu<A>) {
            tran = true;
            return false;
        }
        ++n;
        xs[static_cast<size_t>(n)] = x;
        ys[static_cast<size_t>(n)] = y;
        return true;
    }

    Duong<R> tk() const { return {kq.tk_x.data(), kq.tk_y.data(), kq.sodiemtk}; }
    Duong<R> nen() const { return {kq.nen_x.data(), kq.nen_y.data(), kq.sodiemnen}; }
};

} // namespace lv::tracngang
