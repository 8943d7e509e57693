#pragma once
// The drawing interface of a cross-section cell. What a cell shows is worked
// out once, in section coordinates (offset and elevation in metres), and each
// program's back end maps it into its sheet: the desktop's painter on screen
// and paper, the desktop's DXF writer, the plug-in's drawing entities. The
// programs' differences (precision, pens, layers, entity kinds) stay in the
// back ends. Where their drawings differ in more than these (the order of
// entities and polyline paths, band-row rounding, the culvert) that part of the
// cell stays with each program.
#include <cstddef>
#include <span>

namespace lv::otracngang {

template <class R>
struct Diem {
    R x = 0, y = 0;
};

// What a line shows, for the back end to choose its pen, layer or writer.
enum class Net { TuNhien, DongTuNhien, ThietKe, GiaCo, BoVia, VetHuuCo, DanhCap, DongThietKe, MatHienHuu };

// The rows of the band table the cell's description writes into.
enum class Hang {
    KhoangCachTuNhien, // distances between natural points, the bottom row
    CaoDoTuNhien,      // natural elevations, the row above it
    KhoangCachThietKe, // distances between design points, the top row
};

// Lines and polylines of a cell. R is the precision the program draws in:
// float for the desktop, double for the plug-in.
template <class R>
class BoVe {
public:
    virtual ~BoVe() = default;
    virtual void duong(Net net, Diem<R> a, Diem<R> b) = 0;
    // Back ends that write single lines split a polyline into its segments.
    virtual void duongGap(Net net, std::span<const Diem<R>> p) {
        for (std::size_t k = 1; k < p.size(); ++k) duong(net, p[k - 1], p[k]);
    }
};

// A back end that also writes the band table under the cell.
template <class R>
class BoVeBang : public BoVe<R> {
public:
    // A leader from the band table's top up to the point.
    virtual void dongXuongBang(Net net, Diem<R> p) = 0;
    // A tick across a band row at offset x.
    virtual void vachHang(Hang hang, R x) = 0;
    // A value written in a band row at offset x, in the row's number format.
    virtual void soHang(Hang hang, R x, R giatri) = 0;
};

} // namespace lv::otracngang
