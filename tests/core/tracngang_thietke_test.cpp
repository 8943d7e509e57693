// Design surface, side slopes, ditches, box excavation, zones, kerbs and the
// structure outlines beside the pavement edges.
#include <gtest/gtest.h>

#include "tracngang/odientich.h"
#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::dong;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;
namespace odt = lv::tracngang::odientich;

namespace {

// The outer rows move the edges to 7 m, where the level is 10 - 7 * 0.02 = 9.86; the 1 m shoulder
// at 6 % then ends at (-8, 9.80). The rows at 3.5 stay as vertices on the same slope.
MatCat nuaTrai() {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.matduong = dong({"-7.000 \t2.000*", "-3.500 \t2.000", "3.500 \t2.000", "7.000 \t2.000*"});
    return m;
}

TEST(ThietKe, MatDuongVaLeTrai) {
    KetQua<float> r;
    r.tinh(nuaTrai());
    const auto& kq = r.kq;
    // tk: toe, (-8, 9.80), (-7, 9.86), (-3.5, 9.93), (0, 10), ...
    EXPECT_NEAR(kq.tk_x[2], -8, 1e-5);
    // Section points are read from index 1, left to right, while the shoulder and toe levels use
    // index 0 for the left side.
    EXPECT_NEAR(kq.tk_y[2], 9.80, 1e-5);
    EXPECT_NEAR(kq.tk_y[3], 9.86, 1e-5);
    EXPECT_NEAR(kq.tk_y[4], 9.93, 1e-5);
    EXPECT_FLOAT_EQ(kq.xvaitrai, -8);
    EXPECT_NEAR(kq.caodovai[0], 9.80, 1e-5);
    EXPECT_FLOAT_EQ(r.gt.vaitrai, -8);
    // Flat ground at 8 and slope 1:1.5: toe 1.8 * 1.5 = 2.7 beyond the shoulder.
    EXPECT_NEAR(kq.tk_x[1], -10.7, 1e-4);
    EXPECT_NEAR(kq.caodochantaluy[0], 8, 1e-5);
    EXPECT_NEAR(r.gt.chantaluytrai, -10.7, 1e-4);
}

TEST(ThietKe, LeBangMotPhanTramKhongCoDiem) {
    MatCat m = nuaTrai();
    // A width of 0.01 m counts as no shoulder: the shoulder edge stays on the pavement edge at -7
    // instead of moving to -7.01.
    m.bletrai = "0.01";
    KetQua<float> r;
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.xvaitrai, -7);
    EXPECT_NEAR(r.kq.caodovai[0], 9.86, 1e-5);
}

TEST(ThietKe, HaiGiaoDiemXaNhatHoacGanNhat) {
    MatCat m = nuaTrai();
    // The ground has a hump that the 1:1.5 slope from (-8, 9.80) cuts into at -10.83 and leaves
    // near -12.86, before it meets the flat part at level 4, 5.8 * 1.5 = 8.7 m out, at -16.7.
    // Choice 1 must stop at the first crossing and 0 at the last.
    m.tunhien =
        dong({"-30.000 4.000", "-14.000 4.000", "-12.000 8.500", "-10.000 7.500", "0.000 7.500", "30.000 7.500"});
    struct Case {
        int ganNhat;
        double x;
    } cases[] = {{0, -16.7}, {1, -10.828571}};
    for (const auto& c : cases) {
        m.chantaluytraigannhat = c.ganNhat;
        KetQua<float> r;
        r.tinh(m);
        EXPECT_NEAR(r.kq.tk_x[1], c.x, 1e-4) << c.ganNhat;
        EXPECT_NEAR(r.gt.chantaluytrai, c.x, 1e-4) << c.ganNhat;
    }
}

MatCat raNhDao() {
    MatCat m;
    m.tunhien = dong({"-20.000 12.000", "0.000 12.000", "20.000 12.000"});
    m.matduong = dong({"-3.500 \t2.000*", "3.500 \t2.000*"});
    m.caodothietke = "10";
    m.mnentrai = m.mnenphai = "1";
    m.ranhtrai = 1;
    m.ranhtrai_docphai = "1";
    m.ranhtrai_doctrai = "1";
    // The bottom level is 1 m under the edge at 9.93, so the 1:1 inner side ends at -4.5 and the
    // 0.4 m bottom at -4.9.
    m.ranhtrai_caododay = "8.93";
    m.ranhtrai_rongday = "0.4";
    return m;
}

TEST(ThietKe, RanhTraiTrongNenDao) {
    KetQua<float> r;
    r.tinh(raNhDao());
    const auto& kq = r.kq;
    // Inner corner 1 m below the edge (-3.5, 9.93), bottom 0.4 wide, outer
    // side 1:1 up to the ground at 12.
    ASSERT_GE(kq.sodiemtk, 4);
    // The outer side climbs 12 - 8.93 = 3.07 m at 1:1, so it reaches the ground at -4.9 - 3.07 =
    // -7.97.
    EXPECT_NEAR(kq.tk_x[1], -7.97, 1e-4);
    EXPECT_NEAR(kq.tk_y[1], 12, 1e-4);
    EXPECT_NEAR(kq.tk_x[2], -4.9, 1e-4);
    EXPECT_NEAR(kq.tk_y[2], 8.93, 1e-4);
    EXPECT_NEAR(kq.tk_x[3], -4.5, 1e-4);
    EXPECT_NEAR(kq.tk_y[3], 8.93, 1e-4);
    // With a ditch the toe level stays 0, though the toe's position is still reported in gt.
    EXPECT_FLOAT_EQ(kq.caodochantaluy[0], 0);
    EXPECT_EQ(r.gt.cochantaluytrai, 1);
    EXPECT_NEAR(r.gt.chantaluytrai, -7.97, 1e-4);
}

TEST(ThietKe, RanhCoBermKhongKhepDuoc) {
    MatCat m = raNhDao();
    // The ground ends at -6, short of the -7.97 the outer side needs even without the extra 3 m,
    // so the left side closes nowhere and has to give no points.
    m.tunhien = dong({"-6.000 12.000", "0.000 12.000", "6.000 12.000"});
    m.bthemtrai = "3";
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemtktrai, 0);
}

TEST(DaoKhuon, HopVaNen) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-20.000 10.000", "0.000 10.000", "20.000 10.000"});
    m.caodothietke = "10.5";
    m.daokhuon = 1;
    m.daokhuon_hstrai = m.daokhuon_hsphai = "1";
    // The box limits are signed offsets from the centre, not widths. Its bottom at 9 lies 1 m
    // under the ground, so sides of 1:1 open it to -4.5 and 4.5 at the top.
    m.daokhuon_rongtrai = "-3.5";
    m.daokhuon_rongphai = "3.5";
    m.daokhuon_caododay = 9;
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    ASSERT_EQ(kq.trangthaidaokhuon, 5);
    // The expected points count from 0 and the results from 1, hence i + 1 below; the bottom also
    // has a vertex at the centre.
    const float x[] = {-4.5, -3.5, 0, 3.5, 4.5}, y[] = {10, 9, 9, 9, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(kq.khuon_x[i + 1], x[i], 1e-5);
        EXPECT_NEAR(kq.khuon_y[i + 1], y[i], 1e-5);
    }
    // Box points plus the natural points outside it; the centre row is inside.
    EXPECT_EQ(kq.sodiemnen, 7);
    EXPECT_FLOAT_EQ(kq.nen_x[1], -20);
    EXPECT_FLOAT_EQ(kq.nen_x[7], 20);
    // Box area: trapezoid (7 + 9) / 2 x 1.
    EXPECT_NEAR(kq.dientich[odt::kDaoKhuon], 8, 1e-4);

    // A bottom at ground level leaves nothing to dig, and the ground returns to its three rows.
    // The same r is used again, so the area of 8 from the first run must be overwritten too.
    m.daokhuon_caododay = 10;
    r.tinh(m);
    EXPECT_EQ(r.kq.trangthaidaokhuon, 0);
    EXPECT_EQ(r.kq.sodiemnen, 3);
    EXPECT_FLOAT_EQ(r.kq.dientich[odt::kDaoKhuon], 0);
}

TEST(VungMatDuong, HienHuuVaMoRong) {
    MatCat m = nuaTrai();
    // The stars at -3 and 3 split the 14 m pavement into widening from -7 to -3, overlay from -3
    // to 3 and widening from 3 to 7, with neighbouring zones sharing their boundary.
    m.tunhien = dong({"-20.000 8.000", "-3.000 8.000*", "0.000 8.000", "3.000 8.000*", "20.000 8.000"});
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    EXPECT_EQ(r.gt.cohienhuu, 1);
    EXPECT_FLOAT_EQ(r.gt.hienhuutrai, -3);
    EXPECT_FLOAT_EQ(r.gt.hienhuuphai, 3);
    EXPECT_EQ(kq.comdtrenhh, 1);
    EXPECT_FLOAT_EQ(kq.mdtrenhh_x[1], -3);
    EXPECT_FLOAT_EQ(kq.mdtrenhh_x[kq.sodiemmdtrenhh], 3);
    EXPECT_EQ(kq.comorongtrai, 1);
    EXPECT_FLOAT_EQ(kq.morongtrai_x[1], -7);
    EXPECT_FLOAT_EQ(kq.morongtrai_x[kq.sodiemmorongtrai], -3);
    EXPECT_EQ(kq.comorongphai, 1);
    EXPECT_FLOAT_EQ(kq.morongphai_x[1], 3);
    EXPECT_FLOAT_EQ(kq.morongphai_x[kq.sodiemmorongphai], 7);
    EXPECT_EQ(kq.sodiemhienhuu, 3);
}

TEST(VungMatDuong, KhongHienHuuDauDoanTrenDinhHaiLan) {
    KetQua<float> r;
    r.tinh(nuaTrai());
    const auto& kq = r.kq;
    // Without starred ground rows there is no existing pavement to widen, and the overlay zone
    // takes the whole width from -7 to 7.
    EXPECT_EQ(kq.comorongtrai, 0);
    EXPECT_EQ(kq.comdtrenhh, 1);
    // -7, -3.5, 0, 3.5 and 7 are design vertices: each end twice.
    ASSERT_EQ(kq.sodiemmdtrenhh, 7);
    EXPECT_FLOAT_EQ(kq.mdtrenhh_x[1], -7);
    EXPECT_FLOAT_EQ(kq.mdtrenhh_x[2], -7);
    EXPECT_FLOAT_EQ(kq.mdtrenhh_x[7], 7);
}

TEST(BoVia, KhongCoMaVia) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    // The kerb bottom is measured down from the pavement edge: 9.93 - 0.3 = 9.63. No kerb width is
    // given, so its three points fall on one vertical.
    m.dayboviatrai = 0.3;
    KetQua<float> r;
    r.tinh(m);
    ASSERT_EQ(r.kq.sodiemboviatrai, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(r.kq.boviatrai_x[i], -3.5f);
        EXPECT_NEAR(r.kq.boviatrai_y[i], 9.63, 1e-5);
    }
    // A kerb zone of zero width adds nothing.
    EXPECT_FLOAT_EQ(r.kq.dientich[odt::kDapBoVia1], 0);
    EXPECT_FLOAT_EQ(r.kq.dientich[odt::kDapBoVia2], 0);
}

TEST(KetCau, GiaCoLeBonDiem) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.giacole_rongtrai = "1";
    m.giacole_daytrai = dong({"0.300"});
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    EXPECT_FLOAT_EQ(kq.gctrai_ngoai, -4.5);
    EXPECT_FLOAT_EQ(kq.gctrai_trong, -3.5);
    ASSERT_EQ(kq.sodiemgctrai, 4);
    // Both ends are doubled, the outer at -4.5 and the inner at -3.5; the area is the 1 m width
    // times 0.3.
    const float x[] = {-4.5, -4.5, -3.5, -3.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(kq.gctrai_xtren[i + 1], x[i]);
        EXPECT_NEAR(kq.gctrai_yduoi[i + 1], kq.gctrai_ytren[i + 1] - 0.3, 1e-5);
    }
    EXPECT_NEAR(kq.dientich[odt::kGiaCoLe], 0.3, 1e-6);
    // Strengthening with no thickness is no strengthening.
    m.giacole_daytrai = dong({"0.0005"});
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.gctrai_ngoai, -3.5);
}

// Layer i is 0.1 * i thick and each layer is 0.2 wider than the one above; the level pavement at
// 10 lets depths be read straight from the levels.
MatCat baLop(int soLop) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    lv::Str t;
    for (int i = 1; i <= soLop; ++i) t += lv::format("%0.3f 0.200\r\n", 0.1 * i);
    m.vlmatduonghh = t;
    return m;
}

TEST(KetCau, BacLopKetCau) {
    MatCat m = baLop(2);
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    EXPECT_NEAR(kq.vitrikc[0], -3.9, 1e-5);
    EXPECT_FLOAT_EQ(kq.vitrikc[1], -3.5);
    ASSERT_EQ(kq.sodiemdaykctrai, 2);
    // The structure's bottom lies under both layers: 10 - (0.1 + 0.2) = 9.7.
    EXPECT_NEAR(kq.daykctrai_y[1], 9.7, 1e-5);
    EXPECT_NEAR(kq.daykctrai_x[2], -3.9, 1e-5);
    ASSERT_EQ(kq.sodiembactrai, 4);
    // Each layer gives two points at the level of its top, 0.2 apart, and starts 0.00025 beyond
    // the last one. The second therefore runs from -3.7005 to -3.9005 at 9.9, under the 0.1 m
    // first layer.
    const double x[] = {-3.50025, -3.70025, -3.7005, -3.9005}, y[] = {10, 10, 9.9, 9.9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(kq.bactrai_x[i + 1], x[i], 1e-5) << i;
        EXPECT_NEAR(kq.bactrai_y[i + 1], y[i], 1e-5) << i;
    }
    EXPECT_NEAR(kq.vitrikc[2], 3.9, 1e-5);
    EXPECT_EQ(kq.sodiembacphai, 4);
}

// Ten layers with extra widths step out twenty times.
TEST(KetCau, MuoiLopCoHaiMuoiDiemBac) {
    KetQua<float> r;
    r.tinh(baLop(10));
    EXPECT_EQ(r.kq.sodiembactrai, 20);
    EXPECT_EQ(r.kq.sodiembacphai, 20);
    // Ten widenings of 0.2 and ten offsets of 0.00025 give -5.5025; the tolerance is small enough
    // to notice if the offsets were lost.
    EXPECT_NEAR(r.kq.bactrai_x[20], -3.5 - 2.0 - 10 * 0.00025, 1e-4);
    // All twenty points must fit, with neither the overflow flag nor a message.
    EXPECT_FALSE(r.kq.tran);
    EXPECT_TRUE(r.thongbao.empty());
}

} // namespace
