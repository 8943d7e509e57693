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
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "temp_dir.h"

namespace {

// Heap bytes in use, each allocation counted with its allocator's header.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void counted(void* p) {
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

} // namespace
