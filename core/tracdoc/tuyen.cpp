/*
 * Supplies the steps for laying out a route in plan point by point, in single precision for
 * TuyenChuongTrinh and in double for TuyenPlugIn. chanDau goes a distance from the start along a
 * direction, chanTiep carries on from two known points and an angle, yeuTo gives a curve's
 * elements, and cuoiKhongCong places the end of a route without curves. The two variants read
 * angle texts with different parsers and measure directions from different axes, so their methods
 * must not be mixed.
 */
#include "tracdoc/tuyen.h"

#include <cmath>

#include "chuoi/angletext.h"
#include "text/format.h"
#include "tracdoc/binhdo.h"
#include "tracdoc/duongcong.h"

namespace lv::tracdoc {

lv::Str thongBaoCongGocKhong() {
    return lv::Str("THÔNG BÁO\nCó một đường cong nằm có góc = 00d00'00\nQuay lại phần Trắc dọc xóa đường cong này !");
}

lv::Str thongBaoQuaNhieuCong(int n) {
    return lv::Str("THÔNG BÁO\nTuyến có quá nhiều đường cong nằm; bình đồ chỉ vẽ ") + lv::Str(std::to_string(n)) +
           lv::Str(" đường cong đầu tiên.");
}

std::array<float, 5> buocSauDoan(float L) {
    std::array<float, 5> s{};
    // Only the five inner sixths: L = 60 gives 10, 20, 30, 40 and 50, without the ends 0 and 60.
    for (int k = 1; k <= 5; ++k) s[static_cast<std::size_t>(k - 1)] = static_cast<float>(k) * L / 6.0f;
    return s;
}

std::vector<double> buocHaiMet(double xe, int n) {
    std::vector<double> s;
    // The end xe is left out and n caps the count: xe = 6 gives 2 and 4, xe = 7 gives 2, 4 and 6,
    // and xe of 2 or less gives none.
    for (double l = 2; l < xe && static_cast<int>(s.size()) < n; l += 2) s.push_back(l);
    return s;
}

float TuyenChuongTrinh::docGoc(const lv::Str& goc) { return do_radian_binhdo(goc); }

void TuyenChuongTrinh::yeuTo(float R, const lv::Str& goc, float L, float& P, float& T, float& K2) {
    tinhthongsodcnam_binhdo(R, goc, L, P, T, K2);
}

DiemTuyen<float> TuyenChuongTrinh::chanDau(DiemTuyen<float> dau, const lv::Str& huong, float d) {
    const float b = do_radian_binhdo(huong);
    // The angle runs from the y axis, so a zero angle moves the point along y; TuyenPlugIn
    // measures from the x axis instead.
    return {dau.x + d * std::sin(b), dau.y + d * std::cos(b)};
}

DiemTuyen<float> TuyenChuongTrinh::chanTiep(DiemTuyen<float> a, DiemTuyen<float> b, const lv::Str& goc, float d) {
    float dx = 0, dy = 0;
    tinhtoado(a.x, a.y, b.x, b.y, goc, d, dx, dy);
    return {b.x + dx, b.y + dy};
}

DiemTuyen<float> TuyenChuongTrinh::cuoiKhongCong(DiemTuyen<float> dau, const lv::Str&, float lytrinhDau,
                                                 float lytrinhCuoi, float) {
    // The route is laid level and x is the chainage difference: 100 to 350 gives 250.
    return {lytrinhCuoi - lytrinhDau, dau.y};
}

double TuyenPlugIn::docGoc(const lv::Str& goc) { return lv::angletext::toRadiansDouble(goc, kPiTracDoc); }

void TuyenPlugIn::yeuTo(float R, const lv::Str& goc, float L, double& P, double& T, double& K2) {
    const double a = docGoc(goc);
    // Without a radius the double form with transitions would divide by zero. The single-precision
    // helper takes its circular branch here, and its results pass through float locals because P,
    // T and K2 are double.
    if (!(R > 0)) {
        float p = 0, t = 0, k = 0;
        tinhyeutoduongcong(R, static_cast<float>(a), L, p, t, k);
        P = p;
        T = t;
        K2 = k;
        return;
    }
    if (a == 0 || !(L > 0)) {
        tinhthongsodcnam(static_cast<double>(R), a, P, T, K2);
        return;
    }
    tinhthongsodcnam(static_cast<double>(R), a, static_cast<double>(L), P, T, K2);
}

DiemTuyen<double> TuyenPlugIn::chanDau(DiemTuyen<double> dau, const lv::Str& huong, double d) {
    const double h = docGoc(huong);
    return {dau.x + d * std::cos(h), dau.y + d * std::sin(h)};
}

DiemTuyen<double> TuyenPlugIn::chanTiep(DiemTuyen<double> a, DiemTuyen<double> b, const lv::Str& goc, double d) {
    double dx = 0, dy = 0;
    tinhtoadodinhketiep(a.x, a.y, b.x, b.y, docGoc(goc), d, dx, dy);
    return {b.x + dx, b.y + dy};
}

DiemTuyen<double> TuyenPlugIn::cuoiKhongCong(DiemTuyen<double> dau, const lv::Str& huong, double lytrinhDau,
                                             double lytrinhCuoi, double tyLe) {
    // tyLe scales the chainage difference into a distance: 250 at a scale of 2 goes 500 along
    // huong.
    return chanDau(dau, huong, (lytrinhCuoi - lytrinhDau) * tyLe);
}

} // namespace lv::tracdoc
