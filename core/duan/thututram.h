#pragma once
// The order both programs keep their stations in: by chainage, ascending,
// stations of one chainage in the order they came (a file's rows, the order
// of entry). Each program computes a station's chainage from its own texts;
// the order is this one, wherever a program sorts its stations (after an
// edit, a file or a project read). Where the stations come from the plug-in's
// station lines, which another program may save in any order, those of one
// chainage that the station record holds keep the record's order instead
// (theoBanGhi).
#include <algorithm>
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

// Items in order of their keys, thuTu[j] the item at place j for j from dau:
// of the items of one key (equal keys, as the sort left them side by side),
// those the station record holds (cho[item], their place there, above 0) are
// put in the record's order in the places they hold; the others keep theirs.
// The last place changed, 0 when none.
template <class Khoa>
std::size_t theoBanGhi(std::vector<int>& thuTu, std::size_t dau, const std::vector<Khoa>& khoa,
                       const std::vector<int>& cho) {
    std::size_t cuoi = 0;
    const auto kh = [&](std::size_t j) { return khoa[static_cast<std::size_t>(thuTu[j])]; };
    const auto ch = [&](std::size_t j) { return cho[static_cast<std::size_t>(thuTu[j])]; };
    for (std::size_t a = dau; a < thuTu.size();) {
        std::size_t b = a + 1;
        while (b < thuTu.size() && kh(b) == kh(a)) ++b;
        std::vector<std::size_t> noi;
        std::vector<int> cac;
        for (std::size_t j = a; j < b; ++j)
            if (ch(j) > 0) {
                noi.push_back(j);
                cac.push_back(thuTu[j]);
            }
        std::stable_sort(cac.begin(), cac.end(), [&](int x, int y) {
            return cho[static_cast<std::size_t>(x)] < cho[static_cast<std::size_t>(y)];
        });
        for (std::size_t k = 0; k < noi.size(); ++k)
            if (thuTu[noi[k]] != cac[k]) {
                thuTu[noi[k]] = cac[k];
                cuoi = noi[k];
            }
        a = b;
    }
    return cuoi;
}

// thuTuTheoLyTrinh, then the stations of one chainage that the record held
// in the record's order (theoBanGhi; cho[i] station i's place there, 0 for
// none, cho[0] unused). The record's entry 0 takes the station at the last
// place moved when the chainages moved none.
inline ThuTuTram thuTuTheoLyTrinh(const std::vector<float>& khoa, std::vector<int> cho) {
    ThuTuTram t = thuTuTheoLyTrinh(khoa);
    cho.resize(khoa.size(), 0);
    const std::size_t doi = theoBanGhi(t.thuTu, 1, khoa, cho);
    if (t.cuoi == 0) t.cuoi = static_cast<int>(doi);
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
