#pragma once
// Horizontal curves: the elements and main-point chainages of one curve, and
// a section's pavement rows with the curve's widening and superelevation
// applied. Single precision as the project stores them; no window involved.
#include "text/str.h"

namespace kertavo::duongcong {

using lv::Str;

// Curve elements P, T, K/2 and the chainages ND, TD, TC, NC of a curve whose
// middle (bisector) lies at chainage giua. A circular curve (L <= 0) takes
// half its run-off on each side of the arc, or 10 m per metre of widening
// when the run-off is 3.01 m or shorter.
void tinhCacThongSo(float giua, float R, const Str& goc, float L, float Lnoi, const Str& morong, float& P, float& T,
                    float& K2, float& ND, float& TD, float& TC, float& NC);
// The same main points around a middle held in double.
void tinhCacThongSo(double giua, float R, const Str& goc, float L, float Lnoi, const Str& morong, float& P, float& T,
                    float& K2, double& ND, double& TD, double& TC, double& NC);

// Pavement rows of the section at chainage x with the curve's pavement rows,
// superelevation and widening applied; the crossfall texts of both sides come
// back in idoctrai and idocphai. A section outside the run-in/run-out zone
// keeps its rows.
Str apMoRongSieuCao(float x, const Str& matduong, float giua, float R, const Str& goc, float L, float Lnoi,
                    const Str& matduongdc, const Str& morong, const Str& sieucao, int rephai, int retrai, int cahaiben,
                    int bung, int lung, Str& idoctrai, Str& idocphai);

// A chainage text in metres: "2+150.5" is 2150.5 (a kilometre always counts
// 1000 m here), any other text its plain number.
float layToaDoTuChuoi(const Str& chuoi);

} // namespace kertavo::duongcong
