#pragma once
// One list of stored fields per stored-record class drives all four copies:
// record -> object, object -> record, object -> filer, filer -> object. A class
// lists its fields once, in filing order, as
//     v(kind, &Record::field, &Object::field);              // one value
//     v(kind, &Record::array, &Object::array, first, last); // entries first..last
// and each visitor below does one of the copies, so order and types cannot
// drift between writing and reading.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "cad/filer.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/truongmatcat.h"

namespace luutru {

// How one stored value is filed, and how the record's value becomes the
// object's member.
enum class Kieu {
    Int16,        // record int, filed as a signed 16-bit integer
    Int32,        // record int, filed as a signed 32-bit integer
    Bool,         // record int flag, true when not 0
    BoolNeuBang1, // record int flag, true only when exactly 1
    Double,       // record float or double, filed widened to double
    String,       // record text, filed whole
};

// A section field's stored kind (duan/truongmatcat.h) as a filing kind.
constexpr Kieu kieuLuu(lv::duan::KieuLuu k) {
    switch (k) {
        case lv::duan::KieuLuu::Int32: return Kieu::Int32;
        case lv::duan::KieuLuu::Bool: return Kieu::Bool;
        case lv::duan::KieuLuu::BoolNeuBang1: return Kieu::BoolNeuBang1;
        case lv::duan::KieuLuu::Double: return Kieu::Double;
        case lv::duan::KieuLuu::String:
        case lv::duan::KieuLuu::KhongLuu: break;
    }
    return Kieu::String;
}

// The object's member for a record value of type T filed as kind K: flags are
// kept as booleans, everything else as the record holds it.
template <lv::duan::KieuLuu K, class T>
using GiaTriLuu = std::conditional_t<K == lv::duan::KieuLuu::Bool || K == lv::duan::KieuLuu::BoolNeuBang1, bool, T>;

// The records an object copies from (D, T const) or into.
template <class D, class T>
struct CacBanGhi {
    D* doc = nullptr;
    T* data = nullptr;

    // The record that holds fields of class R (R may be a field group the
    // record derives from).
    template <class R>
    auto& lay() const {
        if constexpr (std::is_base_of_v<R, CDocData>) return *doc;
        else return *data;
    }
};
using BanGhiNguon = CacBanGhi<const CDocData, const CData>;
using BanGhiDich = CacBanGhi<CDocData, CData>;

// A 16-bit field holds -32768..32767; a record value outside that range is
// stored as the nearest end instead of wrapping round to the other sign.
inline int ghimInt16(int v) {
    return std::clamp(v, int(std::numeric_limits<std::int16_t>::min()), int(std::numeric_limits<std::int16_t>::max()));
}

// Calls f(recordValue, objectValue) for entries dau..cuoi of one list.
template <class RObj, class R, class M, class OObj, class O, class OM, class F>
void moiGiaTri(RObj& r, M R::*rp, OObj& o, OM O::*op, int dau, int cuoi, F&& f) {
    for (int i = dau; i <= cuoi; ++i) f((r.*rp)[static_cast<std::size_t>(i)], (o.*op)[static_cast<std::size_t>(i)]);
}

// Record -> object (writing back and creating).
template <class O>
struct ChepVaoDoiTuong {
    BanGhiNguon ban;
    O& obj;

    template <class RV, class OV>
    static void mot(Kieu k, const RV& r, OV& o) {
        if constexpr (std::is_same_v<OV, bool>) {
            o = (k == Kieu::BoolNeuBang1) ? (r == 1) : (r != 0);
        } else if constexpr (std::is_same_v<OV, int>) {
            o = (k == Kieu::Int16) ? ghimInt16(r) : r;
        } else {
            o = r;
        }
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*rp, OM O::*op) {
        mot(k, ban.lay<R>().*rp, obj.*op);
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*rp, OM O::*op, int dau, int cuoi) {
        moiGiaTri(ban.lay<R>(), rp, obj, op, dau, cuoi, [k](auto& r, auto& o) { mot(k, r, o); });
    }
};

// Object -> record (reading).
template <class O>
struct ChepVaoBanGhi {
    BanGhiDich ban;
    const O& obj;

    template <class RV, class OV>
    static void mot(RV& r, const OV& o) {
        if constexpr (std::is_same_v<OV, bool>) r = o ? 1 : 0;
        else r = o;
    }
    template <class R, class M, class OM>
    void operator()(Kieu, M R::*rp, OM O::*op) {
        mot(ban.lay<R>().*rp, obj.*op);
    }
    template <class R, class M, class OM>
    void operator()(Kieu, M R::*rp, OM O::*op, int dau, int cuoi) {
        moiGiaTri(ban.lay<R>(), rp, obj, op, dau, cuoi, [](auto& r, const auto& o) { mot(r, o); });
    }
};

// Object -> filer. Statuses are left to the filer's final status.
template <class O>
struct GhiFiler {
    lv::cad::Filer& f;
    const O& obj;

    template <class OV>
    void mot(Kieu k, const OV& v) {
        switch (k) {
            case Kieu::Int16:
                if constexpr (std::is_same_v<OV, int>) (void)f.writeInt16(static_cast<std::int16_t>(ghimInt16(v)));
                break;
            case Kieu::Int32:
                if constexpr (std::is_same_v<OV, int>) (void)f.writeInt32(v);
                break;
            case Kieu::Bool:
            case Kieu::BoolNeuBang1:
                if constexpr (std::is_same_v<OV, bool>) (void)f.writeBool(v);
                break;
            case Kieu::Double:
                if constexpr (std::is_floating_point_v<OV>) (void)f.writeDouble(static_cast<double>(v));
                break;
            case Kieu::String:
                if constexpr (std::is_same_v<OV, lv::Str>) (void)f.writeString(v);
                break;
        }
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*, OM O::*op) {
        mot(k, obj.*op);
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*, OM O::*op, int dau, int cuoi) {
        for (int i = dau; i <= cuoi; ++i) mot(k, (obj.*op)[static_cast<std::size_t>(i)]);
    }
};

// Filer -> object. A value is taken only while the filer reads without error,
// so a short or damaged stream leaves the remaining members as they were.
template <class O>
struct DocFiler {
    lv::cad::Filer& f;
    O& obj;

    static bool tot(lv::cad::Status s) { return s == lv::cad::Status::Ok; }

    template <class OV>
    void mot(Kieu k, OV& v) {
        switch (k) {
            case Kieu::Int16:
                if constexpr (std::is_same_v<OV, int>) {
                    std::int16_t t = 0;
                    if (tot(f.readInt16(&t))) v = t; // sign-extended
                }
                break;
            case Kieu::Int32:
                if constexpr (std::is_same_v<OV, int>) {
                    std::int32_t t = 0;
                    if (tot(f.readInt32(&t))) v = t;
                }
                break;
            case Kieu::Bool:
            case Kieu::BoolNeuBang1:
                if constexpr (std::is_same_v<OV, bool>) {
                    bool t = false;
                    if (tot(f.readBool(&t))) v = t;
                }
                break;
            case Kieu::Double:
                if constexpr (std::is_floating_point_v<OV>) {
                    double t = 0;
                    if (tot(f.readDouble(&t))) v = static_cast<OV>(t); // a float rounds back exactly
                }
                break;
            case Kieu::String:
                if constexpr (std::is_same_v<OV, lv::Str>) {
                    lv::Str t;
                    if (tot(f.readString(&t))) v = std::move(t);
                }
                break;
        }
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*, OM O::*op) {
        mot(k, obj.*op);
    }
    template <class R, class M, class OM>
    void operator()(Kieu k, M R::*, OM O::*op, int dau, int cuoi) {
        for (int i = dau; i <= cuoi; ++i) mot(k, (obj.*op)[static_cast<std::size_t>(i)]);
    }
};

// Counts the filed values per kind (Bool and BoolNeuBang1 both count as Bool).
struct DemGiaTri {
    std::array<int, 6> soGiaTri{};
    std::array<int, 6> soTruong{};

    static int chiSo(Kieu k) { return k == Kieu::BoolNeuBang1 ? int(Kieu::Bool) : int(k); }
    template <class P, class Q>
    void operator()(Kieu k, P, Q) {
        them(k, 1);
    }
    template <class P, class Q>
    void operator()(Kieu k, P, Q, int dau, int cuoi) {
        them(k, cuoi - dau + 1);
    }
    void them(Kieu k, int n) {
        soGiaTri[static_cast<std::size_t>(chiSo(k))] += n;
        soTruong[static_cast<std::size_t>(chiSo(k))] += 1;
    }
    int tong() const {
        int t = 0;
        for (int n : soGiaTri) t += n;
        return t;
    }
};

} // namespace luutru
