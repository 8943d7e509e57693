// Drawings other programs write are kept whole: every block with its
// entities, attributed INSERTs, paper space and layouts, the tables and
// objects the host does not model, and the groups of modelled entities it
// does not use. Checked against drawings made with ezdxf in each release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "file_text.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::fileText;
using lvtest::tempPath;

std::string script(const std::string& name) {
    return (std::filesystem::path(LV_SOURCE_DIR) / "tests" / "platform" / "cad" / "scripts" / name).string();
}

// The differences the comparison script found, one a line.
std::string differences(const std::string& report) { return lvtest::reportLines(report, "DIFF "); }

// Opens original and saves it to saved: the saved copy holds everything the
// original held, equal in every group value, passes the strict audit, and
// saves again to the same bytes.
void expectSavedWhole(const std::string& original, const std::string& saved, const std::string& label) {
    Status status = Status::Ok;
    Str why;
    auto db = readDxf(Str(original), &status, &why);
    ASSERT_TRUE(db) << label << ": " << why.toUtf8();
    ASSERT_EQ(writeDxf(*db, Str(saved)), Status::Ok) << label;

    const std::string report = lvtest::runPythonFile(script("compare_saved.py"), {original, saved});
    ASSERT_NE(report.find("DONE"), std::string::npos) << label << ": " << report;
    EXPECT_EQ(differences(report), "") << label;

    // Open, save, open, save: the same file.
    auto again = readDxf(Str(saved));
    ASSERT_TRUE(again) << label;
    EXPECT_TRUE(dxfText(*again) == fileText(saved)) << label;
}

} // namespace

// Open, save, and the saved copy holds everything the original held.
TEST(CadDxfKeeping, EzdxfSurveyDrawingsOfEveryReleaseSurviveASave) {
    struct Case {
        const char* release;
        bool crlf;
    };
    const Case cases[] = {{"R12", false},   {"R2000", false}, {"R2004", true}, {"R2007", false},
                          {"R2010", false}, {"R2013", true},  {"R2018", false}};
    for (const Case& c : cases) {
        const std::string tag = std::string(c.release) + (c.crlf ? "-crlf" : "");
        const std::string original = tempPath("survey-" + tag + ".dxf");
        const std::string made =
            lvtest::runPythonFile(script("make_survey_drawing.py"), {original, c.release, c.crlf ? "crlf" : "lf"});
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << tag << ": " << made;

        expectSavedWhole(original, tempPath("saved-" + tag + ".dxf"), tag);
    }
}

// LibreCAD's DXF library writes each LAYOUT with no owner at its head: its only
// 330 stands in its AcDbLayout part and names the layout's block record. The
// saved copy keeps that link beside the owner the host gives the layout.
TEST(CadDxfKeeping, LayoutsWithoutAnOwnerAtTheirHeadKeepTheirBlockRecords) {
    const std::string made = tempPath("layouts-without-owner.dxf");
    const std::string out = lvtest::runPythonFile(script("make_layouts_without_owner.py"), {made});
    if (out.find("No module named") != std::string::npos) GTEST_SKIP() << out;
    ASSERT_NE(out.find("OK"), std::string::npos) << out;
    const std::string drawings[] = {made, "/usr/share/librecad/library/elektro/antenna/ant13.dxf",
                                    "/usr/share/librecad/library/sheets/A3H.dxf"};
    for (const std::string& original : drawings)
        expectSavedWhole(original, tempPath("saved-" + std::filesystem::path(original).filename().string()), original);
}
