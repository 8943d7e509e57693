// The computation run on the project document: its arrays in, the working
// record and the section's plan values out, messages as boxes.
#include <gtest/gtest.h>

#include <memory>

#include "lumviradoc.h"
#include "ui/prompt.h"

namespace {

// Fills section i with flat ground at level 8, a design level of 10 and the same widths and slopes
// on both sides, so expected values can be worked by hand. Sections count from 1.
void datMatCat(ClumviraDoc& d, int i) {
    // The point at 0.000 supplies the ground level at the centre; the starred points at -3 and 3
    // come back as the edges of the existing road.
    d.tunhien[i] = "-20.000 8.000\r\n-3.000 8.000*\r\n0.000 8.000\r\n3.000 8.000*\r\n20.000 8.000\r\n";
    d.matduong[i] = "-3.500 \t2.000*\r\n3.500 \t2.000*\r\n";
    d.caodothietke[i] = "10";
    d.lechtam[i] = "0.5";
    d.bletrai[i] = d.blephai[i] = "1";
    d.iletrai[i] = d.ilephai[i] = "6";
    d.mnentrai[i] = d.mnenphai[i] = "1.5";
}

TEST(ClumviraDocTracNgang, GhiGiaTriTuyenVaBanGhi) {
    auto d = std::make_unique<ClumviraDoc>();
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    d->sotracngang = 2;
    datMatCat(*d, 2);
    d->tinhtoantracngang(2);
    const auto& kq = d->ketquatracngang;
    EXPECT_EQ(kq.sodiemtk, 7);
    EXPECT_FLOAT_EQ(kq.caodotunhientim, 8);
    // Plan values are measured from the surveyed centre line: +0.5.
    EXPECT_EQ(d->covaitrai[2], 1);
    // Half the carriageway, 3.5, plus the shoulder of 1 gives 4.5.
    EXPECT_NEAR(d->vaitrai[2], -4.5 + 0.5, 1e-5);
    EXPECT_NEAR(d->vaiphai[2], 4.5 + 0.5, 1e-5);
    EXPECT_EQ(d->cochantaluyphai[2], 1);
    // Levels fall from 10 to 9.93 at the edge and 9.87 at the shoulder. The remaining 1.87 down to
    // 8 at 1.5 runs 2.805, so the foot is at 4.5 + 2.805 = 7.305.
    EXPECT_NEAR(d->chantaluyphai[2], 7.305 + 0.5, 1e-4);
    EXPECT_EQ(d->cohienhuu[2], 1);
    EXPECT_FLOAT_EQ(d->hienhuutrai[2], -3);
    EXPECT_FLOAT_EQ(d->hienhuuphai[2], 3);
    EXPECT_TRUE(hb.messages().empty());
    // Section 1 was not touched.
    EXPECT_EQ(d->covaitrai[1], 0);
}

TEST(ClumviraDocTracNgang, ThongBaoQuaHopThoai) {
    auto d = std::make_unique<ClumviraDoc>();
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    d->sotracngang = 1;
    datMatCat(*d, 1);
    // This ground has no point at 0, so the centre cannot be found.
    d->tunhien[1] = "-20.000 8.000\r\n20.000 8.000\r\n";
    d->lechtam[1] = "0";
    d->tinhtoantracngang(1);
    ASSERT_EQ(hb.messages().size(), 1u);
    EXPECT_EQ(hb.messages()[0], lv::Str("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI"));
    // 1000 is the centre level left in the record in that case.
    EXPECT_FLOAT_EQ(d->ketquatracngang.caodotunhientim, 1000);
}

} // namespace
