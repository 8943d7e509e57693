#pragma once
// The per-section arrays of the project record seen as groups, so a command
// can move, clear or copy one section without naming ninety arrays each time.
#include <type_traits>

#include "f3f4dlg.h"
#include "lumviradoc.h"
#include "mangnhapmatcat.h"
#include "truongf3f4.h"

namespace lumvira::lenhtracngang {

// All ninety per-section arrays.
template <class F>
void moiMangMatCat(ClumviraRecord& r, F&& f) {
    lv::duan::moiTruongMatCat([&](auto t) { f(lv::duan::mangCua<decltype(t)>(r)); });
}

// The cross-section form's fields paired with their arrays, without the
// culvert: what a new or edited section leaves in the template entry 0.
template <class F>
void capMauF3F4(ClumviraRecord& r, kertavo::f3f4dlg& d, F&& f) {
    kertavo::truongf3f4::moiTruongNgoaiCong([&](auto t, auto m) { f(lv::duan::mangCua<decltype(t)>(r), d.*m); });
}

// The seventeen culvert arrays paired with the members of a culvert form
// (the cross-section form or the culvert dialog).
template <class Form, class F>
void capCong(ClumviraRecord& r, Form& d, F&& f) {
    kertavo::truongf3f4::moiTruongCong([&](auto t, auto m) { f(lv::duan::mangCua<decltype(t)>(r), d.*m); });
}

// Entry i of an array into a member, converting the number type where the
// two differ (the box-excavation bottom is stored in single precision).
inline auto vaoForm(int i) {
    return [i](auto& mang, auto& thanhvien) {
        using M = std::remove_reference_t<decltype(thanhvien)>;
        thanhvien = static_cast<M>(mang[static_cast<size_t>(i)]);
    };
}
inline auto raMang(int i) {
    return [i](auto& mang, auto& thanhvien) {
        using T = typename std::remove_reference_t<decltype(mang)>::value_type;
        mang[static_cast<size_t>(i)] = static_cast<T>(thanhvien);
    };
}

// Every entered value of section `tu` into section `den`.
inline void chepMatCat(ClumviraRecord& r, int tu, int den) {
    cacMangNhap(r, [tu, den](auto& a) { a[static_cast<size_t>(den)] = a[static_cast<size_t>(tu)]; });
}

// Recomputes sections 1..sotracngang in order.
void tinhlaimoimatcat(ClumviraDoc& d);

} // namespace lumvira::lenhtracngang
