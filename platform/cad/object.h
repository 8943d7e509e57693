#pragma once
// Every object a drawing holds: its handle, owner, open state, erase mark,
// extended data per registered application, and the typed filing of its fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cad/small_vector.h"
#include "cad/types.h"
#include "cad/value.h"
#include "text/str.h"

namespace lv::cad {

class Database;
class Filer;
struct ClassDesc;
struct KeptGroups;

class DbObject {
public:
    DbObject() = default;
    virtual ~DbObject();
    DbObject(const DbObject&) = delete;
    DbObject& operator=(const DbObject&) = delete;

    // The run-time class of the object; custom classes answer their registered one.
    virtual const ClassDesc* isA() const;
    bool isKindOf(const ClassDesc* cls) const;
    // The class name used by the host for this object ("DbObject", "Line", ...).
    Str className() const;

    ObjectId objectId() const { return id_; }
    ObjectId ownerId() const { return (home_ & kExtra) ? place()->owner : ObjectId{}; }
    void setOwnerId(ObjectId owner);
    Database* database() const { return (home_ & kExtra) ? place()->db : reinterpret_cast<Database*>(home_); }
    // True while the object is not (yet) part of a drawing.
    bool isNewObject() const { return database() == nullptr; }
    // True for an Entity of any kind: the passes over model space ask this of
    // every object, without a cast.
    bool isEntity() const { return entity_; }

    // Open state. Objects that are not in a drawing are always enabled.
    bool isReadEnabled() const { return isNewObject() || readers_ > 0 || writer_; }
    bool isWriteEnabled() const { return isNewObject() || writer_; }
    // Raise HostAbort when the object is not open as needed: a caller fault.
    void assertReadEnabled() const;
    void assertWriteEnabled() const;
    // Ends one open; harmless on an object outside a drawing.
    Status close();
    // From read to write; fails when another reader holds the object.
    Status upgradeOpen();
    Status downgradeOpen();

    bool isErased() const { return erased_; }
    // Marks the object erased (or unerases it); needs the object open for write.
    Status erase(bool erasing = true);

    // Extended data of one application: (1001 app) followed by its items, or an
    // empty list when the object has none for that application.
    ValueList xData(const Str& appName) const;
    // Replaces the data of the application named by the list's 1001 head, keeping
    // every other application's data. A list with only the head removes it.
    Status setXData(ValueList list);
    // The same with a list other objects may hold too (the entities of one
    // cross-section cell, marked alike): an object with no other
    // application's data holds that list itself, no copy made. The list is
    // never changed through the object: a later change gives it its own.
    Status setXData(std::shared_ptr<const ValueList> list);
    // One application's data that is a single item, held beside the list
    // rather than in it: each entity of a drawing's cross-section cells says
    // where it was drawn, while the rest of its data stays shared with its
    // cell's. An integer (1071) is held in the room the object's Extra has
    // for it; a point (1010), as earlier builds held the place, in a block of
    // its own. xData, the drawing file and a reader of the file see it as
    // that application's data after the list's; setXData of that application
    // replaces it. One application an object is held so: holding another's
    // item moves the one held before into the list, after its applications,
    // so that no application's data is lost (the object's list is then its own).
    struct XDataPoint {
        SharedText app;
        Point3d point;
    };
    struct XDataLong {
        SharedText app;
        std::int32_t value = 0;
    };
    Status setXDataPoint(const Str& appName, const Point3d& point);
    // The same with the drawing's own name of the application.
    Status setXDataPoint(SharedText appName, const Point3d& point);
    const XDataPoint* xdataPoint() const;
    Status setXDataLong(const Str& appName, std::int32_t value);
    // The same with the drawing's own name of the application.
    Status setXDataLong(SharedText appName, std::int32_t value);
    const XDataLong* xdataLong() const;
    // Every application's data in the order they were first set, as a drawing
    // file holds it: each (1001 app) head followed by that application's items;
    // but for the application held beside it (xdataPoint, xdataLong), which
    // comes last.
    const ValueList& allXData() const;
    // A hint for a pass that reads many objects' extended data: asks for the
    // memory that holds it. Changes nothing.
    void prefetchExtra() const {
        if (home_ & kExtra) __builtin_prefetch(reinterpret_cast<const void*>(home_ & ~kExtra));
    }

    // Persistent reactors: the objects to be told when this one changes (an
    // associative hatch on its boundary objects). Kept in the drawing file.
    void addPersistentReactor(ObjectId reactor);
    void removePersistentReactor(ObjectId reactor);
    using Reactors = SmallVector<ObjectId, 1>;
    const Reactors& persistentReactors() const;

    // The object's own fields through a typed filer. The base writes and reads
    // nothing and answers the filer's status.
    virtual Status writeFields(Filer& filer) const;
    virtual Status readFields(Filer& filer);

    // The groups a file gave this object that the host does not use, kept to
    // be written back as read; null for an object the host made.
    const KeptGroups* keptGroups() const;

private:
    friend class Database;
    friend class Dictionary;
    friend class DxfReader;
    friend class Entity;
    // The drawing an object is in and its owner: entities have none, so an
    // object without Extra keeps only the drawing.
    struct Place {
        Database* db = nullptr;
        ObjectId owner;
    };
    // What few objects have (an owner, extended data, reactors, groups kept as
    // read, an entity's own line type and material), out of line: an object
    // pays one word for it and its drawing until it is given any
    // (cad/object_extra.h).
    struct Extra;
    Extra& extra();
    // The object's Extra, made ready to hold appName's item beside the list
    // (setXDataPoint, setXDataLong).
    Extra& besideList(const SharedText& appName);
    Extra* extraOrNull();
    const Extra* extraOrNull() const;
    const Place* place() const { return reinterpret_cast<const Place*>(home_ & ~kExtra); }
    // Puts the object into a drawing under an owner.
    void settle(Database* db, ObjectId owner);

    // The drawing (a Database*), or with kExtra set the object's own Extra,
    // whose Place names the drawing: one word for both.
    static constexpr std::uintptr_t kExtra = 1;
    std::uintptr_t home_ = 0;
    ObjectId id_;
    int readers_ = 0;
    // The marks end the object without padding after them: an entity's own
    // marks and colour take the bytes that follow (a drawing holds millions).
    bool writer_ : 1 = false;
    bool erased_ : 1 = false;
    bool entity_ : 1 = false;
};

// Case-insensitive comparison of names (layers, keys, commands): ASCII letters only.
bool sameName(const Str& a, const Str& b);
// Names as sameName compares them, for unordered containers.
struct NameHash {
    std::size_t operator()(const Str& name) const noexcept;
};
struct NameEqual {
    bool operator()(const Str& a, const Str& b) const noexcept { return sameName(a, b); }
};

} // namespace lv::cad
