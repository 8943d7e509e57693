// The host's records kept as extended data: an entity's material mapper and
// the inputs of a surface. Both are written after the entity's other data and
// taken out of it again when the file is read.
#include <cstdint>

#include "cad/dxf.h"
#include "cad/material.h"
#include "cad/surface.h"

namespace lv::cad {

namespace {

TypedValue i16(int v) { return {code::XInt16, static_cast<std::int16_t>(v)}; }

// Reads the list item by item; every read checks the code and the kind.
class RecordReader {
public:
    explicit RecordReader(const ValueList& v) : v_(v) {}
    bool int16(int& out) {
        if (i_ >= v_.size() || v_[i_].code != code::XInt16) return false;
        out = static_cast<int>(v_[i_++].number());
        return true;
    }
    bool int32(int& out) {
        if (i_ >= v_.size() || v_[i_].code != code::XInt32) return false;
        out = static_cast<int>(v_[i_++].number());
        return true;
    }
    bool real(double& out) {
        if (i_ >= v_.size() || v_[i_].code != code::XReal) return false;
        out = v_[i_++].number();
        return true;
    }
    bool point(int c, Point3d& out) {
        if (i_ >= v_.size() || v_[i_].code != c) return false;
        const auto* p = std::get_if<Point3d>(&v_[i_].value);
        if (!p) return false;
        out = *p;
        ++i_;
        return true;
    }
    // Lets a count read from the record be checked against what is left before memory is taken for
    // it.
    std::size_t remaining() const { return v_.size() - i_; }
    // Past the application's name.
    bool head(const Str& app) {
        // The empty check comes first because the name is looked up at index 0. Another
        // application's record is refused here, before its values are read.
        if (v_.empty() || !v_[0].str() || *v_[0].str() != app) return false;
        i_ = 1;
        return true;
    }

private:
    // Held by reference, so the list must outlive the reader.
    const ValueList& v_;
    std::size_t i_ = 0;
};

constexpr int kDirection = 1013;

} // namespace

ValueList mapperRecord(const MaterialMapper& m) {
    ValueList out;
    // One name, four integers and 16 reals of the transform.
    out.reserve(21);
    out.push_back(TypedValue::string(code::XAppName, Str(kMapperApp)));
    for (int v : {m.projection, m.autoTransform, m.uTiling, m.vTiling}) out.push_back(i16(v));
    for (double x : m.transform) out.push_back({code::XReal, x});
    return out;
}

bool mapperFromRecord(const ValueList& record, MaterialMapper& m) {
    RecordReader r(record);
    // Filled apart from m, so a record that breaks off halfway leaves the caller's mapper as it
    // was.
    MaterialMapper read;
    if (!r.head(Str(kMapperApp)) || !r.int16(read.projection) || !r.int16(read.autoTransform) ||
        !r.int16(read.uTiling) || !r.int16(read.vTiling))
        return false;
    for (double& x : read.transform)
        if (!r.real(x)) return false;
    m = read;
    return true;
}

ValueList surfaceRecord(const Surface& s) {
    // The five are the name, kind, associative flag, curve count and direction count. Each curve
    // adds its own count and its points: curves of 3 and 4 points with one direction make 5 + 1 +
    // 4 + 5 = 15 items.
    std::size_t n = 5 + s.directions().size();
    for (const auto& curve : s.inputs()) n += 1 + curve.size();
    ValueList out;
    out.reserve(n);
    out.push_back(TypedValue::string(code::XAppName, Str(kSurfaceApp)));
    for (int v : {static_cast<int>(s.kind()), s.isAssociative() ? 1 : 0, static_cast<int>(s.inputs().size())})
        out.push_back(i16(v));
    for (const auto& curve : s.inputs()) {
        // Each curve's length precedes its points, since nothing else marks where one curve ends
        // and the next begins.
        out.push_back({code::XInt32, static_cast<std::int32_t>(curve.size())});
        for (const Point3d& p : curve) out.push_back({code::XPoint, p});
    }
    out.push_back(i16(static_cast<int>(s.directions().size())));
    for (const Point3d& d : s.directions()) out.push_back({kDirection, d});
    return out;
}

bool surfaceFromRecord(const ValueList& record, Surface& s) {
    RecordReader r(record);
    int kind = 0, associative = 0, curves = 0, directions = 0;
    // The range of kind is checked here because it is cast to SurfaceKind below. Any nonzero
    // associative value counts as true.
    if (!r.head(Str(kSurfaceApp)) || !r.int16(kind) || kind < 0 || kind > 2 || !r.int16(associative) ||
        !r.int16(curves) || curves < 0)
        return false;
    std::vector<std::vector<Point3d>> inputs(static_cast<std::size_t>(curves));
    for (auto& curve : inputs) {
        int n = 0;
        // Every point takes one item, so a count of 5 with 3 items left is refused before the
        // resize.
        if (!r.int32(n) || n < 0 || static_cast<std::size_t>(n) > r.remaining()) return false;
        curve.resize(static_cast<std::size_t>(n));
        for (Point3d& p : curve)
            if (!r.point(code::XPoint, p)) return false;
    }
    // Zero directions are accepted, and items after the last direction are ignored.
    if (!r.int16(directions) || directions < 0 || static_cast<std::size_t>(directions) > r.remaining()) return false;
    std::vector<Point3d> dirs(static_cast<std::size_t>(directions));
    for (Point3d& d : dirs)
        if (!r.point(kDirection, d)) return false;
    // Until this call s is untouched; restore can still turn down a record that was read in full.
    return s.restore(static_cast<SurfaceKind>(kind), associative != 0, std::move(inputs), std::move(dirs)) ==
           Status::Ok;
}

} // namespace lv::cad
