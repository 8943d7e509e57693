#pragma once
// A dialog run over values that live in a record: its members are filled from
// the record, and on OK the record takes them back. One list of the pairs
// serves both ways, so no value is filled and then forgotten on the way back.
#include <type_traits>

#include "ui/dialog.h"
#include "ui/prompt.h"

namespace kertavo {

// `cacCap(ghep)` calls `ghep(member, field)` once for each pair; a member of
// another number type than its field is converted both ways. True on OK.
template <class CacCap>
bool moVoiBanGhi(lv::ui::Dialog& hop, CacCap&& cacCap) {
    cacCap([](auto& thanhvien, const auto& truong) {
        thanhvien = static_cast<std::remove_cvref_t<decltype(thanhvien)>>(truong);
    });
    if (hop.doModal() != lv::ui::IdOk) return false;
    cacCap([](const auto& thanhvien, auto& truong) {
        truong = static_cast<std::remove_cvref_t<decltype(truong)>>(thanhvien);
    });
    return true;
}

} // namespace kertavo
