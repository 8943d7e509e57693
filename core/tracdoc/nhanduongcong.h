#pragma once
// The three label lines of a horizontal curve with a radius in the profile's
// curve band, as both programs' profile drawings write them:
//   1. "I=<angle> <R caption><R>" with " <L caption><L>" for a curve with
//      transitions, or " <Lsc caption><Lsc>" with a run-off length;
//   2. "<W caption><W> <I caption><I> KT/2=<K/2>", without the
//      superelevation when it is 0.01 or less;
//   3. "P=<P> T=<T>".
#include <array>
#include <cstddef>

#include "text/format.h"
#include "text/str.h"

namespace lv::tracdoc {

// Curve c of B's curve table (the `dc_...` arrays, indexed from 1). goc is the
// angle text as the label shows it; cap the band's six captions (0 radius,
// 2 transition, 3 run-off, 4 widening, 5 superelevation); soGon(v) the
// shortened number text of a radius or length v.
// R is the real type the widening and superelevation texts are read into and
// written from: float for the desktop program, double for the plug-in (the
// widening's decimals come out of that value).
template <class R, class B, class Cap, class SoGon>
std::array<lv::Str, 3> nhanDuongCong(const B& b, std::size_t c, const lv::Str& goc, const Cap& cap, SoGon soGon) {
    const auto banKinh = b.dc_bankinh[c];
    lv::Str dong1;
    if (b.dc_lchuyentiep[c] > 0)
        dong1 = lv::format("I=%s %s%s %s%s", goc, cap[0], soGon(banKinh), cap[2], soGon(b.dc_lchuyentiep[c]));
    else if (b.dc_lnoisieucao[c] > 0)
        dong1 = lv::format("I=%s %s%s %s%s", goc, cap[0], soGon(banKinh), cap[3], soGon(b.dc_lnoisieucao[c]));
    else dong1 = lv::format("I=%s %s%s", goc, cap[0], soGon(banKinh));
    const R moRong = static_cast<R>(b.dc_morong[c].toDouble());
    const R sieuCao = static_cast<R>(b.dc_sieucao[c].toDouble());
    const lv::Str dong2 = sieuCao > static_cast<R>(0.01) ? lv::format("%s%0.2f %s%s KT/2=%.2f", cap[4], moRong, cap[5],
                                                                      b.dc_sieucao[c], b.dc_kt2[c])
                                                         : lv::format("%s%0.2f KT/2=%.2f", cap[4], moRong, b.dc_kt2[c]);
    return {dong1, dong2, lv::format("P=%.2f T=%.2f", b.dc_p[c], b.dc_t[c])};
}

} // namespace lv::tracdoc
