#pragma once
// The state of one computation of a cross-section: what it reads, the record
// it writes, and the work lists that live only while it runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "text/str.h"
#include "tracngang/dauvaomatcat.h"
#include "tracngang/docchuoi.h"
#include "tracngang/hinhhoc.h"
#include "tracngang/ketquatracngang.h"

namespace lv::tracngang {

// Shows a modal message with an OK button; the computation goes on after it.
using ThongBao = std::function<void(const lv::Str&)>;

// A polyline held in a record's arrays, points 1 to n.
template <class R>
struct Duong {
    const R* x = nullptr;
    const R* y = nullptr;
    int n = 0;
};

template <class R, bool PlugIn>
struct NguCanh {
    using H = HinhHoc<R, PlugIn>;

    const DauVaoMatCat<R>& in;
    KetQuaTracNgang<R>& kq;
    GiaTriTuyen<R>& gt;
    const ThongBao& thongbao;

    NguCanh(const DauVaoMatCat<R>& i, KetQuaTracNgang<R>& k, GiaTriTuyen<R>& g, const ThongBao& t)
        : in(i), kq(k), gt(g), thongbao(t) {}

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

    ThongSoTinh<R>& ts() { return kq.thongsotinh; }

    void hien(const lv::Str& s) const {
        if (thongbao) thongbao(s);
    }

    // Appends one point when the list has room; a full list refuses it and
    // marks the record.
    template <size_t N>
    bool them(int& n, std::array<R, N>& xs, std::array<R, N>& ys, R x, R y) {
        if (n + 1 >= static_cast<int>(N)) {
            kq.tran = true;
            return false;
        }
        ++n;
        xs[static_cast<size_t>(n)] = x;
        ys[static_cast<size_t>(n)] = y;
        return true;
    }

    // Exchange sort by x, exchanging only when strictly smaller.
    template <size_t N>
    static void sapXep(int n, std::array<R, N>& xs, std::array<R, N>& ys) {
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

    // Elevation of a polyline at x from the first segment containing it
    // (last when asked), vertical segments never answering.
    static bool caoDo(const Duong<R>& d, R x, R& y, bool cuoi = false) {
        bool co = false;
        for (int k = 1; k < d.n; ++k) {
            R yy = 0;
            if (H::chotoadox_tinhcaodoy(x, d.x[k], d.y[k], d.x[k + 1], d.y[k + 1], yy)) {
                y = yy;
                co = true;
                if (!cuoi) return true;
            }
        }
        return co;
    }

    Duong<R> tk() const { return {kq.tk_x.data(), kq.tk_y.data(), kq.sodiemtk}; }
    Duong<R> nen() const { return {kq.nen_x.data(), kq.nen_y.data(), kq.sodiemnen}; }
};

} // namespace lv::tracngang
