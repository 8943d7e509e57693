#pragma once
// The per-section arrays a user enters (every field but the computed plan
// values and the spare slots among them): what the chainage sort moves and
// what the section commands clear or copy.
#include "duan/truongmatcat.h"
#include "lumviradoc.h"

namespace lumvira {

template <class F>
void cacMangNhap(ClumviraRecord& r, F&& f) {
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::nhom == lv::duan::NhomTruong::Nhap) f(lv::duan::mangCua<T>(r));
    });
}

} // namespace lumvira
