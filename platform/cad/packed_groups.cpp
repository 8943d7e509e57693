/*
 * Turns a list of code-and-text groups into one run of bytes and reads them back one at a time.
 * The constructor writes the whole body first, because its size decides whether it fits in the
 * object or needs a heap block. begin() finds the body in either place, and each Iterator step
 * decodes one group, whose end is where the next one starts. The text handed out is a view into
 * those bytes, so it lasts only as long as the pack; unpacked() makes copies.
 */
#include "cad/packed_groups.h"

#include <cstring>

namespace lv::cad {

namespace {

// Seven bits a byte, the high bit set on every byte but the last.
void putNumber(std::vector<unsigned char>& out, std::uint64_t v) {
    // 2000 goes out as D0 0F: the low seven bits first, then 15.
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

// Leaves p just past the number, which is how callers find what follows it.
std::uint64_t takeNumber(const unsigned char*& p) {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char b = *p++;
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
}

// Codes of a file may be negative: their sign goes to the lowest bit.
std::uint64_t zigzag(int code) {
    const auto c = static_cast<std::int64_t>(code);
    // 1 becomes 2 and -1 becomes 1, so small codes of either sign take one byte.
    return (static_cast<std::uint64_t>(c) << 1) ^ static_cast<std::uint64_t>(c >> 63);
}

int unzigzag(std::uint64_t v) {
    return static_cast<int>(static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1));
}

} // namespace

PackedGroups::PackedGroups(const std::vector<RawGroup>& groups) {
    // The zeroed room already reads as an inline record of length 0.
    if (groups.empty()) return;
    std::vector<unsigned char> body;
    for (const RawGroup& g : groups) {
        putNumber(body, zigzag(g.code));
        putNumber(body, g.text.size());
        body.insert(body.end(), g.text.begin(), g.text.end());
    }
    if (body.size() <= kInline) {
        std::memcpy(room_, body.data(), body.size());
        room_[kInline] = static_cast<unsigned char>(body.size());
        return;
    }
    std::vector<unsigned char> head;
    putNumber(head, body.size());
    auto* to = new unsigned char[head.size() + body.size()];
    std::memcpy(to, head.data(), head.size());
    std::memcpy(to + head.size(), body.data(), body.size());
    // Copied as bytes, since room_ is not aligned for a pointer.
    std::memcpy(room_, &to, sizeof to);
    room_[kInline] = kHeap;
}

PackedGroups::~PackedGroups() { delete[] heap(); }

unsigned char* PackedGroups::heap() const {
    unsigned char* p = nullptr;
    if (room_[kInline] == kHeap) std::memcpy(&p, room_, sizeof p);
    return p;
}

void PackedGroups::Iterator::read() {
    // At the end there is nothing to decode.
    if (at_ == end_) return;
    const unsigned char* p = at_;
    current_.code = unzigzag(takeNumber(p));
    const std::uint64_t n = takeNumber(p);
    current_.text = std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    next_ = p + n;
}

PackedGroups::Iterator PackedGroups::begin() const {
    if (const unsigned char* p = heap()) {
        // Moves p past the stored length, on to the first group.
        const std::uint64_t n = takeNumber(p);
        return {p, p + n};
    }
    return {room_, room_ + room_[kInline]};
}

PackedGroups::Iterator PackedGroups::end() const {
    const Iterator b = begin();
    return {b.end_, b.end_};
}

std::vector<RawGroup> PackedGroups::unpacked() const {
    std::vector<RawGroup> out;
    for (const Group g : *this) out.push_back({g.code, std::string(g.text)});
    return out;
}

} // namespace lv::cad
