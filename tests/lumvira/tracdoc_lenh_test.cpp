// The profile commands reached from their menu items through the program's
// routing, with scripted forms, answers and file dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "tracdoc_mau.h"
#include "ui/keys.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;
using lvtest::u8;

namespace {

namespace fs = std::filesystem;

// Drives the profile commands as a user would, by dispatching menu ids to a real application
// object with headless prompts. A test fills the document, queues answers for the forms, messages
// and file dialogs that the command will open, dispatches it, then checks the document and the
// recorded prompts. The answers must be queued before the dispatch, in the order the prompts
// appear. Snapshot counts and the modified flag are read around a command to show whether it can
// be undone and whether it marks the project.
class ProfileCommands : public ::testing::Test {
protected:
    // The environment must point into the temporary directory before InitInstance, so that
    // configuration looked up through these variables is not the user's own.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        // Drops whatever the start recorded, so the tests see only the prompts of their own
        // commands.
        backend.clear();
    }
    // The application goes first, while the backend and the temporary directory still exist.
    void TearDown() override { app.reset(); }
    ClumviraDoc& d() { return app->document(); }

    // Answers the range form with a range and a height.
    void phamVi(const char* range, const char* h) {
        backend.answerDialog([range, h](DialogDriver& drv) { drv.type(1023, Str(range)).type(1101, Str(h)).ok(); },
                             148);
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    // Declared last, so it would also be destroyed before the directory and the backend it may
    // use.
    std::unique_ptr<ClumviraApp> app;
};

// The labels are compared in full, with their ampersands and the shortcut text after the tab. The
// accelerator table is checked separately, since the text of a label alone does not make Ctrl+D
// work.
TEST_F(ProfileCommands, MenuItemsKeysAndStates) {
    const struct {
        int id;
        const char* text;
    } items[] = {
        {33030, "Lý T&rình Tương Đối \tCtrl+D"},
        {33038, "Xóa Tất Cả Đường Tự Nhiên"},
        {33040, "Xóa Tất Cả Đường Thiết Kế"},
        {33042, "Xóa Tất Cả Đường Cong Nằm"},
        {33045, "Xóa Tất Cả Chữ"},
        {33046, "Xóa Tất Cả Đường Thẳng"},
        {33051, "&Nâng Hoặc Hạ Cao Độ Tự Nhiên"},
        {33055, "Nâng &Cao Độ Đường Đỏ So Với Đường Tự Nhiên"},
        {33262, "Nân&g Cao Độ Đường Đỏ So Với Đường Đỏ Đã Thiết Kế"},
        {33269, "Ghi L&ý Trình - CĐTN - Tên Cọc - CĐTK Ra Dạng File Text"},
        {33059, "&Bảng Tự Nhiên"},
    };
    for (const auto& it : items) {
        const MenuItem* m = app->mainFrame().menu().findById(it.id);
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(u8(m->text), it.text);
        EXPECT_TRUE(app->isEnabled(it.id)) << it.id;
    }
    const auto ctrlD = parseKeyChord(Str("Ctrl+D"));
    ASSERT_TRUE(ctrlD.has_value());
    EXPECT_EQ(app->mainFrame().accelerators().find(*ctrlD), 33030);

    // The switch and its check mark, twice back to the start; no snapshot.
    d().lytrinhtuongdoi = 1;
    d().setModifiedFlag(false);
    const int truoc = d().soluutam;
    ASSERT_TRUE(app->dispatch(33030));
    EXPECT_EQ(d().lytrinhtuongdoi, 0);
    EXPECT_EQ(app->updateCommand(33030).checked(), std::optional<int>(0));
    ASSERT_TRUE(app->dispatch(33030));
    EXPECT_EQ(d().lytrinhtuongdoi, 1);
    EXPECT_EQ(app->updateCommand(33030).checked(), std::optional<int>(1));
    EXPECT_EQ(d().soluutam, truoc);
    EXPECT_FALSE(d().isModified());
}

// Only the counters are set, as a list counts as empty once its counter is 0. The pointer to
// member lets one loop check a different counter for each command.
TEST_F(ProfileCommands, DeleteAllEmptiesOneListAndUndoBringsItBack) {
    lvtest::themMatCat(d(), 0, 12);
    d().sodiemtntd = 3;
    d().sodinhtk = 4;
    d().soduongcongnam = 2;
    d().sochutd = 5;
    d().soduongthangtd = 6;
    const struct {
        int id;
        int ClumviraDoc::*dem;
    } cases[] = {{33038, &ClumviraDoc::sodiemtntd},
                 {33040, &ClumviraDoc::sodinhtk},
                 {33042, &ClumviraDoc::soduongcongnam},
                 {33045, &ClumviraDoc::sochutd},
                 {33046, &ClumviraDoc::soduongthangtd}};
    for (const auto& c : cases) {
        const int truoc = d().soluutam;
        ASSERT_TRUE(app->dispatch(c.id));
        EXPECT_EQ(d().*c.dem, 0) << c.id;
        // Every delete takes one snapshot. The number wraps from 100 back to 0, which the
        // remainder by 101 allows for.
        EXPECT_EQ(d().soluutam, (truoc + 1) % 101) << c.id;
    }
    EXPECT_EQ(d().sotracngang, 1);
    // One undo reverts only the last command, the one that emptied the straight lines, so their
    // count returns to 6.
    d().OnEditUndo();
    EXPECT_EQ(d().soduongthangtd, 6);
}

// Both ends of the range count: the sections at 100 and 200 drop from 10 to 9.75, while the
// natural point at 201 and the section at 250 keep their heights.
TEST_F(ProfileCommands, RaiseTheNaturalLineAfterTheWarning) {
    auto& doc = d();
    const int a = lvtest::themMatCat(doc, 100, 10);
    const int b = lvtest::themMatCat(doc, 200, 10);
    const int c = lvtest::themMatCat(doc, 250, 10);
    doc.sodiemtntd = 2;
    doc.lytrinhtntd[1] = 100;
    doc.caodotntd[1] = 5;
    doc.lytrinhtntd[2] = 201;
    doc.caodotntd[2] = 5;
    phamVi("0+100   0+200", "-0.25");
    // The warning comes after the form, so its answer is queued second.
    backend.answerMessage(IdOk);
    doc.setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33051));
    EXPECT_FLOAT_EQ(doc.caodotntd[1], 4.75f);
    EXPECT_EQ(doc.caodotntd[2], 5.0f);
    EXPECT_EQ(u8(doc.tunhien[a]), "-10.000 \t9.750\r\n0.000 \t9.750\r\n10.000 \t9.750\r\n");
    EXPECT_EQ(u8(doc.tunhien[b]), u8(doc.tunhien[a]));
    EXPECT_EQ(u8(doc.tunhien[c]), "-10.000 \t10.000\r\n0.000 \t10.000\r\n10.000 \t10.000\r\n");
    EXPECT_TRUE(doc.isModified());
    ASSERT_FALSE(backend.messages().empty());
    EXPECT_EQ(u8(backend.messages().back()),
              "CẢNH BÁO NGUY HIỂM\nCác cao độ trong từng cắt ngang sẽ thay đổi theo\nXem xét kỹ ?");

    // Cancel of the warning changes nothing but still marks the project.
    phamVi("0+100   0+200", "-0.25");
    backend.answerMessage(IdCancel);
    doc.setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33051));
    // A second lowering would have given 4.5; 4.75 shows that Cancel stopped it.
    EXPECT_FLOAT_EQ(doc.caodotntd[1], 4.75f);
    EXPECT_TRUE(doc.isModified());
}

TEST_F(ProfileCommands, GradePointsFromTheStationsAndRaisedGradePoints) {
    auto& doc = d();
    lvtest::themMatCat(doc, 0, 10);
    lvtest::themMatCat(doc, 50, 11);
    lvtest::themMatCat(doc, 100, 12);
    // The rebuild fills the station table from the three sections before the command is run.
    doc.tinhtoantracdoc();
    // The stations at 0 and 50 lie in the range, and their natural heights 10 and 11 plus 1.5 give
    // grade points at 11.5 and 12.5. The station at 100 gives none.
    phamVi("0+000   0+050", "+1.5");
    ASSERT_TRUE(app->dispatch(33055));
    ASSERT_EQ(doc.sodinhtk, 2);
    EXPECT_EQ(doc.lytrinhtk[2], 50.0f);
    EXPECT_FLOAT_EQ(doc.caodotk[2], 12.5f);
    EXPECT_EQ(doc.bankinhdcdung[2], 0.0f);

    doc.bankinhdcdung[2] = 800;
    // Plain metres work as well as the 0+050 form. Only the point at 50 lies in this range: 12.5 +
    // 2 = 14.5, with its radius kept, while the point at 0 stays at 11.5.
    phamVi("50 100", "2");
    ASSERT_TRUE(app->dispatch(33262));
    EXPECT_FLOAT_EQ(doc.caodotk[1], 11.5f);
    EXPECT_FLOAT_EQ(doc.caodotk[2], 14.5f);
    EXPECT_EQ(doc.bankinhdcdung[2], 800.0f);

    // A full grade list takes no more points and says so.
    doc.sodinhtk = lumvira::kSoDinhTk - 1;
    backend.clear();
    phamVi("0 100", "1");
    ASSERT_TRUE(app->dispatch(33055));
    EXPECT_EQ(doc.sodinhtk, lumvira::kSoDinhTk - 1);
    EXPECT_EQ(backend.messages().size(), 1u);
}

// The grade rises 1 m in 40, so the station at 50 lies at 21 + 10 * 0.025 = 21.25.
TEST_F(ProfileCommands, StationTextExport) {
    auto& doc = d();
    lvtest::themMatCat(doc, 0, 10);
    const int b = lvtest::themMatCat(doc, 50, 11);
    doc.tunhien[b] = Str("5.000 \t3.000\r\n"); // no centre: 1000
    lvtest::themDinh(doc, 0, 20);
    lvtest::themDinh(doc, 40, 21);
    lvtest::themDinh(doc, 80, 22);
    doc.tinhtoantracdoc();
    const Str tep = dir.tep("coc.txt");
    // The rebuild reports the station without a centre height; clearing leaves the file prompt as
    // the event to look at.
    backend.clear();
    backend.answerFile(tep);
    doc.setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33269));
    // Binary mode keeps the carriage returns, which are part of the expected text.
    std::ifstream f(tep.toUtf8(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), "0.00000\t 10.00000\t C1\t 20.00000\t\r\n"
                        "50.00000\t 1000.00000\t C2\t 21.25000\t\r\n");
    EXPECT_FALSE(doc.isModified());
    const auto& ev = backend.events().back().file;
    EXPECT_EQ(u8(ev.title), "CHO ÑÖÔØNG DAĂN VAØ TEÂN FILE DÖƠ LIEÄU FILE.TXT");
    EXPECT_EQ(u8(ev.filter), "Files (*.txt)|*.txt||");
    EXPECT_FALSE(ev.open);

    // No grade line: every design field is 10000; cancel writes nothing.
    doc.sodinhtk = 0;
    doc.tinhtoantracdoc();
    backend.answerFile(tep);
    ASSERT_TRUE(app->dispatch(33269));
    std::ifstream g(tep.toUtf8(), std::ios::binary);
    std::stringstream gs;
    gs << g.rdbuf();
    EXPECT_NE(gs.str().find("\t 10000.00000\t\r\n"), std::string::npos);
    backend.cancelFile();
    // The file from the run before must go first, otherwise its presence would say nothing about
    // the cancelled export.
    fs::remove(tep.toUtf8());
    ASSERT_TRUE(app->dispatch(33269));
    EXPECT_FALSE(fs::exists(tep.toUtf8()));
}

TEST_F(ProfileCommands, NaturalLinePointsFromATypedTable) {
    auto& doc = d();
    doc.sodiemtntd = 0;
    // Only the first two rows are stored. Runs of spaces separate the fields, and the rest of a
    // row is the name, spaces included. The third row has no elevation, and nothing from there on
    // is taken.
    Str bang("0+100 12.5 C1\r\n  250   13.25 Cọc có tên dài\r\n0+300\r\n0+400\t9\r\n500 7.5");
    backend.answerDialog([&bang](DialogDriver& drv) { drv.type(1019, bang).ok(); }, 132);
    doc.setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33059));
    ASSERT_EQ(doc.sodiemtntd, 2);
    EXPECT_EQ(doc.lytrinhtntd[1], 100.0f);
    EXPECT_EQ(doc.caodotntd[1], 12.5f);
    EXPECT_EQ(u8(doc.tencoctntd[1]), "C1");
    EXPECT_EQ(doc.lytrinhtntd[2], 250.0f);
    EXPECT_EQ(doc.caodotntd[2], 13.25f);
    EXPECT_EQ(u8(doc.tencoctntd[2]), "Cọc có tên dài");
    EXPECT_TRUE(doc.isModified());

    // Only the first 23 rows are read.
    Str dai;
    // Thirty rows without names: the first 23 are stored, each with a single space as its name.
    for (int i = 1; i <= 30; ++i) dai += lv::format("%d 1\r\n", i * 10);
    doc.sodiemtntd = 0;
    backend.answerDialog([&dai](DialogDriver& drv) { drv.type(1019, dai).ok(); }, 132);
    ASSERT_TRUE(app->dispatch(33059));
    EXPECT_EQ(doc.sodiemtntd, 23);
    EXPECT_EQ(u8(doc.tencoctntd[1]), " ");

    // A full natural line takes nothing more and says so.
    doc.sodiemtntd = lumvira::kSoDiemTnTd - 1;
    backend.clear();
    backend.answerDialog([&dai](DialogDriver& drv) { drv.type(1019, dai).ok(); }, 132);
    ASSERT_TRUE(app->dispatch(33059));
    EXPECT_EQ(doc.sodiemtntd, lumvira::kSoDiemTnTd - 1);
    EXPECT_EQ(backend.messages().size(), 1u);
}

} // namespace
