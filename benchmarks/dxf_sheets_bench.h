#pragma once
// The drawings both DXF benchmarks time extended data with: the plug-in's
// cross-section sheets, each line marked with its cell's station (a list the
// cell's 300 entities share) and where it was drawn, held beside that list:
// a 32-bit digest of it (1071) as the plug-in holds it, or the point (1010)
// earlier builds held; and one line carrying many applications' data. Both
// benchmarks count this program's allocations (this header is included by
// one source of each), for what opening and saving hold beside each other.
#include <malloc.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/value.h"

namespace lvbench {

// Heap bytes in use, each allocation counted with its allocator's header;
// the most in use since the last mark; the allocations made.
struct Heap {
    std::atomic<std::size_t> live{0};
    std::atomic<std::size_t> peak{0};
    std::atomic<std::size_t> allocations{0};

    // Starts a measure: what is in use now, the peak from here on.
    std::size_t mark() {
        peak = live.load();
        return live;
    }
};

inline Heap heap;

inline constexpr double kMiB = 1024.0 * 1024.0;

} // namespace lvbench

namespace lvbench_detail {

inline void* allocate(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    lvbench::Heap& h = lvbench::heap;
    h.allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now = h.live.fetch_add(malloc_usable_size(p) + sizeof(void*), std::memory_order_relaxed) +
                            malloc_usable_size(p) + sizeof(void*);
    if (now > h.peak.load(std::memory_order_relaxed)) h.peak.store(now, std::memory_order_relaxed);
    return p;
}

inline void release(void* p) noexcept {
    if (!p) return;
    lvbench::heap.live.fetch_sub(malloc_usable_size(p) + sizeof(void*), std::memory_order_relaxed);
    std::free(p);
}

} // namespace lvbench_detail

void* operator new(std::size_t n) { return lvbench_detail::allocate(n); }
void* operator new[](std::size_t n) { return lvbench_detail::allocate(n); }
void operator delete(void* p) noexcept { lvbench_detail::release(p); }
void operator delete[](void* p) noexcept { lvbench_detail::release(p); }
void operator delete(void* p, std::size_t) noexcept { lvbench_detail::release(p); }
void operator delete[](void* p, std::size_t) noexcept { lvbench_detail::release(p); }

namespace lvbench {

inline constexpr int kSheetEntities = 200000;
inline constexpr int kCellEntities = 300;

// What each line carries besides its cell's mark.
enum class Place {
    None,    // no mark at all: the reference
    Point,   // the point it was drawn at, as earlier builds hold it
    Integer, // a digest of that point, as the plug-in holds it
};

// A 32-bit digest of a point, spread over the whole range as a hash is.
inline std::int32_t digestOf(const lv::cad::Point3d& p) {
    std::uint64_t h = std::bit_cast<std::uint64_t>(p.x) * 0x9E3779B97F4A7C15ull;
    h ^= std::bit_cast<std::uint64_t>(p.y) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h >> 32));
}

// The sheets' lines, marked with their cell's station and their place, or not.
inline std::unique_ptr<lv::cad::Database> sheets(Place place) {
    using namespace lv;
    using namespace lv::cad;
    auto d = std::make_unique<Database>();
    // A new drawing, its layer and applications made here: nothing is refused.
    (void)d->addLayer(Str("LVRTN1"), 3);
    (void)d->regApp(Str("LYTRINHTN"));
    (void)d->regApp(Str("CHOVETN"));
    if (place == Place::Integer) (void)d->regApp(Str("CHOVE"));
    const SharedText markApp = d->sharedName(u"LYTRINHTN"), pointApp = d->sharedName(u"CHOVETN"),
                     digestApp = d->sharedName(u"CHOVE");
    std::shared_ptr<const ValueList> mark;
    for (int i = 0; i < kSheetEntities; ++i) {
        const int cell = i / kCellEntities;
        const Point3d a{(i % 400) * 12.5 + 0.125, (i / 400) * 9.75 + 0.375, 0};
        auto l = std::make_unique<Line>(a, Point3d{a.x + 10.25, a.y + 3.5, 0});
        (void)l->setLayer(Str("LVRTN1"));
        if (place != Place::None) {
            if (i % kCellEntities == 0)
                mark = std::make_shared<const ValueList>(
                    ValueList{{code::XAppName, markApp},
                              {code::XString, Str("KM" + std::to_string(cell))},
                              {code::XString, Str(std::to_string(cell * 20) + ".000")},
                              {code::XString, Str(std::to_string(cell))}});
            (void)l->setXData(mark);
            if (place == Place::Point) (void)l->setXDataPoint(pointApp, a);
            else (void)l->setXDataLong(digestApp, digestOf(a));
        }
        (void)d->appendEntity(std::move(l));
    }
    return d;
}

// One line carrying the data of `apps` applications, read from a file as
// another writer gives it; null when it is not read.
inline std::unique_ptr<lv::cad::Database> manyApplications(int apps) {
    std::string file = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n";
    for (int i = 0; i < apps; ++i) file += "1001\nAPP" + std::to_string(i) + "\n1000\nv\n";
    file += "  0\nENDSEC\n  0\nEOF\n";
    return lv::cad::parseDxf(file);
}

} // namespace lvbench
