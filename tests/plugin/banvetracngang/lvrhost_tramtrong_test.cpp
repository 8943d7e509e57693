// A route whose station record holds a blank station (one added in the desktop
// program with nothing typed) is read like any other: the drawings an earlier
// version saved, and a drawing made here from a desktop project through opzq,
// a save and a reopen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "banvetracngang/tepduan.h"
#include "file_text.h"
#include "httracngangthongso.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHong = "không đọc được";

// cs, then bkl and szq into dir: what the host printed.
std::string docTuyen(const fs::path& banVe, const fs::path& dir) {
    fs::remove(dir / "kl.txt");
    fs::remove(dir / "duan.lvr");
    return lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nbkl\n@file " + (dir / "kl.txt").string() +
                                   "\nszq\n@file " + (dir / "duan.lvr").string() + "\n",
                               banVe.string());
}

// The route was read: bkl wrote its table and szq a project of soTram stations.
void kiemDaDoc(const std::string& ra, const fs::path& dir, int soTram, const std::string& ten) {
    EXPECT_EQ(ra.find(kHong), std::string::npos) << ten << "\n" << ra;
    EXPECT_NE(ra.find("Đã đọc cơ sở dữ liệu (luudulieuquacad) cho tuyến đường hiện hành 1"), std::string::npos)
        << ten << "\n"
        << ra;
    EXPECT_NE(lvtest::fileText((dir / "kl.txt").string()).find("TONG KHOI LUONG"), std::string::npos) << ten;
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(dir / "duan.lvr"), *t), httracngangthongso::KetQuaDocDuAn::Xong)
        << ten << "\n"
        << ra;
    EXPECT_EQ(t->sotracngang, soTram) << ten;
}

} // namespace

TEST(TramTrongLvrhost, DrawingsAnEarlierVersionSavedAreRead) {
    const fs::path dir = lvtest::processTempDir() / "ban-cu";
    fs::create_directories(dir);
    const struct {
        const char* tep;
        int soTram;
    } bang[] = {
        {"blank_station", 1},
        {"sample", 61},
    };
    for (const auto& b : bang) {
        const fs::path banVe = dir / (std::string(b.tep) + ".dxf");
        const std::string giaiNen = "gzip -dc '" + std::string(LV_SOURCE_DIR) + "/tests/plugin/data/" + b.tep +
                                    ".dxf.gz' > '" + banVe.string() + "'";
        ASSERT_EQ(std::system(giaiNen.c_str()), 0) << b.tep;
        kiemDaDoc(docTuyen(banVe, dir), dir, b.soTram, b.tep);
    }
}

#ifdef LV_DESKTOP_PROGRAM

// A new desktop project with one station added by F3 and nothing typed (the
// desktop tells twice that the section has no centre, once more as it paints
// and again after the save), opened into the drawing with opzq; the drawing
// saved and opened again.
TEST(TramTrongLvrhost, ABlankDesktopStationSurvivesOpzqASaveAndAReopen) {
    const fs::path dir = lvtest::processTempDir() / "tram-trong";
    fs::create_directories(dir);
    const fs::path duAn = dir / "trong.lvr", banVe = dir / "trong.dxf";
    std::ofstream(dir / "f3.txt") << "dialog 130\n  ok\nmessage ok\nmessage ok\nmessage ok\nkey F3\nfile "
                                  << duAn.string() << "\ncommand 57604\n";
    const std::string lenh = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script " +
                             (dir / "f3.txt").string() + " > " + (dir / "f3.out").string() + " 2>&1";
    ASSERT_EQ(std::system(lenh.c_str()), 0) << lvtest::fileText((dir / "f3.out").string());
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(lvtest::fileBytes(duAn), *t), httracngangthongso::KetQuaDocDuAn::Xong);
    ASSERT_EQ(t->sotracngang, 1);

    const std::string mo =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + duAn.string() +
                            "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\nSAVEAS " + banVe.string() + "\n");
    ASSERT_TRUE(fs::exists(banVe)) << mo;
    kiemDaDoc(docTuyen(banVe, dir), dir, 1, "reopened");
}

#endif
