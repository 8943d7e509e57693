// Staking refused or explained on the road at national-grid coordinates: a
// curve left unnumbered, a piece without its number, a start chainage typed
// in the range box; and the answers of cn and dmb that did nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "banvetuyen.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia.h"

using lvtest::DiemLuoi;
using lvtest::kGocLuoiQuocGia;

namespace {

namespace fs = std::filesystem;

std::string diem(DiemLuoi d) {
    return lv::format("%.4f,%.4f\n", kGocLuoiQuocGia.x + d.x, kGocLuoiQuocGia.y + d.y).toUtf8();
}

class TimTuyenLien : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / (std::string("lv_timtuyenlien_") + t->name());
        fs::create_directories(dir_);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir_ / "survey.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<lv::cad::Database> chay(const std::string& kichBan) {
        const std::string ra = (dir_ / "ra.dxf").string();
        out_ = lvtest::chayLvrhost(kichBan + "SAVEAS " + ra + "\n", (dir_ / "survey.dxf").string());
        return lvtest::docBanVe(ra);
    }

    fs::path dir_;
    std::string out_;
};

// The five straights numbered 1 to 5 as they are, without curves.
std::string thangDanhSo() {
    std::string s = "cs\n@dialog 102 select 100 0 ok\ndmb\n";
    for (int k = 1; k <= 5; ++k) s += diem(lvtest::giuaThangLuoi(k)) + "@dialog 133 ok\n";
    return s + "\n";
}

TEST_F(TimTuyenLien, PscNamesThePiecesThatAreNotNumberedOrDoNotJoinAndStakesNothing) {
    // D1 put in by cn after the straights were numbered, not numbered itself:
    // straights 1 and 2 now end at its tangent points. With the straights' own
    // T = 70.136 (R 150, Ls 40, I = 36.87 degrees), the gap between them is
    // the chord 2 T cos(I/2) = 133.08 m.
    const std::string cnD1 = "cn\n" + diem(lvtest::giuaThangLuoi(1)) + diem(lvtest::giuaThangLuoi(2)) +
                             "@dialog 179 type 1061 D1 type 1024 150 type 1026 40 ok\n";
    struct Ca {
        const char* ten;
        std::string kichBan;
        const char* loi;
        double khoang; // the gap said, in metres
    };
    const Ca ca[] = {
        {"a curve left unnumbered", thangDanhSo() + cnD1, "thanh số 1 và thanh số 2 không nối nhau (cách nhau ",
         133.08},
        // The number prompt of the fourth straight cancelled: it lies on the
        // centre line without a number.
        {"a piece without its number",
         "cs\n@dialog 102 select 100 0 ok\ndmb\n" + diem(lvtest::giuaThangLuoi(1)) + "@dialog 133 ok\n" +
             diem(lvtest::giuaThangLuoi(2)) + "@dialog 133 ok\n" + diem(lvtest::giuaThangLuoi(3)) + "@dialog 133 ok\n" +
             diem(lvtest::giuaThangLuoi(4)) + "@dialog 133 cancel\n" + diem(lvtest::giuaThangLuoi(5)) +
             "@dialog 133 type 1023 5 ok\n\n",
         "thanh chưa đánh số, bắt đầu tại 584760.000, 1246150.000", 0},
    };
    for (const Ca& c : ca) {
        // psc refuses before its dialog.
        auto db = chay(c.kichBan + "psc\n");
        ASSERT_TRUE(db) << out_;
        EXPECT_NE(out_.find("[Message] Tim tuyến chưa liền, chưa tính lý trình và cắm cọc:"), std::string::npos)
            << c.ten << "\n"
            << out_;
        const auto i = out_.find(c.loi);
        ASSERT_NE(i, std::string::npos) << c.ten << "\n" << out_;
        if (c.khoang > 0) {
            EXPECT_NEAR(std::stod(out_.substr(i + std::string(c.loi).size())), c.khoang, 0.5) << c.ten;
        }
        // Nothing staked, no dialog shown.
        EXPECT_TRUE(lvtest::docVachTracNgang(*db).empty()) << c.ten;
        EXPECT_EQ(out_.find("[Dialog 103]"), std::string::npos) << c.ten;
    }
}

TEST_F(TimTuyenLien, AStartChainageTypedInTheFromBoxSaysWhyNoStationWasStaked) {
    // The route is 1305.77 m long from 0+000: a range from 2+350 holds none of
    // its stations. Only the curves' main points are staked: 5 on each of D1
    // and D2 (with transitions), 3 on each of D3 and D4.
    std::string s = lvtest::dungTuyenLuoiQuocGia();
    s = s.substr(0, s.find("psc\n")) + "psc\n@dialog 103 type 106 2+350 ok\n";
    auto db = chay(s);
    ASSERT_TRUE(db) << out_;
    EXPECT_EQ(lvtest::docVachTracNgang(*db).size(), 16u);
    EXPECT_NE(out_.find("[Message] Không cắm được cọc nào theo khoảng cách cọc: tuyến từ 0+000 đến 1+305.7"),
              std::string::npos)
        << out_;
    EXPECT_NE(out_.find("đoạn cắm cọc từ 2+350 đến 1+305.7"), std::string::npos) << out_;
    EXPECT_NE(out_.find("Lý trình đầu tuyến đặt bằng lệnh tsdh"), std::string::npos) << out_;
}

TEST_F(TimTuyenLien, CnAndDmbSayWhyTheyDidNothing) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        const char* loi;
    };
    const Ca ca[] = {
        {"cn with R 0.5",
         "cs\n@dialog 102 select 100 0 ok\ncn\n" + diem(lvtest::giuaThangLuoi(1)) + diem(lvtest::giuaThangLuoi(2)) +
             "@dialog 179 type 1061 D1 type 1024 0.5 ok\n",
         "[Message] Bán kính đường cong phải lớn hơn 0.9 m. Không vẽ đường cong."},
        // A pick 5 m from the nearest spot height, off every straight.
        {"dmb on nothing", "cs\n@dialog 102 select 100 0 ok\ndmb\n" + diem({105, 105}),
         "Điểm chọn không trúng đối tượng nào, lệnh dmb kết thúc."},
    };
    for (const Ca& c : ca) {
        auto db = chay(c.kichBan);
        ASSERT_TRUE(db) << out_;
        EXPECT_NE(out_.find(c.loi), std::string::npos) << c.ten << "\n" << out_;
    }
}

} // namespace
