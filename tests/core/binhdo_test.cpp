// Plan geometry of the route in the core: angle texts read with the plan's
// pi, and the notices of the point and centre helpers handed to the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracdoc/binhdo.h"

namespace td = lv::tracdoc;
using lv::Str;

namespace {

TEST(PlanGeometry, AngleTexts) {
    const double pi = td::kPiBinhDo;
    struct Case {
        const char* text;
        double degrees;
    } cases[] = {
        {"45", 45}, // decimal degrees without "d"
        {"12.5", 12.5},
        {"5d", 0},                   // two characters with a "d"
        {"d30'00\"", 0},             // "d" first: the leading number, none
        {"30d15", 30 + 15 / 3600.0}, // no apostrophe: the rest is seconds
        {"-0d30'00\"", -0.5},        // the sign comes from the "-", not the value
        {"25D30'00\"", 25.5},        // an upper-case D works as well
    };
    for (const Case& c : cases) EXPECT_NEAR(td::do_radian_binhdo(Str(c.text)), c.degrees * pi / 180.0, 1e-6) << c.text;
    EXPECT_EQ(td::doiradian_rado(td::do_radian_binhdo(Str("30d15'20\""))).toUtf8(), "30d15'19\"");
}

TEST(PlanGeometry, NoticesGoToTheCaller) {
    std::vector<std::string> thongbao;
    const lv::ThongBao bao = [&thongbao](const Str& s) { thongbao.push_back(s.toUtf8()); };
    float x = -1, y = -1;
    EXPECT_EQ(td::tinhtoado_khoangcach(0, 0, 3, 4, 5, x, y, bao), 1);
    EXPECT_NEAR(x, 0, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
    EXPECT_TRUE(thongbao.empty());
    // Equal points: (x2, y2 - d) after the notice.
    EXPECT_EQ(td::tinhtoado_khoangcach(5, 5, 5, 5, 2, x, y, bao), 1);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 3.0f);
    ASSERT_EQ(thongbao.size(), 1u);
    EXPECT_EQ(thongbao[0], "THÔNG BÁO\n Hai điểm trùng nhau trong <<tinhtoado_khoangcach>>");
    // Parallel perpendiculars: no centre, the curve named in the notice.
    EXPECT_EQ(td::tinhtoado_tamduongtron(0, 0, 0, 5, 10, 0, 20, 5, x, y, 3, bao), 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    ASSERT_EQ(thongbao.size(), 2u);
    EXPECT_NE(thongbao[1].find("Đường tròn số 3 không thể tính tọa độ tâm"), std::string::npos);
    // A caller without a callback still gets the result.
    EXPECT_EQ(td::tinhtoado_khoangcach(5, 5, 5, 5, 2, x, y, {}), 1);
    // The perpendiculars of a right-angle corner meet at the centre.
    EXPECT_EQ(td::tinhtoado_tamduongtron(0, 0, 20, 20, 10, 0, 20, 10, x, y, 1, bao), 1);
    EXPECT_NEAR(x, 10, 1e-4);
    EXPECT_NEAR(y, 10, 1e-4);
}

} // namespace
