#pragma once
// Horizontal curves carried into the stations they cover, as both profile
// rebuilds do it: every station first forgets its curve, then each curve
// marks the stations strictly between its start ND and its end NC, hands them
// its elements and, when the curve is to be applied to the sections, its
// pavement rows with the crossfalls on the curve.
//
// T is the station record: the parallel arrays `matduong`, `iletrai`,
// `ilephai`, `idoctrai`, `idocphai`, `thuocdcnam`, `dcrephai`, `dcretrai`,
// `bankinhr`, `morongw`, `gocchuyenhuong`, `lnoisieucao`, `lchuyentiep` and
// `sieucao`, indexed from 1. B is the curve table's record: the `dc_...`
// arrays, indexed from 1. The desktop's project record is both; the plug-in
// keeps its stations and its curve table in two records.
#include <cstddef>

#include "text/str.h"

namespace lv::tracdoc {

// Stations 1..soCoc lie on no curve.
template <class T>
void boDuongCongKhoiCoc(T& t, int soCoc) {
    for (int j = 1; j <= soCoc; ++j) {
        const auto s = static_cast<std::size_t>(j);
        t.thuocdcnam[s] = 0;
        t.dcrephai[s] = 0;
        t.dcretrai[s] = 0;
        t.bankinhr[s] = 0;
        t.lnoisieucao[s] = 0;
        t.lchuyentiep[s] = 0;
        t.idocphai[s] = lv::Str();
        t.idoctrai[s] = lv::Str();
        t.morongw[s] = lv::Str();
        t.gocchuyenhuong[s] = lv::Str();
        t.sieucao[s] = lv::Str();
    }
}

// Curve c over stations 1..soCoc, its start ND and end NC given in double:
// the table keeps them in single precision, which far along the kilometre
// table lays a station at a main point on the wrong side of it.
// lytrinh(j) is station j's chainage; apMatDuong(x, s) returns the pavement
// rows of station s at chainage x on the curve and writes the station's
// crossfall texts `idoctrai[s]` and `idocphai[s]`. The curve's apply mark is
// cleared at the end.
template <class T, class B, class LyTrinh, class ApMatDuong>
void apDuongCongVaoCoc(T& t, int soCoc, B& b, std::size_t c, double ND, double NC, LyTrinh lytrinh,
                       ApMatDuong apMatDuong) {
    for (int j = 1; j <= soCoc; ++j) {
        const auto x = lytrinh(j);
        if (!(ND < x && x < NC)) continue;
        const auto s = static_cast<std::size_t>(j);
        const lv::Str matduong = apMatDuong(x, s);
        if (b.dc_apvaotracngang[c]) {
            t.matduong[s] = matduong;
            t.iletrai[s] = t.idoctrai[s];
            t.ilephai[s] = t.idocphai[s];
        }
        t.thuocdcnam[s] = 1;
        t.dcrephai[s] = b.dc_rephai[c];
        t.dcretrai[s] = b.dc_retrai[c];
        t.bankinhr[s] = b.dc_bankinh[c];
        t.morongw[s] = b.dc_morong[c];
        t.gocchuyenhuong[s] = b.dc_goc[c];
        t.lnoisieucao[s] = b.dc_lnoisieucao[c];
        t.lchuyentiep[s] = b.dc_lchuyentiep[c];
        t.sieucao[s] = b.dc_sieucao[c];
    }
    b.dc_apvaotracngang[c] = 0;
}

} // namespace lv::tracdoc
