#pragma once
// The binary archive of the project files: little-endian int32, float32, bytes
// and 16-bit units, strings with the FF FE FF mark, the 30-byte font block.
// One Archive either stores into a byte buffer or loads from one, so a record
// can describe its item order once (exchange) for both directions.
// A read past the end throws ArchiveError; the caller catches it at the command
// and decides what to keep.
#include <cstdint>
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

class Archive {
public:
    // A storing archive writing into its own buffer.
    Archive();
    // A loading archive reading the given bytes.
    explicit Archive(std::vector<uint8_t> bytes);

    bool isStoring() const { return storing_; }
    bool isLoading() const { return !storing_; }

    // Storing.
    void writeInt32(int32_t v);
    void writeFloat(float v);
    void writeByte(uint8_t v);
    void writeUInt16(uint16_t v);
    void writeUInt32(uint32_t v);
    void writeString(const Str& s);
    void writeFont(const LogFont& f);

    // Loading; each throws ArchiveError at the end of the data.
    int32_t readInt32();
    float readFloat();
    uint8_t readByte();
    uint16_t readUInt16();
    uint32_t readUInt32();
    uint64_t readUInt64();
    Str readString();
    // Replaces only the first unit of the face name; the rest keeps its value.
    void readFont(LogFont& f);
    // A count that must lie in 0..capacity; otherwise ArchiveError(BadCount).
    int32_t readCount(int32_t capacity, const char* what = "count");

    // Both directions: stores the value or loads into it.
    void exchange(int32_t& v) { storing_ ? writeInt32(v) : void(v = readInt32()); }
    void exchange(float& v) { storing_ ? writeFloat(v) : void(v = readFloat()); }
    void exchange(uint8_t& v) { storing_ ? writeByte(v) : void(v = readByte()); }
    void exchange(Str& v) { storing_ ? writeString(v) : void(v = readString()); }
    void exchange(LogFont& v) { storing_ ? writeFont(v) : readFont(v); }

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
        v = readString();
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return buf_; }
    std::vector<uint8_t> takeBytes() { return std::move(buf_); }
    size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= buf_.size(); }

private:
    void need(size_t n);

    std::vector<uint8_t> buf_;
    size_t pos_ = 0;
    bool storing_;
};

} // namespace lv
