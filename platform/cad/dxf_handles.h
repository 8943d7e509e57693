#pragma once
// Which object of the drawing each handle of a file being read became. Nearly
// every object keeps its file's handle, so those are kept as a plain list of
// handles (8 bytes each) and only the others in a map.
#include <algorithm>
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
            if (!same_.empty() && same_.back() >= fileHandle) sorted_ = false;
            same_.push_back(fileHandle);
        } else {
            others_[fileHandle] = id;
        }
    }
    // The object a file handle became; null when none.
    ObjectId find(std::uint64_t fileHandle) const {
        if (auto it = others_.find(fileHandle); it != others_.end()) return it->second;
        if (!sorted_) {
            std::sort(same_.begin(), same_.end());
            same_.erase(std::unique(same_.begin(), same_.end()), same_.end());
            sorted_ = true;
        }
        return std::binary_search(same_.begin(), same_.end(), fileHandle) ? ObjectId{fileHandle} : ObjectId{};
    }
    // One past the largest handle of the objects made.
    std::uint64_t top() const {
        std::uint64_t t = 0;
        for (std::uint64_t h : same_) t = std::max(t, h + 1);
        for (const auto& [h, id] : others_) t = std::max(t, id.handle + 1);
        return t;
    }

private:
    mutable std::vector<std::uint64_t> same_; // objects that kept their file handle
    mutable bool sorted_ = true;
    std::map<std::uint64_t, ObjectId> others_;
};

} // namespace lv::cad
