#pragma once
// The horizontal-curve table of a record (the desktop's project or the
// plug-in's route record) as a replaced or deleted table leaves it: every
// field of its first rows set to a value no new record holds there.
#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "text/str.h"
#include "tracdoc/dongduongcong.h"

namespace lvtest {

// Rows 1..n: texts "cu", numbers 3 + the row.
template <class B>
void datDuongCongCu(B& b, std::size_t n) {
    lv::tracdoc::moiMangDuongCong(
        [n](auto& m) {
            using V = typename std::remove_reference_t<decltype(m)>::value_type;
            for (std::size_t k = 1; k <= n; ++k) {
                if constexpr (std::is_same_v<V, lv::Str>) m[k] = lv::Str("cu");
                else m[k] = static_cast<V>(3 + k);
            }
        },
        b);
}

// How many of the 25 curve fields differ between two records in any row from 1.
template <class B>
int soTruongDuongCongKhac(const B& a, const B& b) {
    int khac = 0;
    lv::tracdoc::moiMangDuongCong(
        [&khac](const auto& m, const auto& m0) { khac += !std::equal(m.begin() + 1, m.end(), m0.begin() + 1); }, a, b);
    return khac;
}

} // namespace lvtest
