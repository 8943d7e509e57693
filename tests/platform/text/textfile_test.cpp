#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "text/textfile.h"

using lv::Str;

namespace {

class TempDir {
public:
    TempDir() {
        path_ = lvtest::processTempDir() /
                ("lv_textfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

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
    EXPECT_EQ(bytesOf(path), "TDN\tVersion 3.2\r\na\r\nb\r\nS ve\xF9t ?\r\n");
}

TEST(TextFile, ReadsLinesWithoutTheirEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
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
    w.writeLine(Str("x"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}
