/*
 * Keeps the run-time classes in one list, built-in kinds first and custom ones after them in order
 * of registration. Descriptors link to their parents by plain pointers, and the list owns each one
 * on the heap, so those pointers stay good while the list grows. A custom class may be added
 * before its parent; buildHierarchy then looks the parents up again by name. Removal hands a
 * class's children to its own parent, so the chains that isDerivedFrom walks stay whole.
 */
#include "cad/classes.h"

#include <algorithm>

#include "cad/errors.h"

namespace lv::cad {

// A class counts as derived from itself. The walk stops only at a null parent, so the links must
// never form a loop; buildHierarchy sees to that.
bool ClassDesc::isDerivedFrom(const ClassDesc* other) const {
    for (const ClassDesc* c = this; c; c = c->parent)
        if (c == other) return true;
    return false;
}

namespace {

// The constructor is left out of the comparison, because add replaces it when the same class comes
// again.
bool sameDefinition(const ClassDesc& a, const ClassDesc& b) {
    return a.name == b.name && a.parentName == b.parentName && a.dxfName == b.dxfName && a.appName == b.appName &&
           a.dwgVersion == b.dwgVersion && a.maintenanceVersion == b.maintenanceVersion && a.proxyFlags == b.proxyFlags;
}

struct Builtin {
    const char16_t* name;
    const char16_t* parent;
    const char16_t* dxf;
};

// The host's own kinds, parents before children.
constexpr Builtin kBuiltins[] = {
    {u"DbObject", nullptr, u""},
    {u"Dictionary", u"DbObject", u"DICTIONARY"},
    {u"SymbolTable", u"DbObject", u"TABLE"},
    {u"SymbolTableRecord", u"DbObject", u""},
    {u"LayerRecord", u"SymbolTableRecord", u"LAYER"},
    {u"TextStyleRecord", u"SymbolTableRecord", u"STYLE"},
    {u"AppIdRecord", u"SymbolTableRecord", u"APPID"},
    {u"ProxyObject", u"DbObject", u"ACAD_PROXY_OBJECT"},
    {u"Entity", u"DbObject", u""},
    {u"Line", u"Entity", u"LINE"},
    {u"Circle", u"Entity", u"CIRCLE"},
    {u"Arc", u"Entity", u"ARC"},
    {u"PointEntity", u"Entity", u"POINT"},
    {u"Text", u"Entity", u"TEXT"},
    {u"Polyline", u"Entity", u"LWPOLYLINE"},
    {u"Polyline2d", u"Entity", u"POLYLINE"},
    {u"Polyline3d", u"Entity", u"POLYLINE"},
    {u"Spline", u"Entity", u"SPLINE"},
    {u"Hatch", u"Entity", u"HATCH"},
    {u"Face3d", u"Entity", u"3DFACE"},
    {u"PolyfaceMesh", u"Entity", u"POLYLINE"},
    {u"SubDMesh", u"Entity", u"MESH"},
    {u"Surface", u"Entity", u"POLYLINE"},
    {u"Material", u"DbObject", u"MATERIAL"},
    {u"ProxyEntity", u"Entity", u"ACAD_PROXY_ENTITY"},
};

} // namespace

ClassRegistry::ClassRegistry() {
    for (const Builtin& b : kBuiltins) {
        auto d = std::make_unique<ClassDesc>();
        d->name = Str(b.name);
        d->parentName = b.parent ? Str(b.parent) : Str();
        d->dxfName = Str(b.dxf);
        d->builtIn = true;
        // Only rows already added can be found here: LayerRecord gets its parent because
        // SymbolTableRecord stands before it. A parent listed later would give null.
        d->parent = b.parent ? find(Str(b.parent)) : nullptr;
        classes_.push_back(std::move(d));
    }
}

const ClassDesc* ClassRegistry::add(ClassDesc desc) {
    if (desc.name.isEmpty()) throw HostAbort("class without a name");
    if (ClassDesc* held = const_cast<ClassDesc*>(find(desc.name))) {
        // A built-in name is refused even when the definition is equal.
        if (held->builtIn || !sameDefinition(*held, desc)) throw HostAbort("Class mismatch");
        // The same class again (a plug-in loaded anew): its constructor is the new one.
        if (desc.create) held->create = std::move(desc.create);
        return held;
    }
    if (desc.parentName.isEmpty()) desc.parentName = Str(kRootClassName);
    desc.builtIn = false;
    // Null when the parent is not registered yet; buildHierarchy fills it in.
    desc.parent = find(desc.parentName);
    classes_.push_back(std::make_unique<ClassDesc>(std::move(desc)));
    return classes_.back().get();
}

const ClassDesc* ClassRegistry::find(const Str& name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

// Searches custom classes only; built-in kinds can share a DXF name, as Polyline2d and Polyline3d
// do. The first one registered wins.
const ClassDesc* ClassRegistry::findByDxfName(const Str& dxfName) const {
    for (const auto& c : classes_)
        if (!c->builtIn && sameName(c->dxfName, dxfName)) return c.get();
    return nullptr;
}

int ClassRegistry::buildHierarchy() {
    int missing = 0;
    const ClassDesc* root = find(Str(kRootClassName));
    for (auto& c : classes_) {
        if (c->builtIn) continue;
        const ClassDesc* p = find(c->parentName);
        // Also counted as missing: a class that names itself, or one whose parent already descends
        // from it. If A names B and B names A, A goes under the root and B then links to A, which
        // counts one.
        if (!p || p == c.get() || p->isDerivedFrom(c.get())) {
            ++missing;
            p = root;
        }
        c->parent = p;
    }
    return missing;
}

Status ClassRegistry::remove(const ClassDesc* desc) {
    // Compares addresses, so desc is not read until it is known to be in the list.
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) { return c.get() == desc; });
    if (it == classes_.end()) return Status::KeyNotFound;
    if (desc->builtIn) return Status::NotApplicable;
    // The hook runs while the class is still registered and linked. It must not add or remove
    // classes, since the iterator is used again below.
    if (removalHook_) removalHook_(desc);
    // Read before the erase, which destroys the descriptor.
    const ClassDesc* parent = desc->parent;
    for (auto& c : classes_)
        if (c->parent == desc) c->parent = parent;
    classes_.erase(it);
    return Status::Ok;
}

std::vector<const ClassDesc*> ClassRegistry::classes() const {
    std::vector<const ClassDesc*> out;
    for (const auto& c : classes_) out.push_back(c.get());
    return out;
}

ClassRegistry& classRegistry() {
    static ClassRegistry registry;
    return registry;
}

// Searches the whole registry, so the name of a custom class is answered too.
const ClassDesc* builtinClass(const char16_t* name) { return classRegistry().find(Str(name)); }

} // namespace lv::cad
