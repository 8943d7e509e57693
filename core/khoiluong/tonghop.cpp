// The totals of the quantity summary, pass by pass.
#include <algorithm>

#include "khoiluong/baocao.h"
#include "khoiluong/trungbinh.h"

namespace lv::khoiluong {

namespace {

// The area of summary line q of a section, and whether it is held in single precision.
struct DienTichDong {
    double v;
    bool don;
};

DienTichDong dienTichDong(const DienTichMatCat& d, const DoChinhXac& c, int q) {
    auto muc = [&](int e) { return DienTichDong{c.dienTich(d, e), c.donDienTich[static_cast<size_t>(e)]}; };
    auto lop = [&](int mang, int k) { return DienTichDong{c.lop(d, mang, k), c.donLop}; };
    if (q == 0) return muc(17);       // shoulder strengthening
    if (q == 1) return muc(0);        // outer cut
    if (q == 2) return muc(9);        // outer fill
    if (q < 13) return lop(3, q - 2); // widening layers 1..10
    if (q == 13) return muc(23);
    if (q == 14) return muc(24);
    if (q < 25) return lop(0, q - 14); // pavement layers 1..10
    if (q == 25) return muc(20);
    if (q == 26) return muc(21);
    const int cuoi[] = {18, 19, 22}; // stripping, benching, box cut
    return muc(cuoi[q - 27]);
}

} // namespace

void congDonTongHop(NguonKhoiLuong& n, int dau, int cuoi, bool tinhHaiDau, TongHop& tong) {
    dau = std::clamp(dau, 0, kSoDongTongHop);
    cuoi = std::clamp(cuoi, dau, kSoDongTongHop);
    const int so = std::max(n.soMatCat(), 0);
    const DoChinhXac c = n.doChinhXac();
    TongHop truoc{};
    const auto giu = [&](TongHop& a) {
        const DienTichMatCat d = n.dientich();
        for (int q = dau; q < cuoi; ++q) a[static_cast<size_t>(q)] = static_cast<float>(dienTichDong(d, c, q).v);
    };
    if (so >= 2 && !tinhHaiDau) {
        n.tinh(1);
        giu(truoc);
    }
    for (int i = 1; i < so; ++i) {
        if (tinhHaiDau) {
            n.tinh(i);
            giu(truoc);
        }
        n.tinh(i + 1);
        const DienTichMatCat sau = n.dientich();
        const float L = static_cast<float>(chieudaidoan(n, i));
        for (int q = dau; q < cuoi; ++q) {
            const auto k = static_cast<size_t>(q);
            const DienTichDong b = dienTichDong(sau, c, q);
            tong[k] = tong[k] + trungBinh(truoc[k], b.v, b.don) * L;
            truoc[k] = static_cast<float>(b.v);
        }
    }
}

} // namespace lv::khoiluong
