// Drawings of the worked terrain job that this build and an earlier one both
// edited (tests/plugin/data/README.md): this build gave the stations their
// numbers and levels, then the earlier build, which keeps the numbers as it
// finds them without knowing what they are, changed the station list: a
// station typed in before two stations of one chainage, or one deleted
// before them; or the start moved, psc, and a station typed in at the
// chainage a picked station left. Back in this build, bdtntd keeps each
// station's level on that station and names none as gone, and a sheet this
// build drew before the earlier build's change still edits its own station.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "cad/database.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "tuyen_khaosat.h"

namespace fs = std::filesystem;

namespace {

using Tram = std::vector<std::pair<std::string, std::string>>; // the name and level of each station

struct TaiLyTrinh {
    double c;
    Tram mong;
};

Tram sapXep(Tram t) {
    std::sort(t.begin(), t.end());
    return t;
}

class BanVeCuMaTram : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = lvtest::processTempDir() / (std::string("lv_bancu_matram_") + t->name());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path mo(const std::string& ten) const { return lvtest::moBanVeMau(ten, dir); }
    // A project file of its own for each run: a script stopped before szq
    // leaves none to read.
    std::string szq(const std::string& ten) const { return "szq\n@file " + (dir / ten).string() + "\n"; }

    fs::path dir;
};

// bdtntd on each drawing: every station at the chainages that matter keeps
// the level it had, whatever the earlier build did to the list.
TEST_F(BanVeCuMaTram, BdtntdKeepsEachStationsLevelAfterAnEarlierBuildChangedTheList) {
    using lvtest::kTenMacDinhCc;
    struct Ca {
        const char* tep;
        std::vector<TaiLyTrinh> tram;
    };
    const Tram hai{{"CA", "21.110"}, {kTenMacDinhCc, "21.220"}};
    const Ca bang[] = {
        {"earlier_ttn", {{131.5, hai}, {200, {{"khongten", "21.300"}}}}},
        {"earlier_xtn", {{131.5, hai}, {200, {{"khongten", "21.300"}}}}},
        {"earlier_tsdh", {{136.5, {{"CX", "111.111"}}}, {131.5, {{"CY", ""}}}}},
    };
    for (const Ca& k : bang) {
        SCOPED_TRACE(k.tep);
        const fs::path banVe = mo(k.tep);
        ASSERT_FALSE(banVe.empty());
        const std::string ra = lvtest::chayLvrhost(
            lvtest::kChonTuyen1 + lvtest::bdtntdKhaoSat(20, true) + szq(std::string(k.tep) + ".lvr"), banVe.string());
        const auto b = lvtest::docDuAn(dir / (std::string(k.tep) + ".lvr"));
        ASSERT_TRUE(b) << ra;
        for (const TaiLyTrinh& t : k.tram)
            EXPECT_EQ(sapXep(lvtest::tenVaCaoDoTai(*b, t.c)), sapXep(t.mong)) << "at " << t.c << "\n" << ra;
        EXPECT_EQ(lvtest::dongBao(ra, lvtest::kBoThietKe), "") << ra;
    }
}

// stn on a sheet this build drew before the earlier build put a station in
// edits the station the sheet was drawn for, the other station of its
// chainage keeping its level.
TEST_F(BanVeCuMaTram, AnOldSheetEditsItsOwnStationAfterAnEarlierBuildPutAStationIn) {
    using lvtest::kTenMacDinhCc;
    struct Ca {
        const char* ten;
        const char* duAn;
        Tram mong;
    };
    const Ca bang[] = {
        {kTenMacDinhCc, "macdinh.lvr", {{"CA", "21.110"}, {kTenMacDinhCc, "31.31"}}},
        {"CA", "ca.lvr", {{"CA", "31.31"}, {kTenMacDinhCc, "21.220"}}},
    };
    for (const Ca& k : bang) {
        SCOPED_TRACE(k.ten);
        const fs::path banVe = mo("earlier_ttn");
        ASSERT_FALSE(banVe.empty());
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::oCoTen(banVe.string(), 131.5, k.ten, o));
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o, "31.31") + szq(k.duAn), banVe.string());
        const auto s = lvtest::docDuAn(dir / k.duAn);
        ASSERT_TRUE(s) << ra;
        EXPECT_EQ(sapXep(lvtest::tenVaCaoDoTai(*s, 131.5)), sapXep(k.mong)) << ra;
    }
}

} // namespace
