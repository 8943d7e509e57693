// Chainages and interval lengths of the quantity reports, and the precision
// of the areas they read.
#include <cmath>

#include "khoiluong/baocao.h"
#include "text/number.h"

namespace lv::khoiluong {

DoChinhXac DoChinhXac::tatCaDon() {
    DoChinhXac c;
    c.donDienTich.fill(true);
    c.donLop = true;
    c.donTong = true;
    return c;
}

DoChinhXac DoChinhXac::banPlugIn() {
    DoChinhXac c;
    for (size_t e = 0; e <= 16; ++e) c.donDienTich[e] = true;
    c.donDienTich[22] = true;
    return c;
}

namespace {
double theo(bool don, double v) { return don ? static_cast<double>(static_cast<float>(v)) : v; }
} // namespace

double DoChinhXac::dienTich(const DienTichMatCat& d, int muc) const {
    const auto e = static_cast<size_t>(muc);
    return theo(donDienTich[e], d.dientich[e]);
}

double DoChinhXac::lop(const DienTichMatCat& d, int mang, int k) const {
    return theo(donLop, d.dientichlop[static_cast<size_t>(mang)][static_cast<size_t>(k)]);
}

double DoChinhXac::tong(double v) const { return theo(donTong, v); }

// Km numbers far beyond any km-length table all start at the same place; the
// clamp only keeps the cut to an integer defined.
int kmNguyen(const Str& km) {
    const double v = lv::toDouble(km);
    if (!(v > -kKmLonNhat)) return std::isnan(v) ? 0 : -kKmLonNhat;
    if (v > kKmLonNhat) return kKmLonNhat;
    return static_cast<int>(v); // toward zero: "2.9" is km 2
}

double lytrinh(const NguonKhoiLuong& n, int i) {
    return n.tinhlytrinhkm(kmNguyen(n.lytrinhkm(i))) + lv::toDouble(n.lytrinhm(i));
}

double chieudaidoan(const NguonKhoiLuong& n, int i) {
    if (n.daucau(i) != 0) return 0.0;
    return lytrinh(n, i + 1) - lytrinh(n, i);
}

} // namespace lv::khoiluong
