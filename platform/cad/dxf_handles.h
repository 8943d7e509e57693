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
        if (id.handle == fileHandle && (same_.empty() || same_.back() < fileHandle)) {
            if (!others_.empty()) others_.erase(fileHandle);
            same_.push_back(fileHandle); // files mostly give handles in rising order
        } else {
            others_[fileHandle] = id;
        }
    }
    void reserve(std::size_t n) { same_.reserve(n); }
    // The object a file handle became; null when none.
    ObjectId find(std::uint64_t fileHandle) const {
        if (auto it = others_.find(fileHandle); it != others_.end()) return it->second;
        return std::binary_search(same_.begin(), same_.end(), fileHandle) ? ObjectId{fileHandle} : ObjectId{};
    }
    // One past the largest handle of the objects made.
    std::uint64_t top() const {
        std::uint64_t t = same_.empty() ? 0 : same_.back() + 1;
        for (const auto& [h, id] : others_) t = std::max(t, id.handle + 1);
        return t;
    }

private:
    std::vector<std::uint64_t> same_; // objects that kept their file handle, rising
    std::map<std::uint64_t, ObjectId> others_;
};

} // namespace lv::cad
