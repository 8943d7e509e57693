/*
 * Converts between the drawing and the profile's chainages and levels, using origin, scales and
 * start point from the route record. X and Y are undone by lytrinh and caodo, apart from rounding
 * to float. Levels also need a datum, which mss looks up by chainage in the 1-based merged list.
 * The pick window and the markers are built on these conversions.
 */
#include "toadotracdoc.h"

#include "cad/host.h"
#include "cdata.h"
#include "hthotroluachon1o.h"

// Only a reference is kept: the record must outlive this object, and later changes to it show in
// the results.
ToaDoTracDoc::ToaDoTracDoc(const CData& d) : d_(d) {}

// With origin 1000, scale 1000 and start abscissa 50, chainage 1100 gives (1100 - 1000) * 1000 /
// 1000 + 50 = 150. The scale must not be 0.
double ToaDoTracDoc::X(double lytrinh) const {
    return (lytrinh - static_cast<double>(d_.gocxtd)) * 1000.0 / static_cast<double>(d_.tylextd) +
           static_cast<double>(d_.diembatdauvetd_x);
}

double ToaDoTracDoc::Y(double caodo, double mss) const {
    return (caodo - mss) * 1000.0 / static_cast<double>(d_.tyleytd) + static_cast<double>(d_.diembatdauvetd_y);
}

float ToaDoTracDoc::lytrinh(double x) const {
    return static_cast<float>((x - static_cast<double>(d_.diembatdauvetd_x)) * static_cast<double>(d_.tylextd) /
                                  1000.0 +
                              static_cast<double>(d_.gocxtd));
}

float ToaDoTracDoc::caodo(double y, double mss) const {
    return static_cast<float>(
        (y - static_cast<double>(d_.diembatdauvetd_y)) * static_cast<double>(d_.tyleytd) / 1000.0 + mss);
}

float ToaDoTracDoc::mss(double c) const {
    const int n = d_.sodanhsachgop;
    if (n < 1) return d_.gocytd;
    if (c < d_.danhsachgop_x[1]) return d_.danhsachgop_y[1];
    // Searching from the end finds the last breakpoint not beyond c: with breakpoints 0, 100 and
    // 200, c = 100 gives the second datum and c = 250 the third.
    for (int i = n; i >= 1; --i)
        if (c >= d_.danhsachgop_x[i]) return d_.danhsachgop_y[i];
    return d_.danhsachgop_y[n];
}

// The width in metres follows the scale: 3 units are 3 m at 1000 but 1.5 m at 500.
ToaDoTracDoc::CuaSo ToaDoTracDoc::cuaSo(double x) const { return {lytrinh(x - 3), lytrinh(x + 3)}; }

namespace {

template <class C>
void veDanhDauTren(const ToaDoTracDoc& td, const CData& d, int so, const C* lytrinh, const float* caodo) {
    // Entries i and i + 1 bound a segment, so a list with fewer than two entries gives no markers.
    // A point exactly on an inner breakpoint gets two, one under each datum.
    for (int i = 1; i < d.sodanhsachgop; ++i)
        for (int k = 1; k <= so; ++k)
            if (d.danhsachgop_x[i] <= lytrinh[k] && lytrinh[k] <= d.danhsachgop_x[i + 1])
                hthotroluachon1o::vecaihoproixoa(td.X(lytrinh[k]), td.Y(caodo[k], d.danhsachgop_y[i]));
}

} // namespace

void ToaDoTracDoc::veDanhDau(int so, const float* lytrinh, const float* caodo) const {
    veDanhDauTren(*this, d_, so, lytrinh, caodo);
}

void ToaDoTracDoc::veDanhDau(int so, const double* lytrinh, const float* caodo) const {
    veDanhDauTren(*this, d_, so, lytrinh, caodo);
}

bool chonDiemTrenTracDoc(const lv::Str& loiNhac, lv::cad::Point3d& p) {
    return lv::cad::input().getPoint(loiNhac, p) == lv::cad::InputStatus::Normal;
}
