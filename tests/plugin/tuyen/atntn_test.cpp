// atntn: a project file's stations brought onto a drawn centre line with their
// natural ground, names and chainage notes.
#include "ghichu_chay.h"

using lv::Str;
using lv::test::ThanhTuyen;
using lv::test::VachVe;

namespace {

class DuAnLenBinhDo : public lv::test::ChayGhiChu {
protected:
    // A project file of three stations at 0+010, 0+050 and 0+090, written by szq.
    std::string tepDuAn() {
        const std::string tep = (dir_ / "duan.lvr").string();
        std::string kichBan = "cs\n@dialog 102 select 100 0 ok\n";
        for (const char* m : {"10", "50", "90"})
            kichBan += std::string("ttn\n@dialog 130 type 1059 MC") + m + " type 1062 0 type 1065 " + m +
                       " type 1070 \"-4 101\\n0 100\\n4 99\\n\" type 1072 100 ok\n";
        kichBan += "szq\n@file " + tep + "\n";
        lv::test::chayLvrhost(kichBan);
        EXPECT_TRUE(std::filesystem::exists(tep));
        return tep;
    }
};

TEST_F(DuAnLenBinhDo, ThreeStationsOfTheFileAreStakedAndAnnotatedOnce) {
    const std::string tep = tepDuAn();
    const ThanhTuyen tim{{{0, 0}, {100, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
    // A station line drawn before is replaced; a second run leaves one set.
    const std::string lenh = "atntn\n@file " + tep + "\n@dialog 139 type 1019 2.5 ok\n";
    chay({tim}, {{{30, 0}, 0, Str("0+030")}}, lenh + lenh + "@yes\n@file " + tep + "\n@dialog 139 type 1019 2.5 ok\n");
    const auto ds = vach();
    ASSERT_EQ(ds.size(), 3u) << out_;
    for (const double x : {10.0, 50.0, 90.0}) {
        const auto* v = lv::test::vachTai(ds, x);
        ASSERT_NE(v, nullptr) << x;
        EXPECT_NEAR(v->y, 0, 1e-9);
    }
    EXPECT_EQ(dem("POINT", "LVRCDPHANDIAHINH1"), 9);
    EXPECT_EQ(dem("TEXT", "LVRTEXTCDPHANDIAHINH1"), 9);
    const auto ten = chu("LVRGHICHUTENCOCTKT1");
    ASSERT_EQ(ten.size(), 3u);
    for (const auto& t : ten) EXPECT_DOUBLE_EQ(t.cao, 2.5);
    EXPECT_EQ(dem("TEXT", "LVRGHICHULYTRINHBDTKT1"), 3);
}

TEST_F(DuAnLenBinhDo, CancelAfterReadingTheFileKeepsTheDrawing) {
    const std::string tep = tepDuAn();
    const ThanhTuyen tim{{{0, 0}, {100, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
    chay({tim}, {{{30, 0}, 0, Str("0+030")}}, "atntn\n@file " + tep + "\n@dialog 139 cancel\n");
    const auto ds = vach();
    ASSERT_EQ(ds.size(), 1u) << out_;
    EXPECT_NEAR(ds[0].x, 30, 1e-9);
    EXPECT_NE(out_.find("[Dialog 139] DIEN TEN COC TRAC NGANG -> Cancel"), std::string::npos) << out_;
}

} // namespace
