/*
 * Saves and loads whole files in a real folder and checks what is left on disk afterwards. Each
 * test makes its own TempDir, prepares files with a plain stream write where it needs an old one,
 * calls the save or load under test, and then compares the bytes on disk and, in several tests,
 * the folder's listing. The failing saves are provoked by real conditions: a folder as target,
 * missing rights, a file size limit. The last test writes the same values to memory and to a file
 * and expects equal bytes.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/archive.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

class TempDir {
public:
    TempDir() {
        // The process id and the test's name keep parallel runs apart. current_test_info() is null
        // outside a running test, so a TempDir can only be made inside a test's body.
        path_ = fs::temp_directory_path() / ("lv_archive_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would add names to entries(),
        // so it goes first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // Entries cannot be removed from a folder without write permission, so the owner's rights
        // are added before the removal. The error_code overloads report failures without throwing
        // from the destructor.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const char* name) const { return path_ / name; }
    const fs::path& path() const { return path_; }
    // Everything in the folder, to see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
        // A directory iterator gives names in no fixed order; sorting makes the list comparable
        // with a literal one.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

Bytes contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened gives an empty vector, so comparing with non-empty content
    // fails as it should.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

} // namespace

TEST(ArchiveFile, WritesAndReadsWholeFiles) {
    TempDir dir;
    const fs::path p = dir / "project.lvr";
    const Bytes first{0xDE, 0x07, 0x00, 0x00, 1, 2, 3};
    ASSERT_TRUE(lv::writeFileAtomically(p.string(), first));
    Bytes got;
    ASSERT_TRUE(lv::readFile(p.string(), got));
    EXPECT_EQ(got, first);

    // Replacing keeps the file's permissions and leaves no temporary file.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Bytes second(100000, 0x5A);
    ASSERT_TRUE(lv::writeFileAtomically(p.string(), second));
    ASSERT_TRUE(lv::readFile(p.string(), got));
    EXPECT_EQ(got, second);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"project.lvr"});

    // Empty content is a valid save: the read must succeed and bring the buffer down from 100000
    // bytes to none.
    ASSERT_TRUE(lv::writeFileAtomically(p.string(), Bytes{}));
    ASSERT_TRUE(lv::readFile(p.string(), got));
    EXPECT_TRUE(got.empty());
}

TEST(ArchiveFile, ReadFailuresLeaveTheBufferAlone) {
    TempDir dir;
    // Recognisable bytes, so that a failed read which cleared or resized the buffer would show.
    Bytes out{9, 9};
    EXPECT_FALSE(lv::readFile((dir / "missing.lvr").string(), out));
    EXPECT_FALSE(lv::readFile(dir.path().string(), out)); // a folder
    EXPECT_EQ(out, (Bytes{9, 9}));
}

TEST(ArchiveFile, AFailedSaveLeavesTheOldFileIntact) {
    TempDir dir;
    const Bytes old{1, 2, 3, 4};
    const Bytes fresh{5, 6};

    // The target is a folder: the rename cannot replace it.
    fs::create_directory(dir / "folder.lvr");
    EXPECT_FALSE(lv::writeFileAtomically((dir / "folder.lvr").string(), fresh));
    EXPECT_TRUE(fs::is_directory(dir / "folder.lvr"));

    // The folder does not exist.
    EXPECT_FALSE(lv::writeFileAtomically((dir / "none" / "x.lvr").string(), fresh));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"folder.lvr"});

    // The folder cannot be written (not a test for a privileged user, who may write anyway).
    const fs::path ro = dir / "readonly";
    fs::create_directory(ro);
    put(ro / "p.lvr", old);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) {
        EXPECT_FALSE(lv::writeFileAtomically((ro / "p.lvr").string(), fresh));
        EXPECT_EQ(contentOf(ro / "p.lvr"), old);
    }
    // The folder is made writable again, so that the refusal tested next can only come from the
    // file's own permissions.
    fs::permissions(ro, fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(ro), fs::directory_iterator()), 1);

    // A write-protected file is not replaced.
    if (::geteuid() != 0) {
        fs::permissions(ro / "p.lvr", fs::perms::owner_read);
        EXPECT_FALSE(lv::writeFileAtomically((ro / "p.lvr").string(), fresh));
        EXPECT_EQ(contentOf(ro / "p.lvr"), old);
    }
}

TEST(ArchiveFile, LongFileNamesCanBeSaved) {
    TempDir dir;
    // Common file systems allow names of 255 bytes. A temporary name made by adding more than five
    // characters to this one would not fit.
    const std::string name(250, 'n');
    const fs::path p = dir.path() / name;
    ASSERT_TRUE(lv::writeFileAtomically(p.string(), {1, 2}));
    EXPECT_EQ(contentOf(p), (Bytes{1, 2}));
}

TEST(ArchiveFile, AWriteThatRunsOutOfSpaceLeavesTheOldFileIntact) {
    TempDir dir;
    const fs::path p = dir / "p.lvr";
    const Bytes old{7, 7, 7};
    put(p, old);
    // A file size limit makes the write fail part-way, as a full disk would.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
    // error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, since an unprivileged process may raise that again up to the
    // hard one.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and judged after the limit is lifted, because the limit holds for every
    // file this process writes.
    const bool ok = lv::writeFileAtomically(p.string(), Bytes(100000, 0x11));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(contentOf(p), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"p.lvr"});
}

TEST(ArchiveFile, SavingThroughALinkUpdatesTheLinkedFile) {
    TempDir dir;
    const fs::path real = dir / "real.lvr";
    const fs::path link = dir / "link.lvr";
    put(real, {1});
    fs::create_symlink(real, link);
    ASSERT_TRUE(lv::writeFileAtomically(link.string(), {2, 2}));
    // A rename onto the link's own path would put a plain file in its place, and the real file
    // would keep its old byte.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(real), (Bytes{2, 2}));
}

namespace {

// Numbers and strings of every length class; a string longer than the file
// archive's piece makes it take a larger one.
template <class Ar>
void storeMix(Ar& ar, int longUnits) {
    lv::ArchiveStoreRun run(ar);
    // The values depend on the index alone, so two calls give the same sequence. String lengths
    // run from 0 to 19 and start again, which mixes empty and short strings with the numbers.
    for (int32_t i = 0; i < 30000; ++i) {
        run.exchange(i);
        run.exchange(static_cast<float>(i) / 8);
        run.exchange(static_cast<uint8_t>(i));
        run.exchange(lv::Str(std::u16string(static_cast<size_t>(i % 20), u'a' + static_cast<char16_t>(i % 26))));
        if (i == 12345) run.exchange(lv::Str(std::u16string(static_cast<size_t>(longUnits), u'z')));
    }
}

} // namespace

TEST(ArchiveFile, StreamingToAFileGivesTheBytesStoringInMemoryGives) {
    for (const int longUnits : {0, 1, 300000}) {
        TempDir dir;
        const fs::path p = dir / "p.lvr";
        lv::Archive memory;
        storeMix(memory, longUnits);
        const Bytes expected = memory.takeBytes();
        // Makes sure the content is larger than 524288 bytes, so that the comparison covers a long
        // stream.
        ASSERT_GT(expected.size(), size_t{1} << 19);
        lv::AtomicFile file(p.string());
        lv::Archive ar(file);
        storeMix(ar, longUnits);
        // The archive is finished before the file is committed, so what it still holds is part of
        // the file put in place.
        ASSERT_TRUE(ar.finish());
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(contentOf(p), expected) << longUnits;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"p.lvr"});
    }
}
