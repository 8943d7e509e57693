// The NovaTDN file (snova) of a route far along the kilometre table, where a
// single-precision chainage steps by 2 mm past Km16, 1/128 m past Km65 and
// 1/64 m past Km131: every station the project holds is a POLE row, in
// station order, with its name and its chainage to the file's five decimals.
// The worked terrain job started at Km12, Km70 and Km150 writes the file it
// writes at Km0, each chainage moved by its start; the mountain road from
// Km148+260 writes every one of its stations, the curves' main points among
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> cacDong(const fs::path& tep) { return lvtest::fileLines(tep); }

std::vector<std::string> truong(const std::string& dong) { return lvtest::tabFields(dong); }

// The project's stations as their POLE rows start: name and chainage.
std::vector<std::string> cocCuaDuAn(const fs::path& lvr) {
    std::vector<std::string> ra;
    const auto duAn = lvtest::docDuAn(lvr);
    if (!duAn) return ra;
    for (int i = 1; i <= duAn->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ra.push_back(duAn->tenmatcat[k].toUtf8() + "\t" +
                     lv::format("%0.5f ", lvtest::lytrinhCua(duAn->lytrinhkm[k], duAn->lytrinhm[k])).toUtf8());
    }
    return ra;
}

// The POLE rows of the file written for the project's stations, as
// cocCuaDuAn gives them; a curve apex no station stands at ("P1 ", written at
// elevation 0) is left out.
std::vector<std::string> cocCuaTep(const std::vector<std::string>& dong) {
    std::vector<std::string> ra;
    for (const std::string& d : dong) {
        const std::vector<std::string> t = truong(d);
        if (t.size() < 4 || t[0] != "POLE") continue;
        if (t[1].size() > 1 && t[1][0] == 'P' && t[1].back() == ' ' && t[3] == "0.00000") continue;
        ra.push_back(t[1] + "\t" + t[2]);
    }
    return ra;
}

class NovaLyTrinhXa : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / (std::string("lv_novaxa_") + t->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path tep(const std::string& ten) const { return dir_ / ten; }

    // The project and the NovaTDN file after the script, saved as ten.lvr and ten.ntd.
    std::string luuVaXuat(const std::string& ten) const {
        return "szq\n@file " + tep(ten + ".lvr").string() + "\nsnova\n@ok\n@file " + tep(ten + ".ntd").string() + "\n";
    }

    fs::path dir_;
};

TEST_F(NovaLyTrinhXa, TheTerrainJobAnywhereAlongTheTableWritesItsFileAtKm0Moved) {
    const std::string py = lvtest::ghiBanVeKhaoSat(tep("khaosat.dxf"));
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    ASSERT_NE(py.find("OK"), std::string::npos) << py;
    const auto chay = [&](const std::string& dau) {
        std::string tuyen = lvtest::kDungTuyenKhaoSat;
        tuyen.insert(tuyen.find("\npsc\n") + 1, "tsdh\n@dialog 109 type 103 " + dau + " ok\n");
        return lvtest::chayLvrhost(tuyen + lvtest::bdtntdKhaoSat(20) + luuVaXuat(dau), tep("khaosat.dxf").string());
    };
    const std::string ra0 = chay("0+000");
    const std::vector<std::string> goc = cacDong(tep("0+000.ntd"));
    ASSERT_EQ(cocCuaTep(goc), cocCuaDuAn(tep("0+000.lvr"))) << ra0;
    ASSERT_EQ(cocCuaTep(goc).size(), 44u) << ra0;

    for (const double dau : {12000.0, 70000.0, 150000.0}) {
        const std::string ten = lv::format("%d+000", static_cast<int>(dau / 1000)).toUtf8();
        SCOPED_TRACE(ten);
        const std::string ra = chay(ten);
        const std::vector<std::string> dong = cacDong(tep(ten + ".ntd"));
        EXPECT_EQ(cocCuaTep(dong), cocCuaDuAn(tep(ten + ".lvr"))) << ra;
        // Row by row the file at Km0: a station's chainage moved by the start
        // to the last digit, a curve apex's within the step its single
        // precision keeps, every other field and row as they were.
        ASSERT_EQ(dong.size(), goc.size()) << ra;
        for (std::size_t i = 0; i < dong.size(); ++i) {
            std::vector<std::string> t = truong(dong[i]), t0 = truong(goc[i]);
            if (t.size() > 2 && t0.size() > 2 && t[0] == "POLE" && t0[0] == "POLE") {
                const double lt = std::stod(t[2]), lt0 = std::stod(t0[2]);
                if (t0[3] == "0.00000") EXPECT_NEAR(lt, lt0 + dau, 1.0 / 128) << dong[i];
                else EXPECT_EQ(t[2], lv::format("%0.5f ", lt0 + dau).toUtf8()) << dong[i];
                t[2] = t0[2];
            }
            EXPECT_EQ(t, t0) << "row " << i + 1 << ": " << dong[i] << "\nat Km0: " << goc[i];
        }
    }
}

// The mountain road's sections cut from its survey (Esc at the sheets' start
// point ends bdtntd with them cut).
TEST_F(NovaLyTrinhXa, TheMountainRoadFromKm148WritesEveryStation) {
    const std::string py = lvtest::runPythonFile(
        std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_long_route.py",
        {tep("khaosat.dxf").string(), tep("cam.txt").string(), "--route", "mountain", "--start", "148+260"});
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    std::istringstream ok(py);
    std::string chu, soDiem, dai, bien;
    ok >> chu >> soDiem >> dai >> bien;
    ASSERT_EQ(chu, "OK") << py;
    std::ifstream f(tep("cam.txt"));
    const std::string camCoc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const std::string ra =
        lvtest::chayLvrhost(camCoc + "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" +
                                bien + "\n@dialog 142 ok\n*cancel*\n" + luuVaXuat("nui"),
                            tep("khaosat.dxf").string());
    const std::vector<std::string> coc = cocCuaDuAn(tep("nui.lvr"));
    ASSERT_GT(coc.size(), 350u) << ra;
    EXPECT_EQ(coc.front().substr(coc.front().find('\t')), "\t148260.00000 ");
    EXPECT_EQ(cocCuaTep(cacDong(tep("nui.ntd"))), coc) << ra;
}

} // namespace
