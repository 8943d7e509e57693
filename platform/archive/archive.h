#pragma once
// The binary archive of the project files: little-endian int32, float32, bytes
// and 16-bit units, strings with the FF FE FF mark, the 30-byte font block.
// One Archive either stores into a byte buffer or loads from one, so a record
// can describe its item order once (exchange) for both directions.
// A read past the end throws ArchiveError; the caller catches it at the command
// and decides what to keep.
//
// A project file holds some hundred thousand small items, so the item routines
// are inline and copy straight between the buffer and the values: no call,
// stream or per-byte step for each item.
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "gdi/logfont.h"
#include "text/files.h" // readFile, writeFileAtomically: the whole-file helpers
#include "text/str.h"

namespace lv {

class ArchiveError : public std::runtime_error {
public:
    enum class Kind { EndOfFile, BadCount, BadFormat };
    ArchiveError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

namespace archive_detail {

// The file is little-endian; values are copied as they are on such a machine.
template <class T>
T littleEndian(T v) {
    if constexpr (std::endian::native == std::endian::big) {
        T r{};
        auto* s = reinterpret_cast<const unsigned char*>(&v);
        auto* d = reinterpret_cast<unsigned char*>(&r);
        for (size_t k = 0; k < sizeof(T); ++k) d[k] = s[sizeof(T) - 1 - k];
        return r;
    } else {
        return v;
    }
}

// Where a string's units lie: their width in bytes and their count.
struct StringHead {
    int width;
    uint64_t length;
};

// Reads the items of a byte range from the front; every read checks what is
// left first and throws ArchiveError(EndOfFile) past the end.
class Reader {
public:
    Reader() = default;
    Reader(const uint8_t* data, size_t size, size_t pos) : data_(data), size_(size), pos_(pos) {}

    size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= size_; }

    void need(size_t n) const {
        if (n > size_ - pos_) [[unlikely]]
            throwEndOfFile();
    }
    template <class T>
    T get() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return littleEndian(v);
    }
    void skip(size_t n) {
        need(n);
        pos_ += n;
    }
    // The head of a string, with its units checked to lie within the data.
    StringHead stringHead() {
        // Nearly every string is stored with the mark and a one-byte length.
        if (size_ - pos_ >= 4) {
            const uint8_t* p = data_ + pos_;
            if (p[0] == 0xFF && p[1] == 0xFE && p[2] == 0xFF && p[3] != 0xFF && 2u * p[3] <= size_ - pos_ - 4) {
                pos_ += 4;
                return {2, p[3]};
            }
        }
        return longStringHead();
    }
    // Units of a string whose head was just read.
    void stringUnits(const StringHead& h, std::u16string& into) {
        const size_t n = static_cast<size_t>(h.length);
        if (h.width == 2 && std::endian::native == std::endian::little) {
            into.resize(n);
            if (n > 0) std::memcpy(into.data(), data_ + pos_, 2 * n);
            pos_ += 2 * n;
            return;
        }
        otherUnits(h, into);
    }
    int32_t count(int32_t capacity, const char* what);

private:
    [[noreturn]] static void throwEndOfFile();
    StringHead longStringHead();
    void otherUnits(const StringHead& h, std::u16string& into);

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
};

} // namespace archive_detail

class Archive {
public:
    // A storing archive writing into its own buffer.
    Archive();
    // A loading archive reading the given bytes.
    explicit Archive(std::vector<uint8_t> bytes);
    // Moving keeps the buffer (and what a loading archive reads from) in place.
    Archive(Archive&&) = default;
    Archive& operator=(Archive&&) = default;

    bool isStoring() const { return storing_; }
    bool isLoading() const { return !storing_; }

    // Storing.
    void writeInt32(int32_t v) { put(archive_detail::littleEndian(v)); }
    void writeFloat(float v) { put(archive_detail::littleEndian(std::bit_cast<uint32_t>(v))); }
    void writeByte(uint8_t v) { put(v); }
    void writeUInt16(uint16_t v) { put(archive_detail::littleEndian(v)); }
    void writeUInt32(uint32_t v) { put(archive_detail::littleEndian(v)); }
    void writeString(const Str& s) {
        const std::u16string& u = s.units();
        if (u.size() >= 0xFF || std::endian::native != std::endian::little) {
            writeLongString(u);
            return;
        }
        // The mark FF FE FF, the one-byte length, the units.
        uint8_t* p = room(4 + 2 * u.size());
        p[0] = 0xFF;
        p[1] = 0xFE;
        p[2] = 0xFF;
        p[3] = static_cast<uint8_t>(u.size());
        if (!u.empty()) std::memcpy(p + 4, u.data(), 2 * u.size());
    }
    void writeFont(const LogFont& f);

    // Loading; each throws ArchiveError at the end of the data.
    int32_t readInt32() { return reader().get<int32_t>(); }
    float readFloat() { return std::bit_cast<float>(reader().get<uint32_t>()); }
    uint8_t readByte() { return reader().get<uint8_t>(); }
    uint16_t readUInt16() { return reader().get<uint16_t>(); }
    uint32_t readUInt32() { return reader().get<uint32_t>(); }
    uint64_t readUInt64() { return reader().get<uint64_t>(); }
    Str readString() {
        Str s;
        readString(s);
        return s;
    }
    // Reads a string into s, reusing its storage.
    void readString(Str& s) {
        archive_detail::Reader& in = reader();
        in.stringUnits(in.stringHead(), s.units());
    }
    // Replaces only the first unit of the face name; the rest keeps its value.
    void readFont(LogFont& f);
    // A count that must lie in 0..capacity; otherwise ArchiveError(BadCount).
    int32_t readCount(int32_t capacity, const char* what = "count") { return reader().count(capacity, what); }

    // Both directions: stores the value or loads into it.
    void exchange(int32_t& v) { storing_ ? writeInt32(v) : void(v = readInt32()); }
    void exchange(float& v) { storing_ ? writeFloat(v) : void(v = readFloat()); }
    void exchange(uint8_t& v) { storing_ ? writeByte(v) : void(v = readByte()); }
    void exchange(Str& v) { storing_ ? writeString(v) : readString(v); }
    void exchange(LogFont& v) { storing_ ? writeFont(v) : readFont(v); }
    // A list count: stored as it is, or loaded and checked to lie in 0..capacity.
    int32_t exchangeCount(int32_t& count, int32_t capacity, const char* what) {
        if (storing_) writeInt32(count);
        else count = readCount(capacity, what);
        return count;
    }

    Archive& operator<<(int32_t v) {
        writeInt32(v);
        return *this;
    }
    Archive& operator<<(float v) {
        writeFloat(v);
        return *this;
    }
    Archive& operator<<(const Str& v) {
        writeString(v);
        return *this;
    }
    Archive& operator>>(int32_t& v) {
        v = readInt32();
        return *this;
    }
    Archive& operator>>(float& v) {
        v = readFloat();
        return *this;
    }
    Archive& operator>>(Str& v) {
        readString(v);
        return *this;
    }

    const std::vector<uint8_t>& bytes() const;
    std::vector<uint8_t> takeBytes();
    size_t position() const { return storing_ ? 0 : in_.position(); }
    bool atEnd() const { return storing_ ? used_ == 0 : in_.atEnd(); }

private:
    friend class ArchiveScan;

    archive_detail::Reader& reader() {
        if (storing_) [[unlikely]]
            throwReadOnStoring();
        return in_;
    }
    [[noreturn]] static void throwReadOnStoring();
    [[noreturn]] static void throwWriteOnLoading();

    template <class T>
    void put(T v) {
        uint8_t* p = room(sizeof(T));
        std::memcpy(p, &v, sizeof(T));
    }
    // n more bytes at the end of the stored data, the buffer grown when full.
    uint8_t* room(size_t n) {
        if (!storing_) [[unlikely]]
            throwWriteOnLoading();
        if (n > buf_.size() - used_) [[unlikely]]
            grow(n);
        uint8_t* p = buf_.data() + used_;
        used_ += n;
        return p;
    }
    void grow(size_t n);
    void writeLongString(const std::u16string& u);

    // Storing: the buffer holds used_ bytes of data and spare room after them,
    // cut to the data when it is handed out.
    mutable std::vector<uint8_t> buf_;
    size_t used_ = 0;
    archive_detail::Reader in_;
    bool storing_;
};

// A pass over the bytes of a loading archive, from its current position, that
// reads every item the way loading would and stores nothing: it throws the
// ArchiveError the load would throw. A record is then loaded in place only
// after a scan passed, so a damaged file leaves it as it was without a copy.
class ArchiveScan {
public:
    explicit ArchiveScan(Archive& loading) : in_(loading.reader()) {}

    static constexpr bool isStoring() { return false; }
    static constexpr bool isLoading() { return true; }

    template <class T>
    void exchange(const T&) {
        in_.skip(sizeof(T));
    }
    void exchange(const Str&) {
        const archive_detail::StringHead h = in_.stringHead();
        in_.skip(static_cast<size_t>(h.length) * static_cast<size_t>(h.width));
    }
    void exchange(const LogFont&) { in_.skip(30); }
    int32_t exchangeCount(const int32_t&, int32_t capacity, const char* what) { return in_.count(capacity, what); }
    int32_t readCount(int32_t capacity, const char* what = "count") { return in_.count(capacity, what); }
    int32_t readInt32() { return in_.get<int32_t>(); }

private:
    archive_detail::Reader in_;
};

} // namespace lv
