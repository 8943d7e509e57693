#pragma once
// What the profile computes of a horizontal curve from its main values (apex
// chainage, radius, deflection, transition, superelevation run, widening):
// P, T, K/2 and the chainages where its superelevation runs and the curve
// begin and end. Any record with the curve list's arrays takes it: the route
// record as the profile computes it, the project file's items as szq writes them.
#include <cstddef>

#include "cdocdata.h"

namespace tracdoc {

template <class B>
void tinhCongTheoTracDoc(const CDocData& doc, B& b, std::size_t c) {
    doc.tinhlytrinhduongcong(b.dc_lytrinhphangiac[c], b.dc_bankinh[c], b.dc_goc[c], b.dc_lchuyentiep[c],
                             b.dc_lnoisieucao[c], b.dc_morong[c], b.dc_p[c], b.dc_t[c], b.dc_kt2[c],
                             b.dc_lytrinhnoidau[c], b.dc_lytrinhtiepdau[c], b.dc_lytrinhtiepcuoi[c],
                             b.dc_lytrinhnoicuoi[c]);
}

// The chainages of the same four points around the middle giua in full (the
// table's single-precision middle steps by 1/8 m past Km1048): the elements
// as the table keeps them, the chainages in double, nothing written.
template <class B>
void diemChinhCong(const CDocData& doc, const B& b, std::size_t c, double giua, double& ND, double& TD, double& TC,
                   double& NC) {
    float P = 0, T = 0, K2 = 0;
    doc.tinhlytrinhduongcong(giua, b.dc_bankinh[c], b.dc_goc[c], b.dc_lchuyentiep[c], b.dc_lnoisieucao[c],
                             b.dc_morong[c], P, T, K2, ND, TD, TC, NC);
}

} // namespace tracdoc
