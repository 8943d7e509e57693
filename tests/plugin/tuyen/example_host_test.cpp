// The worked job of docs/example-host.md: its script, run by the host
// program with the plug-in in an empty folder on the centre-line drawing,
// gives the chainages, stations and quantities the page quotes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// What a shell command printed.
std::string chay(const std::string& lenh) {
    std::string ra;
    if (FILE* p = popen(lenh.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
        pclose(p);
    }
    return ra;
}

} // namespace

TEST(ExampleHost, TheWorkedJobRunsAndGivesTheQuotedFigures) {
    const fs::path thuMuc = lvtest::processTempDir() / "example-host";
    fs::remove_all(thuMuc);
    fs::create_directories(thuMuc);
    const std::string lenh = "cd '" + thuMuc.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script " LV_SOURCE_DIR "/docs/examples/host-job.txt " LV_SOURCE_DIR
                             "/docs/examples/centreline.dxf 2>&1";
    const std::string ra = chay(lenh);
    EXPECT_EQ(ra.find("Error"), std::string::npos) << ra;
    for (const char* mong : {"Ly trinh cuoi 0+209.167", "Ly trinh cuoi 0+385.568", "Ly trinh cuoi 0+655.290",
                             "Co 39 thanh TN", "[Dialog 130] THONG SO MAT CAT NGANG -> OK", "Saved "})
        EXPECT_NE(ra.find(mong), std::string::npos) << mong << "\n" << ra;

    const std::string bang = docTep(thuMuc / "khoiluong.txt");
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.00\t2.03\t0.00\t0.00\t40.57\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"), std::string::npos) << bang;
    EXPECT_GT(fs::file_size(thuMuc / "duong.dxf"), 10000u);

    // The drawing reopened and saved again is the same file: its rotated
    // texts keep their angles to the last digit.
    std::ofstream(thuMuc / "luu-lai.txt") << "SAVEAS luu-lai.dxf\n";
    const std::string moLai = "cd '" + thuMuc.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                              " --script luu-lai.txt duong.dxf 2>&1";
    const std::string raLai = chay(moLai);
    EXPECT_NE(raLai.find("Saved "), std::string::npos) << raLai;
    EXPECT_TRUE(docTep(thuMuc / "luu-lai.dxf") == docTep(thuMuc / "duong.dxf"));

    // The page shows the script the test ran.
    const std::string trang = docTep(LV_SOURCE_DIR "/docs/example-host.md");
    EXPECT_NE(trang.find(docTep(LV_SOURCE_DIR "/docs/examples/host-job.txt")), std::string::npos);
    fs::remove_all(thuMuc);
}
