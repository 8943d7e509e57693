#pragma once
// The typed filer through which an object writes and reads its own fields.
// Writing appends typed values; reading takes them back in the same order and
// of the same types. A read of the wrong type or past the end sets the filer's
// status, which stays set, and leaves the target unchanged.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "cad/types.h"
#include "cad/value.h"
#include "text/str.h"

namespace lv::cad {

class Filer {
public:
    Filer() = default;
    explicit Filer(ValueList values) : values_(std::move(values)) {}

    Status filerStatus() const { return status_; }
    void setFilerStatus(Status s) { status_ = s; }
    void resetFilerStatus() { status_ = Status::Ok; }

    Status writeInt16(std::int16_t v) { return put(code::Int16, v); }
    Status writeInt32(std::int32_t v) { return put(code::Int32, v); }
    Status writeUInt32(std::uint32_t v) { return put(code::UInt32, v); }
    Status writeBool(bool v) { return put(code::Bool, v); }
    Status writeDouble(double v) { return put(code::Double, v); }
    Status writeString(const Str& v) { return put(code::String, v); }
    Status writePoint3d(const Point3d& v) { return put(code::Point, v); }

    Status readInt16(std::int16_t* v) { return take(v); }
    Status readInt32(std::int32_t* v) { return take(v); }
    Status readUInt32(std::uint32_t* v) { return take(v); }
    Status readBool(bool* v) { return take(v); }
    Status readDouble(double* v) { return take(v); }
    Status readString(Str* v) { return take(v); }
    Status readPoint3d(Point3d* v) { return take(v); }

    const ValueList& values() const { return values_; }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= values_.size(); }
    void rewind() {
        pos_ = 0;
        status_ = Status::Ok;
    }

private:
    template <class T>
    Status put(int c, const T& v) {
        values_.emplace_back(c, v);
        return status_;
    }
    template <class T>
    Status take(T* out) {
        if (pos_ >= values_.size()) return fail(Status::EndOfFile);
        const T* p = nullptr;
        if constexpr (std::is_same_v<T, Str>) p = values_[pos_].str();
        else p = std::get_if<T>(&values_[pos_].value);
        if (!p) return fail(Status::FilerError);
        ++pos_;
        if (out) *out = *p;
        return status_;
    }
    Status fail(Status s) {
        if (status_ == Status::Ok) status_ = s;
        return s;
    }

    ValueList values_;
    std::size_t pos_ = 0;
    Status status_ = Status::Ok;
};

} // namespace lv::cad
