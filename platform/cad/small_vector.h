#pragma once
// A list that keeps its first N items inside its owner and goes to the heap
// only beyond them: most objects hold one reactor and most hatch loops four
// corners, and a drawing holds many of them. For plain values (ids, points) only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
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

    SmallVector() = default;
    SmallVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
    SmallVector(const SmallVector& o) { assign(o.begin(), o.end()); }
    SmallVector(SmallVector&& o) noexcept { take(o); }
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
    T* data() { return heap_ ? heap_.get() : inline_; }
    const T* data() const { return heap_ ? heap_.get() : inline_; }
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
    // Heap items change owner; inline ones are copied, o is left empty.
    void take(SmallVector& o) noexcept {
        if (o.heap_) {
            heap_ = std::move(o.heap_);
            capacity_ = o.capacity_;
        } else {
            heap_.reset();
            capacity_ = N;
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
        auto bigger = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy(begin(), end(), bigger.get());
        heap_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    std::unique_ptr<T[]> heap_;
    T inline_[N]{};
};

} // namespace lv::cad
