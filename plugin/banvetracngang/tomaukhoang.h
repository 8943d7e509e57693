#pragma once
// What every hatched area of a cell shares: the mapping of section points to
// the cell, and the hatching of the strip between two outlines interval by
// interval, between the offsets at which any of the outlines breaks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "text/str.h"

namespace banvetracngang {

// Where a section point lands in the cell.
struct AnhXa {
    double x = 0, y = 0; // the cell's centre line and bottom edge
    double T = 0;        // height of the band table
    double datum = 0;
    int tylengang = 1000, tyledung = 1000;
    double X(double offset) const { return x + offset * 1000 / tylengang; }
    double Y(double elevation) const { return y + T + (elevation - datum) * 1000 / tyledung; }
};

// A point list of the work area, used from entry 1 to n.
struct Duong {
    int n = 0;
    const double* x = nullptr;
    const double* y = nullptr;
};

// Which of the segments holding an offset gives the outline's elevation there.
enum class Tim {
    Dau,  // the first one
    Cuoi, // the last one
    // The ground after stripping: at an interval's left end the last one, or the
    // first when the interval is no wider than 0.00001; at its right end the first.
    NenVet,
};

// The elevation of d at offset o, held in single precision; false when no
// segment holds o.
bool caoDo(const Duong& d, double o, Tim tim, float& z);
// The elevations at both ends a and b of an interval; false unless both are found.
bool caoDoHaiDau(const Duong& d, double a, double b, Tim tim, float& za, float& zb);

// The offsets of the lists, then the extra values, sorted ascending (see sapXepNoiBot).
std::vector<double> gopDiem(std::initializer_list<Duong> ds, std::initializer_list<double> them = {},
                            double dungsai = 0);
// Ascending by passes of neighbour swaps; with a tolerance a pair is swapped
// only when the left one exceeds the right one by more than it, so values
// closer than that may stay in their order.
void sapXepNoiBot(std::vector<double>& a, double dungsai = 0);

// A strip writer of the sheet (tomaupolygon, tomau_dao_polygon, tomau_dap_polygon).
using HamTo = void (*)(double x1, double x2, double yA1, double yA2, double yB1, double yB2, const lv::Str& mau,
                       double tyle, const lv::Str& layerHatch, const lv::Str& layerBien, int i);

// Pattern, layers and station of a group's hatches.
struct KieuTo {
    lv::Str mau;
    double tyle = 1;
    lv::Str lopHatch;
    lv::Str lopBien;
    int i = 0;
};

// A part of a zone with the outline read for its intervals.
struct Vung {
    double trai, phai;
    Duong A;
};

// One hatch call per taken interval against outline B.
struct LanTo {
    Duong B;
    Tim timB;
    HamTo to;
};

// For each neighbouring pair (a, b) of the sorted offsets that some zone part
// holds (a >= its left limit, b <= its right limit; the first part holding it
// decides), reads that part's outline A at both ends, then for each call its
// outline B, and hatches the strip between them when all four were found.
void toTheoKhoang(const std::vector<double>& diem, std::initializer_list<Vung> vung, Tim timA,
                  std::initializer_list<LanTo> lan, const AnhXa& m, const KieuTo& kieu);

} // namespace banvetracngang

namespace banvetracngang {

// A point list built here, entries 1..n (entry 0 unused).
struct DiemRieng {
    std::vector<double> x{0}, y{0};
    void them(double o, double z) {
        x.push_back(o);
        y.push_back(z);
    }
    Duong duong() const { return {static_cast<int>(x.size()) - 1, x.data(), y.data()}; }
};

// The offsets of the pavement rows marked as stretch ends, entries 1 to 14 as
// seven pairs (1-2, 3-4 ...). Only the marks the computation counts are taken:
// every other entry reads 1000, also the one it dropped from an odd count, so
// a pair without both its marks bounds nothing.
template <class KetQua>
std::array<double, 15> dauMatDuong(const KetQua& kq) {
    std::array<double, 15> dau{};
    dau.fill(1000);
    const int so = std::min(kq.sodanhdaumd, 14);
    for (int m = 1; m <= so; ++m) dau[static_cast<std::size_t>(m)] = kq.danhdaumd_x[static_cast<std::size_t>(m)];
    return dau;
}

// The line d lowered by t inside the paved stretches (the pairs of marked
// offsets 1-2, 3-4 ... of the work area), with a step 0.0005 wide just outside
// a stretch where d has a point on its marked offset; outside, d unchanged.
// e is the step's width and the tolerance of the stretch tests.
DiemRieng haTrongMatDuong(const Duong& d, double t, double e = 0.0005);

} // namespace banvetracngang
