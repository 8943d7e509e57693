// A script run that names a file the program cannot write stops with an
// error, whatever answer the script gave the box that says so: the job did
// not do what the script said. So does an answer naming a button its box
// does not have.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// "message yes" at the OK/Cancel box before a section is deleted used to be
// taken (the section stayed, the run ended with 0): it stops the run on the
// line that opened the box, naming the answer's line and the box's buttons,
// and nothing is deleted. Each of the box's own buttons is taken as before.
TEST_F(KichBanGhiLoi, AnAnswerNamingAButtonTheBoxLacksStopsTheRun) {
    matcatdeu(3);
    for (int i = 1; i <= 3; ++i) thietke(i);
    struct {
        const char* traLoi;
        int trangThai, soMatCat;
    } bang[] = {{"yes", 2, 3}, {"no", 2, 3}, {"cancel", 0, 3}, {"ok", 0, 2}};
    for (const auto& c : bang) {
        SCOPED_TRACE(c.traLoi);
        doc().tracnganghienhanh = 2;
        EXPECT_EQ(chay(std::string("message ") + c.traLoi + "\n# the section's box\nkey Delete\n"), c.trangThai)
            << err.str();
        EXPECT_EQ(doc().sotracngang, c.soMatCat);
        if (c.trangThai == 0) continue;
        std::string nut = c.traLoi;
        nut[0] = static_cast<char>(nut[0] - 'a' + 'A');
        EXPECT_EQ(err.str(), "lumvira: script error: line 3: the answer \"message " + std::string(c.traLoi) +
                                 "\" of line 1: the message box \"CAN XEM LAI\\nMat cat ngang tai KM0+20.000  se bi "
                                 "xoa ?\" has no button " +
                                 nut + "; its buttons are OK and Cancel\n");
    }
}

// The same through the program itself: the notice before the NovaTDN export
// asks OK or Cancel; "message yes" ends the run with status 2 and no file.
TEST(KichBanNut, TheProgramEndsWithStatus2OnAnAnswerTheBoxHasNoButtonFor) {
    lvtest::ThuMucTam dir;
    const fs::path o(dir.path());
    fs::create_directories(o / "config");
    const auto chay = [&](const char* traLoi) {
        fs::remove(o / "duong.ntd");
        std::ofstream(o / "run.txt") << "message " << traLoi << "\nfile duong.ntd\ncommand 33172\n";
        const std::string lenh =
            "cd '" + o.string() + "' && XDG_CONFIG_HOME='" + (o / "config").string() + "' XDG_RUNTIME_DIR='" +
            o.string() + "' QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM " --script run.txt > out.txt 2> err.txt";
        const int s = std::system(lenh.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    const auto docTep = [&](const char* ten) {
        std::ifstream in(o / ten);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(chay("yes"), 2);
    EXPECT_EQ(
        docTep("err.txt").rfind("lumvira: script error: line 3: the answer \"message yes\" of line 1: the message "
                                "box \"Để chuyển dữ liệu qua chương trình NovaTDN",
                                0),
        0u)
        << docTep("err.txt");
    EXPECT_NE(docTep("err.txt").find("has no button Yes; its buttons are OK and Cancel\n"), std::string::npos)
        << docTep("err.txt");
    EXPECT_FALSE(fs::exists(o / "duong.ntd"));
    EXPECT_EQ(chay("ok"), 0) << docTep("err.txt");
    EXPECT_TRUE(fs::exists(o / "duong.ntd"));
}

} // namespace
