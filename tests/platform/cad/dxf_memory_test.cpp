// What a large drawing costs in memory once opened, counted by this program's
// own allocations: survey programs write release-12 files of a million
// entities in few bytes each, and the host must hold them in little more.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "temp_dir.h"

namespace {

// Heap bytes in use, each allocation counted with its allocator's header.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> allocations{0};

void counted(void* p) {
    ++allocations;
    const std::size_t now = live += malloc_usable_size(p) + sizeof(void*);
    std::size_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {}
}

void* allocate(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    counted(p);
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    live -= malloc_usable_size(p) + sizeof(void*);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
// The library's temporary buffers (a stable sort's) ask without throwing.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    void* p = std::malloc(n ? n : 1);
    if (p) counted(p);
    return p;
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace {

using namespace lv;
using namespace lv::cad;

struct Held {
    std::size_t peak = 0;  // most held while the file was read
    std::size_t after = 0; // held by the drawing once read
};

Held open(const std::filesystem::path& path) {
    const std::size_t before = live;
    peak = before;
    auto db = readDxf(Str(path.string()));
    EXPECT_TRUE(db) << path;
    Held held{peak - before, live - before};
    db.reset();
    return held;
}

// LINEs as ezdxf's release-12 writer and survey programs write them: no
// header, no handles, six decimals and no third coordinate.
std::filesystem::path surveyLines(int count, const char* name) {
    const auto path = lvtest::processTempDir() / name;
    std::ofstream out(path, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n";
    char buf[160];
    for (int i = 0; i < count; ++i) {
        const double x = (i * 7919LL % 100000) / 97.0, y = (i * 104729LL % 100000) / 89.0;
        std::snprintf(buf, sizeof buf, "0\nLINE\n8\n0\n10\n%.6f\n20\n%.6f\n11\n%.6f\n21\n%.6f\n", x, y, x + 10.25,
                      y + 3.5);
        out << buf;
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return path;
}

TEST(CadDxfMemory, AFileOfLinesWithoutHandlesIsHeldInLittleMoreThanTwiceItsSize) {
    constexpr int kLines = 200000;
    const auto path = surveyLines(kLines, "memory_survey_lines.dxf");
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    const Held held = open(path);
    // A file of 10^6 such lines opens within two and a half times its size,
    // the program's own megabytes included: the drawing is held in twice the
    // file, and reading it never needs more than 2.4 times.
    EXPECT_LE(held.after, 2.0 * fileBytes) << held.after / kLines << " bytes a line";
    EXPECT_LE(held.peak, 2.4 * fileBytes) << held.peak / kLines << " bytes a line at most while reading";
}

// Files of a million records of one kind, as survey programs and ezdxf's
// release-12 writer give them (no header, no handles, short coordinates),
// open in lvrhost within three times their size, the program's own 17 MiB
// included. A record costs the same whatever the count: the test reads 260000
// records and 60000, and counts for a million what a record costs beyond what
// any file of some megabytes does (the reader's buffers).
struct CompactKind {
    const char* kind;
    // The record, given coordinates in [0, 1000).
    const char* format;
};

void PrintTo(const CompactKind& k, std::ostream* os) { *os << k.kind; }

class CadDxfMemoryOfCompactFiles : public ::testing::TestWithParam<CompactKind> {};

std::filesystem::path compactFile(const CompactKind& k, int count) {
    const auto path =
        lvtest::processTempDir() / (std::string("memory_compact_") + k.kind + std::to_string(count) + ".dxf");
    std::ofstream out(path, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n";
    char buf[256];
    for (int i = 0; i < count; ++i) {
        const double x = (i * 7919LL % 100000) / 100.0, y = (i * 104729LL % 100000) / 100.0;
        std::snprintf(buf, sizeof buf, k.format, x, y, x + 1.25, y + 3.5, x + 2.5, y, x + 2.5, y);
        out << buf;
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return path;
}

TEST_P(CadDxfMemoryOfCompactFiles, AMillionRecordsOpenWithinThreeTimesTheirFile) {
    constexpr int kFew = 60000, kMany = 260000;
    constexpr double kMillion = 1e6, kProgramBytes = 17.0 * 1024 * 1024;
    const auto few = compactFile(GetParam(), kFew), many = compactFile(GetParam(), kMany);
    const Held a = open(few), b = open(many);
    const double perRecord = static_cast<double>(b.peak - a.peak) / (kMany - kFew);
    const double filePerRecord =
        static_cast<double>(std::filesystem::file_size(many) - std::filesystem::file_size(few)) / (kMany - kFew);
    const double anyFile = static_cast<double>(a.peak) - kFew * perRecord;
    EXPECT_LE(kMillion * perRecord + anyFile + kProgramBytes, 3.0 * kMillion * filePerRecord)
        << perRecord << " bytes a record at most while reading, " << filePerRecord << " in the file";
}

// The bytes a record in the file: LINE 11 + 4 groups of 3 + 7 ("123.45\n")
// = 51; POINT 12 + 2 groups of 3 + 8 + 7 = 41; SOLID as ezdxf's release-12
// writer gives it, 12 + 8 groups of 10 = 92; a kind no program here models,
// holding a point on a layer, 17 + 2 groups of 3 + 9 = 41 (SOLID and this one
// kept as read). A POINT costs its entity (64 bytes, an 80-byte heap chunk),
// its slot in the table of handles (8) and its place in model space (8, room
// for 1.28 records a record read): 98 bytes; a million take 98 MB, with the
// reader's buffers (2 MB) and the program (17.8 MB) 118 MB, within 3 x 41 MB.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CadDxfMemoryOfCompactFiles,
    ::testing::Values(CompactKind{"LINE", "0\nLINE\n8\n0\n10\n%.2f\n20\n%.2f\n11\n%.2f\n21\n%.2f\n"},
                      CompactKind{"POINT", "0\nPOINT\n8\n0\n10\n%.3f\n20\n%.3f\n30\n0.0\n"},
                      CompactKind{"SOLID", "0\nSOLID\n8\n0\n10\n%.2f\n20\n%.2f\n11\n%.2f\n21\n%.2f\n"
                                           "12\n%.2f\n22\n%.2f\n13\n%.2f\n23\n%.2f\n"},
                      CompactKind{"SURVEYMARK", "0\nSURVEYMARK\n8\n0\n10\n%.4f\n20\n%.4f\n"}),
    [](const ::testing::TestParamInfo<CompactKind>& info) { return std::string(info.param.kind); });

} // namespace

namespace {

// Lines in cells of 300 as the sheets mark them, each cell's sharing its
// station's mark, each line holding its own integer beside it or not.
std::unique_ptr<Database> markedCells(int lines, bool integers) {
    auto db = std::make_unique<Database>();
    (void)db->regApp(Str("LYTRINHTN"));
    (void)db->regApp(Str("CHOVE"));
    const SharedText digest = db->sharedName(u"CHOVE");
    std::shared_ptr<const ValueList> mark;
    for (int i = 0; i < lines; ++i) {
        if (i % 300 == 0)
            mark = std::make_shared<const ValueList>(ValueList{{code::XAppName, db->sharedName(u"LYTRINHTN")},
                                                               {code::XString, Str("KM" + std::to_string(i))}});
        auto l = std::make_unique<Line>(Point3d{i * 0.5, 0, 0}, Point3d{i * 0.5, 3, 0});
        EXPECT_EQ(l->setXData(mark), Status::Ok);
        if (integers) {
            EXPECT_EQ(l->setXDataLong(digest, i * 40503 - 1000000), Status::Ok);
        }
        EXPECT_EQ(db->appendEntity(std::move(l)), Status::Ok);
    }
    return db;
}

struct Cost {
    std::size_t allocations = 0;
    std::size_t bytes = 0; // held once done
};

} // namespace

// An integer held beside the shared list costs an entity nothing: giving it,
// saving it and reading it back allocate as often, and hold as many bytes,
// as the same lines with their list alone.
TEST(CadDxfMemory, AnIntegerHeldBesideTheListCostsItsEntityNoAllocation) {
    constexpr int kLines = 3000;
    const auto path = [](bool integers) {
        return lvtest::processTempDir() / (integers ? "memory_integers.dxf" : "memory_marks.dxf");
    };
    Cost made[2], saved[2], read[2];
    // The first pass makes what the program makes once.
    for (const bool integers : {false, false, true}) {
        std::size_t before = live, count = allocations;
        auto db = markedCells(kLines, integers);
        made[integers] = {allocations - count, live - before};
        count = allocations;
        ASSERT_EQ(writeDxf(*db, Str(path(integers).string())), Status::Ok);
        saved[integers] = {allocations - count, 0};
        db.reset();
        before = live;
        count = allocations;
        auto back = readDxf(Str(path(integers).string()));
        ASSERT_TRUE(back);
        read[integers] = {allocations - count, live - before};
        ASSERT_EQ(back->peek(back->modelSpace().back())->xdataLong() != nullptr, integers);
    }
    // A few more for the second application's name and table record; model
    // space is made room for by the file's size (a word for each 64 bytes),
    // which the integers' 26 bytes a line grow by 3 a line.
    EXPECT_LE(made[1].allocations, made[0].allocations + 4);
    EXPECT_LE(made[1].bytes, made[0].bytes + 512);
    EXPECT_LE(saved[1].allocations, saved[0].allocations + 4);
    EXPECT_LE(read[1].allocations, read[0].allocations + 8);
    EXPECT_LE(read[1].bytes, read[0].bytes + 4 * kLines);
}
