#pragma once
// One row of the horizontal-curve table moved to another place of the table:
// every field of the curve goes with it. The desktop's project record and the
// plug-in's record hold the table as the same parallel arrays (`dc_...`,
// indexed from 1); B is either record.
#include <cstddef>

namespace lv::tracdoc {

template <class B>
void chepDongDuongCong(B& d, std::size_t den, std::size_t tu) {
    d.dc_lytrinhphangiac[den] = d.dc_lytrinhphangiac[tu];
    d.dc_bankinh[den] = d.dc_bankinh[tu];
    d.dc_lchuyentiep[den] = d.dc_lchuyentiep[tu];
    d.dc_goc[den] = d.dc_goc[tu];
    d.dc_ten[den] = d.dc_ten[tu];
    d.dc_thutu[den] = d.dc_thutu[tu];
    d.dc_lnoisieucao[den] = d.dc_lnoisieucao[tu];
    d.dc_morong[den] = d.dc_morong[tu];
    d.dc_sieucao[den] = d.dc_sieucao[tu];
    d.dc_matduong[den] = d.dc_matduong[tu];
    d.dc_rephai[den] = d.dc_rephai[tu];
    d.dc_retrai[den] = d.dc_retrai[tu];
    d.dc_cuontron[den] = d.dc_cuontron[tu];
    d.dc_cochuyentiep[den] = d.dc_cochuyentiep[tu];
    d.dc_lytrinhnoidau[den] = d.dc_lytrinhnoidau[tu];
    d.dc_lytrinhtiepdau[den] = d.dc_lytrinhtiepdau[tu];
    d.dc_lytrinhnoicuoi[den] = d.dc_lytrinhnoicuoi[tu];
    d.dc_lytrinhtiepcuoi[den] = d.dc_lytrinhtiepcuoi[tu];
    d.dc_t[den] = d.dc_t[tu];
    d.dc_p[den] = d.dc_p[tu];
    d.dc_kt2[den] = d.dc_kt2[tu];
    d.dc_apvaotracngang[den] = d.dc_apvaotracngang[tu];
    d.dc_morongcahaiben[den] = d.dc_morongcahaiben[tu];
    d.dc_morongbung[den] = d.dc_morongbung[tu];
    d.dc_moronglung[den] = d.dc_moronglung[tu];
}

} // namespace lv::tracdoc
