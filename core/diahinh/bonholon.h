// Storage for the terrain model's two lists. They are reserved once at their
// final size and a large survey fills hundreds of megabytes of them in one
// pass; taking that memory from the kernel one 4 KiB fault at a time costs as
// much as the triangulation itself on some machines. Blocks of 2 MiB or more
// are therefore offered for transparent huge pages and mapped in at once.
// Smaller blocks are plain heap blocks.
#pragma once

#include <cstddef>
#include <new>

namespace lv::diahinh {

void* allocateLargeBlock(std::size_t bytes);
void freeLargeBlock(void* p) noexcept;

template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocateLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { freeLargeBlock(p); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace lv::diahinh
