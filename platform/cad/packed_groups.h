#pragma once
// Groups kept as read, packed into one allocation: a record of a kind the
// host does not model costs about its bytes in the file, not a string and
// a vector entry for every group (survey files hold a million such records).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cad/proxy.h"

namespace lv::cad {

class PackedGroups {
public:
    struct Group {
        int code = 0;
        std::string_view text;
    };

    PackedGroups() = default;
    explicit PackedGroups(const std::vector<RawGroup>& groups);
    ~PackedGroups();
    PackedGroups(const PackedGroups&) = delete;
    PackedGroups& operator=(const PackedGroups&) = delete;

    class Iterator {
    public:
        Group operator*() const { return current_; }
        Iterator& operator++() {
            at_ = next_;
            read();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        friend class PackedGroups;
        Iterator(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) { read(); }
        void read();
        const unsigned char* at_ = nullptr;
        const unsigned char* end_ = nullptr;
        const unsigned char* next_ = nullptr;
        Group current_;
    };
    Iterator begin() const;
    Iterator end() const;
    bool empty() const { return begin() == end(); }
    std::vector<RawGroup> unpacked() const;

private:
    // Each group: its code and its text's length as variable-length numbers,
    // then the text. A short record (a point on a layer) is held here, its
    // length in the last byte; a longer one on the heap after its length, the
    // heap's address at the start here and kHeap in the last byte.
    static constexpr std::size_t kInline = 23;
    static constexpr unsigned char kHeap = 0xFF;
    unsigned char* heap() const;
    unsigned char room_[kInline + 1] = {};
};

} // namespace lv::cad
