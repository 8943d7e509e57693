#pragma once
// Where the program drew a route's cross-section sheets: the first sheet's
// top-left corner, a sheet's size, the gap between sheets, how many sheets a
// column holds and how many were drawn; the columns go right, the sheets of a
// column down; and what the last redraw appended (DaVe). The program's own
// entities are those it appended that still stand where it drew them; a sheet
// the user copied (new handles) or moved (not where it was drawn) is the user's,
// wherever the sheets come to lie. The place alone decides only for sheets a
// build that keeps no record of what it drew put there.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The entities one redraw appended: the handles it gave run from dau to
// cuoi (excluded), one after another, and each handle's imprint of where its
// entity stood when drawn (0: no entity of the sheets).
struct DaVe {
    std::uint64_t dau = 0, cuoi = 0;
    std::vector<std::uint32_t> in;
    // More handles than any redraw gives: a run that long is not kept.
    static constexpr std::uint64_t kToiDa = std::uint64_t{1} << 24;

    friend bool operator==(const DaVe&, const DaVe&) = default;

    bool co() const { return cuoi > dau && in.size() == cuoi - dau; }
    std::uint32_t inCua(std::uint64_t handle) const { return handle >= dau && handle < cuoi ? in[handle - dau] : 0; }
    // How many entities it holds.
    std::size_t so() const {
        std::size_t n = 0;
        for (const std::uint32_t v : in) n += v != 0;
        return n;
    }
};

struct KhungTracNgang {
    double x = 0, y = 0;
    double rong = 0, cao = 0, cach = 0;
    int sotrangcot = 1;
    int sotrang = 0;
    // Boxes (left, bottom, right, top) of what the program drew wholly outside
    // the sheets (a label of a section far above its datum): its own too.
    std::vector<std::array<double, 4>> ngoai;
    // Where the records lay the sheets out, when a build that keeps no place
    // of its own has changed the records since the sheets were drawn here: its
    // redraw put them there, so what lies there is the program's too.
    std::vector<KhungTracNgang> khac;
    // What the redraw that drew them appended; none when an earlier build drew them.
    DaVe dave;

    friend bool operator==(const KhungTracNgang&, const KhungTracNgang&) = default;

    // A place sheets can have been drawn at: finite, of sheets of some size,
    // no more of them than a route has stations.
    bool hopLe() const {
        constexpr double kXa = 1e12;
        return std::isfinite(x) && std::isfinite(y) && std::abs(x) < kXa && std::abs(y) < kXa && rong > 0 && cao > 0 &&
               rong < kXa && cao < kXa && cach >= 0 && cach < kXa && sotrangcot >= 1 && sotrang >= 0 &&
               sotrang <= kToiDaTrang;
    }
    static constexpr int kToiDaTrang = 750;

    // A sheet's sides, each moved the margin it was found with inwards.
    struct To {
        double trai = 0, phai = -1, duoi = 0, tren = -1;
        bool trong(double px, double py) const { return px >= trai && px <= phai && py <= tren && py >= duoi; }
    };
    // The point within a sheet, or on its sides, or at most le outside them
    // (le < 0: at least -le inside). With gan (of these sheets and this le
    // alone), the sheet the point was last found well inside is tried first
    // and kept: what one cell draws comes in a run, so the search is made
    // once a sheet.
    bool chua(double px, double py, double le, To* gan = nullptr) const {
        const double buocX = rong + cach, buocY = cao + cach;
        if (sotrang < 1 || sotrangcot < 1 || !(buocX > 0) || !(buocY > 0)) return false;
        const double d = std::abs(le);
        if (gan && gan->trong(px, py)) return true;
        // Nearly every point lies well inside the sheet of its step: the
        // sheet the search below would also try, with a narrower margin.
        if (const double cot = std::floor((px - x) / buocX), hang = std::floor((y - py) / buocY);
            cot >= 0 && hang >= 0 && hang < sotrangcot && cot * sotrangcot + hang < sotrang) {
            const double trai = x + cot * buocX, tren = y - hang * buocY;
            if (px >= trai + d && px <= trai + rong - d && py <= tren - d && py >= tren - cao + d) {
                if (gan) *gan = {trai + d, trai + rong - d, tren - cao + d, tren - d};
                return true;
            }
        }
        const double cot0 = std::floor((px - x - d) / buocX), hang0 = std::floor((y - py - d) / buocY);
        const double cot1 = std::floor((px - x + d) / buocX), hang1 = std::floor((y - py + d) / buocY);
        if (!std::isfinite(cot0) || !std::isfinite(hang0)) return false;
        // With no gap a point on a shared side is in the sheets of both sides;
        // a margin is far less than a sheet, so two columns and rows at most.
        for (double cot = cot0; cot <= cot1 && cot <= cot0 + 1; ++cot)
            for (double hang = hang0; hang <= hang1 && hang <= hang0 + 1; ++hang) {
                if (cot < 0 || hang < 0 || hang >= sotrangcot || cot * sotrangcot + hang >= sotrang) continue;
                const double trai = x + cot * buocX, tren = y - hang * buocY;
                if (px >= trai - le && px <= trai + rong + le && py <= tren + le && py >= tren - cao - le) return true;
            }
        return false;
    }
    // The point in the box drawn outside the sheets, or within a millionth of its size of it.
    static bool trongHop(const std::array<double, 4>& h, double px, double py) {
        const double le = 1e-6 * (std::abs(h[2] - h[0]) + std::abs(h[3] - h[1]) + 1);
        return px >= h[0] - le && px <= h[2] + le && py >= h[1] - le && py <= h[3] + le;
    }
};
