#pragma once
// Parallel arrays of one project list edited as one: remove an entry (the
// later ones move down), test the room for one more.
#include <algorithm>

#include "tracdoc/danhsach.h"

namespace lumvira {

template <class... A>
tracdoc::DanhSach danhsach(int& dem, A&... mang) {
    const int succhua = static_cast<int>(std::min({mang.size()...})) - 1;
    return tracdoc::DanhSach{dem, succhua, {}, [&mang...](int den, int tu) {
                                 ((mang[static_cast<size_t>(den)] = mang[static_cast<size_t>(tu)]), ...);
                             }};
}

} // namespace lumvira
