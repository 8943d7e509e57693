// The join, NovaTDN and older-file commands reached from their menu items
// through the program's routing, with scripted file dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "str_print.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using lvtest::u8;

// Runs the program against a headless backend, with its configuration in a temporary directory.
// backend is declared before scope because scope is built from it, and app comes last because it
// needs both.
class Routing : public ::testing::Test {
protected:
    // The environment must be set before the application is built, so that start-up looks in the
    // temporary directory. The variables outlive the test, and the next SetUp overwrites them.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        // Drops whatever start-up recorded, so fileTitles() lists only dialogs the test itself
        // caused.
        backend.clear();
    }
    // Destroys the application while the backend, its scope and the directory still exist.
    void TearDown() override { app.reset(); }

    // The dialog titles of the file dialogs shown so far.
    std::vector<std::string> fileTitles() const {
        std::vector<std::string> t;
        for (const auto& e : backend.events())
            if (e.kind == HeadlessBackend::Event::Kind::FileDialog) t.push_back(u8(e.file.title));
        return t;
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(Routing, EveryCommandHasItsMenuItemAndIsEnabled) {
    const struct {
        int id;
        const char* text;
    } items[] = {
        {33053, "&Nối Dữ Liệu từ File Khác"},
        {33172, "&Chuyển Dữ Liệu Qua Chương Trình NovaTDN"},
        {33174, "Đọc &Dữ Liệu Của Chương Trình NovaTDN"},
        {33223, "Open file của phần mềm cũ &VEMO RIKA 2012"},
        {33231, "Open file của phần mềm cũ V&EMO RIKA 2013"},
        {33265, "Đọc File Trắc Ngang *.vg&n Của Chương Trình SOL BERÌN"},
        {33267, "Đọc File Trắc Dọc *.vg&d Của Chương Trình SOL BERÌN"},
    };
    for (const auto& it : items) {
        const MenuItem* m = app->mainFrame().menu().findById(it.id);
        // Stops the test before a missing item is dereferenced on the next line.
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(u8(m->text), it.text);
        EXPECT_TRUE(app->isEnabled(it.id)) << it.id;
    }
}

// The three commands form a chain: the joined sections are exported to road.ntd, and that same
// file is then read back.
TEST_F(Routing, JoinAndNovaTdnRunThroughTheFrame) {
    auto other = lvtest::taoDoc();
    lvtest::dienDayDu(*other, 2);
    const Str lvr = dir.tep("other.lvr");
    lvtest::ghiTep(lvr, lvtest::luu(*other));

    // Answers are queued before dispatch() because the command asks for them while it runs.
    backend.answerFile(lvr);
    ASSERT_TRUE(app->dispatch(33053));
    EXPECT_EQ(app->document().sotracngang, 2);

    const Str ntd = dir.tep("road.ntd");
    backend.answerFile(ntd);
    ASSERT_TRUE(app->dispatch(33172));
    EXPECT_TRUE(fs::exists(ntd.toUtf8()));

    // This command needs two answers, one for dialog 19007 and one for the file dialog.
    backend.answerDialog([](DialogDriver& drv) { drv.ok(); }, 19007);
    backend.answerFile(ntd);
    ASSERT_TRUE(app->dispatch(33174));
    // Sections at 20 and 40 m, profile points at 10 and 20 m and curve apexes
    // at 100 and 200 m: five poles, each read back as a section.
    EXPECT_EQ(app->document().sotracngang, 5);
    // Names are indexed from 1 in order of distance: 20 m occurs twice, so the poles stand at 10,
    // 20, 40, 100 and 200 m, which puts N1 first, C2 third and P2 fifth.
    EXPECT_EQ(u8(app->document().tenmatcat[1]), "N1");
    EXPECT_EQ(u8(app->document().tenmatcat[3]), "C2");
    EXPECT_EQ(u8(app->document().tenmatcat[5]), "P2 ");
    EXPECT_EQ(app->document().soduongcongnam, 2);
    EXPECT_EQ(app->document().chedobinhdo, 1);
    EXPECT_EQ(fileTitles(),
              (std::vector<std::string>{"TÌM FILE CẦN GHÉP NỐI", "CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG file.ntd",
                                        "CHO ĐƯỜNG DẪN VÀ TÊN file.ntd"}));
}

TEST_F(Routing, OlderFileReadersOpenTheirOwnFileDialogs) {
    for (int id : {33223, 33231, 33265, 33267}) {
        // Each command takes one cancelled answer, so no older file is needed to see which dialog
        // it opens.
        backend.cancelFile();
        ASSERT_TRUE(app->dispatch(id)) << id;
    }
    EXPECT_EQ(fileTitles(), (std::vector<std::string>{
                                "TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2012", "TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2013",
                                "TÌM FILE CŨ CỦA PHẦN MỀM SOL BERIN", "TÌM FILE CŨ CỦA PHẦN MỀM SOL BERIN"}));
    // The document counts as modified although all four dialogs were cancelled.
    EXPECT_TRUE(app->document().isModified());
}
