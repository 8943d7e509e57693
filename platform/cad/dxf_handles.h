#pragma once
// Which object of the drawing each handle of a file being read became. Nearly
// every object keeps its file's handle, so those are kept as a plain list of
// handles (8 bytes each) and only the others in a map.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "cad/types.h"

namespace lv::cad {

class DxfHandleMap {
public:
    void set(std::uint64_t fileHandle, ObjectId id) {
        if (id.handle == fileHandle) {
            if (!others_.empty()) others_.erase(fileHandle);
            // Files mostly give handles in rising order, but not all: some put a
            // table's records, numbered after every entity, before them.
            if (sorted_ && !same_.empty() && same_.back() > fileHandle) {
                sorted_ = false;
                sortedEnd_ = same_.size();
            }
            // The reader's own null handle comes first: it asks for no room.
            if (fileHandle != 0 && same_.capacity() < expected_) same_.reserve(expected_);
            same_.push_back(fileHandle);
        } else {
            others_[fileHandle] = id;
        }
    }
    // Room for n handles, made when the first comes: a file without handles needs none.
    void reserve(std::size_t n) { expected_ = n; }
    // The object a file handle became; null when none.
    ObjectId find(std::uint64_t fileHandle) const {
        if (auto it = others_.find(fileHandle); it != others_.end()) return it->second;
        if (!sorted_) {
            // What came before the first handle out of order is sorted already:
            // sort the rest and merge, rather than sort a million handles again.
            const auto mid = same_.begin() + static_cast<std::ptrdiff_t>(sortedEnd_);
            std::sort(mid, same_.end());
            std::inplace_merge(same_.begin(), mid, same_.end());
            sorted_ = true;
        }
        return std::binary_search(same_.begin(), same_.end(), fileHandle) ? ObjectId{fileHandle} : ObjectId{};
    }

private:
    // Objects that kept their file handle, sorted at the first look-up after
    // one came out of order.
    mutable std::vector<std::uint64_t> same_;
    mutable bool sorted_ = true;
    mutable std::size_t sortedEnd_ = 0; // with !sorted_: the length of the sorted start
    std::size_t expected_ = 0;
    std::map<std::uint64_t, ObjectId> others_;
};

} // namespace lv::cad
