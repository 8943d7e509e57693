#pragma once
// The section's entries of a record's per-section arrays, as the computation
// reads them, and the plan values it gives back. The desktop document and the
// plug-in's station record declare their arrays from one list of the section's
// fields (duan/truongmatcat.h), so one template serves both.
#include <cstddef>
#include <type_traits>

#include "duan/truongmatcat.h"
#include "tracngang/dauvaomatcat.h"
#include "tracngang/ketquatracngang.h"

namespace lv::tracngang {

// Every section field the computation reads (each member of DauVaoMatCat
// named as a field of the section) from entry i.
template <class R, class BanGhi>
DauVaoMatCat<R> dauVaoTuBanGhi(const BanGhi& d, std::size_t i) {
    using V = DauVaoMatCat<R>;
    V v;
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::template coTrong<V>) v.*(T::template thanhVien<V>) = lv::duan::mangCua<T>(d)[i];
    });
    v.chantaluytraigannhat = d.chantaluytraigannhat;
    v.chantaluyphaigannhat = d.chantaluyphaigannhat;
    return v;
}

// Writes the plan values (each member of GiaTriTuyen named as a field of the
// section) into entry i, rounded to the record's own precision.
template <class R, class BanGhi>
void ghiGiaTriTuyen(BanGhi& d, std::size_t i, const GiaTriTuyen<R>& gt) {
    using G = GiaTriTuyen<R>;
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::template coTrong<G>) {
            auto& o = lv::duan::mangCua<T>(d)[i];
            o = static_cast<std::remove_reference_t<decltype(o)>>(gt.*(T::template thanhVien<G>));
        }
    });
}

} // namespace lv::tracngang
