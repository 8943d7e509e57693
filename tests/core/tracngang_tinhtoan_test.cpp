// The whole computation on sections whose results are derived by hand.
#include <gtest/gtest.h>

#include "tracngang/odientich.h"
#include "tracngang_mau.h"

using namespace lv::tracngang;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;
namespace odt = lv::tracngang::odientich;

namespace {

// Hand derivation for the symmetric fill: shoulder edge at 9.87 (10 - 3.5 *
// 2 % - 1 * 6 %), toe 1.87 * 1.5 = 2.805 beyond it.
TEST(TinhToanTracNgang, NenDapDoiXung) {
    KetQua<float> r;
    r.tinh(lvtest::mau::nenDapDoiXung());
    const auto& kq = r.kq;
    EXPECT_TRUE(r.thongbao.empty());
    const double x[] = {-7.305, -4.5, -3.5, 0, 3.5, 4.5, 7.305};
    const double y[] = {8, 9.87, 9.93, 10, 9.93, 9.87, 8};
    ASSERT_EQ(kq.sodiemtk, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(kq.tk_x[i + 1], x[i], 1e-4) << i;
        EXPECT_NEAR(kq.tk_y[i + 1], y[i], 1e-4) << i;
    }
    // Side slopes: two triangles 1.87 x 2.805 / 2.
    EXPECT_NEAR(kq.dientich[odt::kDapTaLuy], 2 * 1.87 * 2.805 / 2, 1e-3);
    // Shoulders: two trapezoids (1.87 + 1.93) / 2 x 1.
    EXPECT_NEAR(kq.dientich[odt::kDapPhanNgoai], 3.8, 1e-3);
    // Pavement: (1.93 + 2) / 2 x 3.5 twice, plus the 0.0005 steps at the marks.
    EXPECT_NEAR(kq.dientich[odt::kDapMatCu], 13.755 + 2 * 0.0005 * 1.93, 1e-3);
    EXPECT_NEAR(kq.tongdientichdap, 5.24535 + 3.8 + 13.75693, 2e-3);
    EXPECT_FLOAT_EQ(kq.tongdientichdao, 0);
    for (std::size_t i :
         {odt::kDaoRanhTrai, odt::kDaoRanhPhai, odt::kDaoTaLuy, odt::kDaoPhanNgoai, odt::kDaoGiaCo, odt::kDaoMrkc,
          odt::kDaoBoVia1, odt::kDaoBoVia2, odt::kDaoMatCu, odt::kDaoKhuon, odt::kDaoMoRong})
        EXPECT_FLOAT_EQ(kq.dientich[i], 0) << i;
    EXPECT_EQ(r.gt.covaitrai, 1);
    EXPECT_NEAR(r.gt.vaitrai, -4.5, 1e-5);
    EXPECT_NEAR(r.gt.vaiphai, 4.5, 1e-5);
    EXPECT_EQ(r.gt.cochantaluytrai, 1);
    EXPECT_NEAR(r.gt.chantaluytrai, -7.305, 1e-4);
    EXPECT_NEAR(r.gt.chantaluyphai, 7.305, 1e-4);
    EXPECT_NEAR(kq.caodovai[0], 9.87, 1e-4);
    EXPECT_NEAR(kq.caodochantaluy[1], 8, 1e-4);
}

} // namespace
