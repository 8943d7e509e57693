#include "archive/archive.h"

#include <algorithm>

namespace lv {

ArchiveError::ArchiveError(const char* list, int32_t count, int32_t capacity)
    : std::runtime_error(std::string("archive: ") + (list ? list : "count") + " " + std::to_string(count) +
                         " outside 0.." + std::to_string(capacity)),
      kind_(Kind::BadCount), list_(list ? list : "count"), count_(count), capacity_(capacity) {}

namespace {

// The mark in front of a string of 16-bit characters, and the escapes that say
// "a longer length follows".
constexpr uint8_t kByteEscape = 0xFF;
constexpr uint16_t kWideMark = 0xFFFE;
constexpr uint16_t kWordEscape = 0xFFFF;
constexpr uint32_t kDwordEscape = 0xFFFFFFFF;

} // namespace

namespace archive_detail {

void Reader::throwEndOfFile() { throw ArchiveError(ArchiveError::Kind::EndOfFile, "archive: unexpected end of file"); }

Reader::LongHead Reader::longStringHead(const uint8_t* data, size_t size, size_t pos) {
    Reader in(data, size, pos);
    const StringHead h = in.longStringHead();
    return {h, in.pos_};
}

StringHead Reader::longStringHead() {
    // Strings of other writers may carry one-byte characters: those have no mark.
    StringHead h{1, get<uint8_t>()};
    if (h.length == kByteEscape) {
        uint16_t w = get<uint16_t>();
        bool done = false;
        if (w == kWideMark) {
            h.width = 2;
            h.length = get<uint8_t>();
            if (h.length < kByteEscape) done = true;
            else w = get<uint16_t>();
        }
        if (!done) {
            if (w < kWideMark) {
                h.length = w;
            } else {
                const uint32_t d = get<uint32_t>();
                h.length = d != kDwordEscape ? d : get<uint64_t>();
            }
        }
    }
    // The length is checked against what is left before anything is allocated,
    // so a damaged length cannot ask for a huge buffer.
    const uint64_t left = size_ - pos_;
    if (h.length > left / static_cast<uint64_t>(h.width))
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "archive: string runs past the end of the file");
    return h;
}

void Reader::otherUnits(const StringHead& h, const uint8_t* p, std::u16string& into) {
    const size_t n = static_cast<size_t>(h.length);
    into.resize(n);
    if (h.width == 1) {
        // One-byte characters map to U+0000..U+00FF, which keeps VNI text intact.
        std::copy(p, p + n, into.begin());
    } else {
        for (size_t k = 0; k < n; ++k) into[k] = static_cast<char16_t>(p[2 * k] | (p[2 * k + 1] << 8));
    }
}

void Reader::throwBadCount(int32_t n, int32_t capacity, const char* what) { throw ArchiveError(what, n, capacity); }

} // namespace archive_detail

Archive::Archive() : storing_(true) {}

// Large enough that a save is a handful of writes (each write has its own cost
// in the kernel), small enough to stay in the processor's cache between them.
Archive::Archive(AtomicFile& file) : buf_(size_t{1} << 18), file_(&file), storing_(true) {}

Archive::Archive(std::vector<uint8_t> bytes)
    : buf_(std::move(bytes)), used_(buf_.size()), in_(buf_.data(), buf_.size(), 0), storing_(false) {}

void Archive::throwReadOnStoring() { throw std::logic_error("archive: read on a storing archive"); }

void Archive::throwWriteOnLoading() { throw std::logic_error("archive: write on a loading archive"); }

const std::vector<uint8_t>& Archive::bytes() const {
    if (buf_.size() != used_) buf_.resize(used_);
    return buf_;
}

std::vector<uint8_t> Archive::takeBytes() {
    bytes();
    used_ = 0;
    in_ = {};
    return std::move(buf_);
}

void Archive::grow(size_t n) {
    if (file_) {
        file_->write(std::span(buf_.data(), used_));
        used_ = 0;
        if (n > buf_.size()) buf_.resize(n);
        return;
    }
    buf_.resize(std::max({used_ + n, 2 * buf_.size(), size_t{1} << 16}));
}

bool Archive::finish() {
    if (!file_) return true;
    const bool ok = file_->write(std::span(buf_.data(), used_));
    used_ = 0;
    return ok;
}

// --- storing ---------------------------------------------------------------

void Archive::writeLongString(const std::u16string& u) {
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
    if (u.empty()) return;
    uint8_t* p = room(2 * u.size());
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, u.data(), 2 * u.size());
    } else {
        for (const char16_t c : u) {
            *p++ = static_cast<uint8_t>(c);
            *p++ = static_cast<uint8_t>(c >> 8);
        }
    }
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

void Archive::readFont(LogFont& f) { reader().font(f); }

} // namespace lv
