// The single-document application: routing, the update pass, the file
// commands with their save prompt, the recent files and the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "file_size_limit.h"
#include "str_print.h"
#include "ui/application.h"
#include "ui/commandids.h"
#include "ui/headless_window.h"
#include "ui/prompt.h"

using namespace lv;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

// A document of one number, stored after a fixed marker. The tests follow value to see whether
// content was kept, loaded or reset, and news to count how often a new document was started.
class NumberDoc : public Document {
public:
    int32_t value = 0;
    int news = 0;
    bool onNewDocument() override {
        Document::onNewDocument();
        value = 0;
        ++news;
        return true;
    }
    void serialize(Archive& ar) override {
        if (ar.isStoring()) {
            ar.writeInt32(0x4C56);
            ar.writeInt32(value);
        } else {
            // The marker is checked before value is assigned, so a foreign file ends the read with
            // an ArchiveError and never supplies a number.
            if (ar.readInt32() != 0x4C56) throw ArchiveError(ArchiveError::Kind::BadFormat, "not ours");
            value = ar.readInt32();
        }
    }
};

class CountingView : public View {
public:
    int updates = 0;
    void onDocumentUpdate() override { ++updates; }
};

// A whole application without a display: document, frame and view are bound to one Application,
// and message boxes and file dialogs are answered by the backend. The order of members matters:
// scope refers to backend and so comes after it, which also means it is destroyed first.
struct AppFixture : ::testing::Test {
    HeadlessBackend backend;
    BackendScope scope{backend};
    fs::path dir;
    Application app{Str("lumvira")};
    NumberDoc doc;
    Frame frame;
    CountingView view;

    void SetUp() override {
        // Process id and test name keep the folders of tests running side by side apart; what an
        // earlier run left under the same name is removed before use.
        dir = fs::temp_directory_path() / ("lv_ui_app_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        app.setDocTemplate(DocTemplate{Str("lumvira Files (*.lvr)"), Str(".lvr"), Str("lumvira")});
        // The File popup must stay at index 0 with the recent file entry at index 1, because the
        // recent list test looks there. In the Edit popup, command 100 never gets a handler, and
        // 200 gets one in the test that needs it.
        frame.setMenu(Menu(
            {menuPopup(Str("&File"), {menuItem(cmd::FileNew, Str("&New")), menuItem(cmd::FileMru1, Str("Recent File")),
                                      menuSeparator(), menuItem(cmd::AppExit, Str("E&xit"))}),
             menuPopup(Str("&Edit"), {menuItem(100, Str("Nobody")), menuItem(200, Str("Checked"))})}));
        app.bind(doc, frame, view);
        // The list holds at most four paths and is stored in the file "recent" of the test folder,
        // which the tests read directly.
        app.setRecentFiles(std::make_unique<RecentFileList>((dir / "recent").string(), 4));
        // New and Open are connected here; Save, Save As and Exit are dispatched by the tests
        // without a handler from this fixture.
        app.onCommand(cmd::FileNew, [this] { app.newDocument(); });
        app.onCommand(cmd::FileOpen, [this] { app.onFileOpen(); });
        // Comes last, when everything is bound, so that each test begins with an untitled,
        // unmodified document and a view that has been updated.
        app.newDocument();
    }
    void TearDown() override { fs::remove_all(dir); }

    Str path(const char* name) const { return Str::fromUtf8((dir / name).string()); }
    // Saves through a separate document, so the bound one keeps its value, path and modified flag.
    // The assertion ends just this helper, not the calling test.
    void writeProject(const char* name, int32_t value) {
        NumberDoc other;
        other.value = value;
        ASSERT_TRUE(other.onSaveDocument(path(name)));
    }
};

using Routing = AppFixture;

// Command 1 is registered from the application up to the view, the reverse of the expected order,
// so the order of registration cannot explain the result. One handler runs and routing stops
// there: the log has "view " for command 1 and "frame2 " for command 2, and command 3 finds
// nobody.
TEST_F(Routing, ViewComesFirstThenDocumentFrameApplication) {
    std::string order;
    app.onCommand(1, [&] { order += "app "; });
    frame.onCommand(1, [&] { order += "frame "; });
    doc.onCommand(1, [&] { order += "doc "; });
    view.onCommand(1, [&] { order += "view "; });
    frame.onCommand(2, [&] { order += "frame2 "; });
    app.onCommand(2, [&] { order += "app2 "; });
    EXPECT_TRUE(app.dispatch(1));
    EXPECT_TRUE(app.dispatch(2));
    EXPECT_FALSE(app.dispatch(3));
    EXPECT_EQ(order, "view frame2 ");
}

TEST_F(Routing, CommandsWithoutHandlerAreDisabledAndUpdateHandlersDecide) {
    // An empty handler is enough to enable command 200. Its check mark comes from another object,
    // the document, so the update pass has to look beyond the view that holds the handler.
    view.onCommand(200, [] {});
    int flag = 1;
    doc.onUpdate(200, [&](CommandUI& ui) { ui.setCheck(flag); });
    EXPECT_FALSE(app.isEnabled(100));
    EXPECT_TRUE(app.isEnabled(200));
    app.updateMenu();
    EXPECT_FALSE(frame.menu().findById(100)->enabled);
    EXPECT_TRUE(frame.menu().findById(200)->checked);
    // The handler holds flag by reference, but the menu takes the new state only with the next
    // updateMenu.
    flag = 0;
    app.updateMenu();
    EXPECT_FALSE(frame.menu().findById(200)->checked);

    // A disabled command is not run, also through its accelerator.
    int runs = 0;
    view.onCommand(300, [&] { ++runs; });
    view.onUpdate(300, [](CommandUI& ui) { ui.enable(false); });
    frame.accelerators().add(Str("Ctrl+Q"), 300);
    // The key is reported as used although its command is disabled, while dispatch of the same
    // command returns false.
    EXPECT_TRUE(app.keyDown({letterKey('Q'), Ctrl}));
    EXPECT_FALSE(app.dispatch(300));
    EXPECT_EQ(runs, 0);
}

using FileCommands = AppFixture;

TEST_F(FileCommands, NewStartsUntitledAndRepaints) {
    EXPECT_EQ(doc.title(), Str("Untitled"));
    EXPECT_EQ(frame.title(), Str("Untitled - lumvira"));
    // The fixture has already started a new document; the test asks for at least one update and
    // does not fix how many.
    EXPECT_GE(view.updates, 1);
}

TEST_F(FileCommands, SavePromptAnswersDecide) {
    struct Case {
        int answer;
        bool proceeds;
        bool saved;
    } cases[] = {{IdYes, true, true}, {IdNo, true, false}, {IdCancel, false, false}};
    for (const auto& c : cases) {
        backend.clear();
        // The document is unmodified here, so this call asks nothing and brings back the title
        // "Untitled" that the prompt must name. The Cancel case stands last because it leaves its
        // document modified.
        app.newDocument();
        doc.value = 7;
        doc.setModifiedFlag();
        const Str target = path("prompt.lvr");
        // The Yes case creates this file; it has to go so that the check at the end speaks for the
        // current case.
        fs::remove(target.toUtf8());
        backend.answerMessage(c.answer);
        backend.answerFile(target); // Yes on an untitled project asks where to save
        // The newDocument call above counts too, so the difference is compared and not the total.
        const int newsBefore = doc.news;
        EXPECT_EQ(app.newDocument(), c.proceeds);
        EXPECT_EQ(backend.messages().at(0), Str("Save changes to Untitled?"));
        EXPECT_EQ(doc.news - newsBefore, c.proceeds ? 1 : 0);
        EXPECT_EQ(fs::exists(target.toUtf8()), c.saved);
    }
}

// One open must update several places together: the document's value, path, title and modified
// flag, the frame title, the recent list and its menu entry.
TEST_F(FileCommands, OpenTakesThePathTitleAndRecentEntry) {
    writeProject("a.lvr", 42);
    backend.answerFile(path("a.lvr"));
    ASSERT_TRUE(app.dispatch(cmd::FileOpen));
    EXPECT_EQ(doc.value, 42);
    EXPECT_EQ(doc.pathName(), path("a.lvr"));
    EXPECT_EQ(doc.title(), Str("a.lvr"));
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(frame.title(), Str("a.lvr - lumvira"));
    // The file dialog is the last event, as a successful open shows nothing after it. Its filter
    // is built from the template's description and extension, with the entry for all files added.
    const auto& ev = backend.events().back();
    EXPECT_TRUE(ev.file.open);
    EXPECT_EQ(ev.file.filter, Str("lumvira Files (*.lvr)|*.lvr|All Files (*.*)|*.*||"));
    ASSERT_EQ(app.recentFiles().size(), 1);
    EXPECT_EQ(frame.menu().findById(cmd::FileMru1)->text, Str("&1 ") + path("a.lvr"));
}

// A file that cannot be opened is noticed before the document is touched. Value 9, the modified
// flag and the title survive, even though the user has already declined to save, and the path does
// not enter the recent list.
TEST_F(FileCommands, UnreadableFileLeavesTheDocumentAlone) {
    doc.value = 9;
    doc.setModifiedFlag();
    backend.answerMessage(IdNo); // do not save the current work
    EXPECT_FALSE(app.openDocumentFile(path("missing.lvr")));
    EXPECT_EQ(doc.value, 9);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.title(), Str("Untitled"));
    EXPECT_EQ(app.recentFiles().size(), 0);
}

// Here the file opens but its content is refused, so the old content cannot be kept: the
// application falls back to a new document, with value 0 and no path. The modified flag was never
// set, so no save prompt appears and the one message is the report of the failure.
TEST_F(FileCommands, ReadFailingPartWayStartsANewProject) {
    std::ofstream(dir / "bad.lvr", std::ios::binary) << "garbage!";
    doc.value = 5;
    const int newsBefore = doc.news;
    EXPECT_FALSE(app.openDocumentFile(path("bad.lvr")));
    EXPECT_EQ(doc.news, newsBefore + 1);
    EXPECT_EQ(doc.value, 0);
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.pathName().isEmpty());
    EXPECT_EQ(backend.messages().size(), 1u);
}

TEST_F(FileCommands, SaveAsAddsTheFileTypeAndSaveReusesThePath) {
    doc.value = 3;
    // The name is given without an extension; the template's ".lvr" must be added to it.
    backend.answerFile(path("named"));
    ASSERT_TRUE(app.dispatch(cmd::FileSaveAs));
    EXPECT_EQ(doc.pathName(), path("named.lvr"));
    EXPECT_EQ(backend.events().back().file.fileName, Str("Untitled.lvr"));
    EXPECT_FALSE(backend.events().back().file.open);
    doc.value = 4;
    doc.setModifiedFlag();
    const size_t events = backend.events().size();
    ASSERT_TRUE(app.dispatch(cmd::FileSave));
    EXPECT_EQ(backend.events().size(), events); // no dialog: the path is known
    // A second document reads the file, which proves that value 4 reached the disk and not just
    // the memory of the first.
    NumberDoc check;
    ASSERT_TRUE(check.onOpenDocument(path("named.lvr")));
    EXPECT_EQ(check.value, 4);
}

// After five opens the list is p5, p4, p3, p2, with p1 pushed out. Opening p3 again moves it to
// the front without a second entry, which gives p3, p5, p4, p2.
TEST_F(FileCommands, RecentListHoldsFourNewestFirstAndSurvives) {
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "p" + std::to_string(i) + ".lvr";
        writeProject(name.c_str(), i);
        ASSERT_TRUE(app.openDocumentFile(path(name.c_str())));
    }
    ASSERT_TRUE(app.openDocumentFile(path("p3.lvr")));
    const std::vector<Str> expected{path("p3.lvr"), path("p5.lvr"), path("p4.lvr"), path("p2.lvr")};
    EXPECT_EQ(app.recentFiles().entries(), expected);
    Menu& file = *frame.menu().subMenu(0);
    // The placeholder has given way to four entries at positions 1 to 4, with ids counting up from
    // FileMru1.
    EXPECT_EQ(file.at(1)->id, cmd::FileMru1);
    EXPECT_EQ(file.at(4)->id, cmd::FileMru1 + 3);
    EXPECT_EQ(file.at(4)->text, Str("&4 ") + path("p2.lvr"));

    // A second list on the same file shows that the opens alone have stored it.
    RecentFileList reread((dir / "recent").string(), 4);
    reread.load();
    EXPECT_EQ(reread.entries(), expected);

    // Opening a recent entry whose file is gone drops it.
    fs::remove((dir / "p5.lvr"));
    // Index 1 is p5. The command counts as handled although the open fails, the entry goes, and p3
    // stays loaded with its value 3.
    EXPECT_TRUE(app.dispatch(cmd::FileMru1 + 1));
    EXPECT_EQ(app.recentFiles().size(), 3);
    EXPECT_EQ(doc.value, 3);
}

// The list is written like every other file: when the disk fills, the stored
// list stays as it was and nothing is left beside it; the session keeps its list.
TEST_F(FileCommands, RecentListOnAFullDiskKeepsTheStoredList) {
    // The projects are written before the limit applies, so the limit can strike nothing but the
    // recent list.
    for (const char* name : {"p1.lvr", "p2.lvr", "p3.lvr"}) writeProject(name, 1);
    ASSERT_TRUE(app.openDocumentFile(path("p1.lvr")));
    ASSERT_TRUE(app.openDocumentFile(path("p2.lvr")));
    const auto readStore = [&] {
        std::ifstream in(dir / "recent", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = readStore();
    // The stored list must already be longer than the limit of 64 bytes. The new one has a third
    // path and is longer still, so it cannot fit.
    ASSERT_GT(before.size(), 64u);
    {
        lvtest::FileSizeLimit full(64);
        ASSERT_TRUE(full.ok());
        // Opening the project succeeds all the same: a list that cannot be stored is no reason to
        // refuse the file.
        ASSERT_TRUE(app.openDocumentFile(path("p3.lvr")));
    }
    EXPECT_EQ(readStore(), before);
    // A name beginning with a dot would be a temporary file left from the failed write.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().filename().string()[0], '.');
    EXPECT_EQ(app.recentFiles().entries(), (std::vector<Str>{path("p3.lvr"), path("p2.lvr"), path("p1.lvr")}));
    EXPECT_EQ(doc.value, 1);
}

TEST_F(FileCommands, ExitAsksFirstAndCancelKeepsRunning) {
    frame.show(true);
    doc.setModifiedFlag();
    backend.answerMessage(IdCancel);
    app.dispatch(cmd::AppExit);
    EXPECT_FALSE(app.exitRequested());
    EXPECT_TRUE(frame.isShown());
    // After Cancel the document is still modified, so the second exit asks again and needs an
    // answer of its own.
    backend.answerMessage(IdNo);
    app.dispatch(cmd::AppExit);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_FALSE(frame.isShown());
}

// A leading slash does not make an argument a switch: "/p" is one, while "/home/u/x.lvr" is a file
// to open. A switch without its operand, an unknown switch and a second file are errors, and for
// these a non-empty error text is expected.
TEST(CommandLine, ArgumentsGiveTheStartAction) {
    using A = CommandLineInfo::Action;
    struct Case {
        std::vector<std::string> args;
        A action;
        const char* file;
        const char* script;
    } cases[] = {
        {{}, A::FileNew, "", ""},
        {{"x.lvr"}, A::FileOpen, "x.lvr", ""},
        {{"/p", "x.lvr"}, A::FilePrint, "x.lvr", ""},
        {{"-p", "x.lvr"}, A::FilePrint, "x.lvr", ""},
        {{"--script", "run.txt"}, A::FileNew, "", "run.txt"},
        {{"--script", "run.txt", "x.lvr"}, A::FileOpen, "x.lvr", "run.txt"},
        {{"/p"}, A::Error, "", ""},
        {{"--script"}, A::Error, "", ""},
        {{"--bogus"}, A::Error, "", ""},
        {{"a.lvr", "b.lvr"}, A::Error, "", ""},
        {{"/home/u/x.lvr"}, A::FileOpen, "/home/u/x.lvr", ""},
    };
    for (const auto& c : cases) {
        const auto info = parseCommandLine(c.args);
        EXPECT_EQ(info.action, c.action) << (c.args.empty() ? "" : c.args[0]);
        if (c.action != A::Error) {
            EXPECT_EQ(info.fileName, Str(c.file));
            EXPECT_EQ(info.scriptPath, Str(c.script));
        } else {
            EXPECT_FALSE(info.error.isEmpty());
        }
    }
}

} // namespace

// Without a display the stand-in window paints as a real one: at once when
// shown, and on the next turn after an invalidation, never inside a paint.
TEST(HeadlessPaint, ShowPaintsInvalidateWaitsForTheNextTurn) {
    // Counts its paints and, when again is set, invalidates itself from inside onPaint, the case
    // that could lead to endless painting.
    struct PaintView : View {
        int paints = 0;
        bool again = false;
        void onPaint(gdi::DC& dc) override {
            ++paints;
            dc.moveTo({0, 0});
            dc.lineTo({10, 10});
            if (again) invalidate();
        }
    };
    Application app(Str("T"));
    NumberDoc doc;
    Frame frame;
    PaintView view;
    app.bind(doc, frame, view);
    // The window attaches itself to the application's frame, so it is made after bind.
    HeadlessWindow w(app);
    EXPECT_EQ(frame.window(), &w);

    view.invalidate();
    view.update();
    EXPECT_EQ(view.paints, 0); // not shown yet
    frame.show(true);
    EXPECT_EQ(view.paints, 1);
    ASSERT_NE(w.lastPaint(), nullptr);
    // One operation is recorded for the moveTo and lineTo pair: the move by itself leaves none.
    EXPECT_EQ(w.lastPaint()->ops().size(), 1u);

    view.invalidate();
    EXPECT_EQ(view.paints, 1);
    frame.updateView();
    EXPECT_EQ(view.paints, 2);
    frame.updateView(); // nothing invalid
    EXPECT_EQ(view.paints, 2);

    view.again = true; // a paint that invalidates is painted on the next turn
    view.invalidate();
    // With again set, one update still paints once, from 2 to 3. The request made during that
    // paint stays pending, which isInvalid shows.
    view.update();
    EXPECT_EQ(view.paints, 3);
    EXPECT_TRUE(w.isInvalid());
}
