// Saving through symbolic links: the file a link names is written, made when
// it does not exist yet, and every link stays a link. A program ended in the
// middle of a save leaves the old files and no temporary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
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

// A child writes two large files and waits, both temporaries open, until the
// test sends it the signal (or lets it go on). Ended by Ctrl+C, kill or a
// closed terminal it removes them and ends by that signal; a signal it ignores
// (nohup) lets it finish both saves.
TEST(AtomicFile, ASignalThatEndsTheProgramMidWriteLeavesNoTemporary) {
    struct Case {
        const char* name;
        int sig;
        bool ignored;
    };
    const Case cases[] = {
        {"ctrl-c", SIGINT, false},
        {"kill", SIGTERM, false},
        {"hangup", SIGHUP, false},
        {"nohup", SIGHUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = freshFolder(std::string("signal ") + c.name);
        std::ofstream(dir / "a.dxf") << "old";
        int ready[2], hold[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            for (const int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
            if (c.ignored) std::signal(c.sig, SIG_IGN);
            const std::vector<uint8_t> block(1 << 20, 'x');
            lv::AtomicFile a((dir / "a.dxf").string());
            lv::AtomicFile b((dir / "b.dxf").string());
            for (int i = 0; i < 8; ++i)
                if (!a.write(block) || !b.write(block)) ::_exit(3);
            char byte = 'r';
            if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
            // Waits for the signal; the test closing the pipe lets it go on.
            while (::read(hold[0], &byte, 1) < 0) {}
            ::_exit(a.commit() && b.commit() ? 0 : 4);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char byte = 0;
        const bool writing = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        EXPECT_TRUE(writing) << "the child did not write its files";
        if (writing) {
            EXPECT_EQ(namesIn(dir).size(), 3u) << "both temporaries are there while the files are written";
        }
        ::kill(child, c.sig);
        ::close(hold[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(namesIn(dir), (std::set<std::string>{"a.dxf", "b.dxf"}));
            EXPECT_EQ(fs::file_size(dir / "a.dxf"), 8u << 20);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
            EXPECT_EQ(namesIn(dir), std::set<std::string>{"a.dxf"});
            EXPECT_EQ(contentOf(dir / "a.dxf"), "old");
        }
    }
}
