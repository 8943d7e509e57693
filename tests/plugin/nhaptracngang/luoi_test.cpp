// The editor's grid processors with the plug-in's rules, on the typed grids
// of the worked examples, beside the desktop form's rules where they differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

const char* const khongTim =
    "MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI\nVÍ DỤ\n-2.560    2.560\n0.000    3.564\n5.500    2.789";
const char* const ngoaiPhamVi =
    "THÔNG BÁO\nCó một mặt cắt đã dịch tim ngoài phạm vi khảo sát !\nDữ liệu bị mất \nCó thể kiểm tra và phục hồi "
    "dữ liệu cũ !";
const char* const leSo = "Số điểm đánh dấu mặt đường là một số chẵn, bạm xem lại ?";
const char* const chuaDanhDau = "Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*";

class LuoiTrinhCam : public ::testing::Test {
protected:
    void SetUp() override { scope_ = std::make_unique<lv::ui::BackendScope>(ui_); }
    void TearDown() override { scope_.reset(); }
    std::vector<std::string> hop() const {
        std::vector<std::string> ra;
        for (const Str& s : ui_.messages()) ra.push_back(s.toUtf8());
        return ra;
    }
    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;
    htF3F4nhapsuatracngang e;
};

std::string rows(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i - 50) + " " + std::to_string(i) + "\r\n";
    return s;
}

} // namespace

TEST_F(LuoiTrinhCam, TheSortKeepsOneRowOfEachOffset) {
    struct Ca {
        const char* vao;
        const char* ra;
    };
    const Ca cac[] = {
        {"0 3.564\r\n0 4.1\r\n", "0 4.1\r\n"},
        {"5.000 0.000\r\n5.000 3.000\r\n", "5.000 3.000\r\n"},
        {"5.000 3.000\r\n5.000 0.000\r\n", "5.000 3.000\r\n"},
        {"1.0000 2\r\n1.0004 3\r\n", "1.0004 3\r\n"},
        {"1.0000 2\r\n1.0005 3\r\n", "1.0000 2\r\n1.0005 3\r\n"},
        // A blank line sorts as offset 0 and loses to a row with a level there.
        {"2 a\r\n\r\n1 b\r\n", "\r\n1 b\r\n2 a\r\n"},
        {"0 3.5\r\n\r\n-1 2\r\n", "-1 2\r\n0 3.5\r\n"},
        // The last row without a line end is a row like the others.
        {"2 5\r\n1 4", "1 4\r\n2 5\r\n"},
        {"", ""},
    };
    for (const Ca& c : cac) EXPECT_EQ(e.sapxepchuoinho_lon(Str(c.vao)).toUtf8(), c.ra) << c.vao;
    EXPECT_TRUE(hop().empty());
}

TEST_F(LuoiTrinhCam, TheNaturalGroundIsNormalisedWithTheCentreCheckOnBlanks) {
    struct Ca {
        const char* vao;
        const char* ra;
        bool thongBao;
    };
    const Ca cac[] = {
        {"-2.56 2.56\r\n0 3.564\r\n5.5 2.789\r\n", "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n", false},
        {"5.5 2.789\r\n0 3.564\r\n-2.56 2.56\r\n", "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n", false},
        {"-1 2\r\n0 3.564 7\r\n1 2\r\n", "-1.000 \t2.000\r\n0.000 \t3.564\r\n1.000 \t2.000\r\n", false},
        {"-1 2\r\n0 3.564 7 *\r\n1 2\r\n", "-1.000 \t2.000\r\n0.000 \t3.564 \t*\r\n1.000 \t2.000\r\n", false},
        {"0 3\r\n2\r\n5 \r\n", "0.000 \t3.000\r\n5.000 \t0.000\r\n", false},
        // Values separated by tabs alone: the centre check reads blanks only.
        {"-10\t2\r\n0\t3\r\n", "-10.000 \t2.000\r\n0.000 \t3.000\r\n", true},
        // A tab at the second unit stops every replacement: no row is left.
        {"5\t2\r\n0\t3\r\n", "", true},
        // A blank line ends the centre check.
        {"-1 2\r\n\r\n0 3\r\n", "-1.000 \t2.000\r\n0.000 \t3.000\r\n", true},
        {"", "", true},
    };
    for (const Ca& c : cac) {
        ui_.clear();
        EXPECT_EQ(e.xulychuoitunhien(Str(c.vao)).toUtf8(), c.ra) << c.vao;
        EXPECT_EQ(hop(), c.thongBao ? std::vector<std::string>{khongTim} : std::vector<std::string>{}) << c.vao;
    }
    // Rows after the 98th are dropped.
    const Str dai = e.xulychuoitunhien(Str(rows(100)));
    EXPECT_NE(dai.find(Str("48.000 \t98.000\r\n")), -1);
    EXPECT_EQ(dai.find(Str("\n49.000")), -1);
}

TEST_F(LuoiTrinhCam, ShiftRaiseAndLevelAtAnOffset) {
    EXPECT_EQ(e.dichtimchuoi(Str("-5 1\r\n-2 2\r\n"), -1.0f).toUtf8(), "");
    EXPECT_EQ(e.dichtimchuoi(Str("-5 1\r\n-2 2\r\n"), 1.0f).toUtf8(), "");
    EXPECT_EQ(hop(), (std::vector<std::string>{ngoaiPhamVi, ngoaiPhamVi}));
    ui_.clear();
    EXPECT_EQ(e.dichtimchuoi(Str("-5 1\r\n-2 2\r\n"), 2.0f).toUtf8(), "-3.000 \t1.000\r\n0.000 \t2.000\r\n");
    EXPECT_TRUE(hop().empty());

    EXPECT_EQ(e.nangcaodochuoi(Str("-2.56 2.56\r\n"), 1.0f).toUtf8(), "-2.56 \t3.560\r\n");

    struct Ca {
        float x;
        const char* r1;
        const char* r2;
        int kq;
        float y;
    };
    const Ca cac[] = {
        {1, "0 10\r\n", "2 14\r\n", 1, 12}, {3, "0 10\r\n", "2 14\r\n", 0, 16}, {1, "2 10\r\n", "2 14\r\n", 0, -1111}};
    for (const Ca& c : cac) {
        float y = 0;
        EXPECT_EQ(e.chotoadox_tinhcaodoy_st(c.x, Str(c.r1), Str(c.r2), y), c.kq) << c.x;
        EXPECT_FLOAT_EQ(y, c.y) << c.x;
    }
}

TEST_F(LuoiTrinhCam, PavementCodesFollowTheEdgesAndTheVMarks) {
    struct Ca {
        const char* vao;
        const char* ra;
        std::vector<std::string> thongBao;
    };
    const Ca cac[] = {
        {"-3.5 \t3*\r\n3.5 \t3*\r\n", "-3.500 \t3.000\t*\r\n3.500 \t3.000\t*\r\n", {}},
        {"3.5 3*\r\n-3.5 3*\r\n", "-3.500 \t3.000\t*\r\n3.500 \t3.000\t*\r\n", {}},
        {"-3.5 3*\r\n", "-3.500 \t3.000\t*\r\n", {leSo}},
        {"-3.5 3*\r\n0 2*\r\n3.5 3*\r\n", "-3.500 \t3.000\t*\r\n0.000 \t2.000\t*\r\n3.500 \t3.000\t*\r\n", {leSo}},
        {"-3.5 3\r\n3.5 3\r\n", "-3.500 \t3.000\t\r\n3.500 \t3.000\t\r\n", {chuaDanhDau}},
        // Edges at +-3.5, a V mark at -4: R beyond it keeps its code, R and K
        // between the mark and the edge lose R and keep K.
        {"-5 4R\r\n-4 4V\r\n-3.5 2*\r\n3.5 2*\r\n",
         "-5.000 \t4.000\tR\r\n-4.000 \t4.000\tV\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n",
         {}},
        {"-3.8 4R\r\n-4 4V\r\n-3.5 2*\r\n3.5 2*\r\n",
         "-4.000 \t4.000\tV\r\n-3.800 \t4.000\t\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n",
         {}},
        {"-3.8 4K\r\n-4 4V\r\n-3.5 2*\r\n3.5 2*\r\n",
         "-4.000 \t4.000\tV\r\n-3.800 \t4.000\tK\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n",
         {}},
        // No V mark: no K is kept; a V row inside the pavement stays as cut.
        {"-5 4K\r\n-3.5 2*\r\n3.5 2*\r\n", "-5 4K\r\n-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n", {}},
        {"-3.5 2*\r\n1 2v\r\n3.5 2*\r\n", "-3.500 \t2.000\t*\r\n1 2V\r\n3.500 \t2.000\t*\r\n", {}},
        {"", "", {}},
    };
    for (const Ca& c : cac) {
        ui_.clear();
        EXPECT_EQ(e.xulychuoimatduong(Str(c.vao)).toUtf8(), c.ra) << c.vao;
        EXPECT_EQ(hop(), c.thongBao) << c.vao;
    }
}

TEST_F(LuoiTrinhCam, ShoulderAndLayerLists) {
    EXPECT_EQ(e.xulychuoigiacole(Str("0.3\r\n0\r\n0.0009\r\n0.001\r\n-0.2\r\n")).toUtf8(), "0.300\r\n0.001\r\n");
    EXPECT_EQ(e.xulychuoivlmrvlmd(Str("0.04 0.5\r\n0.06 0.3\r\n0 1\r\n")).toUtf8(),
              "0.040 \t0.000\r\n0.060 \t0.300\r\n");
    EXPECT_EQ(e.xulychuoivlmrvlmd(Str("0.2\r\n")).toUtf8(), "0.200 \t0.000\r\n");
    EXPECT_EQ(e.xulychuoigiacole(Str("0.3")).toUtf8(), "0.300\r\n");
    EXPECT_TRUE(hop().empty());
}

// The two deliverables keep their own rule for rows at one offset.
TEST_F(LuoiTrinhCam, TheDesktopFormKeepsBothRowsOfOneOffset) {
    const kertavo::f3f4dlg banMay;
    const Str vao("1 5\r\n1 6\r\n0 3\r\n");
    EXPECT_EQ(banMay.xulychuoitunhien(vao).toUtf8(), "0.000 \t3.000\r\n1.001 \t5.000\r\n1.000 \t6.000\r\n");
    EXPECT_EQ(e.xulychuoitunhien(vao).toUtf8(), "0.000 \t3.000\r\n1.000 \t6.000\r\n");
}
