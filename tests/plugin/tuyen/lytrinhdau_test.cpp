// The route's start chainage (tsdh, dialog 109) on the worked terrain job. A
// start the stations' kilometre texts cannot hold used to be taken: -5+000
// chained the route from 0+000 under its typed Km-5, 2147483647+999.999 left
// every station off the route, snova naming bdtntd, which cannot help. Such a
// start is refused in a box and the dialog stays open; in a script that is an
// error (status 2). The largest start, Km999999000+000, stakes and writes the
// whole route.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tuyen_khaosat.h"

namespace fs = std::filesystem;

namespace {

// The chainages of the stations' POLE rows of a NovaTDN file (a curve apex
// without a station, "P1 ", left out).
std::vector<double> lytrinhCoc(const fs::path& tep) {
    std::vector<double> ra;
    std::ifstream f(tep);
    for (std::string dong; std::getline(f, dong);) {
        if (dong.rfind("POLE\t", 0) != 0) continue;
        std::istringstream s(dong);
        std::string ten, t;
        std::getline(s, t, '\t');
        std::getline(s, ten, '\t');
        std::getline(s, t, '\t');
        if (ten.size() > 1 && ten[0] == 'P' && ten.back() == ' ') continue;
        ra.push_back(std::stod(t));
    }
    return ra;
}

const std::string kTruocKm0 = "nằm trước Km0+000: lý trình các cọc không có số km âm.";
const std::string kKhongHopLy = "không hợp lý: ghi số km, dấu + và số mét (2+350) hoặc chỉ số mét (2350).";
const std::string kQuaXa = "vượt quá Km999999000+000: lý trình các cọc chỉ ghi được tới Km1000000000.";
const std::string kQuaHet = "vượt quá Km1000000000+000: lý trình các cọc chỉ ghi được tới Km1000000000.";

// The worked terrain job's survey, written once for the tests that stake it;
// a test asks for it first and is skipped where python has no ezdxf.
class LyTrinhDau : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = lvtest::processTempDir() / "lytrinhdau";
        fs::create_directories(dir_);
        py_ = lvtest::ghiBanVeKhaoSat(khaoSat());
    }
    void canKhaoSat() {
        if (py_.find("No module named") != std::string::npos) GTEST_SKIP() << py_;
        ASSERT_NE(py_.find("OK"), std::string::npos) << py_;
    }
    static fs::path khaoSat() { return dir_ / "khaosat.dxf"; }
    static inline fs::path dir_;
    static inline std::string py_;
};

} // namespace

TEST_F(LyTrinhDau, AStartTheKilometreTextsCannotHoldIsRefusedAndStopsTheScript) {
    struct Ca {
        const char* dau;
        std::string loi;
    } bang[] = {
        {"-5+000", kTruocKm0},         {"-50", kTruocKm0},      {"2147483647+999.999", kQuaXa},
        {"999999000+000.001", kQuaXa}, {"abc", kKhongHopLy},    {"Km2+350", kKhongHopLy},
        {"nan", kKhongHopLy},          {"1+-500", kKhongHopLy}, {"0+1,15,5", kKhongHopLy},
    };
    for (const Ca& ca : bang) {
        SCOPED_TRACE(ca.dau);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + "tsdh\n@dialog 109 type 103 " + ca.dau + " ok\n", {}, 2);
        EXPECT_NE(ra.find("dialog 109 refused ok: Lý trình đầu tuyến \"" + std::string(ca.dau) + "\" " + ca.loi),
                  std::string::npos)
            << ra;
    }
}

TEST_F(LyTrinhDau, TheLargestStartAndADecimalCommaStakeAndWriteTheWholeRoute) {
    ASSERT_NO_FATAL_FAILURE(canKhaoSat());
    if (IsSkipped()) return;
    const fs::path& dir = dir_;
    // tsdh right after the route is chosen, with the answer to a refused
    // start (the dialog stays open) followed by the start that is taken.
    const auto chay = [&](const std::string& dau, const std::string& ten) {
        std::string tuyen = lvtest::kDungTuyenKhaoSat;
        tuyen.insert(tuyen.find("\ncn\n") + 1, "tsdh\n@dialog 109 type 103 -5+000 ok type 103 " + dau + " ok\n");
        return lvtest::chayLvrhost(tuyen + lvtest::bdtntdKhaoSat(20) + "snova\n@ok\n@file " + (dir / ten).string() +
                                       "\n",
                                   (dir / "khaosat.dxf").string());
    };
    const std::string ra0 = chay("0+000", "km0.ntd");
    const std::vector<double> goc = lytrinhCoc(dir / "km0.ntd");
    ASSERT_EQ(goc.size(), 44u) << ra0;
    EXPECT_NE(ra0.find("[Message] Lý trình đầu tuyến \"-5+000\" " + kTruocKm0), std::string::npos) << ra0;

    // The largest start: the file at Km0, every station moved by the start.
    const std::string ra = chay("999999000+000", "xa.ntd");
    EXPECT_EQ(ra.find("ngoài tim tuyến"), std::string::npos) << ra;
    const std::vector<double> xa = lytrinhCoc(dir / "xa.ntd");
    ASSERT_EQ(xa.size(), goc.size()) << ra;
    for (std::size_t i = 0; i < xa.size(); ++i) EXPECT_NEAR(xa[i], goc[i] + 999999000000.0, 0.001) << "pole " << i + 1;

    // A decimal comma reads as cc reads it: the route runs from 2350.5.
    const std::string raPhay = chay("2+350,5", "phay.ntd");
    EXPECT_EQ(raPhay.find("ngoài tim tuyến"), std::string::npos) << raPhay;
    const std::vector<double> phay = lytrinhCoc(dir / "phay.ntd");
    ASSERT_FALSE(phay.empty()) << raPhay;
    EXPECT_NEAR(phay.front(), 2350.5, 0.001);
    EXPECT_NEAR(phay.back(), 2350.5 + goc.back(), 0.001);
}

// psc's stretch (boxes 106, 107) and next station (108) are read as the
// start is: a text that is no chainage staked from Km0+000 without a word
// ("abc"), or named no km ("1e300" gave the next station "0+-2147483640").
// Each is refused naming its box and the dialog stays open; what is typed
// after it stakes the route as the job does.
TEST_F(LyTrinhDau, PscsStretchAndNextStationAreReadAsTheStartIs) {
    ASSERT_NO_FATAL_FAILURE(canKhaoSat());
    if (IsSkipped()) return;
    const fs::path& dir = dir_;
    std::string tuyen = lvtest::kDungTuyenKhaoSat;
    tuyen.resize(tuyen.rfind("psc\n"));
    const struct {
        int o;
        const char* chu;
        const char* ten;
        const std::string& loi;
    } bang[] = {
        {106, "abc", "Lý trình đầu đoạn cắm cọc", kKhongHopLy},
        {106, "1e300", "Lý trình đầu đoạn cắm cọc", kKhongHopLy},
        {106, "-5+000", "Lý trình đầu đoạn cắm cọc", kTruocKm0},
        {107, "2147483647+999.999", "Lý trình cuối đoạn cắm cọc", kQuaHet},
        {108, "nan", "Lý trình cọc kế tiếp", kKhongHopLy},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.chu);
        const std::string psc = "psc\n@dialog 103 type 105 20 type " + std::to_string(c.o) + " " + c.chu + " ok\n";
        const std::string ra = lvtest::chayLvrhost(tuyen + psc, (dir / "khaosat.dxf").string(), 2);
        EXPECT_NE(ra.find("dialog 103 refused ok: " + std::string(c.ten) + " \"" + c.chu + "\" " + c.loi),
                  std::string::npos)
            << ra.substr(ra.size() > 2000 ? ra.size() - 2000 : 0);
    }
    // Refused, then the stretch typed with a decimal comma: staked as the job stakes.
    const auto coc = [&](const std::string& psc, const std::string& ten) {
        const std::string ra = lvtest::chayLvrhost(tuyen + psc + lvtest::bdtntdKhaoSat(20) + "snova\n@ok\n@file " +
                                                       (dir / ten).string() + "\n",
                                                   (dir / "khaosat.dxf").string());
        return std::pair{lytrinhCoc(dir / ten), ra};
    };
    const auto [mau, raMau] = coc("psc\n@dialog 103 type 105 20 ok\n", "mau.ntd");
    ASSERT_GT(mau.size(), 30u) << raMau;
    const auto [lai, raLai] = coc("psc\n@dialog 103 type 105 20 type 106 abc ok type 106 0,000 ok\n", "lai.ntd");
    EXPECT_EQ(lai, mau) << raLai;
}
