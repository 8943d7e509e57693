#pragma once
// A list of the project record seen as a count and a move of one entry (every
// parallel field) from one index to another, so the profile rebuild can sort
// and thin any of them the same way. Index 0 is the swap space.
#include <cmath>
#include <functional>

#include "tracdoc/lytrinh.h"

namespace lumvira::tracdoc {

struct DanhSach {
    int& dem;
    int sucChua;                        // highest usable index
    std::function<double(int)> khoa;    // chainage of an entry
    std::function<void(int, int)> chep; // entry `tu` copied to `den`

    // Room for one more entry?
    bool conCho() const { return dem < sucChua; }

    // Stable exchange sort by chainage, smallest first: equal chainages keep
    // the order in which the list was filled.
    void sapXep() const {
        for (int lan = 0; lan < dem; ++lan) {
            bool doi = false;
            for (int i = 1; i < dem; ++i)
                if (khoa(i + 1) < khoa(i)) {
                    chep(0, i);
                    chep(i, i + 1);
                    chep(i + 1, 0);
                    doi = true;
                }
            if (!doi) break;
        }
    }

    void xoa(int vitri) const {
        for (int i = vitri; i < dem; ++i) chep(i, i + 1);
        --dem;
    }

    // Drops every entry whose chainage is below the limit.
    void boDuoi(double gioihan) const {
        for (int i = 1; i <= dem;)
            if (khoa(i) < gioihan) xoa(i);
            else ++i;
    }

    // Drops the earlier of two neighbours whose chainages lie closer than the
    // tolerance (tolerance 0: exactly equal); the later one survives.
    void boGanTruoc(double dungsai) const {
        for (int i = 1; i < dem;) {
            if (dungsai > 0 ? lv::tracdoc::ganHon(khoa(i), khoa(i + 1), dungsai) : khoa(i) == khoa(i + 1)) xoa(i);
            else ++i;
        }
    }

    // Drops the later of two neighbours closer than the tolerance; the earlier survives.
    void boGanSau(double dungsai) const {
        for (int i = 1; i < dem;) {
            if (lv::tracdoc::ganHon(khoa(i + 1), khoa(i), dungsai)) xoa(i + 1);
            else ++i;
        }
    }
};

} // namespace lumvira::tracdoc
