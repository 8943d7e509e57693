#pragma once
// The order both programs keep their stations in: by chainage, ascending,
// stations of one chainage in the order they came (a file's rows, the order
// of entry). Each program computes a station's chainage from its own texts;
// the order is this one, wherever a program sorts its stations (after an
// edit, a file or a project read).
#include <cstddef>
#include <utility>
#include <vector>

namespace lv::duan {

// Where each station goes. thuTu[j] is the station (its place before) that
// takes place j, from 1 (thuTu[0] is 0); cuoi is the place the last exchange
// of the sort's passes moved a station up to, 0 when none moved. The records
// sort through their entry 0 (the template of a new station), which is left
// holding the station at cuoi, as it always was.
struct ThuTuTram {
    std::vector<int> thuTu;
    int cuoi = 0;
};

// The order of stations 1..n, khoa[i] station i's chainage (khoa[0] unused):
// exchange passes over neighbours, one moving up past the next when its
// chainage is the greater, so stations of equal chainage keep their order.
inline ThuTuTram thuTuTheoLyTrinh(std::vector<float> khoa) {
    const int n = khoa.empty() ? 0 : static_cast<int>(khoa.size()) - 1;
    ThuTuTram t;
    t.thuTu.resize(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) t.thuTu[static_cast<std::size_t>(j)] = j;
    for (int lan = 0; lan < n; ++lan) {
        bool doi = false;
        for (int j = 1; j < n; ++j) {
            const auto u = static_cast<std::size_t>(j);
            if (!(khoa[u] > khoa[u + 1])) continue;
            std::swap(khoa[u], khoa[u + 1]);
            std::swap(t.thuTu[u], t.thuTu[u + 1]);
            t.cuoi = j + 1;
            doi = true;
        }
        // A pass that exchanged nothing leaves the next ones nothing to do.
        if (!doi) break;
    }
    return t;
}

// Puts the entries 1..n of one of a record's station arrays in that order,
// entry 0 taking the station at cuoi; nothing when no station moved.
template <class Mang>
void theoThuTu(Mang& a, const ThuTuTram& t) {
    if (t.cuoi == 0) return;
    auto cu = a;
    for (std::size_t j = 1; j < t.thuTu.size(); ++j) a[j] = std::move(cu[static_cast<std::size_t>(t.thuTu[j])]);
    a[0] = a[static_cast<std::size_t>(t.cuoi)];
}

} // namespace lv::duan
