#include "archive/archive.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>

namespace lv {
namespace {

// The mark in front of a string of 16-bit characters, and the escapes that say
// "a longer length follows".
constexpr uint8_t kByteEscape = 0xFF;
constexpr uint16_t kWideMark = 0xFFFE;
constexpr uint16_t kWordEscape = 0xFFFF;
constexpr uint32_t kDwordEscape = 0xFFFFFFFF;

void checkStoring(bool storing) {
    if (!storing) throw std::logic_error("archive: write on a loading archive");
}

} // namespace

Archive::Archive() : storing_(true) {}

Archive::Archive(std::vector<uint8_t> bytes) : buf_(std::move(bytes)), storing_(false) {}

void Archive::need(size_t n) {
    if (storing_) throw std::logic_error("archive: read on a storing archive");
    if (n > buf_.size() - pos_) throw ArchiveError(ArchiveError::Kind::EndOfFile, "archive: unexpected end of file");
}

// --- storing ---------------------------------------------------------------

void Archive::writeByte(uint8_t v) {
    checkStoring(storing_);
    buf_.push_back(v);
}

void Archive::writeUInt16(uint16_t v) {
    writeByte(static_cast<uint8_t>(v));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
}

void Archive::writeUInt32(uint32_t v) {
    checkStoring(storing_);
    for (int k = 0; k < 4; ++k) buf_.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

void Archive::writeInt32(int32_t v) { writeUInt32(static_cast<uint32_t>(v)); }

void Archive::writeFloat(float v) { writeUInt32(std::bit_cast<uint32_t>(v)); }

void Archive::writeString(const Str& s) {
    const auto& u = s.units();
    const uint64_t len = u.size();
    writeByte(kByteEscape);
    writeUInt16(kWideMark);
    if (len < kByteEscape) {
        writeByte(static_cast<uint8_t>(len));
    } else {
        writeByte(kByteEscape);
        if (len < kWideMark) {
            writeUInt16(static_cast<uint16_t>(len));
        } else {
            writeUInt16(kWordEscape);
            if (len < kDwordEscape) {
                writeUInt32(static_cast<uint32_t>(len));
            } else {
                writeUInt32(kDwordEscape);
                writeUInt32(static_cast<uint32_t>(len));
                writeUInt32(static_cast<uint32_t>(len >> 32));
            }
        }
    }
    buf_.reserve(buf_.size() + 2 * u.size());
    for (const char16_t c : u) writeUInt16(c);
}

void Archive::writeFont(const LogFont& f) {
    writeInt32(f.lfHeight);
    writeInt32(f.lfWidth);
    writeInt32(f.lfEscapement);
    writeInt32(f.lfOrientation);
    writeInt32(f.lfWeight);
    writeByte(f.lfItalic);
    writeByte(f.lfUnderline);
    writeByte(f.lfStrikeOut);
    writeByte(f.lfCharSet);
    writeByte(f.lfOutPrecision);
    writeByte(f.lfClipPrecision);
    writeByte(f.lfQuality);
    writeByte(f.lfPitchAndFamily);
    // Only the first unit of the face name is kept in the file.
    writeUInt16(f.lfFaceName[0]);
}

// --- loading ---------------------------------------------------------------

uint8_t Archive::readByte() {
    need(1);
    return buf_[pos_++];
}

uint16_t Archive::readUInt16() {
    need(2);
    const uint16_t v = static_cast<uint16_t>(buf_[pos_] | (buf_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

uint32_t Archive::readUInt32() {
    need(4);
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(buf_[pos_ + static_cast<size_t>(k)]) << (8 * k);
    pos_ += 4;
    return v;
}

uint64_t Archive::readUInt64() {
    need(8);
    const uint64_t lo = readUInt32();
    const uint64_t hi = readUInt32();
    return lo | (hi << 32);
}

int32_t Archive::readInt32() { return static_cast<int32_t>(readUInt32()); }

float Archive::readFloat() { return std::bit_cast<float>(readUInt32()); }

Str Archive::readString() {
    // Strings of other writers may carry one-byte characters: those have no mark.
    int width = 1;
    uint64_t len = readByte();
    if (len == kByteEscape) {
        uint16_t w = readUInt16();
        bool done = false;
        if (w == kWideMark) {
            width = 2;
            len = readByte();
            if (len < kByteEscape) done = true;
            else w = readUInt16();
        }
        if (!done) {
            if (w < kWideMark) {
                len = w;
            } else {
                const uint32_t d = readUInt32();
                len = d != kDwordEscape ? d : readUInt64();
            }
        }
    }
    // The length is checked against what is left before anything is allocated,
    // so a damaged length cannot ask for a huge buffer.
    const uint64_t left = buf_.size() - pos_;
    if (len > left / static_cast<uint64_t>(width))
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "archive: string runs past the end of the file");
    std::u16string units(static_cast<size_t>(len), u'\0');
    if (width == 1) {
        // One-byte characters map to U+0000..U+00FF, which keeps VNI text intact.
        for (auto& c : units) c = buf_[pos_++];
    } else {
        for (auto& c : units) {
            c = static_cast<char16_t>(buf_[pos_] | (buf_[pos_ + 1] << 8));
            pos_ += 2;
        }
    }
    return Str(std::move(units));
}

void Archive::readFont(LogFont& f) {
    need(30);
    LogFont r = f;
    r.lfHeight = readInt32();
    r.lfWidth = readInt32();
    r.lfEscapement = readInt32();
    r.lfOrientation = readInt32();
    r.lfWeight = readInt32();
    r.lfItalic = readByte();
    r.lfUnderline = readByte();
    r.lfStrikeOut = readByte();
    r.lfCharSet = readByte();
    r.lfOutPrecision = readByte();
    r.lfClipPrecision = readByte();
    r.lfQuality = readByte();
    r.lfPitchAndFamily = readByte();
    r.lfFaceName[0] = readUInt16();
    f = r;
}

int32_t Archive::readCount(int32_t capacity, const char* what) {
    const int32_t n = readInt32();
    if (n < 0 || n > capacity) {
        throw ArchiveError(ArchiveError::Kind::BadCount, std::string("archive: ") + (what ? what : "count") + " " +
                                                             std::to_string(n) + " outside 0.." +
                                                             std::to_string(capacity));
    }
    return n;
}

} // namespace lv
