// A bend of the national-grid route made again (R 320 with 55 m transitions
// becomes R 250 with 40 m, widened and superelevated) and the route staked
// again, then bdtntd: whether it runs to its end or is stopped by Esc at the
// sheets' or the profile's start point, every station carries the curves of
// the route now drawn (on a curve or not, radius, transitions, run-off,
// superelevation, widening, the crossfalls worked out from them), in szq's
// project and in the records saved with the drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banvetracngang/tepduan.h"
#include "duan/giuthietke.h"
#include "duan/truongmatcat.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "str_print.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia.h"

using TepDuAn = banvetracngang::TepDuAn;

using lvtest::docDuAn;

namespace {

namespace fs = std::filesystem;

std::string ten(const TepDuAn& t, int i) {
    const auto k = static_cast<std::size_t>(i);
    return lv::format("Km%s+%s", t.lytrinhkm[k], t.lytrinhm[k]).toUtf8();
}

// The stations of b whose curve-written fields differ from those of the same
// station of a, each with its first differing field; the lists must hold the
// same stations.
std::vector<std::string> khacDuongCong(const TepDuAn& a, const TepDuAn& b) {
    std::vector<std::string> khac;
    if (a.sotracngang != b.sotracngang)
        return {"station counts " + std::to_string(a.sotracngang) + " and " + std::to_string(b.sotracngang)};
    for (int i = 1; i <= a.sotracngang; ++i) {
        if (ten(a, i) != ten(b, i)) return {"station " + std::to_string(i) + ": " + ten(a, i) + " and " + ten(b, i)};
        std::ostringstream o;
        lv::duan::moiTruongMatCat([&](auto t) {
            using T = decltype(t);
            if constexpr (lv::duan::laTruongTuDuongCong(T::ten)) {
                const auto k = static_cast<std::size_t>(i);
                const auto &x = lv::duan::mangCua<T>(a)[k], &y = lv::duan::mangCua<T>(b)[k];
                if (o.str().empty() && !(x == y))
                    o << ten(a, i) << " " << T::ten << ": " << ::testing::PrintToString(x) << " / "
                      << ::testing::PrintToString(y);
            }
        });
        if (!o.str().empty()) khac.push_back(o.str());
    }
    return khac;
}

class DuongCongTram : public ::testing::Test {
protected:
    void SetUp() override {
        dir = lvtest::processTempDir() / "lv_bdtntd_duongcong";
        fs::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string chay(const std::string& kichBan, const char* banVe) {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }
    std::string tep(const char* lenh, const char* ten) const { return lenh + (dir / ten).string() + "\n"; }
    static std::string diem(double x, double y) {
        return lv::format("%.4f,%.4f\n", lvtest::kGocLuoiQuocGia.x + x, lvtest::kGocLuoiQuocGia.y + y).toUtf8();
    }

    // cn again on D2's tangents, now with 1.2 m widening and 6 % superelevation,
    // dmb on the new curve (piece 4), psc with the settings kept.
    static std::string lamLaiD2() {
        constexpr lvtest::CacCongLuoi moi{{{"D1", 150, 40}, {"D2", 250, 40}, {"D3", 90, 0}, {"D4", 600, 0}}};
        const lvtest::DiemLuoi a = lvtest::giuaThangLuoi(2), b = lvtest::giuaThangLuoi(3),
                               g = lvtest::hinhCongLuoi(2, moi).giua;
        return "cs\n@dialog 102 select 100 0 ok\ncn\n" + diem(a.x, a.y) + diem(b.x, b.y) +
               "@dialog 179 type 1061 D2 type 1024 250 type 1026 40 type 1027 1.2 type 1028 6 ok\ndmb\n" +
               diem(g.x, g.y) + "@dialog 133 type 1023 4 ok\n\npsc\n@dialog 103 ok\n";
    }
    // bdtntd with sections 20 m each side, then what answers the sheets, the
    // profile and the plan (drawn away from the survey). With coTram, the
    // stations in memory are replaced after the question.
    static std::string bdtntd(const std::string& sau, bool coTram = true) {
        return std::string("bdtntd\n") + (coTram ? "@ok\n" : "") +
               "@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + diem(605, -60) + sau;
    }
    static std::string denCuoi() {
        return "@dialog 142 ok\n" + diem(0, -3000) + "@dialog 131 ok\n" + diem(0, -6000) + "2000,0\n@dialog 19005 ok\n";
    }

    fs::path dir;
};

TEST_F(DuongCongTram, StationsCarryTheNewBendWhereverBdtntdStops) {
    const std::string dau = chay(lvtest::dungTuyenLuoiQuocGia() + bdtntd(denCuoi(), false) +
                                     tep("szq\n@file ", "truoc.lvr") + tep("SAVEAS ", "truoc.dxf"),
                                 "khaosat.dxf");
    const std::string het = chay(lamLaiD2() + bdtntd(denCuoi()) + tep("szq\n@file ", "het.lvr"), "truoc.dxf");
    const auto truoc = docDuAn(dir / "truoc.lvr"), mong = docDuAn(dir / "het.lvr");
    ASSERT_TRUE(truoc) << dau;
    ASSERT_TRUE(mong) << het;
    // The bend's change reaches the stations: R 250 where R 320 was.
    int r250 = 0;
    for (int i = 1; i <= mong->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NE(mong->bankinhr[k], 320.0f) << ten(*mong, i);
        if (mong->bankinhr[k] != 250.0f) continue;
        ++r250;
        EXPECT_EQ(mong->sieucao[k], lv::Str("6")) << ten(*mong, i);
        EXPECT_EQ(mong->morongw[k], lv::Str("1.2")) << ten(*mong, i);
    }
    EXPECT_GT(r250, 3) << het;
    EXPECT_FALSE(khacDuongCong(*truoc, *mong).empty());

    struct Dung {
        const char* ten;
        std::string kichBan;
    };
    const std::vector<Dung> cacDung = {
        {"Esc at the sheets' start point", "@dialog 142 ok\n*cancel*\n"},
        {"Esc at the profile's start point", "@dialog 142 ok\n" + diem(0, -3000) + "@dialog 131 ok\n*cancel*\n"},
    };
    for (const Dung& d : cacDung) {
        const std::string ra = chay(
            lamLaiD2() + bdtntd(d.kichBan) + tep("szq\n@file ", "dung.lvr") + tep("SAVEAS ", "dung.dxf"), "truoc.dxf");
        // The records the drawing keeps, read by a later session.
        const std::string lai = chay("cs\n@dialog 102 select 100 0 ok\n" + tep("szq\n@file ", "lai.lvr"), "dung.dxf");
        const auto dung = docDuAn(dir / "dung.lvr"), moLai = docDuAn(dir / "lai.lvr");
        ASSERT_TRUE(dung) << d.ten << "\n" << ra;
        ASSERT_TRUE(moLai) << d.ten << "\n" << lai;
        EXPECT_EQ(khacDuongCong(*mong, *dung), std::vector<std::string>{}) << d.ten << ", szq";
        EXPECT_EQ(khacDuongCong(*mong, *moLai), std::vector<std::string>{}) << d.ten << ", the drawing's records";
    }
}

} // namespace
