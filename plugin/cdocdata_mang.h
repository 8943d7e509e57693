#pragma once
// Walks every per-station array of the station record, for the steps that
// move whole stations (the sort, the delete) and to tell whether a step
// changed any station.
#include <type_traits>
#include <vector>

#include "cdocdata.h"
#include "duan/truongmatcat.h"

// Calls f on every per-station array of the record, the stations' numbers
// and the computed edges included: they travel with their stations, so the plan never draws one
// station's edges at another until the sections are computed again.
template <class F>
inline void moiMangTram(CDocData& d, F&& f) {
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong) f(lv::duan::mangCua<T>(d));
    });
    f(d.matram);
}

// What stations 1..sotracngang hold, every field: equal copies hold the same.
class BanSaoTram {
public:
    explicit BanSaoTram(CDocData& d) {
        so_.push_back(d.sotracngang);
        moiMangTram(d, [this, n = d.sotracngang](const auto& mang) {
            for (int i = 1; i <= n && i < CDocData::kSoPhanTu; ++i) {
                const auto& v = mang[static_cast<std::size_t>(i)];
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, lv::Str>) chu_.push_back(v);
                else so_.push_back(static_cast<double>(v));
            }
        });
    }
    bool operator==(const BanSaoTram&) const = default;

private:
    std::vector<lv::Str> chu_;
    std::vector<double> so_;
};
