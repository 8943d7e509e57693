// Organic stripping, benching and the ground after stripping.
#include <gtest/gtest.h>

#include "tracngang/odientich.h"
#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::dong;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;
namespace odt = lv::tracngang::odientich;

namespace {

// Flat ground at 8 with vertices at -30 and -10; the fill's toe at (-12, 8).
MatCat vetPhang() {
    MatCat m;
    m.tunhien = dong({"-30.000 8.000", "-10.000 8.000", "0.000 8.000", "10.000 8.000", "30.000 8.000"});
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    m.caodothietke = "10";
    m.mnentrai = m.mnenphai = "4.25";
    m.vethuuco_day = "0.2";
    m.vethuuco_themtrai = m.vethuuco_themphai = "0.5";
    m.danhcap_doc = "20";
    return m;
}

TEST(VetHuuCo, HopDauTienBenTrai) {
    KetQua<float> r;
    r.tinh(vetPhang());
    const auto& kq = r.kq;
    ASSERT_NEAR(kq.tk_x[1], -12, 1e-4);
    ASSERT_GE(kq.sodiemranh[0], 4);
    const double x[] = {-12.5, -12.499, -10, -9.999}, y[] = {8, 7.8, 7.8, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(kq.vettrai_x[i + 1], x[i], 1e-4) << i;
        EXPECT_NEAR(kq.vettrai_y[i + 1], y[i], 1e-5) << i;
    }
    // Left: 2.499 to -10, then 9.998 to 0; right mirrored from 12.5 to 0.
    const double rongTrai = 2.499 + 9.998;
    EXPECT_NEAR(kq.dientich[odt::kVetHuuCo], 0.2 * 2 * rongTrai, 1e-3);
    // The ground after stripping follows the boxes and is in x order.
    EXPECT_GT(kq.sodiemnenvet, kq.sodiemnen);
    for (int i = 1; i < kq.sodiemnenvet; ++i) EXPECT_LE(kq.nenvet_x[i], kq.nenvet_x[i + 1] + 0.0001f);
    // Fill under the pavement now stands on the stripped ground for the cut
    // measurement only; the fill measurement uses the ground before it.
    EXPECT_NEAR(kq.dientich[odt::kDapMatCu], 14 + 2 * 0.0005 * 2, 1e-3);
}

TEST(VetHuuCo, DayBangKhongKhongVet) {
    MatCat m = vetPhang();
    m.vethuuco_day = "0";
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemranh[0], 0);
    EXPECT_EQ(r.kq.sodiemranh[1], 0);
    EXPECT_FLOAT_EQ(r.kq.dientich[odt::kVetHuuCo], 0);
    ASSERT_EQ(r.kq.sodiemnenvet, r.kq.sodiemnen);
    for (int i = 1; i <= r.kq.sodiemnen; ++i) {
        EXPECT_EQ(r.kq.nenvet_x[i], r.kq.nen_x[i]);
        EXPECT_EQ(r.kq.nenvet_y[i], r.kq.nen_y[i]);
    }
}

TEST(VetHuuCo, GocDocTinhVoiPiBaMuoiBonPhanTram) {
    float goc = 0;
    EXPECT_EQ((HinhHoc<float>::hamvethuuco(45, -1, 0, 0, 1, goc)), 0);
    EXPECT_NEAR(goc, 45.0228, 1e-4);
    // Falling toward the centre always counts as flat for a positive limit.
    EXPECT_EQ((HinhHoc<float>::hamvethuuco(1, -1, 1, 0, 0, goc)), 1);
    // With no limit, level ground is steep.
    EXPECT_EQ((HinhHoc<float>::hamvethuuco(0, -1, 0, 0, 0, goc)), 0);
}

// A 30 degree slope from (-20, 5) to (-15, 7.887) under a high fill.
MatCat danhCap(const char* rong) {
    MatCat m;
    m.tunhien = dong({"-40.000 5.000", "-20.000 5.000", "-15.000 7.887", "0.000 7.887", "40.000 7.887"});
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    m.caodothietke = "15";
    m.mnentrai = m.mnenphai = "1.85";
    m.chantaluytraigannhat = 0;
    m.danhcap_doc = "20";
    m.danhcap_rong = rong;
    return m;
}

TEST(DanhCap, BacTrenSuonDoc) {
    KetQua<float> r;
    r.tinh(danhCap("1"));
    const auto& kq = r.kq;
    ASSERT_NEAR(kq.tk_x[1], -22, 1e-4);
    const int n = kq.sodiemranh[2];
    ASSERT_GE(n, 6);
    // Start (-22, 5), the flat segment's end (-20, 5), then the first tread
    // to -19 and its riser to the ground at -19.
    EXPECT_NEAR(kq.captrai_x[1], -22, 1e-4);
    EXPECT_NEAR(kq.captrai_x[2], -20, 1e-5);
    EXPECT_NEAR(kq.captrai_x[3], -19, 1e-5);
    EXPECT_NEAR(kq.captrai_y[3], 5, 1e-5);
    EXPECT_NEAR(kq.captrai_x[4], -18.999, 1e-5);
    EXPECT_NEAR(kq.captrai_y[4], 5.5774, 1e-4);
    EXPECT_NEAR(kq.captrai_x[5], -17.999, 1e-4);
    EXPECT_NEAR(kq.captrai_x[7], -16.998, 1e-4);
    EXPECT_NEAR(kq.captrai_x[9], -15.997, 1e-4);
    EXPECT_NEAR(kq.captrai_x[11], -15, 1e-4);
    // Each full tread cuts a triangle 1 x 0.5774 / 2; the short last one less.
    EXPECT_GT(kq.dientich[odt::kDanhCap], 4 * 0.2887 - 1e-3);
    EXPECT_LT(kq.dientich[odt::kDanhCap], 5 * 0.2887);
}

TEST(DanhCap, BeRongMuoiLamChiBenPhai) {
    KetQua<float> r;
    r.tinh(danhCap("0.15"));
    EXPECT_EQ(r.kq.sodiemranh[2], 0);
    EXPECT_GT(r.kq.sodiemranh[3], 0);
}

// A steep slope far wider than the benching polyline can hold: the section
// is computed, the polyline stops at its size and the user is told.
TEST(DanhCap, QuaNhieuBacDuocBaoVaKhongGhiQuaDanhSach) {
    MatCat m;
    m.tunhien = dong({"-5000.000 -2000.000", "0.000 500.000", "10.000 500.000"});
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    m.caodothietke = "600";
    m.mnentrai = m.mnenphai = "1.9";
    m.chantaluytraigannhat = 0;
    m.danhcap_doc = "5";
    m.danhcap_rong = "0.21";
    KetQua<float> r;
    r.tinh(m);
    EXPECT_TRUE(r.kq.tran);
    EXPECT_LE(r.kq.sodiemranh[2], kSoCap - 1);
    ASSERT_FALSE(r.thongbao.empty());
    EXPECT_EQ(r.thongbao.back(), thongBaoQuaNhieuDiem());
}

TEST(NenSauVet, VetBaDiemBiBoQua) {
    // Stripping whose left polyline has only its start and one traced point.
    MatCat m = vetPhang();
    m.danhcap_doc = "0"; // level ground is steep: traced, never stripped
    KetQua<float> r;
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.dientich[odt::kVetHuuCo], 0);
    ASSERT_LE(r.kq.sodiemranh[0], 3);
    EXPECT_EQ(r.kq.sodiemnenvet, r.kq.sodiemnen);
}

} // namespace
