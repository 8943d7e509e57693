// A script run that names a file the program cannot write stops with an
// error, whatever answer the script gave the box that says so: the job did
// not do what the script said.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "lenhtracngang_fixture.h"

namespace {

namespace fs = std::filesystem;
using lv::Str;

using KichBanGhiLoi = lvtest::LenhTracNgang;

TEST_F(KichBanGhiLoi, AFileNotWrittenStopsTheRunThoughItsBoxWasAnswered) {
    matcatdeu(3);
    for (int i = 1; i <= 3; ++i) thietke(i);
    // The answers each command needs; PATH is the file it writes.
    const struct {
        const char* ten;
        std::string tep, kichBan;
    } bang[] = {
        {"Save As", "duong.lvr", "file PATH\ncommand 57604\n"},
        {"the table of cut and fill", "khoiluong.txt", "dialog 19006\n  ok\nkey F2\nfile PATH\ncommand 32875\n"},
        {"the sections as DXF", "tracngang.dxf",
         "command 32904\nmessage ok\nfile PATH\ndialog 142\n  ok\ncommand 32890\n"},
    };
    const fs::path thieu = fs::path(dir.path()) / "khongco";
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        const auto voi = [&](const fs::path& p) {
            std::string s = c.kichBan;
            s.replace(s.find("PATH"), 4, p.string());
            return s;
        };
        // Where the folder exists the job runs to its end and the file is there.
        const fs::path tot = fs::path(dir.path()) / c.tep;
        ASSERT_EQ(chay(voi(tot)), 0) << err.str() << out.str();
        EXPECT_TRUE(fs::exists(tot));
        // Into a folder that does not exist, the box that says so answered
        // beforehand: the run stops on the command's line.
        const std::string kichBan = "message ok\n" + voi(thieu / c.tep);
        const int dong = static_cast<int>(std::count(kichBan.begin(), kichBan.end(), '\n'));
        EXPECT_EQ(chay(kichBan), 2) << out.str();
        EXPECT_NE(err.str().find("line " + std::to_string(dong) + ": a file was not written: \"Không ghi được tệp " +
                                 (thieu / c.tep).string()),
                  std::string::npos)
            << err.str();
        EXPECT_FALSE(fs::exists(thieu / c.tep));
    }
}

} // namespace
