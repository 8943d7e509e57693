#include "diahinh/bonholon.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lv::diahinh {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;

} // namespace

void* allocateLargeBlock(std::size_t bytes) {
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage) {
        // Whole pages inside the block only. Both are hints: a kernel that
        // refuses them leaves the pages to be faulted in one by one on use.
        const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
        const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kPage - 1);
        if (last > first) {
            void* const start = reinterpret_cast<void*>(first);
            ::madvise(start, last - first, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
            ::madvise(start, last - first, MADV_POPULATE_WRITE);
#endif
        }
    }
#endif
    return p;
}

void freeLargeBlock(void* p) noexcept { std::free(p); }

} // namespace lv::diahinh
