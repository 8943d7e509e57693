// Saving through symbolic links: the file a link names is written, made when
// it does not exist yet, and every link stays a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "text/files.h"

namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of the test's own, empty.
fs::path freshFolder(const std::string& name) {
    const fs::path dir = lvtest::processTempDir() / "lv_files_test" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

// Each case: the links from the saved name to the file, as "link -> target"
// pairs made in order, the target relative to the link's folder or absolute.
TEST(AtomicFile, SavingThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
    struct Link {
        const char* at;
        const char* to; // a leading '/' stands for the case's folder
    };
    struct Case {
        const char* name;
        std::vector<Link> links;
        const char* file; // what the save must write, in the case's folder
        bool exists;      // the file is there before the save
    };
    const Case cases[] = {
        {"dangling", {{"a.dxf", "real.dxf"}}, "real.dxf", false},
        {"existing", {{"a.dxf", "real.dxf"}}, "real.dxf", true},
        {"absolute", {{"a.dxf", "/real.dxf"}}, "real.dxf", false},
        {"chain", {{"a.dxf", "b.dxf"}, {"b.dxf", "sub/c.dxf"}, {"sub/c.dxf", "real.dxf"}}, "sub/real.dxf", false},
        {"other folder", {{"a.dxf", "../other/real.dxf"}}, "../other/real.dxf", false},
        {"linked folder", {{"a.dxf", "dir/real.dxf"}, {"dir", "../other"}}, "../other/real.dxf", false},
    };
    for (const Case& c : cases) {
        const fs::path dir = freshFolder(c.name) / "work";
        fs::create_directories(dir / "sub");
        fs::create_directories(dir / "../other");
        for (const Link& l : c.links) {
            const std::string to = l.to[0] == '/' ? (dir / (l.to + 1)).string() : std::string(l.to);
            fs::create_symlink(to, dir / l.at);
        }
        if (c.exists) std::ofstream(dir / c.file) << "old";

        for (const char* bytes : {"first", "second"}) {
            ASSERT_TRUE(lv::writeFileAtomically((dir / "a.dxf").string(), std::string_view(bytes))) << c.name;
            EXPECT_EQ(contentOf(dir / c.file), bytes) << c.name;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.file))) << c.name;
            for (const Link& l : c.links) EXPECT_TRUE(fs::is_symlink(dir / l.at)) << c.name << ": " << l.at;
        }
        EXPECT_TRUE(lv::canWriteFile((dir / "a.dxf").string())) << c.name;
    }
}

// A link that goes nowhere a file can be made (a missing folder, a loop) is
// refused, and left as it was.
TEST(AtomicFile, ALinkToNoPossibleFileIsRefused) {
    const fs::path dir = freshFolder("refused");
    fs::create_symlink("missing/real.dxf", dir / "nofolder.dxf");
    fs::create_symlink("loop2.dxf", dir / "loop1.dxf");
    fs::create_symlink("loop1.dxf", dir / "loop2.dxf");
    for (const char* name : {"nofolder.dxf", "loop1.dxf"}) {
        EXPECT_FALSE(lv::canWriteFile((dir / name).string())) << name;
        EXPECT_FALSE(lv::writeFileAtomically((dir / name).string(), std::string_view("x"))) << name;
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 3u); // no temporary file left behind
}
