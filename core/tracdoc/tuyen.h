#pragma once
// The route laid out in plan from its horizontal curves: the start point, one
// intersection point per curve and the end point. Each leg is as long as the
// chainages say: the tangent T of the curve before it, the straight between
// the two curves (the chainage difference of their middles less both half
// lengths K2) and the tangent of the curve after it. The first leg leaves the
// start in the start direction; every later leg turns from the leg before it
// by the deflection of the curve between them.
//
// The desktop program and the plug-in run these same steps; where their
// results differ the policy type P passed to `datDinhTuyen` decides. Lengths,
// angles and points are carried in the policy's real. A policy type provides:
//   using So = float or double
//       The real of the plan coordinates and of every step that places them.
//   static constexpr bool boGocKhong
//       A curve whose angle text reads as zero is reported and left out (true)
//       or kept as a vertex like any other curve (false).
//   static So docGoc(const lv::Str& goc)
//       Radians of an angle text (each program reads them with its own pi).
//   static void yeuTo(float R, const lv::Str& goc, float L, So& P, So& T, So& K2)
//       External distance, tangent length and half length of a curve: the
//       half length the route takes along the curve as the program draws it.
//   static DiemTuyen<So> chanDau(DiemTuyen<So> dau, const lv::Str& huong, So d)
//       The end of the first leg, d plan units long, from the start point in
//       the start direction text.
//   static DiemTuyen<So> chanTiep(DiemTuyen<So> a, DiemTuyen<So> b, const lv::Str& goc, So d)
//       The end of a later leg, d plan units long from b, in the direction of
//       the leg a -> b turned clockwise by the angle text.
//   static DiemTuyen<So> cuoiKhongCong(DiemTuyen<So> dau, const lv::Str& huong, So lytrinhDau,
//                                      So lytrinhCuoi, So tyLe)
//       The end point of a route without a curve.
#include <array>
#include <string>
#include <vector>

#include "chung/thongbao.h"
#include "text/str.h"

namespace lv::tracdoc {

template <class So>
struct DiemTuyen {
    So x = 0, y = 0;
};

// One horizontal curve as the layout reads it: the chainage of its middle, its
// radius, transition length and deflection angle text. nuaDai, when above 0,
// is the half length the route takes along the curve as drawn, measured by
// the caller, in place of the policy's.
struct CongTuyen {
    double giua = 0;
    float R = 0, L = 0;
    lv::Str goc;
    double nuaDai = 0;
};

template <class So>
struct DauVaoTuyen {
    DiemTuyen<So> dau;   // the start point
    lv::Str huong;       // the direction of the first leg, an angle text
    So lytrinhDau = 0;   // chainage of the route start
    So lytrinhCuoi = 0;  // chainage of the route end
    So tyLe = 1;         // plan units per metre
    int soDinhToiDa = 0; // intersection points the caller's table holds
    std::vector<CongTuyen> cong;
};

// A point of the laid-out route: the start, an intersection point or the end.
template <class So>
struct DinhTuyen {
    DiemTuyen<So> diem;
    int cong = 0;   // 1-based index of its curve in the input; 0 at the start and the end
    So lytrinh = 0; // chainage of the curve middle; of the route start or end there
    So P = 0, T = 0, K2 = 0;
};

// "Có một đường cong nằm có góc = 00d00'00 ...": a curve left out.
lv::Str thongBaoCongGocKhong();
// The route holds more curves than the table; only the first n are kept.
lv::Str thongBaoQuaNhieuCong(int n);

// The start, the intersection point of every kept curve in the input's order,
// and the end. Curves past the caller's capacity are left out with one
// message; with no ThongBao nothing is said.
template <class P>
std::vector<DinhTuyen<typename P::So>> datDinhTuyen(const DauVaoTuyen<typename P::So>& v, const ThongBao& thongbao) {
    using So = typename P::So;
    std::vector<DinhTuyen<So>> ra;
    ra.push_back({v.dau, 0, v.lytrinhDau, 0, 0, 0});
    bool daBaoDay = false;
    for (std::size_t h = 0; h < v.cong.size(); ++h) {
        const CongTuyen& c = v.cong[h];
        if (P::boGocKhong && P::docGoc(c.goc) == 0) {
            if (thongbao) thongbao(thongBaoCongGocKhong());
            continue;
        }
        if (static_cast<int>(ra.size()) - 1 >= v.soDinhToiDa) {
            if (thongbao && !daBaoDay) thongbao(thongBaoQuaNhieuCong(v.soDinhToiDa));
            daBaoDay = true;
            continue;
        }
        DinhTuyen<So> d;
        d.cong = static_cast<int>(h) + 1;
        d.lytrinh = static_cast<So>(c.giua);
        P::yeuTo(c.R, c.goc, c.L, d.P, d.T, d.K2);
        if (c.nuaDai > 0) d.K2 = static_cast<So>(c.nuaDai);
        const DinhTuyen<So>& truoc = ra.back();
        if (ra.size() == 1) {
            const So dai = d.lytrinh - truoc.lytrinh - d.K2 + d.T;
            d.diem = P::chanDau(truoc.diem, v.huong, dai * v.tyLe);
        } else {
            const So dai = d.lytrinh - truoc.lytrinh - truoc.K2 + truoc.T - d.K2 + d.T;
            d.diem = P::chanTiep(ra[ra.size() - 2].diem, truoc.diem,
                                 v.cong[static_cast<std::size_t>(truoc.cong - 1)].goc, dai * v.tyLe);
        }
        ra.push_back(d);
    }
    DinhTuyen<So> cuoi;
    cuoi.lytrinh = v.lytrinhCuoi;
    if (ra.size() > 1) {
        const DinhTuyen<So>& n = ra.back();
        const So dai = v.lytrinhCuoi - n.lytrinh - n.K2 + n.T;
        cuoi.diem =
            P::chanTiep(ra[ra.size() - 2].diem, n.diem, v.cong[static_cast<std::size_t>(n.cong - 1)].goc, dai * v.tyLe);
    } else {
        cuoi.diem = P::cuoiKhongCong(v.dau, v.huong, v.lytrinhDau, v.lytrinhCuoi, v.tyLe);
    }
    ra.push_back(cuoi);
    return ra;
}

// A point of a transition curve of radius R and length L in its own frame,
// at length s from its start: x along the tangent, y across it towards the
// turn. The curvature grows with s from 0 to 1/R (a clothoid), in the series
// both programs use for its end point: x = s - s^5 / (40 R^2 L^2),
// y = s^3 / (6 R L); at s = L these are that end point.
template <class T>
T xChuyenTiep(T s, T R, T L) {
    const T s2 = s * s;
    return s - s2 * s2 * s / (40 * R * R * L * L);
}
template <class T>
T yChuyenTiep(T s, T R, T L) {
    return s * s * s / (6 * R * L);
}

// Where the transition's points stand. The desktop's route table: k L / 6 for
// k = 1 to 5, the transition followed as six chords. The plug-in's plan: every
// 2 m while below xe (the transition's end along its tangent), at most n.
std::array<float, 5> buocSauDoan(float L);
std::vector<double> buocHaiMet(double xe, int n);
// The places the plug-in's 2 m steps have on each side of a curve.
inline constexpr int kSoDiemHaiMet = 2000;

// The desktop program: plan metres in single precision; the first leg at a
// bearing clockwise from +Y; the plan's pi (3.1415927) in its angle texts; a
// leg turns through `tinhtoado`; a curve without a deflection is reported and
// left out; a route without a curve ends at (its length, start Y).
struct TuyenChuongTrinh {
    using So = float;
    static constexpr bool boGocKhong = true;
    static float docGoc(const lv::Str& goc);
    static void yeuTo(float R, const lv::Str& goc, float L, float& P, float& T, float& K2);
    static DiemTuyen<float> chanDau(DiemTuyen<float> dau, const lv::Str& huong, float d);
    static DiemTuyen<float> chanTiep(DiemTuyen<float> a, DiemTuyen<float> b, const lv::Str& goc, float d);
    static DiemTuyen<float> cuoiKhongCong(DiemTuyen<float> dau, const lv::Str& huong, float lytrinhDau,
                                          float lytrinhCuoi, float tyLe);
};

// The plug-in: drawing units, lengths and angles in double precision; the
// first leg at an angle counter-clockwise from +X; the profile's pi in its
// angle texts; a leg turns through `tinhtoadodinhketiep`; every curve is a
// vertex, also without a deflection (its transition then counts for nothing);
// the elements of a curve by the same formulas as the desktop, in double
// precision (the plan gives a curve with transitions the half length of its
// drawn polyline, which the formula's falls short of by about L^5 / (1152 R^4)
// on each transition); a route without a curve is one leg in the start
// direction.
struct TuyenPlugIn {
    using So = double;
    static constexpr bool boGocKhong = false;
    static double docGoc(const lv::Str& goc);
    static void yeuTo(float R, const lv::Str& goc, float L, double& P, double& T, double& K2);
    static DiemTuyen<double> chanDau(DiemTuyen<double> dau, const lv::Str& huong, double d);
    static DiemTuyen<double> chanTiep(DiemTuyen<double> a, DiemTuyen<double> b, const lv::Str& goc, double d);
    static DiemTuyen<double> cuoiKhongCong(DiemTuyen<double> dau, const lv::Str& huong, double lytrinhDau,
                                           double lytrinhCuoi, double tyLe);
};

} // namespace lv::tracdoc
