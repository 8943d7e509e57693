#pragma once
// Runs the host program with the plug-in on a script, as a user's script file
// would: the script goes to a folder of this test process, so tests of several
// programs and worktrees run side by side. Needs LV_HOST_PROGRAM and LV_PLUGIN.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace lvtest {

// Route 1 chosen through `cs`, as the scripts of most tests begin: the first
// command on a route's data in a drawing just opened asks for the route.
inline const std::string kChonTuyen1 = "cs\n@dialog 102 select 100 0 ok\n";

// The start of bdtntd's notice of the designs it could not keep.
inline const std::string kBoThietKe = "Các trắc ngang sau không còn trên tuyến";

// The line of what the program printed that starts with dau, "" when none.
inline std::string dongBao(const std::string& ra, const std::string& dau) {
    const std::size_t o = ra.find(dau);
    return o == std::string::npos ? std::string() : ra.substr(o, ra.find('\n', o) - o);
}

// Everything the program printed (command line, stderr). The program must end
// with maThoat: 0, unless the test means the script to stop at an error (2).
inline std::string chayLvrhost(const std::string& kichBan, const std::string& banVe = std::string(), int maThoat = 0) {
    static int lan = 0;
    const auto dir = lvtest::processTempDir() / "lvrhost";
    std::filesystem::create_directories(dir);
    const std::string tep = (dir / ("script" + std::to_string(++lan) + ".txt")).string();
    std::ofstream(tep) << kichBan;
    std::string lenh = std::string(LV_HOST_PROGRAM) + " --load " + LV_PLUGIN + " --script " + tep;
    if (!banVe.empty()) lenh += " " + banVe;
    lenh += " 2>&1";
    std::string ra;
    int trangThai = -1;
    if (FILE* p = popen(lenh.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
        trangThai = pclose(p);
    }
    std::filesystem::remove(tep);
    EXPECT_TRUE(trangThai != -1 && WIFEXITED(trangThai) && WEXITSTATUS(trangThai) == maThoat)
        << "lvrhost ended with " << trangThai << ", not " << maThoat << "; the end of what it printed:\n"
        << ra.substr(ra.size() > 4000 ? ra.size() - 4000 : 0);
    return ra;
}

// The drawing tests/plugin/data/<ten>.dxf.gz unpacked into the folder dir;
// an empty path when it could not be.
inline std::filesystem::path moBanVeMau(const std::string& ten, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::filesystem::path ra = dir / (ten + ".dxf");
    const std::string lenh =
        "gzip -dc '" + std::string(LV_SOURCE_DIR) + "/tests/plugin/data/" + ten + ".dxf.gz' > '" + ra.string() + "'";
    return std::system(lenh.c_str()) == 0 ? ra : std::filesystem::path();
}

} // namespace lvtest
