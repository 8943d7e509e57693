/*
 * Exercises the text file reader, the text file writer and the byte-level atomic file on real
 * files, mostly in a folder made for the test. Small helpers put input down and fetch output as
 * raw bytes, so line ends and high bytes are checked apart from the classes under test. The last
 * test ends a write by leaving, by an exception or by finishing, and expects the old file to be
 * replaced just in the finished case, with no other file left in the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "text/files.h"
#include "text/textfile.h"

using lv::Str;

namespace {

class TempDir {
public:
    // Needs a running test, because the folder takes its name from current_test_info(). An older
    // folder of the same name is removed first, so entries() starts out empty.
    TempDir() {
        path_ = lvtest::processTempDir() /
                ("lv_textfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return (path_ / name).string(); }
    // Everything in the folder, to see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the bytes
// can be read as soon as this returns. An existing file is truncated.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The reader gives one unit for each byte and toLatin1 turns it back, so the tables can state the
// expected lines as bytes, such as \xE4.
std::vector<std::string> readLines(const std::string& path) {
    lv::TextFileReader r(path);
    std::vector<std::string> lines;
    Str line;
    while (r.readLine(line)) lines.push_back(line.toLatin1());
    return lines;
}

} // namespace

TEST(TextFile, WritesOneBytePerUnitAndCrLf) {
    TempDir dir;
    const std::string path = dir.file("out.ntd");
    lv::TextFileWriter w(path);
    ASSERT_TRUE(w.ok());
    EXPECT_TRUE(w.writeLine(Str("TDN\tVersion 3.2")));
    EXPECT_TRUE(w.write(Str("a\nb\n")));
    EXPECT_TRUE(w.write(Str("S veùt "))); // VNI units are bytes
    EXPECT_TRUE(w.writeLine(Str("Ω")));   // no byte for this unit
    EXPECT_TRUE(w.close());
    // Each "\n" has become CR LF, also inside a single write; ù is unit 0xF9 and gives that one
    // byte, while Ω lies above 0xFF and is written as a question mark.
    EXPECT_EQ(bytesOf(path), "TDN\tVersion 3.2\r\na\r\nb\r\nS ve\xF9t ?\r\n");
}

TEST(TextFile, ReadsLinesWithoutTheirEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A final line without an end still counts as a line, but an end at the close of the file
    // starts no further empty one: "a\nb\n" is two lines, and an empty file has none.
    const Case cases[] = {
        {"crlf", "POLE\t1\r\nTARGETL\t2\r\n", {"POLE\t1", "TARGETL\t2"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"last line without end", "a\r\nlast", {"a", "last"}},
        {"empty lines", "\r\n\n\r\nx", {"", "", "", "x"}},
        {"empty file", "", {}},
        {"lone cr kept", "a\rb\n", {"a\rb"}},
        {"high bytes", "\xD1o\xE4\xFF\n", {"\xD1o\xE4\xFF"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.file("in.txt");
        writeBytes(path, c.bytes);
        EXPECT_EQ(readLines(path), c.lines) << c.name;
    }
}

TEST(TextFile, WrittenLinesReadBack) {
    TempDir dir;
    const std::string path = dir.file("round.txt");
    {
        lv::TextFileWriter w(path);
        w.writeLine(Str("Kieåu"));
        w.writeLine(Str(""));
        w.writeLine(Str("12.500\t3"));
        ASSERT_TRUE(w.close());
    }
    EXPECT_EQ(readLines(path), (std::vector<std::string>{"Kie\xE5u", "", "12.500\t3"}));
}

TEST(TextFile, OpenFailuresAreReported) {
    TempDir dir;
    lv::TextFileReader missing(dir.file("none.txt"));
    EXPECT_FALSE(missing.ok());
    // The preset text shows that a failed read leaves its argument as it was.
    Str line("kept");
    EXPECT_FALSE(missing.readLine(line));
    EXPECT_EQ(line, Str("kept"));

    lv::TextFileWriter bad(dir.file("no/such/folder/x.txt"));
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.writeLine(Str("x")));
    EXPECT_FALSE(bad.close());
}

TEST(TextFile, AFullDiskFailsTheWrite) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // A device is never replaced by a file, and the write is reported as failed.
    lv::TextFileWriter w("/dev/full");
    // The result is not checked here, since a buffered write may meet the full device no earlier
    // than close.
    w.writeLine(Str("x"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

namespace {

// How a write ends: its writer left without close or commit, an exception
// between two pieces, or finished.
enum class End { Left, Thrown, Finished };

// A type of its own, so the catch in the test takes just this planned exception and lets others
// fail the test.
struct Stopped {};

// Two rows through the writer named, ended as told.
void writeTwoRows(bool text, const std::string& path, End end) {
    // AtomicFile takes bytes as they are, so these rows carry CR LF themselves; the text writer
    // gets "\n" and adds the CR. Both ways must end in the same file.
    const std::string rows[] = {"POLE\tKM0\r\n", "POLE\tC1\r\n"};
    if (text) {
        lv::TextFileWriter w(path);
        ASSERT_TRUE(w.ok());
        w.write(Str("POLE\tKM0\n"));
        if (end == End::Thrown) throw Stopped{};
        w.write(Str("POLE\tC1\n"));
        if (end == End::Finished) {
            EXPECT_TRUE(w.close());
        }
        // For End::Left the writer is destroyed here with its rows written but close never called.
        return;
    }
    lv::AtomicFile f(path);
    EXPECT_TRUE(f.write(std::span(reinterpret_cast<const uint8_t*>(rows[0].data()), rows[0].size())));
    if (end == End::Thrown) throw Stopped{};
    EXPECT_TRUE(f.write(std::span(reinterpret_cast<const uint8_t*>(rows[1].data()), rows[1].size())));
    if (end == End::Finished) {
        EXPECT_TRUE(f.commit());
    }
}

} // namespace

TEST(TextFile, OnlyAFinishedWriteReplacesTheFile) {
    struct Case {
        const char* name;
        bool text; // TextFileWriter, else AtomicFile
        End end;
        bool old; // keep.ntd is there before
    };
    const Case cases[] = {
        {"text, left unclosed", true, End::Left, true},
        {"text, left unclosed, no file before", true, End::Left, false},
        {"text, exception between rows", true, End::Thrown, true},
        {"text, closed", true, End::Finished, true},
        {"text, closed, no file before", true, End::Finished, false},
        {"atomic, left uncommitted", false, End::Left, true},
        {"atomic, left uncommitted, no file before", false, End::Left, false},
        {"atomic, exception between rows", false, End::Thrown, true},
        {"atomic, committed", false, End::Finished, true},
    };
    const std::string old = "POLE\tOLD\r\nTARGETL\t1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that a file left by one case cannot pass for the result
        // of the next.
        TempDir dir;
        const std::string path = dir.file("keep.ntd");
        if (c.old) writeBytes(path, old);
        try {
            writeTwoRows(c.text, path, c.end);
        } catch (const Stopped&) {}
        if (c.end == End::Finished) {
            EXPECT_EQ(bytesOf(path), "POLE\tKM0\r\nPOLE\tC1\r\n");
        } else if (c.old) {
            EXPECT_EQ(bytesOf(path), old);
        }
        // Without an old file an unfinished write must leave the folder empty. Otherwise keep.ntd
        // must stand alone, which also rules out a leftover temporary file.
        const bool there = c.old || c.end == End::Finished;
        EXPECT_EQ(dir.entries(), there ? std::vector<std::string>{"keep.ntd"} : std::vector<std::string>{});
    }
}
