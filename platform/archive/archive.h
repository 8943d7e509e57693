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
    // BadCount: the list's name, the count the file gives and the most it may be.
    ArchiveError(const char* list, int32_t count, int32_t capacity);
    Kind kind() const { return kind_; }
    const char* list() const { return list_; }
    int32_t count() const { return count_; }
    int32_t capacity() const { return capacity_; }

private:
    Kind kind_;
    const char* list_ = "count";
    int32_t count_ = 0, capacity_ = 0;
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
    // Moves on without a check: a later checkInside() catches a position past
    // the end. Only for runs of fixed-size items, whose sum cannot wrap.
    void advance(size_t n) { pos_ += n; }
    void checkInside() const {
        if (pos_ > size_) [[unlikely]]
            throwEndOfFile();
    }
    // The head of a string, with its units checked to lie within the data.
    StringHead stringHead() {
        // Nearly every string is stored with the mark and a one-byte length.
        if (size_ - pos_ >= 4) {
            uint32_t w;
            std::memcpy(&w, data_ + pos_, 4);
            w = littleEndian(w);
            const uint32_t n = w >> 24;
            if ((w & 0xFFFFFF) == 0xFFFEFF && n != 0xFF && 2 * n <= size_ - pos_ - 4) {
                pos_ += 4;
                return {2, n};
            }
        }
        const LongHead h = longStringHead(data_, size_, pos_);
        pos_ = h.end;
        return h.head;
    }
    // Units of a string whose head was just read.
    void stringUnits(const StringHead& h, std::u16string& into) {
        const size_t n = static_cast<size_t>(h.length);
        if (h.width == 2 && std::endian::native == std::endian::little) {
            into.resize(n);
            copyUnits(reinterpret_cast<uint8_t*>(into.data()), data_ + pos_, 2 * n);
            pos_ += 2 * n;
            return;
        }
        otherUnits(h, data_ + pos_, into);
        pos_ += n * static_cast<size_t>(h.width);
    }
    int32_t count(int32_t capacity, const char* what) {
        const int32_t n = get<int32_t>();
        if (n < 0 || n > capacity) [[unlikely]]
            throwBadCount(n, capacity, what);
        return n;
    }
    // The 30-byte font block; only the first unit of the face name is stored.
    void font(LogFont& f) {
        need(30);
        f.lfHeight = get<int32_t>();
        f.lfWidth = get<int32_t>();
        f.lfEscapement = get<int32_t>();
        f.lfOrientation = get<int32_t>();
        f.lfWeight = get<int32_t>();
        f.lfItalic = get<uint8_t>();
        f.lfUnderline = get<uint8_t>();
        f.lfStrikeOut = get<uint8_t>();
        f.lfCharSet = get<uint8_t>();
        f.lfOutPrecision = get<uint8_t>();
        f.lfClipPrecision = get<uint8_t>();
        f.lfQuality = get<uint8_t>();
        f.lfPitchAndFamily = get<uint8_t>();
        f.lfFaceName[0] = get<uint16_t>();
    }

private:
    // The slow paths take the position by value and never see the reader, so
    // a reader copied into a caller's frame keeps its position in a register.
    struct LongHead {
        StringHead head;
        size_t end;
    };
    [[noreturn]] static void throwEndOfFile();
    [[noreturn]] static void throwBadCount(int32_t n, int32_t capacity, const char* what);
    // Most strings are a few units long: they are copied in two overlapping
    // moves instead of a call.
    static void copyUnits(uint8_t* to, const uint8_t* from, size_t bytes) {
        if (bytes >= 8 && bytes <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + bytes - 8, from + bytes - 8, 8);
        } else if (bytes >= 4 && bytes < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + bytes - 4, from + bytes - 4, 4);
        } else if (bytes == 2) {
            std::memcpy(to, from, 2);
        } else if (bytes > 16) {
            std::memcpy(to, from, bytes);
        }
    }
    static LongHead longStringHead(const uint8_t* data, size_t size, size_t pos);
    StringHead longStringHead();
    static void otherUnits(const StringHead& h, const uint8_t* units, std::u16string& into);

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
};

// A string shorter than 255 units as the file holds it: the mark FF FE FF,
// the one-byte length, the units. p has room for 4 + 2 * size bytes.
inline void putShortString(uint8_t* p, const std::u16string& u) {
    p[0] = 0xFF;
    p[1] = 0xFE;
    p[2] = 0xFF;
    p[3] = static_cast<uint8_t>(u.size());
    if (!u.empty()) std::memcpy(p + 4, u.data(), 2 * u.size());
}

} // namespace archive_detail

class Archive {
public:
    // A storing archive writing into its own buffer.
    Archive();
    // A storing archive writing into the file through a buffer of fixed size:
    // a large file is never held whole in memory. finish() writes what is left.
    explicit Archive(AtomicFile& file);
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
        archive_detail::putShortString(room(4 + 2 * u.size()), u);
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

    // Writes the rest to the file; false when any part of the file failed.
    bool finish();

    const std::vector<uint8_t>& bytes() const;
    std::vector<uint8_t> takeBytes();
    size_t position() const { return storing_ ? 0 : in_.position(); }
    bool atEnd() const { return storing_ ? used_ == 0 : in_.atEnd(); }

private:
    friend class ArchiveScan;
    friend class ArchiveLoadRun;
    friend class ArchiveStoreRun;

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
    AtomicFile* file_ = nullptr;
    archive_detail::Reader in_;
    bool storing_;
};

// Loads a run of items through a copy of a loading archive's reader that lives
// in the caller's frame: over a long run of small items its position stays in
// a register instead of going to memory and back for every item. The archive
// reads on from where the run ended.
class ArchiveLoadRun {
public:
    explicit ArchiveLoadRun(Archive& loading) : from_(loading), in_(loading.reader()) {}
    ArchiveLoadRun(const ArchiveLoadRun&) = delete;
    ArchiveLoadRun& operator=(const ArchiveLoadRun&) = delete;
    ~ArchiveLoadRun() { from_.in_ = in_; }

    static constexpr bool isStoring() { return false; }
    static constexpr bool isLoading() { return true; }

    void exchange(int32_t& v) { v = in_.get<int32_t>(); }
    void exchange(float& v) { v = std::bit_cast<float>(in_.get<uint32_t>()); }
    void exchange(uint8_t& v) { v = in_.get<uint8_t>(); }
    void exchange(Str& v) { in_.stringUnits(in_.stringHead(), v.units()); }
    void exchange(LogFont& v) { in_.font(v); }
    int32_t exchangeCount(int32_t& count, int32_t capacity, const char* what) {
        return count = in_.count(capacity, what);
    }

private:
    Archive& from_;
    archive_detail::Reader in_;
};

// Stores a run of items through a write pointer that lives in the caller's
// frame, the counterpart of ArchiveLoadRun: the pointer stays in a register
// for the whole run and only a full buffer calls out. The archive stores on
// from where the run ended.
class ArchiveStoreRun {
public:
    explicit ArchiveStoreRun(Archive& storing) : from_(storing) {
        if (!storing.storing_) [[unlikely]]
            Archive::throwWriteOnLoading();
        take();
    }
    ArchiveStoreRun(const ArchiveStoreRun&) = delete;
    ArchiveStoreRun& operator=(const ArchiveStoreRun&) = delete;
    ~ArchiveStoreRun() { give(); }

    static constexpr bool isStoring() { return true; }
    static constexpr bool isLoading() { return false; }

    void exchange(int32_t v) { put(archive_detail::littleEndian(v)); }
    void exchange(float v) { put(archive_detail::littleEndian(std::bit_cast<uint32_t>(v))); }
    void exchange(uint8_t v) { put(v); }
    void exchange(const Str& s) {
        const std::u16string& u = s.units();
        if (u.size() >= 0xFF || std::endian::native != std::endian::little) [[unlikely]] {
            longString(u);
            return;
        }
        archive_detail::putShortString(room(4 + 2 * u.size()), u);
    }
    void exchange(const LogFont& f) {
        put(archive_detail::littleEndian(f.lfHeight));
        put(archive_detail::littleEndian(f.lfWidth));
        put(archive_detail::littleEndian(f.lfEscapement));
        put(archive_detail::littleEndian(f.lfOrientation));
        put(archive_detail::littleEndian(f.lfWeight));
        put(f.lfItalic);
        put(f.lfUnderline);
        put(f.lfStrikeOut);
        put(f.lfCharSet);
        put(f.lfOutPrecision);
        put(f.lfClipPrecision);
        put(f.lfQuality);
        put(f.lfPitchAndFamily);
        put(archive_detail::littleEndian(static_cast<uint16_t>(f.lfFaceName[0])));
    }
    int32_t exchangeCount(int32_t count, int32_t, const char*) {
        exchange(count);
        return count;
    }

private:
    template <class T>
    void put(T v) {
        std::memcpy(room(sizeof(T)), &v, sizeof(T));
    }
    uint8_t* room(size_t n) {
        if (n > static_cast<size_t>(end_ - at_)) [[unlikely]]
            more(n);
        uint8_t* p = at_;
        at_ += n;
        return p;
    }
    void take() {
        at_ = from_.buf_.data() + from_.used_;
        end_ = from_.buf_.data() + from_.buf_.size();
    }
    void give() { from_.used_ = static_cast<size_t>(at_ - from_.buf_.data()); }
    // The slow paths go through the archive and pick the pointer up again.
    [[gnu::noinline]] void more(size_t n) {
        give();
        from_.grow(n);
        take();
    }
    [[gnu::noinline]] void longString(const std::u16string& u) {
        give();
        from_.writeLongString(u);
        take();
    }

    Archive& from_;
    uint8_t* at_ = nullptr;
    uint8_t* end_ = nullptr;
};

// A pass over the bytes of a loading archive, from its current position, that
// reads every item the way loading would and stores nothing: it throws the
// ArchiveError the load would throw. A record is then loaded in place only
// after a scan passed, so a damaged file leaves it as it was without a copy.
// Fixed-size items only move the position; whether they lay within the data
// is asked before the next string or count is read and by end(), which every
// scan finishes with. Loading fails then with the same kind of error.
class ArchiveScan {
public:
    explicit ArchiveScan(Archive& loading) : in_(loading.reader()) {}

    static constexpr bool isStoring() { return false; }
    static constexpr bool isLoading() { return true; }

    template <class T>
    void exchange(const T&) {
        in_.advance(sizeof(T));
    }
    void exchange(const Str&) {
        in_.checkInside();
        const archive_detail::StringHead h = in_.stringHead();
        in_.advance(static_cast<size_t>(h.length) * static_cast<size_t>(h.width));
    }
    void exchange(const LogFont&) { in_.advance(30); }
    int32_t exchangeCount(const int32_t&, int32_t capacity, const char* what) { return readCount(capacity, what); }
    int32_t readCount(int32_t capacity, const char* what = "count") {
        in_.checkInside();
        return in_.count(capacity, what);
    }
    int32_t readInt32() {
        in_.checkInside();
        return in_.get<int32_t>();
    }
    // Throws if the items scanned ran past the data.
    void end() const { in_.checkInside(); }

private:
    archive_detail::Reader in_;
};

} // namespace lv
