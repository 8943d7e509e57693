#pragma once
// A list that keeps its first N items inside its owner and goes to the heap
// only beyond them: most objects hold one reactor and most hatch loops four
// corners, and a drawing holds many of them. The heap's pointer takes the
// room of the items it replaces. For plain values (ids, points) only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace lv::cad {

template <class T, std::size_t N>
class SmallVector {
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() noexcept {}
    SmallVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
    SmallVector(const SmallVector& o) { assign(o.begin(), o.end()); }
    SmallVector(SmallVector&& o) noexcept { take(o); }
    ~SmallVector() { release(); }
    SmallVector& operator=(const SmallVector& o) {
        if (this != &o) {
            size_ = 0;
            assign(o.begin(), o.end());
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& o) noexcept {
        if (this != &o) take(o);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The inline items are laundered: their room may have held the heap's
    // pointer, and GCC otherwise takes every item for one of the inline room.
    T* data() { return onHeap() ? heap_ : std::launder(inline_); }
    const T* data() const { return onHeap() ? heap_ : std::launder(inline_); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    const T& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("SmallVector::at");
        return data()[i];
    }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void push_back(const T& v) {
        if (size_ == capacity_) grow();
        data()[size_++] = v;
    }
    T* erase(const T* from, const T* to) {
        T* at = begin() + (from - begin());
        T* last = std::copy(begin() + (to - begin()), end(), at);
        size_ = static_cast<std::uint32_t>(last - begin());
        return at;
    }
    void clear() { size_ = 0; }

    friend bool operator==(const SmallVector& a, const SmallVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool onHeap() const { return capacity_ > N; }
    void release() noexcept {
        if (onHeap()) delete[] heap_;
        capacity_ = N;
    }
    // Heap items change owner; inline ones are copied, o is left empty.
    void take(SmallVector& o) noexcept {
        release();
        if (o.onHeap()) {
            heap_ = o.heap_;
            capacity_ = o.capacity_;
        } else {
            std::copy(o.inline_, o.inline_ + o.size_, inline_);
        }
        size_ = o.size_;
        o.size_ = 0;
        o.capacity_ = N;
    }
    void assign(const T* from, const T* to) {
        for (; from != to; ++from) push_back(*from);
    }
    void grow() {
        const std::uint32_t capacity = capacity_ * 2;
        T* bigger = new T[capacity];
        std::copy(begin(), end(), bigger);
        release();
        heap_ = bigger;
        capacity_ = capacity;
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N; // beyond N, the items are on the heap
    union {
        T inline_[N]{};
        T* heap_;
    };
};

} // namespace lv::cad
