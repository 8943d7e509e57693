// Chainages and interval lengths of the quantity reports.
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

// Km numbers far beyond any km-length table all start at the same place; the
// clamp only keeps the cut to an integer defined.
int kmNguyen(const Str& km) {
    const double v = lv::toDouble(km);
    if (!(v > -1.0e9)) return std::isnan(v) ? 0 : -1000000000;
    if (v > 1.0e9) return 1000000000;
    return static_cast<int>(v);   // toward zero: "2.9" is km 2
}

double lytrinh(const NguonKhoiLuong& n, int i) {
    return n.tinhlytrinhkm(kmNguyen(n.lytrinhkm(i))) + lv::toDouble(n.lytrinhm(i));
}

double chieudaidoan(const NguonKhoiLuong& n, int i) {
    if (n.daucau(i) != 0) return 0.0;
    return lytrinh(n, i + 1) - lytrinh(n, i);
}

} // namespace lv::khoiluong
