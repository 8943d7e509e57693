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

const char* const kLibraryFolders[] = {"/usr/share/librecad/library", "/usr/share/librecad/patterns"};

std::vector<std::filesystem::path> libraryDrawings() {
    std::vector<std::filesystem::path> found;
    for (const char* folder : kLibraryFolders) {
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".dxf") found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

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
    ASSERT_GT(drawings.size(), 1000u) << "LibreCAD's library is not installed: run tools/setup.sh";
    const std::filesystem::path dir = lvtest::processTempDir() / "lv_cad_dxf_library_test";
    std::filesystem::create_directories(dir);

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
        const std::filesystem::path saved = dir / (std::to_string(i) + ".dxf");
        if (writeDxf(*db, Str(saved.string())) != Status::Ok) {
            refused += original + ": not saved\n";
            continue;
        }
        auto again = readDxf(Str(saved.string()), &status, &why);
        if (!again) refused += original + ": its saved copy: " + why.toUtf8() + "\n";
        else if (dxfText(*again) != fileText(saved)) unlike += original + "\n";
        listing << original << '\t' << saved.string() << '\n';
    }
    listing.close();
    EXPECT_EQ(refused, "") << "drawings the host refuses";
    EXPECT_EQ(unlike, "") << "drawings whose saved copy saves again to other bytes";

    const std::string report = lvtest::runPythonFile(script("check_saved_copies.py"), {(dir / "saved.txt").string()});
    ASSERT_NE(report.find("CHECKED"), std::string::npos) << report;
    EXPECT_EQ(lvtest::reportLines(report, "BAD "), "") << "saved copies the strict reader refuses";
}
