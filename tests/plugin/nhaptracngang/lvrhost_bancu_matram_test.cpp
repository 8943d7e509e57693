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
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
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

// A stored list of numbers as this build writes it: the next number, each
// station's number, and the numbers set aside as not believed.
struct SoDaLuu {
    std::string tiep;
    std::multiset<std::string> tram;
    std::set<std::string> nghi;
};

SoDaLuu docSo(const lv::cad::ValueList& ds) {
    SoDaLuu s;
    const auto chu = [&ds](std::size_t k) { return k < ds.size() && ds[k].str() ? ds[k].str()->toUtf8() : ""; };
    s.tiep = chu(1);
    std::size_t k = 2;
    for (; k + 2 < ds.size() && chu(k).rfind('#', 0) != 0; k += 3) s.tram.insert(chu(k));
    while (k < ds.size() && chu(k) != "#NGHI") ++k;
    for (++k; k < ds.size() && chu(k) != "#DOCLAI"; ++k) {
        const std::string t = chu(k);
        const std::size_t gach = t.find('-');
        const long dau = std::stol(t.substr(0, gach)),
                   cuoi = gach == std::string::npos ? dau : std::stol(t.substr(gach + 1));
        for (long v = dau; v <= cuoi; ++v) s.nghi.insert(std::to_string(v));
    }
    return s;
}

// What this build believes of the numbers an earlier build kept without
// knowing them, seen in the list it writes back (a level typed on Km0+200's
// sheet): a level typed there, the list as it was: every number stays; a
// station put in: every other station keeps its number, the newcomer takes
// the next; the stations re-chained and cut again: none is believed, each
// old number is set aside and never given again.
TEST_F(BanVeCuMaTram, ANumberAnEarlierBuildKeptIsBelievedOnlyWhereItSurelyIsItsStations) {
    enum class Mong { DeuGiu, GiuVaMotMoi, KhongTin };
    const struct {
        const char* tep;
        Mong mong;
    } bang[] = {{"earlier_stn", Mong::DeuGiu}, {"earlier_ttn", Mong::GiuVaMotMoi}, {"earlier_tsdh", Mong::KhongTin}};
    for (const auto& k : bang) {
        SCOPED_TRACE(k.tep);
        const fs::path banVe = mo(k.tep);
        ASSERT_FALSE(banVe.empty());
        const SoDaLuu truoc = docSo(lvtest::soCuaBanGhi(banVe));
        ASSERT_FALSE(truoc.tram.empty());
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::diemTrenO(banVe.string(), 200, o));
        const fs::path luu = dir / (std::string(k.tep) + "_luu.dxf");
        const std::string ra = lvtest::chayLvrhost(
            lvtest::kChonTuyen1 + lvtest::stn(o, "21.500") + "SAVEAS " + luu.string() + "\n", banVe.string());
        const SoDaLuu sau = docSo(lvtest::soCuaBanGhi(luu));
        ASSERT_FALSE(sau.tram.empty()) << ra;
        std::multiset<std::string> chung;
        std::set_intersection(truoc.tram.begin(), truoc.tram.end(), sau.tram.begin(), sau.tram.end(),
                              std::inserter(chung, chung.begin()));
        switch (k.mong) {
            case Mong::DeuGiu:
                EXPECT_EQ(sau.tram, truoc.tram);
                EXPECT_TRUE(sau.nghi.empty());
                break;
            case Mong::GiuVaMotMoi: {
                EXPECT_EQ(chung, truoc.tram);
                EXPECT_EQ(sau.tram.size(), truoc.tram.size() + 1);
                EXPECT_EQ(sau.tram.count(truoc.tiep), 1u);
                EXPECT_TRUE(sau.nghi.empty());
                break;
            }
            case Mong::KhongTin:
                EXPECT_TRUE(chung.empty());
                for (const std::string& so : truoc.tram) EXPECT_EQ(sau.nghi.count(so), 1u) << so;
                break;
        }
    }
}

} // namespace
