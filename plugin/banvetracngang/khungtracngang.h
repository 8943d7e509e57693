#pragma once
// Where the program drew a route's cross-section sheets: the first sheet's
// top-left corner, a sheet's size, the gap between sheets, how many sheets a
// column holds and how many were drawn; the columns go right, the sheets of a
// column down; the cells of a sheet (its margins, rows, columns and a cell's
// size); and what each cell drawn held (OVe: its station's mark and how many
// marked entities). A cell stands where the program drew it while its frame
// does; a cell the user copied or moved stands elsewhere, or in a frame the
// program drew another station in, and is the user's.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// One cell a redraw drew: the key of the mark its entities carry
// (khoaDauVe) and how many of them carry it (at most 65535 counted).
struct OVe {
    std::uint32_t khoa = 0;
    std::uint16_t so = 0;
    friend bool operator==(const OVe&, const OVe&) = default;
};

struct KhungTracNgang {
    double x = 0, y = 0;
    double rong = 0, cao = 0, cach = 0;
    int sotrangcot = 1;
    int sotrang = 0;
    // Boxes (left, bottom, right, top) of what the program drew wholly outside
    // the sheets (a label of a section far above its datum): its own too.
    std::vector<std::array<double, 4>> ngoai;
    // The cells of a sheet, filled column by column from the top left: the
    // margins left and top, rows and columns of cells, a cell's size. A
    // sheets' place without them (an earlier build's) has rongo 0.
    double chuatrai = 0, chuatren = 0, rongo = 0, caoo = 0;
    int sohang = 0, socot = 0;
    // The cells the redraw drew, station by station; none when the drawing
    // does not say (an earlier build drew them, or the record was lost).
    std::vector<OVe> o;
    // The cells that drew beyond their frame (a label far above the datum, a
    // high fill): the cell (from 1) and the box of all it drew.
    struct TamO {
        int o = 0;
        std::array<double, 4> hop{};
        friend bool operator==(const TamO&, const TamO&) = default;
    };
    std::vector<TamO> tam;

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
    // The cells' layout of k: margins, rows, columns, a cell's size.
    void layBoCucO(const KhungTracNgang& k) {
        chuatrai = k.chuatrai;
        chuatren = k.chuatren;
        rongo = k.rongo;
        caoo = k.caoo;
        sohang = k.sohang;
        socot = k.socot;
    }
    // The cells can be laid out: sizes of cells that fit their sheets.
    bool coO() const {
        return hopLe() && std::isfinite(chuatrai) && std::isfinite(chuatren) && rongo > 0 && caoo > 0 && sohang >= 1 &&
               socot >= 1 && sohang <= kToiDaTrang && socot <= kToiDaTrang &&
               chuatrai + socot * rongo <= rong * (1 + 1e-9) + 1e-6 &&
               chuatren + sohang * caoo <= cao * (1 + 1e-9) + 1e-6;
    }
    // Cell i's (from 1) frame: left, bottom, right, top; as the layout draws it.
    std::array<double, 4> khungO(int i) const {
        const int moiTo = sohang * socot, k = i - 1;
        const int to = k / moiTo, trongTo = k % moiTo;
        const double x0 = x + (to / sotrangcot) * (rong + cach), yTren = y - (to % sotrangcot) * (cao + cach);
        const double trai = x0 + chuatrai + (trongTo / sohang) * rongo;
        const double duoi = yTren - chuatren - (trongTo % sohang + 1) * caoo;
        return {trai, duoi, trai + rongo, duoi + caoo};
    }
    // Sheet s's (from 1) frame: left, bottom, right, top.
    std::array<double, 4> khungTo(int s) const {
        const int k = s - 1;
        const double trai = x + (k / sotrangcot) * (rong + cach), tren = y - (k % sotrangcot) * (cao + cach);
        return {trai, tren - cao, trai + rong, tren};
    }
    // The sheet (from 1) whose column and row of the grid hold the point
    // (px, py) within le, however many sheets were drawn; 0 left of or
    // above the grid or below its columns.
    int toTai(double px, double py, double le) const {
        const double cot = std::floor((px - x + le) / (rong + cach));
        const double hang = std::floor((y - py + le) / (cao + cach));
        if (!(cot >= 0 && hang >= 0 && hang < sotrangcot && cot < kToiDaTrang)) return 0;
        return static_cast<int>(cot) * sotrangcot + static_cast<int>(hang) + 1;
    }
    // The sheet (from 1) one of whose four sides the segment (ax, ay)-(bx, by)
    // is, ends within le; 0 for none.
    int toCoCanh(double ax, double ay, double bx, double by, double le) const {
        // A side is as long as a sheet is wide or high: nearly every line
        // asked (a hatch's boundary) is not.
        const double dx = std::abs(bx - ax), dy = std::abs(by - ay);
        if (!((dy <= 2 * le && std::abs(dx - rong) <= 2 * le) || (dx <= 2 * le && std::abs(dy - cao) <= 2 * le)))
            return 0;
        if (!hopLe()) return 0;
        const int s = toTai(std::min(ax, bx), std::max(ay, by), le);
        if (s < 1 || s > sotrang) return 0;
        const std::array<double, 4> k = khungTo(s);
        const auto gan = [le](double a, double b) { return std::abs(a - b) <= le; };
        const auto la = [&](double x1, double y1, double x2, double y2) {
            return (gan(ax, x1) && gan(ay, y1) && gan(bx, x2) && gan(by, y2)) ||
                   (gan(ax, x2) && gan(ay, y2) && gan(bx, x1) && gan(by, y1));
        };
        return la(k[0], k[3], k[2], k[3]) || la(k[0], k[1], k[2], k[1]) || la(k[0], k[3], k[0], k[1]) ||
                       la(k[2], k[3], k[2], k[1])
                   ? s
                   : 0;
    }
    // The cell (from 1, at most n) whose frame is f within le; 0 for none.
    int oTaiKhung(const std::array<double, 4>& f, int n, double le) const {
        if (!coO() || n < 1) return 0;
        const int s = toTai(f[0], f[3], le);
        if (s < 1) return 0;
        const std::array<double, 4> to = khungTo(s);
        const double cot = std::round((f[0] - to[0] - chuatrai) / rongo);
        const double hang = std::round((to[3] - chuatren - f[3]) / caoo);
        if (!(cot >= 0 && cot < socot && hang >= 0 && hang < sohang)) return 0;
        const double i = (static_cast<double>(s - 1) * socot + cot) * sohang + hang + 1;
        if (i > n) return 0;
        const std::array<double, 4> k = khungO(static_cast<int>(i));
        for (std::size_t j = 0; j < 4; ++j)
            if (!(std::abs(k[j] - f[j]) <= le)) return 0;
        return static_cast<int>(i);
    }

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
