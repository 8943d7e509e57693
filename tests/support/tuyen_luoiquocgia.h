#pragma once
// The road of tests/plugin/scripts/make_grid_survey.py, surveyed at
// national-grid coordinates: five straights through (0,0), (300,0),
// (500,150), (760,150), (960,60) and (1250,40) from the drawing's origin
// (584000, 1246000 unless told), with spot heights every 10 m on the plane
// z = 50 + 0.003 x + 0.0025 y (rolling with --relief), and the boundary through
// the outer ones (turning inward over offsets 10 to 30 left of chainages 100 to
// 160 with --notch).
// Bends: D1 R 150 with 40 m transitions (left), D2 R 320 with 55 m (right),
// D3 R 90 (right), D4 R 600 (left), as cn makes them.
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "dxf_audit.h"
#include "text/format.h"

namespace lvtest {

struct DiemLuoi {
    double x, y;
};

inline constexpr DiemLuoi kGocLuoiQuocGia{584000, 1246000};
inline constexpr std::array<DiemLuoi, 6> kDinhLuoiQuocGia{
    {{0, 0}, {300, 0}, {500, 150}, {760, 150}, {960, 60}, {1250, 40}}};
struct CongLuoi {
    const char* ten;
    double R, Ls;
};
using CacCongLuoi = std::array<CongLuoi, 4>;
inline constexpr CacCongLuoi kCongLuoiQuocGia{{{"D1", 150, 40}, {"D2", 320, 55}, {"D3", 90, 0}, {"D4", 600, 0}}};

inline double caoDoLuoiQuocGia(double x, double y) { return 50 + 0.003 * x + 0.0025 * y; }
// The rolling ground of --relief.
inline double caoDoLuoiQuocGiaGoGhe(double x, double y) {
    return caoDoLuoiQuocGia(x, y) + 0.5 * std::sin(x / 15) * std::cos(y / 12);
}

// Writes the drawing with ezdxf at the origin (x0, y0); the python output
// ("OK n"). dayLoMo: the notch's floor, its offset.
inline std::string ghiBanVeLuoiQuocGia(const std::filesystem::path& tep, DiemLuoi goc = kGocLuoiQuocGia,
                                       bool loMo = false, bool goGhe = false, int dayLoMo = 10) {
    std::vector<std::string> thamSo{tep.string(), "--origin", lv::format("%.3f", goc.x).toUtf8(),
                                    lv::format("%.3f", goc.y).toUtf8()};
    if (loMo) thamSo.push_back("--notch");
    if (loMo && dayLoMo != 10) {
        thamSo.push_back("--notch-floor");
        thamSo.push_back(std::to_string(dayLoMo));
    }
    if (goGhe) thamSo.push_back("--relief");
    return lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_grid_survey.py", thamSo);
}

// The tangent length of bend k (1..4) and the point where the curve's middle
// lies, from the clothoid's shift p and its tangent offset t (by hand).
struct HinhCong {
    double T;
    DiemLuoi giua;
};
inline HinhCong hinhCongLuoi(int k, const CacCongLuoi& cacCong = kCongLuoiQuocGia) {
    const DiemLuoi a = kDinhLuoiQuocGia[k - 1], v = kDinhLuoiQuocGia[k], b = kDinhLuoiQuocGia[k + 1];
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const double I = M_PI - std::acos((ax * bx + ay * by) / (la * lb));
    const CongLuoi& c = cacCong[static_cast<std::size_t>(k - 1)];
    const double p = c.Ls * c.Ls / (24 * c.R) - std::pow(c.Ls, 4) / (2688 * std::pow(c.R, 3));
    const double t = c.Ls / 2 - std::pow(c.Ls, 3) / (240 * c.R * c.R);
    const double T = (c.R + p) * std::tan(I / 2) + t;
    const double E = (c.R + p) / std::cos(I / 2) - c.R;
    const double ux = ax / la + bx / lb, uy = ay / la + by / lb, lu = std::hypot(ux, uy);
    return {T, {v.x + E * ux / lu, v.y + E * uy / lu}};
}

// The middle of what is left of straight k (1..5) between its bends' tangent points.
inline DiemLuoi giuaThangLuoi(int k, const CacCongLuoi& cacCong = kCongLuoiQuocGia) {
    const DiemLuoi a = kDinhLuoiQuocGia[k - 1], b = kDinhLuoiQuocGia[k];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    const double t0 = k > 1 ? hinhCongLuoi(k - 1, cacCong).T : 0, t1 = k < 5 ? hinhCongLuoi(k, cacCong).T : 0;
    const double s = (t0 + (l - t1)) / 2 / l;
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
}

// Route 1 on the drawing at origin goc: cn at the four bends, dmb on the nine
// pieces (a curve picked at its middle), psc every `khoang` metres; the
// bends' radii and transitions those given.
inline std::string dungTuyenLuoiQuocGia(DiemLuoi goc = kGocLuoiQuocGia, int khoang = 20,
                                        const CacCongLuoi& cacCong = kCongLuoiQuocGia) {
    auto diem = [&](DiemLuoi d) { return lv::format("%.4f,%.4f\n", goc.x + d.x, goc.y + d.y).toUtf8(); };
    std::string s = "cs\n@dialog 102 select 100 0 ok\n";
    for (int k = 1; k <= 4; ++k) {
        const CongLuoi& c = cacCong[static_cast<std::size_t>(k - 1)];
        s += "cn\n" + diem(giuaThangLuoi(k, cacCong)) + diem(giuaThangLuoi(k + 1, cacCong)) +
             lv::format("@dialog 179 type 1061 %s type 1024 %g type 1026 %g ok\n", lv::Str(c.ten), c.R, c.Ls).toUtf8();
    }
    s += "dmb\n";
    for (int k = 1; k <= 5; ++k) {
        s += diem(giuaThangLuoi(k, cacCong)) + "@dialog 133 ok\n";
        if (k < 5) s += diem(hinhCongLuoi(k, cacCong).giua) + "@dialog 133 ok\n";
    }
    s += "\npsc\n@dialog 103 type 105 " + std::to_string(khoang) + " ok\n";
    return s;
}

} // namespace lvtest
