#pragma once
// A name that many objects hold alike, as the entities of one layer do: one
// entry of their drawing shared by all of them instead of a copy in each.
#include <cstdint>
#include <utility>

#include "cad/types.h"
#include "cad/value.h"
#include "text/str.h"

namespace lv::cad {

// A name as a drawing keeps it for all its holders (Database::nameEntry), with
// the layer record a look-up of it last found, at the drawing's table stamp:
// the entities of a layer share one look-up instead of keeping one each.
struct NameEntry {
    SharedText text;
    mutable ObjectId layerRecord;
    mutable std::uint64_t layerStamp = 0;
};

// Default::value() is the name held until another is given; it takes no room.
// A name of the drawing's is only pointed at: a drawing outlives its objects.
// One given as text (an object not yet in a drawing) is the holder's own.
template <class Default>
class SharedName {
public:
    SharedName() = default;
    SharedName(const SharedName&) = delete;
    SharedName& operator=(const SharedName&) = delete;
    ~SharedName() { release(); }

    SharedName& operator=(const Str& name) {
        release();
        if (name != Default::value()) bits_ = reinterpret_cast<std::uintptr_t>(new Str(name)) | kOwn;
        return *this;
    }
    SharedName& operator=(const NameEntry& entry) {
        release();
        bits_ = reinterpret_cast<std::uintptr_t>(&entry);
        return *this;
    }
    const Str& get() const {
        if (const NameEntry* e = entry()) return *e->text;
        return bits_ ? *reinterpret_cast<const Str*>(bits_ & ~kOwn) : Default::value();
    }
    // The drawing's entry, null for a name of the holder's own or the default.
    const NameEntry* entry() const { return bits_ & kOwn ? nullptr : reinterpret_cast<const NameEntry*>(bits_); }
    bool isEmpty() const { return get().isEmpty(); }
    operator const Str&() const { return get(); }

private:
    static constexpr std::uintptr_t kOwn = 1;
    static_assert(alignof(Str) > 1 && alignof(NameEntry) > 1);
    void release() {
        if (bits_ & kOwn) delete reinterpret_cast<Str*>(bits_ & ~kOwn);
        bits_ = 0;
    }
    std::uintptr_t bits_ = 0;
};

} // namespace lv::cad
