// Script runs: commands, keys and answers in order, everything echoed, and
// clear errors instead of hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/script.h"

using namespace lv;
using namespace lv::ui;

namespace {

class EmptyDoc : public Document {
public:
    void serialize(Archive&) override {}
};

class AskDialog : public Dialog {
public:
    AskDialog()
        : Dialog(DialogTemplate{133,
                                Str("HOP THOAI "),
                                Str("Tahoma"),
                                8,
                                100,
                                50,
                                {{1023, ControlKind::Edit, {}, 5, 5, 60, 12},
                                 {1, ControlKind::Button, Str("OK"), 5, 30, 40, 14},
                                 {2, ControlKind::Button, Str("Cancel"), 50, 30, 40, 14}}}) {}
    Str value;

protected:
    void doDataExchange(DataExchange& dx) override { dx.text(1023, value); }
};

// A value prompt: its code writes the question and the unit into the labels.
class ValuePrompt : public Dialog {
public:
    ValuePrompt()
        : Dialog(DialogTemplate{133,
                                Str("HOP THOAI "),
                                Str("Tahoma"),
                                8,
                                100,
                                60,
                                {{1021, ControlKind::Static, Str("Label"), 5, 5, 90, 8},
                                 {1022, ControlKind::Static, Str("(mm)"), 5, 14, 90, 8},
                                 {1023, ControlKind::Edit, {}, 5, 24, 60, 12},
                                 {1, ControlKind::Button, Str("OK"), 5, 40, 40, 14},
                                 {2, ControlKind::Button, Str("Cancel"), 50, 40, 40, 14}}}) {}
    Str question = Str("Nhập lý trình và cao độ"), unit = Str("(m)"), value;

protected:
    void doDataExchange(DataExchange& dx) override {
        dx.text(1021, question);
        dx.text(1022, unit);
        dx.text(1023, value);
    }
};

struct ScriptFixture : ::testing::Test {
    HeadlessBackend backend;
    BackendScope scope{backend};
    Application app{Str("lumvira")};
    EmptyDoc doc;
    Frame frame;
    View view;
    std::ostringstream out, err;
    std::vector<Str> log;
    std::filesystem::path recentStore =
        std::filesystem::temp_directory_path() / ("lv_script_recent_" + std::to_string(::getpid()));

    void TearDown() override { std::filesystem::remove(recentStore); }

    void SetUp() override {
        app.bind(doc, frame, view);
        app.setRecentFiles(std::make_unique<RecentFileList>(recentStore.string(), 4));
        frame.accelerators().add(Str("Ctrl+Z"), 32792);
        doc.onCommand(32792, [this] { log.push_back(Str("undo")); });
        view.onCommand(700, [this] {
            const int a = messageBox(Str("Tiếp tục?\nSure"), Buttons::OkCancel);
            log.push_back(Str(a == IdOk ? "ok" : "cancel"));
        });
        view.onCommand(701, [this] {
            AskDialog d;
            if (d.doModal() == IdOk) log.push_back(d.value);
        });
        view.onCommand(702, [this] {
            ValuePrompt d;
            if (d.doModal() == IdOk) log.push_back(d.value);
        });
    }
    int run(const char* script) {
        ScriptRunner runner(app, backend, out, err);
        return runner.run(Str(script));
    }
};

TEST_F(ScriptFixture, RunsCommandsWithTheirAnswersAndEchoesEveryBox) {
    const int rc = run("# a comment\n"
                       "message cancel\n"
                       "command 700\n"
                       "dialog 133\n"
                       "  type 1023 12.5\\tm\n"
                       "  ok\n"
                       "command 701\n"
                       "key Ctrl+Z\r\n");
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_EQ(log, (std::vector<Str>{Str("cancel"), Str("12.5\tm"), Str("undo")}));
    EXPECT_EQ(out.str(), "command 700\n"
                         "message \"Tiếp tục?\\nSure\" [OK Cancel] -> Cancel\n"
                         "command 701\n"
                         "dialog 133 \"HOP THOAI \"\n"
                         "dialog 133 -> OK\n"
                         "key Ctrl+Z\n");
}

TEST_F(ScriptFixture, ErrorsEndTheRunWithTheLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"command 700\n", "line 1: no answer in the script for the message box"},
        {"command 701\n", "line 1: no answer in the script for dialog 133"},
        {"command 999\n", "line 1: command 999 is not available"},
        {"message ok\n", "1 answer(s) were not used"},
        {"dialog\n type 1023 x\n", "line 1: the dialog answer has no closing ok or cancel"},
        {"\nfrobnicate\n", "line 2: unknown line"},
        {"message maybe\n", "line 1: unknown answer"},
        {"dialog 140\nok\ncommand 701\n", "line 3: the script answers dialog 140 but dialog 133 opened"},
        {"key Ctrl+Q\n", "line 1: nothing takes the key"},
        {"message ok\nopen /nonexistent/x.lvr\n", "line 2: cannot open"},
        {"command 57665\n# done\ncommand 700\n", "line 3: the program has already ended"},
    };
    for (const auto& c : cases) {
        backend.clear();
        err.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << c.script << " gave " << err.str();
    }
}

// An answer no box or dialog took names its line and text: a file answer put
// before the wrong command is found where it was written. Each kind of answer
// is taken in order, so the ones left are the last of their kind.
TEST_F(ScriptFixture, AnswersLeftOverAreNamedByTheirLines) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"message ok\n", "1 answer(s) were not used by any box or dialog: line 1 \"message ok\""},
        {"file /tmp/lv/quantities.xls\nmessage ok\ncommand 700\n  dialog 133\n  type 1023 5\n  ok\n",
         "2 answer(s) were not used by any box or dialog: line 1 \"file /tmp/lv/quantities.xls\", line 4 \"dialog "
         "133\""},
        {"message ok\nmessage cancel\ncommand 700\nfont cancel\n",
         "2 answer(s) were not used by any box or dialog: line 2 \"message cancel\", line 4 \"font cancel\""},
        {"dialog\nok\ndialog 133\ncancel\ncommand 701\nfile cancel\n",
         "2 answer(s) were not used by any box or dialog: line 3 \"dialog 133\", line 6 \"file cancel\""},
    };
    for (const auto& c : cases) {
        backend.clear();
        err.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_EQ(err.str(), std::string("lumvira: script error: ") + c.error + "\n") << c.script;
    }
}

// An answer naming a button the box does not have ("message yes" at an OK/
// Cancel box) used to be taken: the command read Yes as neither OK nor Cancel.
// It stops the run at the line that opened the box, naming the answer's line
// and the box's buttons; the command goes no further. Every button the box
// has is still taken.
TEST_F(ScriptFixture, AnAnswerNamingAButtonTheBoxLacksStopsTheRun) {
    struct Case {
        const char* answer;
        const char* error; // empty: taken
    } cases[] = {
        {"ok", ""},
        {"cancel", ""},
        {"OK", ""},
        {"yes", "line 3: the answer \"message yes\" of line 1: the message box \"Tiếp tục?\\nSure\" has no button "
                "Yes; its buttons are OK and Cancel"},
        {"no", "line 3: the answer \"message no\" of line 1: the message box \"Tiếp tục?\\nSure\" has no button "
               "No; its buttons are OK and Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        backend.clear();
        log.clear();
        out.str("");
        err.str("");
        const int rc = run((std::string("message ") + c.answer + "\n# the box\ncommand 700\n").c_str());
        if (*c.error == 0) {
            EXPECT_EQ(rc, 0) << err.str();
            EXPECT_EQ(log.size(), 1u);
            continue;
        }
        EXPECT_EQ(rc, 2);
        EXPECT_EQ(err.str(), std::string("lumvira: script error: ") + c.error + "\n");
        EXPECT_TRUE(log.empty());
        EXPECT_NE(out.str().find("[OK Cancel] -> "), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(": no such button"), std::string::npos) << out.str();
    }
}

// The echo of a value prompt says what it asks for: the labels its code wrote.
TEST_F(ScriptFixture, ValuePromptEchoesItsLabels) {
    ASSERT_EQ(run("dialog 133\n  type 1023 250 2.5\n  ok\ncommand 702\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "command 702\n"
                         "dialog 133 \"HOP THOAI \" \"Nhập lý trình và cao độ\" \"(m)\"\n"
                         "dialog 133 -> OK\n");
}

// A line break typed or put on the clipboard is CR LF, as Return types it and
// spreadsheets copy it: the multi-line grids read their rows so.
TEST_F(ScriptFixture, TypedLineBreaksAreCrLf) {
    ASSERT_EQ(run("dialog 133\n  type 1023 -3 1\\n0 2\\r\\n3 1\\n\n  ok\ncommand 701\n"
                  "clipboard a\\tb\\n\n"),
              0)
        << err.str();
    EXPECT_EQ(log, (std::vector<Str>{Str("-3 1\r\n0 2\r\n3 1\r\n")}));
    EXPECT_NE(out.str().find("clipboard \"a\\tb\\r\\n\""), std::string::npos) << out.str();
}

// Windows editors begin a file with a byte-order mark: the first line is read
// without it, an answer or a comment alike.
TEST_F(ScriptFixture, AScriptFileThatBeginsWithAByteOrderMarkRuns) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lv_script_bom_" + std::to_string(::getpid()) + ".txt");
    for (const char* script :
         {"\xEF\xBB\xBFmessage ok\ncommand 700\n", "\xEF\xBB\xBF# ok\nmessage ok\ncommand 700\n"}) {
        std::ofstream(file, std::ios::binary) << script;
        log.clear();
        err.str("");
        ScriptRunner runner(app, backend, out, err);
        EXPECT_EQ(runner.runFile(file.string()), 0) << err.str();
        EXPECT_EQ(log, (std::vector<Str>{Str("ok")}));
    }
    std::filesystem::remove(file);
}

TEST(ScriptText, Escapes) {
    EXPECT_EQ(unescapeScriptText(Str("a\\r\\nb\\t\\\\\\s")), Str("a\r\nb\t\\ "));
    EXPECT_EQ(unescapeScriptText(Str("end\\")), Str("end\\"));
    const std::pair<const char*, const char16_t*> typed[] = {
        {"a\\nb", u"a\r\nb"}, {"a\\r\\nb", u"a\r\nb"}, {"a\\rb", u"a\rb"}, {"\\n\\n", u"\r\n\r\n"}};
    for (const auto& [in, want] : typed) EXPECT_EQ(typedScriptText(Str(in)), Str(want)) << in;
}

} // namespace
