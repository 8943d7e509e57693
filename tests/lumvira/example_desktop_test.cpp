// The worked job of docs/example-desktop.md: its script, run as a user runs
// it in an empty folder, ends well and gives the figures the page quotes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "lumvira.h"
#include "lumviradoc_fixture.h"
#include "str_print.h"
#include "ui/prompt.h"
#include "ui/script.h"

using lv::Str;

namespace {

namespace fs = std::filesystem;

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Runs one of the page's scripts as a user runs it in an empty folder;
// fails the test unless the whole script ran.
void chay(const char* kichBan, const lvtest::ThuMucTam& dir) {
    ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    fs::create_directories(fs::path(dir.path()) / "config");
    const fs::path truoc = fs::current_path();
    fs::current_path(dir.path());

    lv::ui::HeadlessBackend backend;
    lv::ui::BackendScope scope(backend);
    auto app = std::make_unique<ClumviraApp>();
    ASSERT_TRUE(app->InitInstance(lv::ui::CommandLineInfo{}, false));
    std::ostringstream out, err;
    lv::ui::ScriptRunner runner(*app, backend, out, err);
    const int rc = runner.runFile(kichBan);
    app.reset();
    fs::current_path(truoc);
    ASSERT_EQ(rc, 0) << err.str() << out.str();

    // The page shows the script the test ran.
    const std::string trang = docTep(LV_SOURCE_DIR "/docs/example-desktop.md");
    EXPECT_NE(trang.find(docTep(kichBan)), std::string::npos) << kichBan;
}

} // namespace

TEST(ExampleDesktop, TheWorkedJobRunsAndGivesTheQuotedFigures) {
    lvtest::ThuMucTam dir;
    ASSERT_NO_FATAL_FAILURE(chay(LV_SOURCE_DIR "/docs/examples/desktop-job.txt", dir));

    const fs::path o(dir.path());
    const std::string bang = docTep(o / "khoiluong.txt");
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.00\t2.03\t0.00\t0.00\t40.57\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t1.04\t0.79\t0.00\t20.88\t15.84\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"), std::string::npos) << bang;
    EXPECT_NE(docTep(o / "tracdoc.dxf").find("I=12d00'00\" R=200"), std::string::npos);
    EXPECT_GT(fs::file_size(o / "tracngang.dxf"), 10000u);
    EXPECT_GT(fs::file_size(o / "duong.lvr"), 1000u);
}

// The grade line overwrites the design levels typed per section; the road
// goes to NovaTDN and comes back as its stations' ground.
TEST(ExampleDesktop, TheGradeLineAndNovaTdnJobGivesTheQuotedFigures) {
    lvtest::ThuMucTam dir;
    ASSERT_NO_FATAL_FAILURE(chay(LV_SOURCE_DIR "/docs/examples/desktop-grade.txt", dir));

    const fs::path o(dir.path());
    const auto duong = lvtest::taoDoc();
    lvtest::doc(*duong, lvtest::docTep(lv::Str((o / "duong.lvr").string())));
    ASSERT_EQ(duong->sotracngang, 3);
    EXPECT_EQ(duong->caodothietke[1], Str("13.000"));
    EXPECT_EQ(duong->caodothietke[2], Str("13.500"));
    EXPECT_EQ(duong->caodothietke[3], Str("14.000"));

    const std::string bang = docTep(o / "khoiluong.txt");
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.00\t0.97\t0.00\t0.00\t19.44\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.49\t0.62\t0.00\t9.86\t12.34\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t9.86\t31.78\t0.00"), std::string::npos) << bang;

    const std::string ntd = docTep(o / "duong.ntd");
    EXPECT_EQ(ntd.rfind("TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                        "POLE\tKM0\t0.00000 \t12.60000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                        "TARGETL\t-6.00000\t12.40000\tNOBLOCK*0*\t0\r\n",
                        0),
              0u)
        << ntd;
    EXPECT_NE(ntd.find("POLE\tC2\t40.00000 \t14.20000 \t"), std::string::npos) << ntd;

    // The import keeps the stations and their ground, and nothing of the design.
    const auto nova = lvtest::taoDoc();
    lvtest::doc(*nova, lvtest::docTep(lv::Str((o / "nova.lvr").string())));
    ASSERT_EQ(nova->sotracngang, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(nova->tenmatcat[i], duong->tenmatcat[i]);
        EXPECT_EQ(nova->tunhien[i], duong->tunhien[i]);
        EXPECT_EQ(nova->caodothietke[i], Str()) << lvtest::u8(nova->caodothietke[i]);
    }
}
