#pragma once
// Every field of a section the cross-section form edits, given a value of its
// own in one entry of a record, and the fields two entries disagree on: a
// copy through the form that leaves a field out, or pairs two fields with one
// member, shows there.
#include <string>
#include <type_traits>

#include "duan/truongmatcat.h"
#include "text/format.h"
#include "truongf3f4.h"

namespace lvtest {

template <class T>
inline constexpr bool trenFormF3F4 = T::nhom == lv::duan::NhomTruong::Nhap && !kertavo::truongf3f4::khongTrenForm<T>;

template <class R>
void datGiaTriRieng(R& r, int i) {
    int k = 0;
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (trenFormF3F4<T>) {
            auto& o = lv::duan::mangCua<T>(r)[static_cast<size_t>(i)];
            using V = std::remove_reference_t<decltype(o)>;
            ++k;
            if constexpr (std::is_same_v<V, lv::Str>) o = lv::format("%d.25", k);
            else o = static_cast<V>(k) + static_cast<V>(std::is_floating_point_v<V> ? 0.25 : 0);
        }
    });
}

template <class R>
std::string truongKhac(const R& r, int a, int b) {
    std::string khac;
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (trenFormF3F4<T>) {
            const auto& m = lv::duan::mangCua<T>(r);
            if (!(m[static_cast<size_t>(a)] == m[static_cast<size_t>(b)])) khac += std::string(T::ten) + " ";
        }
    });
    return khac;
}

} // namespace lvtest
