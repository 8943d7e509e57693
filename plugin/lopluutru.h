#pragma once
// What the two stored-record classes share: their registration with the host's
// class registry and the versioned filing protocol around their field lists.
#include <cstdint>

#include "cad/classes.h"
#include "cad/errors.h"
#include "cad/filer.h"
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
// and kept by the host as a proxy.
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
    return f.filerStatus();
}

} // namespace luutru
