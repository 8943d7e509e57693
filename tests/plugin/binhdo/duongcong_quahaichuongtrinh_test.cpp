// A route with transitions passed from the plug-in to the desktop program and
// back, as a designer does: the national-grid road staked and cut in the host
// (cn, dmb, psc, bdtntd) and saved with szq; the desktop program shows its
// profile, which works the curves' chainages out again, and saves it; opzq
// draws that file's plan in the host, which lays its curves out again, and
// szq saves it. Both programs give a curve the same start and end, so every
// curve chainage comes back as it left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lumviradoc.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tuyen_luoiquocgia.h"

using lv::Str;

namespace {

namespace fs = std::filesystem;

// PG, NĐ, TĐ, TC and NC of every curve of a saved project.
std::vector<std::vector<double>> lyTrinhCong(const fs::path& tep) {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    std::vector<std::vector<double>> ra;
    if (!d->onOpenDocument(Str(tep.string()))) return ra;
    for (int j = 1; j <= d->soduongcongnam; ++j) {
        const auto k = static_cast<std::size_t>(j);
        ra.push_back({d->dc_lytrinhphangiac[k], d->dc_lytrinhnoidau[k], d->dc_lytrinhtiepdau[k],
                      d->dc_lytrinhtiepcuoi[k], d->dc_lytrinhnoicuoi[k]});
    }
    return ra;
}

TEST(DuongCongQuaHaiChuongTrinh, EveryCurveChainageIsKeptBothWays) {
    const fs::path dir = lvtest::processTempDir() / "duongcong_haichuongtrinh";
    fs::create_directories(dir);
    const fs::path khaoSat = dir / "khaosat.dxf", tuHost = dir / "tuhost.lvr", desktop = dir / "desktop.lvr",
                   veHost = dir / "vehost.lvr";
    ASSERT_NE(lvtest::ghiBanVeLuoiQuocGia(khaoSat).find("OK"), std::string::npos);
    const lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    auto diem = [&](double x, double y) { return lv::format("%.4f,%.4f\n", goc.x + x, goc.y + y).toUtf8(); };
    const std::string ra1 = lvtest::chayLvrhost(
        lvtest::dungTuyenLuoiQuocGia() + "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" +
            diem(605, -60) + "@dialog 142 ok\n" + diem(0, -3000) + "@dialog 131 ok\n" + diem(0, -6000) + diem(0, 0) +
            "@dialog 19005 ok\nszq\n@file " + tuHost.string() + "\n",
        khaoSat.string());
    ASSERT_TRUE(fs::exists(tuHost)) << ra1;

    const fs::path kichBan = dir / "desktop.txt";
    std::ofstream(kichBan) << "command 32905\nmouse move 10 10\nfile " << desktop.string() << "\ncommand 57604\n";
    const std::string chay = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script " +
                             kichBan.string() + " " + tuHost.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(chay.c_str()), 0);
    ASSERT_TRUE(fs::exists(desktop));

    const std::string ra2 = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + desktop.string() +
                                                "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n0,-3000\n"
                                                "@dialog 19005 ok\nszq\n@file " +
                                                veHost.string() + "\n");
    ASSERT_TRUE(fs::exists(veHost)) << ra2;

    const auto a = lyTrinhCong(tuHost), b = lyTrinhCong(desktop), c = lyTrinhCong(veHost);
    ASSERT_EQ(a.size(), lvtest::kCongLuoiQuocGia.size());
    ASSERT_EQ(b.size(), a.size());
    ASSERT_EQ(c.size(), a.size());
    const char* const ten[] = {"PG", "ND", "TD", "TC", "NC"};
    for (std::size_t j = 0; j < a.size(); ++j)
        for (std::size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << lvtest::kCongLuoiQuocGia[j].ten << " " << ten[k]);
            EXPECT_NEAR(b[j][k], a[j][k], 0.001);
            EXPECT_NEAR(c[j][k], a[j][k], 0.001);
        }
    // The curves with transitions start L before their arcs.
    for (std::size_t j = 0; j < 2; ++j) EXPECT_NEAR(c[j][2] - c[j][1], lvtest::kCongLuoiQuocGia[j].Ls, 0.01);
    fs::remove_all(dir);
}

} // namespace
