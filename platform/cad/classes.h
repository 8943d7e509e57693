#pragma once
// Run-time classes: the host's built-in object kinds and the custom classes
// that plug-ins register by name, with their DXF name and parent. One registry
// serves the whole process.
#include <functional>
#include <memory>
#include <vector>

#include "cad/object.h"
#include "cad/types.h"
#include "text/str.h"

namespace lv::cad {

struct ClassDesc {
    Str name;       // "luudulieuquacad"
    Str parentName; // "DbObject"
    Str dxfName;    // "LUUDULIEUQUACAD"
    Str appName;    // the application text shown for its proxies
    int dwgVersion = 0;
    int maintenanceVersion = 0;
    int proxyFlags = 0;
    std::function<std::unique_ptr<DbObject>()> create; // empty for abstract kinds
    bool builtIn = false;
    const ClassDesc* parent = nullptr; // set when the hierarchy is built

    bool isDerivedFrom(const ClassDesc* other) const;
};

// Name of the root class every custom class derives from.
inline const char16_t* const kRootClassName = u"DbObject";

class ClassRegistry {
public:
    // Registers a class. The same name with an equal definition answers the
    // class already registered; another definition under a held name raises
    // HostAbort("Class mismatch"), as the host would stop.
    const ClassDesc* add(ClassDesc desc);
    const ClassDesc* find(const Str& name) const;
    const ClassDesc* findByDxfName(const Str& dxfName) const;
    // Links every class to its parent; a parent not registered leaves the class
    // under the root. Answers the number of classes whose parent is missing.
    int buildHierarchy();
    // Removes a custom class. Live objects of it in open drawings are turned into
    // proxies first, so their data stays in the drawing.
    Status remove(const ClassDesc* desc);
    std::vector<const ClassDesc*> classes() const;

    // Called before a class goes away (the document manager turns its objects into proxies).
    void setRemovalHook(std::function<void(const ClassDesc*)> hook) { removalHook_ = std::move(hook); }

    ClassRegistry();

private:
    std::vector<std::unique_ptr<ClassDesc>> classes_;
    std::function<void(const ClassDesc*)> removalHook_;
};

ClassRegistry& classRegistry();

// Descriptor of a built-in kind by name ("DbObject", "Entity", "Line", "Dictionary", ...).
const ClassDesc* builtinClass(const char16_t* name);

// Casts when obj is of class T or derived from it (T::desc() gives T's class).
template <class T>
T* cast(DbObject* obj) {
    return (obj && obj->isKindOf(T::desc())) ? static_cast<T*>(obj) : nullptr;
}
template <class T>
const T* cast(const DbObject* obj) {
    return (obj && obj->isKindOf(T::desc())) ? static_cast<const T*>(obj) : nullptr;
}

} // namespace lv::cad
