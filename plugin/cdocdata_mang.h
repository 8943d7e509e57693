#pragma once
// Walks every per-station array of the station record, for the steps that
// move whole stations (the sort, the delete).
#include "cdocdata.h"
#include "duan/truongmatcat.h"

// Calls f on every per-station array of the record, the computed edges
// included: they travel with their stations, so the plan never draws one
// station's edges at another until the sections are computed again.
template <class F>
inline void moiMangTram(CDocData& d, F&& f) {
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong) f(lv::duan::mangCua<T>(d));
    });
}
