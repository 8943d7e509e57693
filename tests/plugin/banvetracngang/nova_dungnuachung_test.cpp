// The desktop's NovaTDN export (33172) of the terrain job's project
// (docs/examples/host-terrain-job.txt): a script stopped at the notice about
// a curve apex without a section leaves the file it was writing as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "temp_dir.h"
#include "tuyen_khaosat.h"

#ifdef LV_DESKTOP_PROGRAM

namespace {

namespace fs = std::filesystem;

std::vector<std::string> trongThuMuc(const fs::path& dir) {
    std::vector<std::string> ten;
    for (const auto& e : fs::directory_iterator(dir)) ten.push_back(e.path().filename().string());
    std::sort(ten.begin(), ten.end());
    return ten;
}

int soDongCoc(const std::string& tep) {
    int n = 0;
    for (std::size_t p = tep.find("POLE\t"); p != std::string::npos; p = tep.find("POLE\t", p + 1))
        n += p == 0 || tep[p - 1] == '\n';
    return n;
}

} // namespace

TEST(NovaDungNuaChung, AStoppedExportLeavesTheOldFileAndNoTemporary) {
    const fs::path dir = lvtest::processTempDir() / "nova-dung";
    const fs::path job = dir / "job";
    fs::remove_all(dir);
    fs::create_directories(job);
    const std::string made = lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py",
                                                   {(dir / "survey.dxf").string(), "CAODO"});
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const std::string host = "cd '" + dir.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script " LV_SOURCE_DIR
                             "/docs/examples/host-terrain-job.txt survey.dxf > host.out 2>&1";
    ASSERT_EQ(std::system(host.c_str()), 0) << lvtest::fileText((dir / "host.out").string());
    ASSERT_TRUE(fs::exists(dir / "duan.lvr"));

    // The export into job/; the script's answers go first, the notice before
    // the file's name and one for each curve apex.
    const auto xuat = [&](const std::string& traLoi) {
        std::ofstream(dir / "nova.txt") << traLoi << "command 33172\n";
        const std::string lenh = "cd '" + job.string() +
                                 "' && QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM
                                 " --script ../nova.txt ../duan.lvr > ../nova.out 2>&1";
        const int rc = std::system(lenh.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    ASSERT_EQ(xuat("message ok\nfile keep.ntd\nmessage ok\nmessage ok\n"), 0)
        << lvtest::fileText((dir / "nova.out").string());
    const std::string tron = lvtest::fileText((job / "keep.ntd").string());
    ASSERT_EQ(soDongCoc(tron), 46) << tron;
    EXPECT_EQ(trongThuMuc(job), std::vector<std::string>{"keep.ntd"});

    // No answer for the first apex's notice: the run stops there.
    EXPECT_EQ(xuat("message ok\nfile keep.ntd\n"), 2);
    const std::string ra = lvtest::fileText((dir / "nova.out").string());
    EXPECT_NE(ra.find("Có đỉnh đường cong tại lý trình"), std::string::npos) << ra;
    EXPECT_NE(ra.find("line 3: no answer in the script for"), std::string::npos) << ra;
    const std::string sau = lvtest::fileText((job / "keep.ntd").string());
    EXPECT_TRUE(sau == tron) << soDongCoc(sau) << " POLE rows of 46";
    EXPECT_EQ(trongThuMuc(job), std::vector<std::string>{"keep.ntd"});
    fs::remove_all(dir);
}

#endif
