#pragma once
// What the two stored-record classes share: their registration with the host's
// class registry and the versioned filing protocol around their field lists.
#include <cstdint>
#include <memory>
#include <vector>

#include "cad/classes.h"
#include "cad/dxf.h"
#include "cad/errors.h"
#include "cad/filer.h"
#include "cad/proxy.h"
#include "truongluutru.h"

namespace luutru {

// The application text shown with the classes (and their proxies).
inline constexpr const char* kTenUngDung =
    "LUMVIRAARXAPP |Product Desc: A description for your object |Company: Your company name "
    "|WEB Address: Your company WEB site address";

// Registers class O under its name; returns at once when the registry holds
// this very class, and stops the host when another class holds the name.
template <class O>
void dangKyLop(const lv::cad::ClassDesc*& gpDesc, const char* ten, const char* tenDxf) {
    lv::cad::ClassRegistry& reg = lv::cad::classRegistry();
    if (gpDesc) {
        const lv::cad::ClassDesc* dangCo = reg.find(lv::Str(ten));
        if (dangCo == gpDesc) return;
        if (dangCo) throw lv::cad::HostAbort("Class mismatch");
    }
    lv::cad::ClassDesc d;
    d.name = lv::Str(ten);
    d.parentName = lv::Str(lv::cad::kRootClassName);
    d.dxfName = lv::Str(tenDxf);
    d.appName = lv::Str(kTenUngDung);
    d.dwgVersion = 31;
    d.maintenanceVersion = 81;
    d.proxyFlags = 0;
    d.create = [] { return std::unique_ptr<lv::cad::DbObject>(std::make_unique<O>()); };
    gpDesc = reg.add(std::move(d));
}

inline void boLop(const lv::cad::ClassDesc*& gpDesc) {
    // A class the host already dropped needs nothing more.
    if (gpDesc) (void)lv::cad::classRegistry().remove(gpDesc);
    gpDesc = nullptr;
}

// Base fields, the version word, then the class's fields; the statuses of the
// field writes show in the filer's final status.
template <class O>
lv::cad::Status ghiTruong(const O& obj, lv::cad::Filer& f) {
    obj.assertReadEnabled();
    lv::cad::Status s = obj.lv::cad::DbObject::writeFields(f);
    if (s != lv::cad::Status::Ok) return s;
    s = f.writeUInt32(O::kCurrentVersionNumber);
    if (s != lv::cad::Status::Ok) return s;
    GhiFiler<O> v{f, obj};
    O::fields(v);
    return f.filerStatus();
}

// The same order back. A newer version than this build knows is left unread
// and kept by the host as a proxy. So is a record whose counts run beyond its
// lists: read, it would send every reader of the lists past their ends.
template <class O>
lv::cad::Status docTruong(O& obj, lv::cad::Filer& f) {
    obj.assertWriteEnabled();
    lv::cad::Status s = obj.lv::cad::DbObject::readFields(f);
    if (s != lv::cad::Status::Ok) return s;
    std::uint32_t phienBan = 0;
    s = f.readUInt32(&phienBan);
    if (s != lv::cad::Status::Ok) return s;
    if (phienBan > O::kCurrentVersionNumber) return lv::cad::Status::MakeMeProxy;
    DocFiler<O> v{f, obj};
    O::fields(v);
    s = f.filerStatus();
    if (s == lv::cad::Status::Ok && !obj.demHopLe()) return lv::cad::Status::InvalidInput;
    return s;
}

// Why a record of class O is kept by the host as a proxy: its version word is
// newer than this build's; or this build reads it, so it was read while the
// class was not registered (the plug-in loaded after the drawing was opened,
// or unloaded since); or anything else (a cut or altered record), which is damage.
enum class KhongDoc { PhienBanMoi, ChuaNap, Hong };

template <class O>
KhongDoc lyDoKhongDoc(const lv::cad::ProxyObject& p) {
    std::vector<lv::cad::RawGroup> nhom;
    std::size_t i = 0;
    while (i < p.data.size() && p.data[i].code == 100) ++i;
    nhom.assign(p.data.begin() + static_cast<std::ptrdiff_t>(i), p.data.end());
    lv::cad::ValueList giaTri;
    if (!lv::cad::typedValuesOf(nhom, giaTri)) return KhongDoc::Hong;
    lv::cad::Filer f(std::move(giaTri));
    const auto thu = std::make_unique<O>();
    switch (thu->readFields(f)) {
        case lv::cad::Status::Ok: return KhongDoc::ChuaNap;
        case lv::cad::Status::MakeMeProxy: return KhongDoc::PhienBanMoi;
        default: return KhongDoc::Hong;
    }
}

} // namespace luutru
