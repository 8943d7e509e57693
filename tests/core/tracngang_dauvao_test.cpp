// Reading a section's texts: natural ground and its centre, pavement halves,
// marks, layer lists, and the messages the computation shows.
#include <gtest/gtest.h>

#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::dong;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;

namespace {

const lv::Str kChuaCoTim("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI");

TEST(DocTuNhien, BaDiemCoTim) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000 10.000", "0.000 11.000", "5.000 12.000"});
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemtn, 3);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 11);
    EXPECT_TRUE(r.thongbao.empty());
}

// A stored ground whose last row has no line end (another program's writer, a
// hand edit) holds that row: the section takes it, as the NovaTDN export, the
// pole row and every other reader of the ground do.
TEST(DocTuNhien, DongCuoiKhongCoCRLaMotDong) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = lv::Str("-5.000 10.000\r\n0.000 11.000\r\n5.000 12.000");
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemtn, 3);
    EXPECT_FLOAT_EQ(r.kq.tn_x[3], 5);
    EXPECT_FLOAT_EQ(r.kq.tn_y[3], 12);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 11);
    // The centre in that last row.
    m.tunhien = lv::Str("-5.000 10.000\r\n5.000 12.000\r\n0.000 \t11.500");
    KetQua<float> t;
    t.tinh(m);
    EXPECT_EQ(t.kq.sodiemtn, 3);
    EXPECT_FLOAT_EQ(t.kq.caodotunhientim, 11.5f);
}

TEST(DocTuNhien, TimKhongCoCaoDoLayDiemTruoc) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000 10.000", "0.000 ", "5.000 12.000"});
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemtn, 2);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 10);
    EXPECT_TRUE(r.thongbao.empty());
}

TEST(DocTuNhien, ChiCoTabKhongDocDuoc) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000\t10.000", "0.000\t11.000", "5.000\t12.000"});
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodiemtn, 0);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 1000);
    ASSERT_EQ(r.thongbao.size(), 1u);
    EXPECT_EQ(r.thongbao[0], kChuaCoTim);
}

TEST(DocTuNhien, KhongCoTimVanTinhTiep) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-20.000 8.000", "20.000 8.000"});
    KetQua<float> r;
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 1000);
    ASSERT_EQ(r.thongbao.size(), 1u);
    EXPECT_EQ(r.thongbao[0], kChuaCoTim);
    // The rest of the record is still computed.
    EXPECT_EQ(r.kq.sodiemtk, 7);
    EXPECT_GT(r.kq.tongdientichdap, 22);
}

TEST(DocTuNhien, LechTamNgoaiPhamVi) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000 10.000", "0.000 11.000", "2.000 12.000"});
    m.lechtam = "2.5";
    m.lytrinhkm = "3";
    m.lytrinhm = "150.00";
    KetQua<float> r;
    r.tinh(m);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 1000);
    ASSERT_EQ(r.thongbao.size(), 2u);
    EXPECT_EQ(r.thongbao[0], thongBaoNgoaiTunhien());
    EXPECT_EQ(r.thongbao[1],
              lv::Str("Trắc ngang tại Km3+150.00  không thể tính được cao độ tự nhiên tại tim đường. Cần xem lại"));
}

TEST(DocTuNhien, LechTamDichDiemVaTinhCaoDoTaiTim) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000 10.000", "0.000 11.000", "1.000 12.300", "6.000 13.000"});
    m.lechtam = "1";
    KetQua<float> r;
    r.tinh(m);
    ASSERT_EQ(r.kq.sodiemtn, 4);
    const float x[] = {-6, -1, 0, 5};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r.kq.tn_x[i + 1], x[i]);
    EXPECT_FLOAT_EQ(r.kq.caodotunhientim, 12.3f);
    EXPECT_TRUE(r.thongbao.empty());
    // The ground gets a vertex under the design centre.
    bool coDiemTim = false;
    for (int i = 1; i <= r.kq.sodiemnen; ++i) coDiemTim |= r.kq.nen_x[i] == 0;
    EXPECT_TRUE(coDiemTim);
}

TEST(TachMatDuong, NuaTraiNuaPhaiVaDanhDau) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.matduong = dong({"-7.000 \t2.000*", "-3.500 \t2.000", "3.500 \t2.000", "7.000 \t2.000*"});
    m.bletrai = m.blephai = "0";
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    EXPECT_EQ(kq.sodanhdaumd, 2);
    EXPECT_FLOAT_EQ(kq.vitrilechtam[0], -7);
    EXPECT_FLOAT_EQ(kq.vitrilechtam[2], 7);
    // The halves run from the centre outward: -3.5 then -7.
    EXPECT_NEAR(kq.caodovai[0], 10 - 0.07 - 0.07, 1e-5);
    EXPECT_FLOAT_EQ(kq.xvaitrai, -7);
    EXPECT_FLOAT_EQ(kq.xvaiphai, 7);
    EXPECT_FLOAT_EQ(kq.danhdaumd_x[3], 1000);
}

TEST(TachMatDuong, SoDanhDauLeBoDauCuoi) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.matduong = dong({"-7.000 \t2.000*", "0.500 \t2.000*", "7.000 \t2.000*"});
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodanhdaumd, 2);
    EXPECT_FLOAT_EQ(r.kq.vitrilechtam[0], -7);
    EXPECT_FLOAT_EQ(r.kq.vitrilechtam[2], 0.5f);
    EXPECT_FLOAT_EQ(r.kq.danhdaumd_x[3], 0);
}

TEST(TachMatDuong, QuaMuoiBonDanhDauKhongGhiQuaDanhSach) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    lv::Str md;
    for (int i = 0; i < 20; ++i) md += lv::format("%0.3f \t2.000*\r\n", -9.5 + i);
    m.matduong = md;
    KetQua<float> r;
    r.tinh(m);
    EXPECT_EQ(r.kq.sodanhdaumd, 14);
    EXPECT_FLOAT_EQ(r.kq.vitrilechtam[2], 3.5f);
}

// The design elevation typed at the "T" point is carried to the centre with
// the drops of every part between, the first part included.
TEST(TachMatDuong, CaoDoTaiDiemT) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.matduong = dong({"-7.000 \t2.000*", "-3.500 \t4.000T", "3.500 \t2.000", "7.000 \t2.000*"});
    m.caodothietke = "10";
    KetQua<float> r;
    r.tinh(m);
    // 3.5 m at 4 % from the centre to the "T" point: centre 10.14.
    EXPECT_NEAR(r.kq.thongsotinh.caodothietke, 10.14, 1e-5);
    EXPECT_FLOAT_EQ(r.kq.tk_x[5], 0);
    EXPECT_NEAR(r.kq.tk_y[5], 10.14, 1e-5);
}

TEST(DocLop, BaLopCoBeRongThem) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.vlmatduonghh = dong({"0.050 0.100", "0.040 0.200", "0.300"});
    KetQua<float> r;
    r.tinh(m);
    const auto& kq = r.kq;
    EXPECT_EQ(kq.solopvlhh, 3);
    EXPECT_FLOAT_EQ(kq.dayvlhh[1], 0.05f);
    EXPECT_FLOAT_EQ(kq.dayvlhh[3], 0.3f);
    EXPECT_NEAR(kq.tongdayvlhh, 0.39, 1e-6);
    EXPECT_NEAR(kq.themvlhh[1], 0.1, 1e-6);
    EXPECT_NEAR(kq.themvlhh[2], 0.3, 1e-6);
    EXPECT_FLOAT_EQ(kq.themvlhh[3], 0);
    EXPECT_EQ(kq.covlhhthem, 1);
}

struct CaseMuoiLop {
    lv::Str MatCat::*truong;
    int KetQuaTracNgang<float>::*so;
    const char* ten;
};

TEST(DocLop, MuoiMotLopThongBaoMotLan) {
    const CaseMuoiLop cases[] = {
        {&MatCat::vlmatduonghh, &KetQuaTracNgang<float>::solopvlhh, "mặt đường"},
        {&MatCat::vlmorong, &KetQuaTracNgang<float>::solopvlmr, "mở rộng"},
        {&MatCat::giacole_daytrai, &KetQuaTracNgang<float>::solopgctrai, "gia cố bên trái"},
        {&MatCat::giacole_dayphai, &KetQuaTracNgang<float>::solopgcphai, "gia cố bên phải"},
    };
    for (const auto& c : cases) {
        MatCat m = lvtest::mau::nenDapDoiXung();
        lv::Str t;
        for (int i = 0; i < 12; ++i) t += "0.100\r\n";
        m.*c.truong = t;
        KetQua<float> r;
        r.tinh(m);
        EXPECT_EQ(r.kq.*c.so, 10) << c.ten;
        ASSERT_EQ(r.thongbao.size(), 1u) << c.ten;
        EXPECT_EQ(r.thongbao[0], lv::Str("Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu ") + c.ten +
                                     ", mặt cắt này nhiều hơn 10 lớp.");
    }
}

TEST(TinhToanTracNgang, MaiKhongGapDatGiaTriTuyenBangKhong) {
    // First a section that has shoulders and toes, then one whose slopes
    // meet no ground: its plan values must not keep the earlier ones.
    KetQua<float> r;
    r.tinh(lvtest::mau::nenDapDoiXung());
    EXPECT_EQ(r.gt.cochantaluytrai, 1);
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-1.000 8.000", "0.000 8.000", "1.000 8.000"});
    m.matduong = "";
    m.bletrai = m.blephai = "0";
    r.tinh(m);
    EXPECT_EQ(r.gt.cochantaluytrai, 0);
    EXPECT_EQ(r.gt.cochantaluyphai, 0);
    EXPECT_EQ(r.gt.covaitrai, 0);
    EXPECT_FLOAT_EQ(r.gt.chantaluytrai, 0);
    EXPECT_FLOAT_EQ(r.gt.vaiphai, 0);
    EXPECT_EQ(r.gt.cohienhuu, 0);
}

} // namespace
