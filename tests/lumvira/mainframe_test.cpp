// The desktop program's shell: start-up, menu 128, bars per sheet, keys,
// the help commands and the window.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "qt_app.h"
#include "str_print.h"
#include "ui/prompt.h"
#include "ui/script.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using lvtest::qtApp;

// Runs the application object against a headless backend, with its settings and working files in a
// private folder. Tests call start() first, queue answers in backend_ before the command that asks
// for them, and then read the frame, the view and the document.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("lv_shell_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "config");
        fs::create_directories(dir_ / "runtime");
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
        // The application is built only after both environment variables point into the private
        // folder, so whatever it looks up from them lands there.
        app_ = std::make_unique<ClumviraApp>();
    }
    void TearDown() override {
        // The application goes first, because the document's working folder lies under this
        // directory and is in use until the document is destroyed.
        app_.reset();
        fs::remove_all(dir_);
    }
    // An ASSERT in a helper returns from the helper only, so a failed start is recorded but the
    // calling test goes on. By default no project file is named and no real window is made.
    void start(const CommandLineInfo& info = {}, bool window = false) { ASSERT_TRUE(app_->InitInstance(info, window)); }
    // Paints into a recording device, which needs no screen. Painting matters beyond the drawing:
    // it also presents the sheet, so tests call it before they look at the bars of a freshly
    // started program.
    void paint() {
        lv::gdi::RecordingDC dc;
        app_->view().onPaint(dc);
    }
    // The parsed chord is dereferenced unchecked, so the key must be a name that parseKeyChord
    // understands.
    void press(const char* key) { app_->keyDown(*parseKeyChord(Str(key))); }

    // The declaration order matters: scope_ is built from backend_ and app_ runs with both, and
    // members are destroyed in reverse order, so the backend outlives its users.
    HeadlessBackend backend_;
    BackendScope scope_{backend_};
    fs::path dir_;
    std::unique_ptr<ClumviraApp> app_;
};

TEST_F(Shell, StartsOnTheCrossSectionSheetWithOnlyItsToolbar) {
    start();
    const ClumviraDoc& d = app_->document();
    EXPECT_EQ(d.chedotracngang, 1);
    EXPECT_EQ(d.chedotracdoc, 0);
    EXPECT_EQ(d.chedobinhdo, 0);
    EXPECT_EQ(d.sotracngang, 0);
    EXPECT_TRUE(app_->mainFrame().isShown());
    EXPECT_TRUE(app_->mainFrame().isMaximized());
    EXPECT_EQ(app_->mainFrame().windowStyle(), 0x1CF8000u);
    EXPECT_EQ(app_->mainFrame().title(), Str("Untitled - lumvira"));
    // daveln is read after this call, as the sign that the sheet was presented.
    paint(); // the first paint presents the sheet
    EXPECT_EQ(d.daveln, 1);
    CMainFrame& f = app_->mainFrame();
    EXPECT_TRUE(f.isBarVisible(328));
    EXPECT_FALSE(f.isBarVisible(128));
    EXPECT_FALSE(f.isBarVisible(401));
    EXPECT_FALSE(f.isBarVisible(103));
    // Positions 3, 4 and 5 of the menu bar are the popups for cross-sections, profile and plan;
    // only the one for the current sheet is enabled.
    EXPECT_TRUE(f.menu().at(3)->enabled);
    EXPECT_FALSE(f.menu().at(4)->enabled);
    EXPECT_FALSE(f.menu().at(5)->enabled);
    // A plain start must not open any message or dialog.
    EXPECT_TRUE(backend_.events().empty());
}

TEST_F(Shell, SheetCommandsShowTheBarsAndPopupsOfTheirSheet) {
    start();
    // One row per sheet command: which bars are visible, which of the popups at 3 to 5 is enabled,
    // and the three sheet flags. The cross-section row comes last so that the F5 steps further
    // down start from that sheet.
    struct Case {
        int command;
        bool tb128, bar103, tb328, tb401, popup3, popup4, popup5;
        int tn, td, bd;
    } cases[] = {
        {32905, true, true, false, false, false, true, false, 0, 1, 0},
        {32907, false, true, false, true, false, false, true, 0, 0, 1},
        {32904, false, false, true, false, true, false, false, 1, 0, 0},
    };
    CMainFrame& f = app_->mainFrame();
    ClumviraDoc& d = app_->document();
    for (const auto& c : cases) {
        // Cleared in every round, so the flag checked below was set by this command and not by the
        // one before.
        d.setModifiedFlag(false);
        // No paint follows: the bars and popups must already be right when the dispatch returns.
        ASSERT_TRUE(app_->dispatch(c.command));
        EXPECT_EQ(f.isBarVisible(128), c.tb128) << c.command;
        EXPECT_EQ(f.isBarVisible(103), c.bar103) << c.command;
        EXPECT_EQ(f.isBarVisible(328), c.tb328) << c.command;
        EXPECT_EQ(f.isBarVisible(401), c.tb401) << c.command;
        EXPECT_EQ(f.menu().at(3)->enabled, c.popup3) << c.command;
        EXPECT_EQ(f.menu().at(4)->enabled, c.popup4) << c.command;
        EXPECT_EQ(f.menu().at(5)->enabled, c.popup5) << c.command;
        EXPECT_EQ(d.chedotracngang, c.tn);
        EXPECT_EQ(d.chedotracdoc, c.td);
        EXPECT_EQ(d.chedobinhdo, c.bd);
        EXPECT_TRUE(d.isModified()) << c.command;
        // Check marks are refreshed here, not by the dispatch, so this call has to come before the
        // item is read.
        app_->updateMenu();
        EXPECT_TRUE(f.menu().findById(c.command)->checked);
    }
    // F5 cycles without marking the project changed; a mixed state only repaints.
    d.setModifiedFlag(false);
    // Starting from cross-sections, the three presses lead to the profile, the plan and back to
    // cross-sections.
    press("F5");
    EXPECT_EQ(d.chedotracdoc, 1);
    press("F5");
    EXPECT_EQ(d.chedobinhdo, 1);
    press("F5");
    EXPECT_EQ(d.chedotracngang, 1);
    EXPECT_FALSE(d.isModified());
    d.chedotracdoc = 1; // two flags set
    // With both flags at 1 there is no single current sheet to step on from, so the flags must
    // stay as they are.
    press("F5");
    EXPECT_EQ(d.chedotracngang, 1);
    EXPECT_EQ(d.chedotracdoc, 1);
}

TEST_F(Shell, LoadedProjectOpensOnItsSavedSheet) {
    start();
    ClumviraDoc& d = app_->document();
    // Picks the plan, which is not the sheet a new project starts on, so finding it again after
    // loading proves that it came from the file.
    app_->dispatch(32907);
    const Str path = Str::fromUtf8((dir_ / "plan.lvr").string());
    // The file name is queued first, because Save As asks for it while the dispatch is still
    // running.
    backend_.answerFile(path);
    ASSERT_TRUE(app_->dispatch(57604));
    // The first program is gone before the second is built, so nothing can pass between them
    // except the saved file.
    app_.reset();
    app_ = std::make_unique<ClumviraApp>();
    CommandLineInfo info;
    info.action = CommandLineInfo::Action::FileOpen;
    info.fileName = path;
    start(info);
    EXPECT_EQ(app_->document().chedobinhdo, 1);
    EXPECT_EQ(app_->document().pathName(), path);
    // Start-up restores the flags, but the bars are read after the first paint, which presents the
    // loaded sheet.
    paint();
    EXPECT_TRUE(app_->mainFrame().isBarVisible(401));
    EXPECT_FALSE(app_->mainFrame().isBarVisible(328));
    (void)d;
}

TEST_F(Shell, FileThatCannotBeOpenedEndsTheStart) {
    CommandLineInfo info;
    info.action = CommandLineInfo::Action::FileOpen;
    info.fileName = Str::fromUtf8((dir_ / "missing.lvr").string());
    // Called directly, since start() would report the expected false as a failure. Exactly one
    // message must tell the user why the program ends.
    EXPECT_FALSE(app_->InitInstance(info, false));
    EXPECT_EQ(backend_.messages().size(), 1u);
}

// A zero-byte project on the command line used to start as a new project.
TEST_F(Shell, ZeroByteFileEndsTheStartAsADamagedOneDoes) {
    const std::filesystem::path rong = dir_ / "rong.lvr";
    // Opening the stream for writing creates the file, and closing it at once leaves it at zero
    // bytes.
    std::ofstream(rong).close();
    CommandLineInfo info;
    info.action = CommandLineInfo::Action::FileOpen;
    info.fileName = Str::fromUtf8(rong.string());
    EXPECT_FALSE(app_->InitInstance(info, false));
    ASSERT_EQ(backend_.messages().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test: the message
    // must begin with the file's name and the words for damaged, and whatever follows is free.
    EXPECT_EQ(backend_.messages()[0].toUtf8().rfind("Tệp " + rong.string() + " bị hỏng", 0), 0u);
}

// Every item of menu 128 with its id and text, in order within its popup.
TEST_F(Shell, Menu128HoldsEveryItem) {
    start();
    Menu& m = app_->mainFrame().menu();
    const char* tops[] = {"  &File",  "&Edit",       "&Xem",    "Trắc &Ngang", "Tr&ắc Dọc",
                          "&Bình Đồ", "&Khối Lượng", "<<&Left", "&Right>>",    "&Up",
                          "&Down",    "&In",         "&out",    "&Help",       "Section"};
    // 0 marks a popup. The other entries are commands that sit directly on the bar and run without
    // opening a menu, so their ids are checked as well.
    const int topIds[] = {0, 0, 0, 0, 0, 0, 0, 32914, 32916, 32918, 32920, 32922, 32924, 0, 32774};
    ASSERT_EQ(m.count(), 15);
    // Showing the frame painted the cross-section sheet, which rewrites the
    // last item with the current section; the rest is the menu as loaded.
    EXPECT_EQ(m.at(14)->text, Str("Section [ 0/0 ]"));
    // Stops before index 14, whose text has already been rewritten and is checked on its own
    // above.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(m.at(i)->text, Str(tops[i])) << i;
        EXPECT_EQ(m.at(i)->id, topIds[i]) << i;
        EXPECT_EQ(m.at(i)->isPopup(), topIds[i] == 0) << i;
    }
    struct Item {
        int id; // 0 separator, -1 popup
        const char* text;
    };
    // Compares one popup with its expected list, item by item. The count is an ASSERT because the
    // loop indexes the list by the menu's position; a mismatch leaves the lambda and the next
    // popup is still checked.
    auto check = [](Menu& popup, std::vector<Item> items, const char* where) {
        ASSERT_EQ(popup.count(), static_cast<int>(items.size())) << where;
        for (int i = 0; i < popup.count(); ++i) {
            const MenuItem* it = popup.at(i);
            const Item& e = items[static_cast<size_t>(i)];
            // Separators and popups have no command id to compare, so 0 and -1 stand in for them
            // in the lists. A nested popup is checked here only for its kind and label; its
            // content needs a call of its own.
            if (e.id == 0) {
                EXPECT_TRUE(it->isSeparator()) << where << " " << i;
            } else if (e.id == -1) {
                EXPECT_TRUE(it->isPopup()) << where << " " << i;
                EXPECT_EQ(it->text, Str(e.text)) << where << " " << i;
            } else {
                EXPECT_EQ(it->id, e.id) << where << " " << i;
                EXPECT_EQ(it->text, Str(e.text)) << where << " " << i;
            }
        }
    };
    check(*m.subMenu(0),
          {{0, ""},
           {57600, "&New\tCtrl+N"},
           {0, ""},
           {57601, "&Open...\tCtrl+O"},
           {33231, "Open file của phần mềm cũ V&EMO RIKA 2013"},
           {33223, "Open file của phần mềm cũ &VEMO RIKA 2012"},
           {0, ""},
           {57603, "&Save\tCtrl+S"},
           {57604, "Save &As..."},
           {0, ""},
           {-1, "Đọc Mở &File Chương Trình SOL BERÌN"},
           {0, ""},
           {-1, "Đọc &Mở File Chương Trình NovaTDN"},
           {0, ""},
           {57607, "&Print...\tCtrl+P"},
           {57609, "Print Pre&view"},
           {57606, "P&rint Setup..."},
           {0, ""},
           {57616, "Recent File"},
           {0, ""},
           {57665, "E&xit"}},
          "File");
    // Index 10 counts separators too: it is the first -1 entry in the File list above, and the one
    // at 12 is the NovaTDN popup.
    check(*m.subMenu(0)->subMenu(10),
          {{33265, "Đọc File Trắc Ngang *.vg&n Của Chương Trình SOL BERÌN"},
           {33267, "Đọc File Trắc Dọc *.vg&d Của Chương Trình SOL BERÌN"}},
          "File/SOL BERÌN");
    check(*m.subMenu(0)->subMenu(12),
          {{33172, "&Chuyển Dữ Liệu Qua Chương Trình NovaTDN"}, {33174, "Đọc &Dữ Liệu Của Chương Trình NovaTDN"}},
          "File/NovaTDN");
    check(*m.subMenu(1),
          {{0, ""},
           {32794, "&Redo\tCtrl+Y"},
           {32792, "&Undo\tCtrl+Z"},
           {0, ""},
           {32788, "Nhậ&p Chiếu Dài Cây Số \tCtrl+K"},
           {33049, "&Xóa Theo Lý Trình\tCtrl+Shift+Delete"},
           {33053, "&Nối Dữ Liệu từ File Khác"},
           {33259, "&Sửa Lý Trình Cho Cả Trắc Ngang Trắc Dọc Bình Đồ"},
           {0, ""},
           {-1, "Đọc Mở &File Chương Trình SOL BERÌN"},
           {0, ""},
           {-1, "Đọc &Mở File Chương Trình NovaTDN"}},
          "Edit");
    // The ids are the same as under File, but the labels differ in where the access key sits. A
    // lookup by id alone therefore cannot tell the two items apart, which is why the test walks
    // down by position.
    check(*m.subMenu(1)->subMenu(9),
          {{33265, "Đọ&c File Trắc Ngang *.vgn Của Chương Trình SOL BERÌN"},
           {33267, "Đọc &File Trắc Dọc *.vgd Của Chương Trình SOL BERÌN"}},
          "Edit/SOL BERÌN");
    check(*m.subMenu(1)->subMenu(11),
          {{33172, "&Chuyển Dữ Liệu Qua Chương Trình NovaTDN"}, {33174, "Đọc &Dữ Liệu Của Chương Trình NovaTDN"}},
          "Edit/NovaTDN");
    // All three items show F5, although that key steps to the next sheet and does not go to a
    // fixed one.
    check(*m.subMenu(2),
          {{32904, "&Xem Bản Vẽ Phần Trắc Ngang\tF5"},
           {32905, "Xem &Bản Vẽ Phần Trắc Dọc\tF5"},
           {32907, "Xem Bản &Vẽ Phần Bình Đồ\tF5"}},
          "Xem");
    check(*m.subMenu(13),
          {{0, ""},
           {57664, "&Thông Tin Về Chương Trình\tF1"},
           {0, ""},
           {33111, "Hướng &Dẫn Cài Đặt Chương Trình"},
           {33121, "&Hướng Dẫn Nhập Số Liệu Khảo Sát"},
           {33122, "Hướng Dẫn Thiết &Kế"},
           {0, ""},
           {33107, "&Xem Chi Tiết Đơn Vị Phát Hành Chương Trình"},
           {0, ""},
           {33109, "&Liên Hệ Qua Mail"}},
          "Help");
    // Images beside the items, the same in both check states.
    EXPECT_EQ(m.subMenu(0)->findById(57600)->bitmap, 358);
    // An image is found by the command's id within its own popup.
    EXPECT_EQ(m.subMenu(1)->findById(33053)->bitmap, 382);
    EXPECT_EQ(m.subMenu(13)->findById(33109)->bitmap, 387);
}

TEST_F(Shell, BarsHoldTheirButtonsAndTexts) {
    start();
    CMainFrame& f = app_->mainFrame();
    ASSERT_NE(f.toolBar(128), nullptr);
    EXPECT_EQ(f.toolBar(128)->buttons.size(), 33u);
    // A 0 is a gap between button groups and counts as an entry, so the sizes checked for the
    // other two toolbars include their gaps as well.
    EXPECT_EQ(f.toolBar(328)->buttons,
              (std::vector<int>{57600, 57601, 0, 57603, 57607, 57609, 0,     32792, 32794, 0,     32772, 32773,
                                32781, 32783, 0, 32785, 32851, 0,     32855, 32859, 32861, 32863, 0,     32788,
                                33049, 33053, 0, 32890, 0,     32867, 0,     32870, 0,     33230, 0,     57664}));
    EXPECT_EQ(f.toolBar(401)->buttons.size(), 29u);
    ASSERT_NE(f.dialogBar(), nullptr);
    EXPECT_EQ(f.dialogBar()->title, Str("Dialog Bar trắc dọc"));
    EXPECT_EQ(f.dialogBar()->layout.cx, 567);
    EXPECT_EQ(f.dialogBar()->layout.controls.size(), 15u);
    // The trailing space belongs to the initial text.
    EXPECT_EQ(f.dialogBarText(1009), Str("None "));
    EXPECT_EQ(f.dialogBarText(1008), Str("Static"));
    // Changes the text of one control by its id; reading it back shows that the leading spaces are
    // kept.
    f.setDialogBarText(1008, Str("  KM1+20,H=5.0m"));
    EXPECT_EQ(f.dialogBarText(1008), Str("  KM1+20,H=5.0m"));

    EXPECT_EQ(f.messageText(), Str("For Help, press F1"));
    EXPECT_EQ(f.statusFont().lfHeight, 16);
    // A pane keeps this sizing text apart from the text it shows, which is read through paneText
    // below.
    EXPECT_EQ(f.statusBar().pane(32775)->sizeText, Str("TrangtrenTTrang"));
    // Pane texts are refreshed by this call, so it must come before the page text is read.
    app_->updateStatus();
    // The painted sheet of a project without sections shows its logo page.
    EXPECT_EQ(f.paneText(32775), Str("Trang : 0/1"));
}

TEST_F(Shell, UndoAndRedoKeysReachTheDocument) {
    start();
    ClumviraDoc& d = app_->document();
    // Marks the project with a number in two places, the current section and its name, so a
    // restored snapshot can be told from the others.
    auto state = [&](int s) {
        d.sotracngang = 1;
        d.tenmatcat[1] = Str("S") + Str(std::to_string(s));
        d.tracnganghienhanh = s;
    };
    // Each luutam stores the state before the next change: 0 and 1 are in snapshots, while 2
    // exists only in the document when the first undo comes.
    state(0);
    d.luutam();
    state(1);
    d.luutam();
    state(2);
    // Goes through the key table and the command dispatch, unlike the document's own undo tests,
    // which call the handlers directly. The first undo leaves 2 and restores 1, the second
    // restores 0.
    press("Ctrl+Z");
    EXPECT_EQ(d.tracnganghienhanh, 1);
    press("Ctrl+Z");
    EXPECT_EQ(d.tracnganghienhanh, 0);
    press("Ctrl+Y");
    EXPECT_EQ(d.tracnganghienhanh, 1);
    EXPECT_EQ(d.tenmatcat[1], Str("S1"));
    // The newest state, which Undo left, comes back.
    press("Ctrl+Y");
    EXPECT_EQ(d.tracnganghienhanh, 2);
    EXPECT_EQ(d.tenmatcat[1], Str("S2"));
}

TEST_F(Shell, ShellKeysAndDisabledFrameworkKeys) {
    start();
    // A key and its command are separate matters here: Ctrl+C is still bound to 57634, but that
    // command is disabled, so pressing the key finds a command that cannot run.
    struct Case {
        const char* key;
        int command;
        bool enabled;
    } cases[] = {
        {"Ctrl+N", 57600, true},
        {"Ctrl+O", 57601, true},
        {"Ctrl+S", 57603, true},
        {"Ctrl+P", 57607, true},
        {"F1", 57664, true},
        {"Shift+F1", 57664, true},
        {"Ctrl+C", 57634, false},
        {"Ctrl+Insert", 57634, false},
        {"Shift+Delete", 57635, false},
        {"Ctrl+V", 57637, false},
        {"Alt+Backspace", 57643, false},
        {"Shift+F6", 57681, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app_->mainFrame().accelerators().find(*parseKeyChord(Str(c.key))), c.command) << c.key;
        EXPECT_EQ(app_->isEnabled(c.command), c.enabled) << c.key;
    }
    // Items of commands nobody handles stay grey.
    app_->mainFrame().menu().subMenu(13)->append(menuItem(40000, Str("not built")));
    // Enabled states are worked out again here; without the call the appended item would keep the
    // state it was created with.
    app_->updateMenu();
    EXPECT_FALSE(app_->mainFrame().menu().findById(40000)->enabled);
    EXPECT_TRUE(app_->mainFrame().menu().findById(57600)->enabled);
    EXPECT_FALSE(app_->mainFrame().menu().findById(57616)->enabled); // no recent files yet
}

TEST_F(Shell, HelpCommandsOpenTheLocalAboutBoxAndTheTestDialogDoesNothing) {
    start();
    // All five help commands lead to the same dialog, number 100.
    for (int id : {57664, 33107, 33111, 33121, 33122}) {
        // Drops what the previous round recorded, so the list compared below holds this command's
        // dialogs only.
        backend_.clear();
        // Answers have to be queued before the dispatch, because the dialog is run to its end
        // inside it.
        backend_.answerDialog(DialogAnswer{100, {{DialogStep::Kind::Ok, 0, {}, 0}}, {}});
        ASSERT_TRUE(app_->dispatch(id)) << id;
        EXPECT_EQ(backend_.dialogs(), std::vector<int>{100}) << id;
    }
    backend_.clear();
    // Remembered rather than assumed, so the last check holds whatever the flag was: the test
    // dialog must not change it.
    const bool modified = app_->document().isModified();
    backend_.answerDialog(DialogAnswer{413, {{DialogStep::Kind::Ok, 0, {}, 0}}, {}});
    ASSERT_TRUE(app_->dispatch(33109));
    // One event is one box: no message may follow the dialog when it closes with OK.
    ASSERT_EQ(backend_.events().size(), 1u);
    EXPECT_EQ(backend_.events()[0].caption, Str("Dialog"));
    EXPECT_EQ(backend_.events()[0].answer, IdOk);
    EXPECT_EQ(app_->document().isModified(), modified);
}

TEST_F(Shell, ScriptRunsCommandsAndAnswersTheirBoxes) {
    start();
    // The runner's record and its errors go to separate streams, so the record can be compared and
    // the errors shown when the run fails.
    std::ostringstream out, err;
    ScriptRunner runner(*app_, backend_, out, err);
    // Undo with no snapshot yet tells that it found none.
    const int rc = runner.run(Str("command 32905\nmessage ok\nkey Ctrl+Z\ndialog 413\n  ok\ncommand 33109\n"));
    // In the script the answer lines stand before the step that opens the box: "message ok" waits
    // for Ctrl+Z, and the answer for dialog 413 waits for command 33109.
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_EQ(app_->document().chedotracdoc, 1);
    const std::string o = out.str();
    // Answer lines leave no trace of their own in the record: "key Ctrl+Z" follows "command 32905"
    // directly, and the answer shows up only beside the box that used it.
    EXPECT_NE(o.find("command 32905\nkey Ctrl+Z\nmessage \""), std::string::npos) << o;
    EXPECT_NE(o.find("[OK] -> OK\ncommand 33109\ndialog 413 \"Dialog\"\ndialog 413 -> OK\n"), std::string::npos) << o;
}

// A command's own string, not its menu label, shows in the message pane while
// the pointer is on its item or button; the same sentence is its tooltip.
TEST_F(Shell, CommandsShowTheirOwnPromptsNotTheirMenuLabels) {
    start();
    const struct {
        int id;
        const char* prompt;
    } cases[] = {
        {32792, "Khôi phụ dữ liệu cũ, nhấn Ctrl+Z"},
        {32794, "Lấy lại dữ liệu mới UNDO nhấn Ctrl+Y"},
        {33053, "Nối 2 file lại thành 1 file"},
        {33223, "Nếu mở file bị lỗi thì có thể file của bạn là file cũ của chương trình VEMO RIKA 2012, thì bạn sử "
                "dụng chức năng này."},
        {32870, "Xem sơ bộ khối lượng, nhấn F2"},
        {32867, "Kiểm tra các mặt cắt đặt biệt tại vị trí đầu cầu đển bạn biết tránh nhầm lẫn thiếu hoạc dư khối "
                "lượng"},
        {33230, "Xuất ra một bảng khối lượng qua file excel dạng file.txt, nhấn Alt+0"},
        {32875, "Chuyển file tính khối lượng đào đắp phần ngoài qua file excel dạng file.txt, nhấn Alt+1"},
        {32877, "Chuyển file tính khối lượng phần mở rộng qua file excel dạng file.txt, nhấn Alt+2"},
        {32879, "Chuyển file tính khối lượng phần mặt đường hiện hữu qua file excel dạng file.txt, nhấn Alt+3"},
        {32881, "Chuyển file tính khối lượng phần vét hữu cơ _ Đánh cấp qua file excel dạng file.txt, nhấn Alt+4"},
        {33273, "Chuyển file tính khối lượng chi tiết khối lượng đào đắp"},
    };
    // Script and expected record are built from the same table: every id gives one input line and
    // one output line with its sentence in quotes.
    std::string script, expected;
    for (const auto& c : cases) {
        script += "highlight " + std::to_string(c.id) + "\n";
        expected += "highlight " + std::to_string(c.id) + " \"" + c.prompt + "\"\n";
    }
    std::ostringstream out, err;
    ScriptRunner runner(*app_, backend_, out, err);
    ASSERT_EQ(runner.run(Str::fromUtf8(script)), 0) << err.str();
    // The whole record is compared, so an extra line or a changed order fails as well.
    EXPECT_EQ(out.str(), expected);
    // The buttons of toolbar 328 show the same sentence as their tooltip.
    for (const auto& c : cases) EXPECT_EQ(app_->mainFrame().commandTip(c.id), Str::fromUtf8(c.prompt)) << c.id;
}

TEST_F(Shell, PrintingFromTheCommandLineWritesThePdfBesideTheProject) {
    // Qt's printing classes need an application object, so it has to exist before anything is
    // printed.
    qtApp();
    start();
    const Str path = Str::fromUtf8((dir_ / "road.lvr").string());
    backend_.answerFile(path);
    // Saving the new, empty project gives the second run a real file to print.
    ASSERT_TRUE(app_->dispatch(57604));
    app_.reset();
    app_ = std::make_unique<ClumviraApp>();
    CommandLineInfo info;
    info.action = CommandLineInfo::Action::FilePrint;
    info.fileName = path;
    // Printing happens inside InitInstance, so the capture must already be running when it is
    // called.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(app_->InitInstance(info, false));
    const std::string out = testing::internal::GetCapturedStdout();
    // With a default printer set up the job goes there and no PDF is expected, so the file and its
    // printed path are checked only without one.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(out, (dir_ / "road.pdf").string() + "\n");
        // A lower bound, not an exact size: it is there to catch an empty or broken-off file.
        EXPECT_GT(fs::file_size(dir_ / "road.pdf"), 500u);
    }
    // A print job from the command line must not bring up the main frame.
    EXPECT_FALSE(app_->mainFrame().isShown());
}

// lumvira /p is a batch job: a print that wrote nothing ends it with status 1
// and says why on stderr; one that wrote the PDF, with 0.
TEST_F(Shell, APrintFromTheCommandLineThatWroteNothingEndsWithStatus1) {
    qtApp();
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up: prints go to it";
    fs::copy_file(fs::path(LV_SOURCE_DIR) / "examples" / "sample.lvr", dir_ / "road.lvr");
    // Runs the built program as a separate process, since the exit status cannot be seen from
    // inside the test. The offscreen platform lets Qt run without a display, and the redirections
    // keep the two output streams apart for the checks.
    const std::string chay = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " /p " +
                             (dir_ / "road.lvr").string() + " > " + (dir_ / "out.txt").string() + " 2> " +
                             (dir_ / "err.txt").string();
    // Reads a whole output file into a string; the empty braces are the end-of-stream iterator. A
    // file that cannot be opened gives an empty string.
    const auto doc = [&](const char* ten) {
        std::ifstream in(dir_ / ten);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // std::system returns a wait status, which is 0 only when the command exited normally with 0,
    // so it can be compared without unpacking it.
    EXPECT_EQ(std::system(chay.c_str()), 0) << doc("err.txt");
    EXPECT_EQ(doc("out.txt"), (dir_ / "road.pdf").string() + "\n");
    // Where the PDF would go stands a folder.
    fs::remove(dir_ / "road.pdf");
    // A directory under the PDF's name cannot be opened for writing as a file, so the print fails
    // whatever rights the user running the test has.
    fs::create_directory(dir_ / "road.pdf");
    const int trangThai = std::system(chay.c_str());
    // The exit status has a meaning only if the process ended by itself and not by a signal, so
    // this is asserted first.
    ASSERT_TRUE(WIFEXITED(trangThai));
    EXPECT_EQ(WEXITSTATUS(trangThai), 1);
    EXPECT_NE(doc("err.txt").find("Không in được: "), std::string::npos) << doc("err.txt");
    // The redirection empties out.txt at the start of the second run, so the path from the first
    // run is gone and an empty file means that no PDF was announced.
    EXPECT_EQ(doc("out.txt"), "");
}

// With no printer the PDF's pages take the page each sheet is laid out for:
// the cross-section grid a page wider than tall, the profile (its band table
// at the foot, the drawing above it) and the plan's empty page upright.
TEST_F(Shell, PdfPagesFollowTheSheetsPage) {
    qtApp();
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up: prints go to it";
    start();
    const Str path = Str::fromUtf8((dir_ / "road.lvr").string());
    backend_.answerFile(path);
    ASSERT_TRUE(app_->dispatch(57604));
    ASSERT_TRUE(app_->dispatch(32904)); // a section to print
    // Each row names a sheet command and whether its page should be wider than tall.
    const struct {
        int sheet;
        bool wide;
    } cases[] = {{32905, false}, {32907, false}, {32904, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(app_->dispatch(c.sheet)) << c.sheet;
        // The same file name is used for every sheet, so the old PDF is removed; otherwise a print
        // that wrote nothing would be judged by the page of the sheet before.
        fs::remove(dir_ / "road.pdf");
        // The capture only keeps the print command's output out of the test log; its text is not
        // used.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(app_->dispatch(57608)) << c.sheet;
        testing::internal::GetCapturedStdout();
        std::ifstream in(dir_ / "road.pdf", std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Looks for the first page box in the raw bytes of the PDF, whose lower left corner is 0
        // 0, so the next two numbers are the page's width and height.
        const auto at = pdf.find("/MediaBox [0 0 ");
        ASSERT_NE(at, std::string::npos) << c.sheet;
        // The text searched for is 15 characters long, so the cut starts at the width: "595 842]"
        // would give w = 595 and h = 842.
        std::istringstream box(pdf.substr(at + 15, 40));
        double w = 0, h = 0;
        box >> w >> h;
        EXPECT_EQ(w > h, c.wide) << c.sheet << ": " << w << " x " << h;
        // PDF units are 1/72 inch: the long side of A4, 297 mm, is about 841.9 units and is
        // written as 842. Taking the larger of the two numbers makes the check hold for upright
        // and wide pages alike.
        EXPECT_EQ(std::max(w, h), 842.0) << c.sheet; // A4
    }
}

TEST_F(Shell, WindowShowsOnlyTheCrossSectionToolbarAfterTheFirstPaint) {
    qtApp();
    // The only test in this fixture that asks for a real window; the others read the frame's own
    // model of bars and menu.
    start({}, true);
    QMainWindow* w = app_->window();
    ASSERT_NE(w, nullptr);
    // Showing a window sets off events that post further events, so several rounds are run before
    // the repaint and the visibility checks.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    w->repaint();
    QApplication::processEvents();
    // Finds a bar by its Qt object name and returns null when the window has none of that name.
    auto bar = [&](const char* name) { return w->findChild<QToolBar*>(name); };
    ASSERT_NE(bar("toolbar328"), nullptr);
    EXPECT_TRUE(bar("toolbar328")->isVisible());
    EXPECT_FALSE(bar("toolbar128")->isVisible());
    EXPECT_FALSE(bar("toolbar401")->isVisible());
    EXPECT_FALSE(bar("dialogbar")->isVisible());
    // The list holds pointers to the window's actions and is read again after the menu changes
    // below, so the window must update these actions in place; replacing them would leave the
    // pointers stale.
    const auto actions = w->menuBar()->actions();
    ASSERT_EQ(actions.size(), 15);
    EXPECT_EQ(w->windowTitle(), QString("Untitled - lumvira"));
    EXPECT_TRUE(actions[3]->isEnabled());
    EXPECT_FALSE(actions[4]->isEnabled());

    // Presenting another sheet and rewriting the section item reach the window.
    ASSERT_TRUE(app_->dispatch(32905));
    CMainFrame& f = app_->mainFrame();
    // Changes only the frame's menu model; drawMenuBar then carries the new text over to the
    // window.
    f.menu().modifyByPosition(14, 0, Str("Section [ 2/7 ]"));
    f.drawMenuBar();
    QApplication::processEvents();
    // Profile is now the current sheet, so popup 4 takes over from popup 3, and toolbar 128 and
    // the dialog bar take the place of toolbar 328.
    EXPECT_FALSE(actions[3]->isEnabled());
    EXPECT_TRUE(actions[4]->isEnabled());
    EXPECT_EQ(actions[14]->text(), QString("Section [ 2/7 ]"));
    EXPECT_TRUE(bar("toolbar128")->isVisible());
    EXPECT_TRUE(bar("dialogbar")->isVisible());
    EXPECT_FALSE(bar("toolbar328")->isVisible());
}

} // namespace
