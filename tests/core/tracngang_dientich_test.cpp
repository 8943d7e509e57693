// Cut and fill areas, per-layer areas, the culvert outline, and the double
// build against the single one.
#include <gtest/gtest.h>

#include "tracngang/khecong.h"
#include "tracngang/odientich.h"
#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::dong;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;
using lvtest::mau::nenDao;
namespace odt = lv::tracngang::odientich;

namespace {

// Ground flat at 12, level 7 m pavement at 10, cut slopes 1:1 reaching the
// ground 2 m out: two 2 x 2 triangles and a 7 x 2 rectangle.
TEST(DienTich, NenDaoTinhTay) {
    KetQua<float> r;
    r.tinh(nenDao());
    const auto& kq = r.kq;
    EXPECT_NEAR(kq.tk_x[1], -5.5, 1e-5);
    EXPECT_NEAR(kq.dientich[odt::kDaoTaLuy], 4, 1e-4);
    // 14 plus the 0.0005 steps at both marks, 2 m deep.
    EXPECT_NEAR(kq.dientich[odt::kDaoMatCu], 14 + 2 * 0.0005 * 2, 1e-4);
    EXPECT_NEAR(kq.dientich[odt::kDaoNgoai], 4, 1e-4);
    EXPECT_NEAR(kq.tongdientichdao, 18.002, 1e-3);
    EXPECT_FLOAT_EQ(kq.tongdientichdap, 0);
    EXPECT_FLOAT_EQ(kq.dientich[odt::kDapTaLuy], 0);
    EXPECT_FLOAT_EQ(kq.dientich[odt::kDapMatCu], 0);
}

TEST(DienTich, TinhHaiLanGiongNhau) {
    for (const MatCat& m : {lvtest::mau::nenDapDoiXung(), nenDao()}) {
        KetQua<float> r;
        r.tinh(m);
        const auto dt = r.kq.dientich;
        const float dao = r.kq.tongdientichdao, dap = r.kq.tongdientichdap;
        r.tinh(m);
        EXPECT_EQ(r.kq.dientich, dt);
        EXPECT_EQ(r.kq.tongdientichdao, dao);
        EXPECT_EQ(r.kq.tongdientichdap, dap);
    }
}

TEST(DienTichLop, KhongHienHuuTinhCaMatDuong) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.vlmatduonghh = dong({"0.100", "0.200"});
    KetQua<float> r;
    r.tinh(m);
    const auto& lop = r.kq.dientichlop;
    EXPECT_NEAR(lop[0][1], 0.7, 1e-5);
    EXPECT_NEAR(lop[0][2], 1.4, 1e-5);
    EXPECT_FLOAT_EQ(lop[0][3], 0);
    for (int a = 1; a < 4; ++a)
        for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(lop[a][k], 0);
}

TEST(DienTichLop, HienHuuVaMoRong) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-20.000 8.000", "-3.000 8.000*", "0.000 8.000", "3.000 8.000*", "20.000 8.000"});
    m.matduong = dong({"-7.000 \t2.000*", "-3.500 \t2.000", "3.500 \t2.000", "7.000 \t2.000*"});
    m.vlmatduonghh = dong({"0.100"});
    m.vlmorong = dong({"0.500"});
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    // Edges moved apart by 0.00001 each.
    EXPECT_NEAR(kq.vitrilechtam[4], -3.00001, 1e-6);
    EXPECT_NEAR(kq.vitrilechtam[5], 3.00001, 1e-6);
    EXPECT_NEAR(kq.dientichlop[odt::kLopMatCu][1], 0.1 * 6.00002, 1e-5);
    EXPECT_NEAR(kq.dientichlop[odt::kLopMoRongTrai][1], 0.5 * 4.00001, 1e-4);
    EXPECT_NEAR(kq.dientichlop[odt::kLopMoRongPhai][1], 0.5 * 4.00001, 1e-4);
    EXPECT_NEAR(kq.dientichlop[odt::kLopMoRong][1], 0.5 * 8.00002, 1e-4);
    // Cut and fill of the widenings are separate from the old pavement.
    EXPECT_GT(kq.dientich[odt::kDapMoRong], 0);
    EXPECT_GT(kq.dientich[odt::kDapMatCu], 0);
}

// A fifth mark is dropped from the count: the stretches stay the two pairs
// before it, so the section computes as if only four were marked. The old
// pavement's point at the centre lies between the stretches and keeps its own
// bottom.
TEST(DienTichLop, DanhDauLeBoDiKhongGioiHanGi) {
    const struct {
        const char* coDau;
        const char* khongDau;
    } cases[] = {
        {"7.000 \t2.000*", "7.000 \t2.000"},
        {"5.000 \t2.000*", "5.000 \t2.000"},
    };
    for (const auto& c : cases) {
        KetQua<float> nam, bon;
        for (auto* r : {&nam, &bon}) {
            MatCat m = lvtest::mau::nenDapDoiXung();
            m.tunhien = dong({"-20.000 8.000", "-3.000 8.000*", "0.000 8.000", "3.000 8.000*", "20.000 8.000"});
            m.matduong = dong({"-7.000 \t2.000*", "-5.000 \t2.000*", "0.000 \t2.000", "1.000 \t2.000*",
                               "3.500 \t2.000*", r == &nam ? c.coDau : c.khongDau});
            m.vlmatduonghh = dong({"0.100"});
            r->tinh(m);
        }
        ASSERT_EQ(nam.kq.sodanhdaumd, 4) << c.coDau;
        ASSERT_EQ(bon.kq.sodanhdaumd, 4) << c.coDau;
        EXPECT_EQ(nam.kq.dientich, bon.kq.dientich) << c.coDau;
        EXPECT_EQ(nam.kq.dientichlop, bon.kq.dientichlop) << c.coDau;
        EXPECT_EQ(nam.kq.tongdientichdao, bon.kq.tongdientichdao) << c.coDau;
        EXPECT_EQ(nam.kq.tongdientichdap, bon.kq.tongdientichdap) << c.coDau;
    }
}

TEST(CongNgang, DuongBaoCong) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.congngang = 1;
    m.cong_kcmieng = 2;
    m.cong_dodoc = 2;
    m.cong_sodot = 4;
    m.cong_lechtim = 1;
    m.cong_caodotdtrai = 9;
    m.cong_caodotdphai = 8.5;
    KetQua<float> r;
    r.tinh(m);
    const auto& g = r.kq.vitrighichu;
    const struct {
        cong::Khe i;
        double v;
    } cases[] = {
        {cong::kXTrai, -1},
        {cong::kDayTrai, 7.96},
        {cong::kXPhai, 3},
        {cong::kDayPhai, 8.04},
        {cong::kChanTuongTrai, 8.7},
        {cong::kDinhTuongTrai, 9},
        {cong::kXDinhTuongTrai, -0.75},
        {cong::kXDeTuongTrai, -0.5},
        {cong::kDeTuongTrai, 7.26},
        {cong::kXMong1Trai, -0.4},
        {cong::kMongTrai, 7.16},
        {cong::kXMong2Trai, -1.1},
        {cong::kSanTrai, 7.76},
        {cong::kTuongCanhTrai, 8.26},
        {cong::kXTuongCanhTrai, -1.66},
        {cong::kChanKhayTrai, 7.26},
        {cong::kXChan1Trai, -1.76},
        {cong::kChan2Trai, 7.16},
        {cong::kXChan2Trai, -1.36},
        {cong::kXSanTrai, -1.46},
        {cong::kDinhKhayTrai, 7.76},
        {cong::kChanTuongPhai, 8.2},
        {cong::kDinhTuongPhai, 8.5},
        {cong::kXDinhTuongPhai, 2.75},
        {cong::kXDeTuongPhai, 2.5},
        {cong::kDeTuongPhai, 7.34},
        {cong::kXMong1Phai, 2.4},
        {cong::kMongPhai, 7.24},
        {cong::kXMong2Phai, 3.1},
        {cong::kSanPhai, 7.84},
        {cong::kTuongCanhPhai, 8.34},
        {cong::kXTuongCanhPhai, 2.79},
        {cong::kChanKhayPhai, 7.34},
        {cong::kXChan1Phai, 2.89},
        {cong::kChan2Phai, 7.24},
        {cong::kXChan2Phai, 2.49},
        {cong::kXSanPhai, 2.59},
        {cong::kDinhKhayPhai, 7.84},
    };
    for (const auto& c : cases) EXPECT_NEAR(g[c.i], c.v, 1e-4) << c.i;
    // A section without a culvert leaves the outline as it was.
    MatCat khong = lvtest::mau::nenDapDoiXung();
    r.tinh(khong);
    EXPECT_NEAR(r.kq.vitrighichu[cong::kXTuongCanhPhai], 2.79, 1e-4);
    // Level culvert: both inverts at Z - K.
    m.cong_dodoc = 0;
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.vitrighichu[cong::kDayTrai], 8);
    EXPECT_FLOAT_EQ(r.kq.vitrighichu[cong::kDayPhai], 8);
}

// The plug-in's double build over the same section data agrees with the
// desktop build within the area tolerances.
TEST(BanDoi, GiongBanDon) {
    for (const MatCat& m :
         {lvtest::mau::nenDapDoiXung(), nenDao(), lvtest::mau::vetVaCap(), lvtest::mau::lechVaRanh()}) {
        KetQua<float> f;
        KetQua<double, lv::tracngang::BanPlugIn> d;
        f.tinh(m);
        d.tinh(m);
        EXPECT_EQ(f.thongbao.size(), d.thongbao.size());
        EXPECT_EQ(f.kq.sodiemtk, d.kq.sodiemtk);
        for (int i = 0; i < 25; ++i) EXPECT_NEAR(f.kq.dientich[i], d.kq.dientich[i], 0.01) << i;
        EXPECT_NEAR(f.kq.tongdientichdao, d.kq.tongdientichdao, 0.01);
        EXPECT_NEAR(f.kq.tongdientichdap, d.kq.tongdientichdap, 0.01);
        for (int k = 1; k <= 10; ++k)
            EXPECT_NEAR(f.kq.dientichlop[odt::kLopMatCu][k], d.kq.dientichlop[odt::kLopMatCu][k], 1e-4);
        EXPECT_NEAR(f.gt.chantaluytrai, d.gt.chantaluytrai, 1e-4);
        EXPECT_NEAR(f.gt.chantaluyphai, d.gt.chantaluyphai, 1e-4);
    }
}

// In the plug-in a strip whose lines lie within 0.001 of each other counts
// as wholly cut or fill; the desktop helper splits it at the crossing.
TEST(BanDoi, DungSaiDienTichDai) {
    float s1 = 0, s2 = 0;
    EXPECT_EQ((HinhHoc<float>::tinhkhoiluong(0, 1, 1, 1, 1.0005f, 0.9995f, s1, s2)), 1);
    EXPECT_NEAR(s1, 0.0005 * 0.5 / 2, 1e-7);
    EXPECT_NEAR(s2, 0.0005 * 0.5 / 2, 1e-7);
    double d1 = 0, d2 = 0;
    EXPECT_EQ((HinhHoc<double, lv::tracngang::BanPlugIn>::tinhkhoiluong(0, 1, 1, 1, 1.0005, 0.9995, d1, d2)), 1);
    EXPECT_NEAR(d1, 0, 1e-12);
    EXPECT_NEAR(d2, 0, 1e-12);
}

} // namespace
