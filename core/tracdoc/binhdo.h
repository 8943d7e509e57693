#pragma once
// Plan geometry of the route: angle texts with the plan's pi, the direction
// of a line, offsets and points along lines, the centre and the elements of a
// horizontal curve. Reals are single precision as the project stores them;
// intermediate sums are carried in double and rounded where a value is kept.
// What the user must be told goes through the caller's message callback.
#include "chung/thongbao.h"
#include "text/str.h"

namespace lv::tracdoc {

// pi as the plan geometry holds it (the single-precision 3.1415927).
inline constexpr double kPiBinhDo = static_cast<double>(3.1415927f);

// Angle text ("30d15'20\"", or decimal degrees without "d") to radians with the plan's pi.
float do_radian_binhdo(const lv::Str& goc);
// Radians to "%dd%d'%d\"" (whole seconds cut off), "-" in front when negative.
lv::Str doiradian_rado(float rad);

// External distance P, tangent T and half length K2 as the plan computes
// them: all zero for R <= 0.01, with transitions when L > 0.001.
void tinhthongsodcnam_binhdo(float R, const lv::Str& goc, float L, float& P, float& T, float& K2);

// Polar angle in (0, 2pi] of the vector from point 2 to point 1; 0 (angle
// untouched) when the points are equal, else 1.
int tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc);
// Increments of length d in the direction from point 1 to point 2 turned
// clockwise by the angle text; 0 (increments untouched) for equal points.
int tinhtoado(float x1, float y1, float x2, float y2, const lv::Str& goc, float d, float& dx, float& dy);

// The plug-in's forms of the same two steps, in single precision with the
// single-precision pi: the azimuth, clockwise from +Y, of the line from point
// 2 to point 1 (0, angle untouched, for equal points, else 1), and the
// increments of length l leaving point 2 in the direction of the line from
// point 1 to point 2 turned clockwise by goc radians (dx = l sin, dy = l cos;
// 0, increments untouched, for equal points).
int tinhgocphuongvi(float x1, float y1, float x2, float y2, float& a);
int tinhtoadodinhketiep(float x1, float y1, float x2, float y2, float goc, float l, float& dx, float& dy);
// The second in double precision, as the plan lays its route out: at the
// coordinates of a survey a float holds a point only to some centimetres.
int tinhtoadodinhketiep(double x1, double y1, double x2, double y2, double goc, double l, double& dx, double& dy);
// Change of x per unit of y along the perpendicular to the line through the
// two points: -1 for equal points, 1 for a vertical line, else 0.
int hesogoccua_dt_vgoc(float x1, float y1, float x2, float y2, float& k);
// Centre of a curve: the perpendiculars to line A at its second point and to
// line B at its second point meet there. Parallel perpendiculars: a message
// naming curve n, centre (0, 0), result 0.
int tinhtoado_tamduongtron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                           float& x, float& y, int n, const ThongBao& thongbao);
// Point at distance d from point 2 toward point 1 (beyond point 2 for a
// negative d); equal points give (x2, y2 - d) after a message. Always 1.
int tinhtoado_khoangcach(float x1, float y1, float x2, float y2, float d, float& x, float& y, const ThongBao& thongbao);

} // namespace lv::tracdoc
