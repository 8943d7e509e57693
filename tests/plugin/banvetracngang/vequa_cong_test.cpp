// The transverse culvert of a station computed from its record and drawn
// into the cell.
#include <cmath>

#include "khelop.h"
#include "tracngang/khecong.h"
#include "vequa_fixture.h"

namespace {

using namespace lvtest;

class Cong : public OCat {
protected:
    // A 4 m culvert under the centre, rising 2 %, invert 2 m under the design centre 13.
    static void datCong(int sodot, float dinhTrai) {
        CDocData& d = doc();
        d.mucsosanh[1] = Str("10");
        d.tunhien[1] = Str("-30 12\r\n0 13\r\n30 12\r\n");
        d.caodothietke[1] = Str("13");
        d.matduong[1] = Str("-3.5 -2\r\n3.5 -2\r\n");
        d.congngang[1] = 1;
        d.cong_sodot[1] = sodot;
        d.cong_lechtim[1] = 0;
        d.cong_dodoc[1] = 2;
        d.cong_kcmieng[1] = 2;
        d.cong_caodotdtrai[1] = dinhTrai;
        d.cong_caodotdphai[1] = 12;
        d.cong_caodinhtd[1] = 0.4f;
        d.cong_rongdinhtd[1] = 0.5f;
        d.cong_rongdetd[1] = 0.8f;
        d.cong_caodetd[1] = 0.5f;
        d.cong_caotuongcanh[1] = 1.5f;
        d.cong_doctuongcanh[1] = 1.5f;
        d.cong_duongkinh[1] = 1;
        d.cong_daythanh[1] = 0.1f;
        d.cong_dayde[1] = 0.2f;
        d.cong_daylot[1] = 0.1f;
        d.tinhtoantracngang(1);
    }
};

TEST_F(Cong, FourSegmentsSpanTheCentreAndRiseWithTheGrade) {
    datCong(4, 12);
    banvetracngang::veCong(o());
    EXPECT_EQ(duong(kLopThanCongTn).size(), 38u);
    EXPECT_EQ(duong(kLopKtCongTn).size(), 20u);
    const auto ong = duong(kLopOngCongTn);
    ASSERT_EQ(ong.size(), 32u);
    const double day0 = kq().vitrighichu[lv::tracngang::cong::kDayTrai];
    EXPECT_NEAR(day0, 13 - 2 - 4 * 0.02 / 2, 1e-6);
    for (int k = 0; k < 4; ++k) {
        // The sixth line of a segment is its invert.
        const Doan& d = ong[static_cast<std::size_t>(8 * k + 5)];
        EXPECT_NEAR(d.x1, X(-2 + k), 1e-9) << k;
        EXPECT_NEAR(d.x2, X(-1 + k), 1e-9) << k;
        EXPECT_NEAR(d.y1, Y(day0 + 0.02 * k), 1e-6) << k;
        EXPECT_NEAR(d.y2, Y(day0 + 0.02 * (k + 1)), 1e-6) << k;
        // Outer crown: diameter and wall above the invert.
        EXPECT_NEAR(ong[static_cast<std::size_t>(8 * k)].y1, Y(day0 + 0.02 * k + 1.1), 1e-5) << k;
    }
    // The last segment's values stay in the work area.
    EXPECT_DOUBLE_EQ(kq().cong_dot_x1, 1.0);
    EXPECT_DOUBLE_EQ(kq().cong_dot_x2, 2.0);
    EXPECT_NEAR(kq().cong_dot_caolot2 - kq().cong_dot_caoday2, -0.4, 1e-6);
    EXPECT_NEAR(kq().cong_dot_caongoai1 - kq().cong_dot_caoday1, 1.1, 1e-6);
    // The first headwall line runs along the top of the left headwall.
    const Doan tuong = duong(kLopThanCongTn)[0];
    EXPECT_NEAR(tuong.x1, X(-2), 1e-9);
    EXPECT_NEAR(tuong.y1, Y(12), 1e-9);
    EXPECT_NEAR(tuong.x2, X(-2 + 0.5), 1e-6);
    const auto t = chu(kLopTextThietKeTn);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->text, Str("12.00"));
    EXPECT_NEAR(t[0]->alignmentPoint.x, X(-2 - static_cast<double>(0.7f)), 1e-9);
    EXPECT_NEAR(t[0]->alignmentPoint.y, Y(12 + static_cast<double>(0.9f)), 1e-9);
    EXPECT_EQ(t[2]->text, Str("12.00"));
}

TEST_F(Cong, ALeftHeadwallBelowMinusOneHundredIsLeftOut) {
    datCong(4, -100);
    banvetracngang::veCong(o());
    EXPECT_EQ(duong(kLopThanCongTn).size(), 19u);
    EXPECT_EQ(duong(kLopOngCongTn).size(), 32u);
    EXPECT_EQ(duong(kLopKtCongTn).size(), 20u);
}

TEST_F(Cong, ASingleSegmentDrawsNothing) {
    datCong(1, 12);
    banvetracngang::veCong(o());
    EXPECT_EQ(soDoiTuong(), 0u);
}

} // namespace
