#pragma once
// The two pavement structures of a station as the drawing uses them: the
// existing-pavement structure and the widening structure, each with its
// layers, its hatch switch and its layers in the drawing.
#include <algorithm>
#include <array>

#include "banvetracngang/vequa_o.h"
#include "khelop.h"

namespace banvetracngang {

struct KetCau {
    int soLop;                                            // at most 10
    const std::array<double, lv::tracngang::kSoLop>* day; // thickness of layer j
    const std::array<double, lv::tracngang::kSoLop>* bac; // step width of layer j (running sum)
    int coBac;                                            // some layer steps out
    int toMau;                                            // hatch switch
    int lopHatch0;                                        // hatch layer of layer j is slot lopHatch0 + j
    int lopDuong;                                         // slot of the layer lines

    double d(int j) const { return (*day)[static_cast<std::size_t>(j)]; }
    double s(int j) const { return (*bac)[static_cast<std::size_t>(j)]; }
};

inline KetCau ketCauHienHuu(const O& o) {
    const auto& kq = o.kq();
    return {std::min(kq.solopvlhh, 10),    &kq.dayvlhh,        &kq.themvlhh, kq.covlhhthem, o.doc.vevlmathh,
            kLopHatchKcLop1MatDuongTn - 1, kLopKetCauHienHuuTn};
}

inline KetCau ketCauMoRong(const O& o) {
    const auto& kq = o.kq();
    return {std::min(kq.solopvlmr, 10),  &kq.dayvlmr,       &kq.themvlmr, kq.covlmrthem, o.data.vevlmorong,
            kLopHatchKcLop1MoRongTn - 1, kLopKetCauMoRongTn};
}

// The structure that lies under an offset: the existing pavement's when the
// offset is on it (edges included) or the station has none, else the widening's.
inline KetCau ketCauTai(const O& o, double offset) {
    const double trai = o.kq().vitrilechtam[4], phai = o.kq().vitrilechtam[5];
    return (trai <= offset && offset <= phai) || trai == phai ? ketCauHienHuu(o) : ketCauMoRong(o);
}

// Layer j's band as a hatch between two edges, with the layer's pattern.
inline void toLop(const O& o, const KetCau& k, int j, double x1, double x2, double ya1, double ya2, double yb1,
                  double yb2) {
    const auto& m = o.bt.hatchkclop[static_cast<std::size_t>(j - 1)];
    httracngangthongso::tomaupolygon(x1, x2, ya1, ya2, yb1, yb2, m.mau, m.tyle, o.lop(k.lopHatch0 + j), o.lop(kLopAnTn),
                                     o.i);
}

} // namespace banvetracngang
