#pragma once
// Vertical and horizontal curves of the profile and the elevation on a grade
// segment: the one set of curve helpers of the desktop program, the dialog
// library and the plug-in. Arguments and results are single precision; each
// formula runs in double from its inputs and holds its intermediate points
// and angles in single precision, as the stored profile holds them. Where a
// chainage may lie far along the kilometre table (a float steps by 1/8 m past
// Km1048), a second form takes and gives chainages in double.
//
// Two segment-height rules exist side by side and are both kept:
// `chotoadox_tinhcaodoy` (profile: the point order matters) and
// `chotoadox_tinhcaodoy_matcat` (cross-section: either order).
#include "text/str.h"

namespace lv::tracdoc {

// pi as the profile's angle texts hold it (fourteen decimals).
inline constexpr double kPiTracDoc = 3.14159265358979;

// Angle text ("30d15'20\"" or decimal degrees) to radians with the profile's pi.
float do_radian(const lv::Str& goc);

// Elevation y at x on the line through (x1, y1)-(x2, y2), also outside the
// pair; 1 only when x1 <= x <= x2 (a pair given right to left always gives 0).
// x1 == x2 gives y = -1111 and 0.
int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y);
int chotoadox_tinhcaodoy(double x, double x1, float y1, double x2, float y2, float& y);

// The cross-section's rule: y is 0 first; 1 when x lies between x1 and x2 in
// either order, ends included; x1 == x2 gives -1111 and 0. R is float (the
// desktop, k carried in double) or double (the plug-in).
template <class R>
int chotoadox_tinhcaodoy_matcat(R x, R x1, R y1, R x2, R y2, R& y) {
    y = 0;
    if (x1 == x2) {
        y = R(-1111);
        return 0;
    }
    const double k = (double(y1) - y2) / (double(x1) - x2);
    y = static_cast<R>((y1 + k * x) - k * x1);
    return ((x1 <= x && x <= x2) || (x2 <= x && x <= x1)) ? 1 : 0;
}

// Tangent length |(i1 - i2) * R / 2| of a vertical curve; kind 1 sag
// (i1 < i2), 2 crest (i1 > i2), 0 equal grades.
float tinhtieptuyen(float i1, float i2, float R, int& loai);

// Point at x on the parabolic vertical curve of radius R beginning at
// (xA, yA); 1 when R > 0, else (0, 0) and 0. With equal grades the point
// lies on the common grade line.
int tinhdiemgoctoado(float i1, float i2, float R, float xA, float yA, float x, float& xo, float& yo);
int tinhdiemgoctoado(float i1, float i2, float R, double xA, float yA, double x, double& xo, float& yo);

// External distance P, tangent T and half length K2 of a horizontal curve
// with transition curves of length L (none when L <= 0 or R <= 0).
void tinhthongsodcnam(float R, const lv::Str& goc, float L, float& P, float& T, float& K2);

// Start and end chainage of a horizontal curve around its middle m and the
// band kind of its start (1/2 right or left turn, 3/4 without a radius, 5 no
// curve); the end kind is 0. Returns 1 when R > 0.
int tinhlytrinhdcnam(float m, float R, float L, const lv::Str& goc, float& dau, int& loaidau, float& cuoi,
                     int& loaicuoi);
int tinhlytrinhdcnam(double m, float R, float L, const lv::Str& goc, double& dau, int& loaidau, double& cuoi,
                     int& loaicuoi);

} // namespace lv::tracdoc

namespace lv::tracdoc {

// Elements and main-point chainages of one horizontal curve whose middle lies
// at chainage giua: external distance P, tangent T, half length K2 and the
// chainages ND (start), TD (start of the arc), TC (end of the arc), NC (end).
// goc is the deflection angle in radians (its sign is ignored), each caller
// reading the angle text with its own parser. With transitions (L > 0 and
// R > 0) the run-off lies on them; a circular curve takes the run-off Lnoi
// half outside the arc when Lnoi > 3.01, otherwise 10 m per metre of the
// widening morong. The elements are single precision; the main points are
// the middle moved by them, in the middle's precision.
void tinhcacthongsoduongcong(float giua, float R, float goc, float L, float Lnoi, float morong, float& P, float& T,
                             float& K2, float& ND, float& TD, float& TC, float& NC);
void tinhcacthongsoduongcong(double giua, float R, float goc, float L, float Lnoi, float morong, float& P, float& T,
                             float& K2, double& ND, double& TD, double& TC, double& NC);

// P, T and K2 of the same curve as the plug-in's curve records give them: a
// curve without a deflection has no transitions.
void tinhyeutoduongcong(float R, float goc, float L, float& P, float& T, float& K2);

} // namespace lv::tracdoc

namespace lv::tracdoc {

// The same elements in double precision from the deflection in radians (its
// sign ignored), as the plan draws its curves: circular, and with transitions
// of length L (L used as given; L = 0 gives the circular values).
void tinhthongsodcnam(double R, double goc, double& P, double& T, double& K2);
void tinhthongsodcnam(double R, double goc, double L, double& P, double& T, double& K2);

// Coefficient k of the normal to the line through two points, written
// x = x0 + k (y - y0): 0 for a sloping or level line, 1 for a line along Y
// (k = 999998029824), -1 for two equal points (k = 1e8).
int hesogoccua_dt_vgoc(double x1, double y1, double x2, double y2, double& k);

// Centre of the circle touching the line A-T1 at T1 and the line B-T2 at T2:
// where the normals through T1 and T2 meet. 0 and (0, 0) when the normals are
// parallel (the caller says so).
int tinhtoado_tamduongtron(double xA, double yA, double xB, double yB, double xT1, double yT1, double xT2, double yT2,
                           double& xO, double& yO);

} // namespace lv::tracdoc
