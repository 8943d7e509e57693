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
#include "ui/prompt.h"
#include "ui/script.h"

using lv::Str;

namespace {

namespace fs = std::filesystem;

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

} // namespace

TEST(ExampleDesktop, TheWorkedJobRunsAndGivesTheQuotedFigures) {
    lvtest::ThuMucTam dir;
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
    const int rc = runner.runFile(LV_SOURCE_DIR "/docs/examples/desktop-job.txt");
    app.reset();
    fs::current_path(truoc);
    ASSERT_EQ(rc, 0) << err.str() << out.str();

    const fs::path o(dir.path());
    const std::string bang = docTep(o / "khoiluong.txt");
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.00\t2.03\t0.00\t0.00\t40.57\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t1.04\t0.79\t0.00\t20.88\t15.84\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"), std::string::npos) << bang;
    EXPECT_NE(docTep(o / "tracdoc.dxf").find("I=12d00'00\" R=200"), std::string::npos);
    EXPECT_GT(fs::file_size(o / "tracngang.dxf"), 10000u);
    EXPECT_GT(fs::file_size(o / "duong.lvr"), 1000u);

    // The page shows the script the test ran.
    const std::string trang = docTep(LV_SOURCE_DIR "/docs/example-desktop.md");
    EXPECT_NE(trang.find(docTep(LV_SOURCE_DIR "/docs/examples/desktop-job.txt")), std::string::npos);
}
