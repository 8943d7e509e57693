#pragma once
// Runs the host program with the plug-in on a script, as a user's script file
// would: the script goes to a folder of this test process, so tests of several
// programs and worktrees run side by side. Needs LV_HOST_PROGRAM and LV_PLUGIN.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace lvtest {

// Everything the program printed (command line, stderr).
inline std::string chayLvrhost(const std::string& kichBan, const std::string& banVe = std::string()) {
    static int lan = 0;
    const auto dir = lvtest::processTempDir() / "lvrhost";
    std::filesystem::create_directories(dir);
    const std::string tep = (dir / ("script" + std::to_string(++lan) + ".txt")).string();
    std::ofstream(tep) << kichBan;
    std::string lenh = std::string(LV_HOST_PROGRAM) + " --load " + LV_PLUGIN + " --script " + tep;
    if (!banVe.empty()) lenh += " " + banVe;
    lenh += " 2>&1";
    std::string ra;
    if (FILE* p = popen(lenh.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
        pclose(p);
    }
    std::filesystem::remove(tep);
    return ra;
}

} // namespace lvtest
