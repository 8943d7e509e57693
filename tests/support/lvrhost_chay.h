#pragma once
// Runs the host program with the plug-in on a script, as a user's script file
// would: the script goes to a folder of this test process, so tests of several
// programs and worktrees run side by side. Needs LV_HOST_PROGRAM and LV_PLUGIN.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace lvtest {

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

} // namespace lvtest
