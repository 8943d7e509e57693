#pragma once
// The rows of the horizontal-curve table. The desktop's project record and the
// plug-in's record hold the table as the same parallel arrays (`dc_...`,
// indexed from 1); B is either record.
#include <algorithm>
#include <cstddef>

namespace lv::tracdoc {

// Calls f with the same array of every record given, for each of a curve's 25
// fields in the order the project file holds them.
template <class F, class... B>
void moiMangDuongCong(F&& f, B&... b) {
    f(b.dc_lytrinhphangiac...);
    f(b.dc_bankinh...);
    f(b.dc_lchuyentiep...);
    f(b.dc_goc...);
    f(b.dc_ten...);
    f(b.dc_thutu...);
    f(b.dc_lnoisieucao...);
    f(b.dc_morong...);
    f(b.dc_sieucao...);
    f(b.dc_matduong...);
    f(b.dc_rephai...);
    f(b.dc_retrai...);
    f(b.dc_cuontron...);
    f(b.dc_cochuyentiep...);
    f(b.dc_lytrinhnoidau...);
    f(b.dc_lytrinhtiepdau...);
    f(b.dc_lytrinhnoicuoi...);
    f(b.dc_lytrinhtiepcuoi...);
    f(b.dc_t...);
    f(b.dc_p...);
    f(b.dc_kt2...);
    f(b.dc_apvaotracngang...);
    f(b.dc_morongcahaiben...);
    f(b.dc_morongbung...);
    f(b.dc_moronglung...);
}

// One row moved to another place of the table: every field of the curve goes with it.
template <class B>
void chepDongDuongCong(B& d, std::size_t den, std::size_t tu) {
    moiMangDuongCong([den, tu](auto& m) { m[den] = m[tu]; }, d);
}

// Every row from 1 takes what the same row of a new record holds, so that a
// table filled anew keeps nothing of the curves it held before.
template <class B>
void datLaiDuongCong(B& d, const B& moi) {
    moiMangDuongCong([](auto& m, const auto& m0) { std::copy(m0.begin() + 1, m0.end(), m.begin() + 1); }, d, moi);
}

} // namespace lv::tracdoc
