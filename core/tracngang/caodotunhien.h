#pragma once
// Natural elevation at an offset, from the natural-ground rows as stored
// (surveyed offsets). The rows are taken in offset order; the first pair of
// neighbouring rows whose offsets enclose x (ends included) gives the
// elevation, written with three decimals as the stored texts are.
#include <algorithm>
#include <array>

#include "text/format.h"
#include "text/str.h"
#include "tracngang/docchuoi.h"
#include "tracngang/hinhhoc.h"

namespace lv::tracngang {

inline const lv::Str& thongBaoNgoaiTunhien() {
    static const lv::Str s("THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\n"
                           "Xem dữ liệu \nCó thể kiểm tra và phục hồi dữ liệu cũ !");
    return s;
}

// False when no pair of rows encloses x; the caller shows the message.
template <class R, class P = BanChuongTrinh>
bool caoDoTrenChuoiTN(R x, View rows, R& y) {
    struct Diem {
        R x, y;
    };
    std::array<Diem, 98> d{};
    int n = 0;
    View con = rows;
    while (n < 98 && con.size() >= 3) {
        const int p = viTri(con, u'\r');
        const View dong = p < 0 ? con : con.substr(0, static_cast<size_t>(p));
        const int b = viTri(dong, u' ');
        if (b >= 0) {
            d[static_cast<size_t>(n)] = {docSo<R>(dong.substr(0, static_cast<size_t>(b))),
                                         docSo<R>(dong.substr(static_cast<size_t>(b) + 1))};
            ++n;
        }
        if (p < 0) break;
        con = con.substr(static_cast<size_t>(p) + 1);
    }
    std::stable_sort(d.begin(), d.begin() + n, [](const Diem& a, const Diem& b) { return a.x < b.x; });
    for (int i = 0; i + 1 < n; ++i) {
        R yy = 0;
        const Diem& a = d[static_cast<size_t>(i)];
        const Diem& b = d[static_cast<size_t>(i) + 1];
        if (a.x != b.x && HinhHoc<R, P>::chotoadox_tinhcaodoy(x, a.x, a.y, b.x, b.y, yy)) {
            y = docSo<R>(lv::formatFixed(static_cast<double>(yy), 3));
            return true;
        }
    }
    return false;
}

} // namespace lv::tracngang
