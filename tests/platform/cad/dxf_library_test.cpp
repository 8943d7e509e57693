// Every drawing of LibreCAD's parts library and hatch patterns, as Debian's
// librecad package ships them (tools/setup.sh installs it): the host opens
// each, saves it, saves the saved copy again to the same bytes, and every saved
// copy loads in an independent strict reader. Failures name each drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

// Paths in the kInherited table are relative to this folder, so moving it means both folder names
// and each table entry must still resolve beneath it.
const char* const kLibrary = "/usr/share/librecad/";
const char* const kLibraryFolders[] = {"library", "patterns"};

// Drawings whose own faults the strict audit finds in their saved copies too:
// the audit codes allowed there and why the host keeps what the drawing holds.
struct Inherited {
    const char* drawing;
    // Audit codes parted by commas, as in "102,203"; the text goes unsplit into the third column
    // of the listing.
    const char* codes;
    const char* why;
};
const char* const kUnknownStyle = "its MTEXTs name text styles its STYLE table lacks";
const char* const kQuestionMarks = "its layer names are spelt in question marks, which no layer name may hold";
const Inherited kInherited[] = {
    {"library/elektro/audio/mg1.dxf", "102,203",
     "its layer names are spelt in question marks and its MTEXTs name a text style its STYLE table lacks"},
    {"library/elektro/audio/mg2.dxf", "203", kQuestionMarks},
    {"library/elektro/audio/mg3.dxf", "203", kQuestionMarks},
    {"library/elektro/audio/mg4.dxf", "203", kQuestionMarks},
    {"library/elektro/audio/mik1.dxf", "203", kQuestionMarks},
    {"library/elektro/audio/speak1.dxf", "203", kQuestionMarks},
    {"library/elektro/audio/speak_phone.dxf", "203", kQuestionMarks},
    {"library/misc/a3.dxf", "102", kUnknownStyle},
    {"library/sheets/A1_1_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A1_2_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A2_1_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A2_2_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A3_1_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A3_2_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A4.dxf", "102", kUnknownStyle},
    {"library/sheets/A4_1_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A4_1_text.dxf", "102", kUnknownStyle},
    {"library/sheets/A4_2_draw.dxf", "102", kUnknownStyle},
    {"library/sheets/A4_2_text.dxf", "102", kUnknownStyle},
};

// The whole relative path has to match: /usr/share/librecad/library/misc/a3.dxf becomes
// library/misc/a3.dxf and yields "102". A drawing not in the table yields an empty string, so its
// column in the listing stays empty.
std::string inheritedCodes(const std::filesystem::path& drawing) {
    const std::string relative = drawing.lexically_relative(kLibrary).string();
    for (const Inherited& i : kInherited)
        if (relative == i.drawing) return i.codes;
    return "";
}

std::vector<std::filesystem::path> libraryDrawings() {
    std::vector<std::filesystem::path> found;
    for (const char* folder : kLibraryFolders) {
        // With an error code the iterator's constructor and increment do not throw: a missing
        // folder adds no drawings, and the test's count check then reports the missing library.
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(std::filesystem::path(kLibrary) / folder, ec), end;
             !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".dxf") found.push_back(it->path());
    }
    // Directory order is unspecified, and the test names each saved copy by its index here, so
    // sorting keeps those numbers the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// Binary mode keeps line ends as they are, since the caller compares bytes. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string script(const std::string& name) {
    return (std::filesystem::path(LV_SOURCE_DIR) / "tests" / "platform" / "cad" / "scripts" / name).string();
}

} // namespace

TEST(CadDxfLibrary, EveryLibreCadLibraryDrawingSavesAlikeAndReadsStrictly) {
    const std::vector<std::filesystem::path> drawings = libraryDrawings();
    // Without this floor an empty folder would leave the loop nothing to do and the checks on
    // refused and unlike drawings would pass.
    ASSERT_GT(drawings.size(), 1000u) << "LibreCAD's library is not installed: run tools/setup.sh";
    const std::filesystem::path dir = lvtest::processTempDir() / "lv_cad_dxf_library_test";
    std::filesystem::create_directories(dir);

    // Failures gather here, so one bad drawing does not hide those after it.
    std::string refused, unlike;
    std::ofstream listing(dir / "saved.txt", std::ios::binary);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const std::string original = drawings[i].string();
        Status status = Status::Ok;
        Str why;
        auto db = readDxf(Str(original), &status, &why);
        if (!db) {
            refused += original + ": " + why.toUtf8() + "\n";
            continue;
        }
        // The index keeps drawings of the same file name in different folders from overwriting
        // each other in this one flat folder.
        const std::filesystem::path saved = dir / (std::to_string(i) + ".dxf");
        if (writeDxf(*db, Str(saved.string())) != Status::Ok) {
            refused += original + ": not saved\n";
            continue;
        }
        // The second save is made only in memory and compared with the first saved copy, not with
        // the original, whose bytes may differ.
        auto again = readDxf(Str(saved.string()), &status, &why);
        if (!again) refused += original + ": its saved copy: " + why.toUtf8() + "\n";
        else if (dxfText(*again) != fileText(saved)) unlike += original + "\n";
        // A copy the host itself cannot reopen is still listed, so the strict reader judges it
        // too; one that was never written is not.
        listing << original << '\t' << saved.string() << '\t' << inheritedCodes(drawings[i]) << '\n';
    }
    // Closing flushes the listing before the script opens it.
    listing.close();
    EXPECT_EQ(refused, "") << "drawings the host refuses";
    EXPECT_EQ(unlike, "") << "drawings whose saved copy saves again to other bytes";

    const std::string report = lvtest::runPythonFile(script("check_saved_copies.py"), {(dir / "saved.txt").string()});
    // A script that died early would print no BAD lines and seem to pass, so its CHECKED mark is
    // required first.
    ASSERT_NE(report.find("CHECKED"), std::string::npos) << report;
    EXPECT_EQ(lvtest::reportLines(report, "BAD "), "") << "saved copies the strict reader refuses";
}
