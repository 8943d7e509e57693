/*
 * Links loose contour pieces into chains of points and tells major levels from the rest. The
 * joiner seeds a chain with the first piece left and runs the touch test on each later one; a hit
 * adds the piece's far end and erases the piece. The chain's ends move as it grows, so a piece
 * refused earlier may fit in a later pass.
 */
#include "diahinh/noidongmuc.h"

#include <cmath>
#include <limits>

namespace lv::diahinh {

namespace {

constexpr float kNoi = 0.2f;
constexpr int kSoLuot = 99;

bool gan(float tol, float ax, float ay, float bx, float by) {
    return bx - tol < ax && ax < bx + tol && by - tol < ay && ay < by + tol;
}

} // namespace

int phathiencodiemnoi(float tol, float x0, float y0, float xj, float yj, float px, float py, float qx, float qy,
                      int& noidaudau, int& noidaucuoi, int& noicuoidau, int& noicuoicuoi) {
    noidaudau = gan(tol, x0, y0, px, py) ? 1 : 0;
    noidaucuoi = gan(tol, x0, y0, qx, qy) ? 1 : 0;
    noicuoidau = gan(tol, xj, yj, px, py) ? 1 : 0;
    noicuoicuoi = gan(tol, xj, yj, qx, qy) ? 1 : 0;
    // At most one flag survives, so a piece adds one point. If it meets both chain ends, the match
    // at the first point wins.
    if (noidaudau) noidaucuoi = noicuoidau = noicuoicuoi = 0;
    if (noidaucuoi) noicuoidau = noicuoicuoi = 0;
    if (noicuoidau) noicuoicuoi = 0;
    return noidaudau || noidaucuoi || noicuoidau || noicuoicuoi ? 1 : 0;
}

std::vector<std::vector<DiemDongMuc>> noichuoidongmuc(std::vector<DoanDongMuc> doan) {
    std::vector<std::vector<DiemDongMuc>> chuoi;
    std::size_t dau = 0; // pieces before this one are used
    while (dau < doan.size()) {
        std::vector<DiemDongMuc> c{{doan[dau].x1, doan[dau].y1}, {doan[dau].x2, doan[dau].y2}};
        ++dau;
        for (int luot = 0; luot < kSoLuot; ++luot) {
            bool noi = false;
            // A piece taken makes room for the next, which waits for the next pass.
            for (std::size_t k = dau; k < doan.size(); ++k) {
                const DoanDongMuc& d = doan[k];
                int dd = 0, dc = 0, cd = 0, cc = 0;
                if (phathiencodiemnoi(kNoi, c.front().x, c.front().y, c.back().x, c.back().y, d.x1, d.y1, d.x2, d.y2,
                                      dd, dc, cd, cc) != 1)
                    continue;
                // For a chain starting at (0, 0), a piece from (0.1, 0) to (-3, 0) puts (-3, 0) in
                // front; its near end is dropped.
                if (dd) c.insert(c.begin(), {d.x2, d.y2});
                if (dc) c.insert(c.begin(), {d.x1, d.y1});
                if (cd) c.push_back({d.x2, d.y2});
                if (cc) c.push_back({d.x1, d.y1});
                doan.erase(doan.begin() + static_cast<std::ptrdiff_t>(k));
                noi = true;
            }
            // A pass that took nothing leaves the next ones nothing to take.
            if (!noi) break;
        }
        chuoi.push_back(std::move(c));
    }
    return chuoi;
}

bool ladongmucchinh(float muc, int khoangcm) {
    if (khoangcm <= 0) return false;
    const float muoi = muc * 10.0f;
    // Written as a negation so that NaN is refused too; the cast below needs a value within int.
    if (!(std::fabs(muoi) < static_cast<float>(std::numeric_limits<int>::max()))) return false;
    // Level 12.5 gives 125, a multiple of 25; level 0 is major for any positive interval.
    return static_cast<int>(muoi) % khoangcm == 0;
}

} // namespace lv::diahinh
