// psc over a centre line whose coordinates no route has: the staking ends with
// a message instead of drawing station lines for ever.
#include <gtest/gtest.h>

#include <string>

#include "chaytuyen.h"

using lvtest::ThanhTuyen;

namespace {

class CamCocToaDo : public lvtest::ChayTuyen {};

ThanhTuyen thang(double x0, double y0, double x1, double y1, int thutu) {
    return {{{x0, y0}, {x1, y1}}, {}, thutu, {}, false, "LVRTIMTUYENTKT1", {}};
}

// A straight to x = 1e308 is 1e308 m long at 1:1000: its stations every 20 m
// would be 5e306 lines. Of more than the station commands' lists hold (5000)
// none is drawn, only the piece's two end lines.
TEST_F(CamCocToaDo, PieceTooLongForItsStationsEndsWithAMessage) {
    lvtest::ghiBanVeTuyen(tep("vao.dxf"), {thang(0, 0, 1e308, 0, 1)});
    chayVaDoc("psc\n@dialog 102 select 100 0 ok\n@dialog 103 ok\n");
    EXPECT_NE(out_.find("[Dialog 103] CAM COC TRAC NGANG TREN TUYEN -> OK"), std::string::npos) << out_;
    EXPECT_NE(out_.find("Thanh tim đường cần hơn 5000 cọc trong phạm vi cắm, quá số trắc ngang chương trình quản lý: "
                        "kiểm tra tọa độ tim đường"),
              std::string::npos)
        << out_;
    ASSERT_TRUE(db_);
    EXPECT_LE(lvtest::docVachTracNgang(*db_).size(), 2u);
}

} // namespace
