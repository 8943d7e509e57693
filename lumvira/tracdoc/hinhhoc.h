#pragma once
// Curve, grade and plan geometry shared by the profile rebuild and the plan
// route table. Reals are single precision as the project stores them;
// intermediate sums are carried in double and rounded where a value is kept.
#include "text/str.h"
#include "tracdoc/duongcong.h"

namespace lumvira::tracdoc {

using lv::Str;

// The profile's curve helpers are the core's, shared with the dialog library
// and the plug-in.
using lv::tracdoc::chotoadox_tinhcaodoy;
using lv::tracdoc::do_radian;
using lv::tracdoc::kPiTracDoc;
using lv::tracdoc::tinhdiemgoctoado;
using lv::tracdoc::tinhlytrinhdcnam;
using lv::tracdoc::tinhthongsodcnam;
using lv::tracdoc::tinhtieptuyen;

// pi as the plan geometry holds it (the single-precision 3.1415927).
inline constexpr double kPiBinhDo = static_cast<double>(3.1415927f);

// Angle text to radians with the plan's pi.
float doRadianBd(const Str& goc);
// Radians to "%dd%d'%d\"" (whole seconds cut off), "-" in front when negative.
Str doiRadianRaDo(float rad);

// The same as the plan computes them: all zero for R <= 0.01, transition above 0.001.
void tinhThongSoDcNamBd(float R, const Str& goc, float L, float& P, float& T, float& K2);

// Curve elements and main-point chainages ND, TD, TC, NC of one curve.
void tinhCacThongSoDuongCong(float giua, float R, const Str& goc, float L, float Lnoi, const Str& morong,
                             float& P, float& T, float& K2, float& ND, float& TD, float& TC, float& NC);

// --- Plan geometry --------------------------------------------------------------
// Polar angle in (0, 2pi] of the vector from point 2 to point 1; 0 when equal.
int tinhGocDuongThang(float x1, float y1, float x2, float y2, float& goc);
// Increments of length d in the direction from point 1 to point 2 turned
// clockwise by the angle text.
int tinhToaDo(float x1, float y1, float x2, float y2, const Str& goc, float d, float& dx, float& dy);
// Slope of the perpendicular to the line through the two points.
int heSoGocCuaDtVGoc(float x1, float y1, float x2, float y2, float& k);
// Centre of a curve: the perpendiculars to line A at its second point and to
// line B at its second point meet there. n numbers the curve in the message.
int tinhToaDoTamDuongTron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                          float& x, float& y, int n);
// Point at distance d from point 2 toward point 1.
int tinhToaDoKhoangCach(float x1, float y1, float x2, float y2, float d, float& x, float& y);

// Pavement rows of a section on a horizontal curve with the curve's pavement,
// superelevation and widening applied; also the crossfall texts of both sides.
Str apMoRongSieuCaoChoCatNgang(float lytrinh, const Str& matduong, float giua, float R, const Str& goc, float L,
                               float Lnoi, const Str& matduongdc, const Str& morong, const Str& sieucao,
                               int rephai, int retrai, int cahaiben, int bung, int lung, Str& idoctrai,
                               Str& idocphai);

} // namespace lumvira::tracdoc
