// A second route on the worked terrain job: its record is made from route 1's
// when it is first chosen, so its first bdtntd leaves route 1's stations
// behind. Route 1 keeps their designs, and bdtntd names none of them; a
// design that no route keeps any more (route 1's level changed since the copy
// was made) is still named.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
#include "cad/database.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using lv::Str;
namespace fs = std::filesystem;

namespace {

class TuyenMoi : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = lvtest::processTempDir() / "lv_bdtntd_tuyenmoi";
        fs::create_directories(dir_);
        const std::string made = lvtest::ghiBanVeKhaoSat(dir_ / "khaosat.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string tep(const char* ten) const { return (dir_ / ten).string(); }

    fs::path dir_;
};

// Route 2 is a straight 100 m north of route 1's first, 250 m long, on the
// same spot heights (copied to its terrain layer). Route 1 holds a level on
// its stations at Km0+300, Km0+400 and Km0+600, past route 2's end.
TEST_F(TuyenMoi, ANewRoutesFirstCutNamesNoDesignAnotherRouteKeeps) {
    const std::string dau = lvtest::chayLvrhost(
        lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + tep("a.dxf") + "\n", tep("khaosat.dxf"));
    const double kCoc[] = {300, 400, 600};
    std::string stn = lvtest::kChonTuyen1;
    for (const double c : kCoc) {
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::diemTrenO(tep("a.dxf"), c, o)) << c << dau;
        stn += lvtest::stn(o, lv::format("%.2f", 100 + c / 100).toUtf8());
    }
    const std::string caoDo = lvtest::chayLvrhost(stn + "SAVEAS " + tep("b.dxf") + "\n", tep("a.dxf"));
    ASSERT_TRUE(lvtest::suaBanVe(tep("b.dxf"), tep("c.dxf"), [](lv::cad::Database& db) {
        return lvtest::datTuyen2(db, {0, 100}, {250, 100}) == 612;
    })) << caoDo;

    const std::string tuyen2 = "cs\n@dialog 102 select 100 1 ok\ndmb\n125,100\n@dialog 133 ok\n\n"
                               "psc\n@dialog 103 type 105 20 ok\n";
    const std::string bdtntd2 = "bdtntd\n@ok\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 5 ok\n"
                                "300,-50\n@dialog 142 ok\n3000,-1000\n@dialog 131 ok\n3000,-3000\n5000,0\n"
                                "@dialog 19005 ok\n";
    struct Ca {
        const char* ten;
        std::string giua; // run on route 1 between route 2's staking and its cut
        std::string bao;  // bdtntd's notice of the designs it could not keep
    };
    lv::cad::Point3d o300;
    ASSERT_TRUE(lvtest::diemTrenO(tep("b.dxf"), 300, o300));
    for (const Ca& k : {Ca{"route 1 as it was", "", ""},
                        Ca{"route 1's level at Km0+300 changed since", lvtest::stn(o300, "99.99"),
                           lvtest::kBoThietKe + ", thiết kế của chúng không được giữ lại: Km0+300."}}) {
        SCOPED_TRACE(k.ten);
        const std::string ra = lvtest::chayLvrhost(
            tuyen2 + (k.giua.empty() ? "" : lvtest::kChonTuyen1 + k.giua + "cs\n@dialog 102 select 100 1 ok\n") +
                bdtntd2 + "szq\n@file " + tep("r2.lvr") + "\n",
            tep("c.dxf"));
        EXPECT_EQ(lvtest::dongBao(ra, lvtest::kBoThietKe), k.bao) << ra;
        // Route 2's own stations, from its start to its end.
        const auto r2 = lvtest::docDuAn(tep("r2.lvr"));
        ASSERT_TRUE(r2) << ra;
        EXPECT_EQ(r2->sotracngang, 14) << ra;
    }
}

} // namespace
