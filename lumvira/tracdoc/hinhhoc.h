#pragma once
// Curve, grade and plan geometry shared by the profile rebuild and the plan
// route table. Reals are single precision as the project stores them;
// intermediate sums are carried in double and rounded where a value is kept.
#include "text/str.h"

namespace lumvira::tracdoc {

using lv::Str;

// pi as the profile's curve helpers hold it (double) and as the plan geometry
// holds it (the single-precision 3.1415927).
inline constexpr double kPiTracDoc = 3.14159265358979;
inline constexpr double kPiBinhDo = static_cast<double>(3.1415927f);

// Angle text to radians with the profile's pi / with the plan's pi.
float doRadianTd(const Str& goc);
float doRadianBd(const Str& goc);
// Radians to "%dd%d'%d\"" (whole seconds cut off), "-" in front when negative.
Str doiRadianRaDo(float rad);

// y on the line through (x1, y1), (x2, y2) at x, also outside the pair;
// returns 1 only when x1 <= x <= x2. A vertical line gives -1111 and 0.
int choToaDoXTinhCaoDoY(float x, float x1, float y1, float x2, float y2, float& y);

// Tangent length of a vertical curve R * |i1 - i2| / 2; kind 1 sag, 2 crest,
// 0 equal grades.
float tinhTiepTuyen(float i1, float i2, float R, int& loai);
// Elevation at x on the parabola starting at (xs, ys) with grade i1.
int tinhDiemGocToaDo(float i1, float i2, float R, float xs, float ys, float x, float& xo, float& yo);

// Start and end chainages of a horizontal curve on the profile band and the
// band kind of its start; returns 1 when R > 0.
int tinhLyTrinhDcNam(float giua, float R, float L, const Str& goc, float& dau, int& loaidau, float& cuoi,
                     int& loaicuoi);

// Curve elements P, T and K/2 as the profile's helpers compute them (no guard
// for tiny radii, any transition above 0 counts).
void tinhThongSoDcNamTd(float R, const Str& goc, float L, float& P, float& T, float& K2);
// The same as the plan computes them: all zero for R <= 0.01, transition above 0.001.
void tinhThongSoDcNamBd(float R, const Str& goc, float L, float& P, float& T, float& K2);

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

} // namespace lumvira::tracdoc
