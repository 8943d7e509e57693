// The host and its program: a plug-in loaded from a shared library gets its
// messages in order, registers commands and a class, and runs from a script;
// the drawing it saves passes the independent reader.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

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

// Runs lvrhost on a script; answers its stdout.
std::string runHost(const std::string& script, const std::string& args = "") {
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
    if (p) pclose(p);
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
                                       "NOSUCH\n"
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
    EXPECT_NE(output.find("Unknown command \"NOSUCH\"."), std::string::npos) << output;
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
    const std::string open = runHost("MEMO\n@dialog type 10 \"no end ok\nQUIT\n");
    EXPECT_NE(open.find("[Dialog] a quoted text has no closing quote"), std::string::npos) << open;
    EXPECT_NE(open.find("[Dialog 900] Memo -> Cancel"), std::string::npos) << open;
}

TEST_F(CadHost, TheHostProgramRefusesAMissingDrawing) {
    const std::string output = runHost("QUIT\n", tempDir() + "/no-such-drawing.dxf");
    EXPECT_NE(output.find("Cannot open the drawing file"), std::string::npos) << output;
}
