// The host and its program: a plug-in loaded from a shared library gets its
// messages in order, registers commands and a class, and runs from a script;
// the drawing it saves passes the independent reader.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "cad/dxf.h"
#include "cad/host.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

std::string tempDir() {
    auto dir = lvtest::processTempDir() / "lv_cad_host_test";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Runs lvrhost on a script; answers its stdout and stderr. The program must end
// with the status: 0 unless the test means the script to fail.
std::string runHost(const std::string& script, const std::string& args = "", int status = 0) {
    // A file of its own per test: tests run in parallel.
    const std::string path = tempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             std::to_string(std::hash<std::string>{}(script)) + ".txt";
    std::ofstream(path) << script;
    std::string cmd =
        std::string(LV_HOST_PROGRAM) + " --load " + LV_SAMPLE_PLUGIN + " --script " + path + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (p && std::fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
    const int ended = p ? pclose(p) : -1;
    EXPECT_TRUE(ended != -1 && WIFEXITED(ended) && WEXITSTATUS(ended) == status)
        << "lvrhost ended with " << ended << ", not " << status << ":\n"
        << out;
    return out;
}

class CadHost : public ::testing::Test {
protected:
    void TearDown() override {
        host().unloadAll();
        DocumentManager::instance().closeAll();
        host().commandLine().clear();
    }
};

} // namespace

TEST_F(CadHost, APlugInGetsItsMessagesInOrderAndLeavesNothingBehind) {
    Document& first = host().newDocument();
    Str msg;
    ASSERT_EQ(host().loadApplication(Str(LV_SAMPLE_PLUGIN), &msg), Status::Ok) << msg.toUtf8();
    Application* app = host().application(Str("cad_sample_plugin"));
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->isUnlocked());
    EXPECT_TRUE(app->isMdiAware());
    EXPECT_TRUE(host().commands().has(Str("hello")));
    EXPECT_TRUE(classRegistry().find(Str("lvnote")));

    Document& second = host().newDocument();
    host().closeDocument(second);
    const std::vector<AppMessage> expected{AppMessage::InitApp, AppMessage::LoadDrawing, AppMessage::LoadDrawing,
                                           AppMessage::UnloadDrawing};
    EXPECT_EQ(app->messages(), expected);

    EXPECT_EQ(host().loadApplication(Str(LV_SAMPLE_PLUGIN), &msg), Status::DuplicateKey);
    EXPECT_EQ(currentDocument(), &first);

    ASSERT_EQ(host().unloadApplication(Str("cad_sample_plugin")), Status::Ok);
    EXPECT_FALSE(host().commands().has(Str("hello")));
    EXPECT_FALSE(classRegistry().find(Str("lvnote")));
}

TEST_F(CadHost, RecordsArePerDrawingAndGoWithTheDrawing) {
    Document& a = host().newDocument();
    ASSERT_EQ(host().loadApplication(Str(LV_SAMPLE_PLUGIN)), Status::Ok);
    EXPECT_EQ(host().commands().run(Str("HELLO")), lv::cad::Status::Ok);
    EXPECT_EQ(host().commands().run(Str("HELLO")), lv::cad::Status::Ok);
    Document& b = host().newDocument();
    EXPECT_EQ(host().commands().run(Str("HELLO")), lv::cad::Status::Ok);
    DocumentManager::instance().setCurrent(&a);
    EXPECT_EQ(host().commands().run(Str("HELLO")), lv::cad::Status::Ok);
    const auto lines = host().commandLine().lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1].toUtf8(), "Hello from the sample plug-in (1)");
    EXPECT_EQ(lines[2].toUtf8(), "Hello from the sample plug-in (2)");
    EXPECT_EQ(lines[3].toUtf8(), "Hello from the sample plug-in (1)") << "a new drawing starts its own record";
    EXPECT_EQ(lines[4].toUtf8(), "Hello from the sample plug-in (3)");
    host().closeDocument(b);
}

TEST_F(CadHost, UnloadingLeavesTheObjectsOfItsClassAsProxies) {
    Document& doc = host().newDocument();
    ASSERT_EQ(host().loadApplication(Str(LV_SAMPLE_PLUGIN)), Status::Ok);
    ScriptedAnswers answers;
    answers.add(Str("first note"));
    host().input().setSource(answers.source());
    EXPECT_EQ(host().commands().run(Str("NOTE")), lv::cad::Status::Ok);
    const std::string saved = dxfText(doc.database());
    EXPECT_EQ(host().unloadApplication(Str("cad_sample_plugin")), lv::cad::Status::Ok);
    EXPECT_EQ(dxfText(doc.database()), saved) << "the proxy writes the same data";
    host().input().setSource({});
}

TEST_F(CadHost, TheHostProgramRunsAScriptAndSavesADrawing) {
    const std::string out1 = tempDir() + "/run1.dxf";
    const std::string out2 = tempDir() + "/run2.dxf";
    std::filesystem::remove(out1);
    std::filesystem::remove(out2);
    const std::string output = runHost("; a comment line\n"
                                       "HELLO\n"
                                       "NOTE\n"
                                       "Ghi chú đầu tiên\n"
                                       "ASKBOX\n"
                                       "@cancel\n"
                                       "PICK\n"
                                       "last 2,0\n"
                                       "(sampleFn)\n"
                                       "*cancel*\n"
                                       "SAVEAS " +
                                       out1 +
                                       "\n"
                                       "QUIT\n");
    EXPECT_NE(output.find("\nHello from the sample plug-in (1)"), std::string::npos) << output;
    EXPECT_NE(output.find("Note text: Ghi chú đầu tiên"), std::string::npos) << output;
    EXPECT_NE(output.find("[Message] Continue? -> Cancel"), std::string::npos) << output;
    EXPECT_NE(output.find("\nAnswer 2"), std::string::npos) << output;
    EXPECT_NE(output.find("\nPicked "), std::string::npos) << output;
    EXPECT_NE(output.find("\nsampleFn ran"), std::string::npos) << output;
    ASSERT_TRUE(std::filesystem::exists(out1)) << output;
    lvtest::AuditResult a = lvtest::auditDxf(out1);
    ASSERT_TRUE(a.ran) << a.output;
    EXPECT_TRUE(a.clean) << a.output;
    EXPECT_EQ(a.modelSpaceCount, 1);

    // Opened again with the plug-in loaded, the note reads back as the
    // plug-in's own object, whether the drawing is named on the command line
    // or opened by the script, and a second note goes beside it; saved
    // again, the file stays acceptable.
    EXPECT_NE(runHost("OPEN " + out1 + "\nNOTES\n").find("\nNote 1: Ghi chú đầu tiên"), std::string::npos);
    const std::string again = runHost("NOTES\nNOTE\nzweite\nSAVEAS " + out2 + "\n", out1);
    EXPECT_NE(again.find("\nNote 1: Ghi chú đầu tiên"), std::string::npos) << again;
    ASSERT_TRUE(std::filesystem::exists(out2)) << again;
    auto db = readDxf(Str(out2));
    ASSERT_TRUE(db);
    ObjectId notes;
    ASSERT_EQ(db->peekAs<Dictionary>(db->namedObjectsDictionaryId())->getAt(Str("NOTES"), notes), Status::Ok);
    EXPECT_EQ(db->peekAs<Dictionary>(notes)->numEntries(), 2);
    EXPECT_EQ(db->modelSpaceCount(), 2);
    EXPECT_TRUE(lvtest::auditDxf(out2).clean);
}

TEST_F(CadHost, AScriptTypesWholeTextsIntoADialogBox) {
    struct Case {
        const char* answer;
        const char* printed;
    };
    const Case cases[] = {
        {"type 10 one ok", "Memo [one]"},
        {"type 10 \"-2.56 2.56\\n0 3.564\\n\" ok", "Memo [-2.56 2.56<CR><LF>0 3.564<CR><LF>]"},
        {"type 10 \"a\\tb\\r\\nc\" ok", "Memo [a<TAB>b<CR><LF>c]"},
        {"900 type 10 \"say \\\"hi\\\" \\\\ \" ok", "Memo [say \"hi\" \\ ]"},
        {"type 10 \"\" ok", "Memo []"},
    };
    for (const Case& c : cases) {
        const std::string output = runHost(std::string("MEMO\n@dialog ") + c.answer + "\nQUIT\n");
        EXPECT_NE(output.find(c.printed), std::string::npos) << c.answer << "\n" << output;
    }
}

// Each mistake stops the script at its line, which stderr names (comments and
// blank lines counted), with status 2; nothing after it runs. The run's input
// from a pipe stops the same way and is named stdin.
TEST_F(CadHost, AScriptStopsAtItsFirstErrorAndNamesTheLine) {
    const std::string out = tempDir() + "/after-error.dxf";
    const std::string after = "\nHELLO\nSAVEAS " + out + "\n";
    struct Case {
        const char* script;
        const char* said; // after "FILE: " on stderr
    };
    const Case cases[] = {
        {"; first\n\nHELLO\nNOSUCH", "line 4: unknown command \"NOSUCH\""},
        // An answer met at the prompt was meant for a box that did not open,
        // or that opens later unanswered.
        {"HELLO\n@ok", "line 2: \"@ok\" answers a box or dialog, but none is showing"},
        {"ASKBOX\n@ok\n@file /tmp/x.txt", "line 3: \"@file /tmp/x.txt\" answers a box or dialog, but none is showing"},
        {"@dialog 900 type 10 one ok\nMEMO", "line 1: \"@dialog 900 type 10 one ok\" answers a box or dialog"},
        {"MEMO\n@dialog 900 type 10 one", "line 2: the dialog answer has no closing ok or cancel"},
        {"MEMO\n@dialog 900", "line 2: the dialog answer has no closing ok or cancel"},
        {"LEVEL\n@dialog 910 type 10 13.8O ok", "line 2: dialog 910 refused ok: Please enter a number."},
        {"LEVEL\n@dialog type 10 x ok type 10 13.8O ok", "line 2: dialog 910 refused ok: Please enter a number."},
        {"WRITE\n@file /no-such-folder/x.txt",
         "line 2: the command \"WRITE\" failed: Cannot write /no-such-folder/x.txt."},
        // Told in a box, as the dialog library tells it: answered or not.
        {"WRITEBOX\n@file /no-such-folder/x.txt\n@ok",
         "line 3: the command \"WRITEBOX\" failed: Cannot write /no-such-folder/x.txt."},
        {"WRITEBOX\n@file /no-such-folder/x.txt",
         "line 2: the command \"WRITEBOX\" failed: Cannot write /no-such-folder/x.txt."},
        {"PICK\nabc", "line 2: \"abc\": The answer is not a pick (#handle, last or x,y)."},
        // The nearest-point snap where no point is asked, and where it finds nothing.
        {"NOTE\nnea 5,0.5", "line 2: \"nea 5,0.5\": The snap gives a point, and this prompt asks for none."},
        {"NOTE\nx\nWHERE\n_nea 5,3", "line 4: \"_nea 5,3\": Nothing to snap to passes through the pick box at 5,3."},
        {"PICK\n@cancel", "line 2: \"@cancel\" answers a box or dialog, but none is showing"},
        // A button the box does not have: the box backs out (Cancel).
        {"ASKBOX\n; the box\n@yes",
         "line 3: \"@yes\" names no button of the message box \"Continue?\": its buttons are OK and Cancel"},
        {"ASKBOX\n@No", "line 2: \"@No\" names no button of the message box \"Continue?\": its buttons are OK and "
                        "Cancel"},
        {"MEMO\n@dialog 901 type 10 one ok", "line 2: the script answers dialog 901, but dialog 900 is open"},
        {"MEMO\n@dialog 900 tpye 10 one ok", "line 2: unknown dialog step tpye"},
        {"MEMO\n@dialog type 11 one ok", "line 2: dialog 900 has no control 11"},
        {"MEMO\n@dialog type 10 \"no end ok", "line 2: a quoted text has no closing quote"},
        {"(noSuchFn)", "line 1: no function definition: noSuchFn"},
        {"; a command that throws\nFAIL", "line 2: the command \"FAIL\" failed"},
        {"APPUNLOAD nothing", "line 1: No application nothing is loaded."},
        {"NEW\nOPEN /no-such-folder/drawing.dxf", "line 2: "},
        {"SAVEAS /no-such-folder/drawing.dxf", "line 1: "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(out);
        const std::string output = runHost(c.script + after, "", 2);
        const auto error = output.find("lvrhost: script error: ");
        ASSERT_NE(error, std::string::npos) << c.script << "\n" << output;
        EXPECT_NE(output.find(std::string(".txt: ") + c.said, error), std::string::npos) << c.script << "\n" << output;
        EXPECT_EQ(output.find("Hello from the sample plug-in"), output.rfind("Hello from the sample plug-in"))
            << "a later line ran: " << c.script << "\n"
            << output;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.script << "\n" << output;
    }

    const std::string piped = tempDir() + "/piped.txt";
    std::ofstream(piped) << "HELLO\nNOSUCH" + after;
    const std::string cmd = std::string(LV_HOST_PROGRAM) + " --load " + LV_SAMPLE_PLUGIN + " < " + piped + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string output;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) output += buf.data();
    const int ended = pclose(p);
    EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 2) << ended;
    EXPECT_NE(output.find("lvrhost: script error: stdin: line 2: unknown command \"NOSUCH\""), std::string::npos)
        << output;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// QUIT while a command still asks ends it as the end of the script does; an
// ok the dialog refused and then a corrected value in the same answer is what
// a user does. Neither is an error.
TEST_F(CadHost, QuitInsideACommandAndAValueCorrectedAfterARefusalAreNoErrors) {
    const std::string out = tempDir() + "/quit-inside.dxf";
    const std::string written = tempDir() + "/written.txt";
    const std::string output = runHost("HELLO\nLEVEL\n@dialog 910 type 10 13.8O ok type 10 13.8 ok\nWRITE\n@file " +
                                       written + "\nSAVEAS " + out + "\nPICK\nQUIT\n");
    EXPECT_EQ(output.find("script error"), std::string::npos) << output;
    EXPECT_NE(output.find("[Message] Please enter a number. -> OK"), std::string::npos) << output;
    EXPECT_NE(output.find("Level 13.80"), std::string::npos) << output;
    EXPECT_NE(output.find("Wrote " + written), std::string::npos) << output;
    EXPECT_NE(output.find("Nothing selected."), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(out)) << output;
}

// Windows editors begin a file with a byte-order mark; the first line is read
// without it, a command or a comment alike.
TEST_F(CadHost, AScriptThatBeginsWithAByteOrderMarkRuns) {
    for (const char* script : {"\xEF\xBB\xBFHELLO\n", "\xEF\xBB\xBF; a comment\nHELLO\n"}) {
        const std::string output = runHost(script);
        EXPECT_NE(output.find("Hello from the sample plug-in (1)"), std::string::npos) << output;
    }
}

TEST_F(CadHost, TheHostProgramRefusesAMissingDrawing) {
    const std::string output = runHost("QUIT\n", tempDir() + "/no-such-drawing.dxf", 1);
    EXPECT_NE(output.find("Cannot open the drawing file"), std::string::npos) << output;
}

// A DWG file (known by its first bytes, whatever its name) or a binary DXF is
// told apart from a damaged drawing: the user is told to save it as ASCII DXF,
// whether the program is given it or a script opens it.
TEST_F(CadHost, ADwgOrBinaryDxfFileIsToldToBeSavedAsAsciiDxf) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* format;
    };
    const std::string dwgBody("\x00\x00\x00\x00\x00\x0F\x01\x00\x00\x00\x1F\x03\x00\x00\x1E\x00", 16);
    const Case cases[] = {
        {"road.dwg", "AC1018" + dwgBody, "DWG"},
        {"road 2013.dwg", "AC1027" + dwgBody, "DWG"},
        {"named as dxf.dxf", "AC1032" + dwgBody, "DWG"},
        {"release 12.dwg", "AC1009" + dwgBody, "DWG"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1A\0\0\0\x53\x45", 26), "binary DXF"},
    };
    for (const Case& c : cases) {
        const std::string path = tempDir() + "/" + c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        const std::string told =
            path + " is a " + c.format + " drawing, which this host does not read: save it as ASCII DXF and open that.";
        const std::string given = runHost("QUIT\n", "'" + path + "'", 1);
        EXPECT_NE(given.find("lvrhost: " + told), std::string::npos) << c.name << "\n" << given;
        const std::string opened = runHost("NEW\nOPEN " + path + "\n", "", 2);
        EXPECT_NE(opened.find(".txt: line 2: " + told), std::string::npos) << c.name << "\n" << opened;
        EXPECT_EQ(opened.find("damaged"), std::string::npos) << c.name << "\n" << opened;
    }
}

// A drawing that opens with items of its extended data left out says so on
// the command line, given to the program or opened by a script.
TEST_F(CadHost, ADrawingOpenedWithItemsLeftOutSaysSo) {
    const std::string path = tempDir() + "/wide integer.dxf";
    std::ofstream(path, std::ios::binary)
        << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n1001\nAPP\n1070\n70000\n  0\nENDSEC\n  0\nEOF\n";
    const std::string told = "The drawing opened without 1 item of extended data it cannot hold: line 10: group "
                             "1070 holds 70000, outside -32768..32767";
    const std::string given = runHost("QUIT\n", "'" + path + "'");
    EXPECT_NE(given.find(told), std::string::npos) << given;
    const std::string opened = runHost("OPEN " + path + "\nQUIT\n");
    EXPECT_NE(opened.find(told), std::string::npos) << opened;
}
