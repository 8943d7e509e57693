#pragma once
// The database of one drawing: every object by handle, model space in creation
// order, the symbol tables, the named-objects dictionary and the system
// variables. Objects are reached by opening them and released by closing them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cad/classes.h"
#include "cad/dictionary.h"
#include "cad/entities.h"
#include "cad/kept.h"
#include "cad/object.h"
#include "cad/tables.h"

namespace lv::cad {

class Database {
public:
    // A new drawing: layer "0", text style "Standard", application "ACAD",
    // an empty named-objects dictionary and the default system variables.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    ObjectId namedObjectsDictionaryId() const { return nod_; }
    ObjectId layerTableId() const { return layers_; }
    ObjectId textStyleTableId() const { return styles_; }
    ObjectId regAppTableId() const { return apps_; }

    // Opening rules: any number of readers, or one writer; a write open fails
    // while the object is open at all (WasOpenForWrite / WasOpenForRead), for an
    // entity on a locked layer (OnLockedLayer) and for an erased object unless
    // openErased. Every successful open is ended by DbObject::close.
    // An erased model-space entity leaves the drawing when its last open ends:
    // its memory is freed and its handle answers WasErased from then on, even
    // with openErased; handles are never given again.
    Status open(ObjectId id, OpenMode mode, DbObject*& obj, bool openErased = false);
    // Opens as class T; NotThatKindOfClass (nothing left open) when it is not one.
    template <class T>
    Status openAs(ObjectId id, OpenMode mode, T*& obj, bool openErased = false) {
        obj = nullptr;
        DbObject* o = nullptr;
        Status s = open(id, mode, o, openErased);
        if (s != Status::Ok) return s;
        if (T* t = cast<T>(o)) {
            obj = t;
            return Status::Ok;
        }
        (void)o->close(); // the open just made: never refused
        return Status::NotThatKindOfClass;
    }

    // Appends to model space; the database takes the entity. A text without a
    // style gets the current TEXTSTYLE; an entity whose layer was never set goes on the
    // current layer (CLAYER). InvalidLayer when its layer is missing.
    Status appendEntity(std::unique_ptr<Entity> entity, ObjectId* id = nullptr);
    // Model space in creation order (entities erased but still open included;
    // callers skip erased ones). Valid until the drawing changes.
    const std::vector<ObjectId>& modelSpace() const;
    // Count of model-space entities that are not erased.
    int modelSpaceCount() const;

    // Registers an application name; answers Ok also when it was there.
    Status regApp(const Str& name);
    bool hasLayer(const Str& name) const;
    bool hasTextStyle(const Str& name) const;
    // Adds a layer or text style when missing; DuplicateKey when present.
    Status addLayer(const Str& name, int colorIndex = 7, ObjectId* id = nullptr);
    Status addTextStyle(const Str& name, const Str& fontFile, double textSize = 0, ObjectId* id = nullptr);

    // System variables. Only the known names are accepted (InvalidInput else);
    // CLAYER and TEXTSTYLE must name an existing layer or style.
    Status setVar(const Str& name, const TypedValue& value);
    Status getVar(const Str& name, TypedValue& value) const;
    const std::map<Str, TypedValue>& systemVariables() const { return vars_; }

    // Looks an object up without opening it: for the host's own readers and
    // writers and for tests. Null when the handle is unknown.
    DbObject* peek(ObjectId id) const;
    template <class T>
    T* peekAs(ObjectId id) const {
        return cast<T>(peek(id));
    }
    ObjectId idFromHandle(std::uint64_t handle) const;
    // A hint for a pass over many objects: asks for the memory of one it will
    // soon read (an entity's first fields and its layer). Changes nothing.
    // Such a pass asks kPrefetchAhead objects before it reaches them.
    static constexpr std::size_t kPrefetchAhead = 8;
    void prefetch(ObjectId id) const { prefetch(peek(id)); }
    static void prefetch(const DbObject* o) {
        if (o) {
            __builtin_prefetch(o);
            __builtin_prefetch(reinterpret_cast<const char*>(o) + 128);
        }
    }
    // One text for every holder of that name (the entities of a layer, the
    // texts of a style, the marks of an application), made at its first use;
    // names differing in case are different texts. Looking one up makes no copy.
    SharedText sharedName(std::u16string_view name) const;
    // The drawing's entry of that name: it lives as long as the drawing.
    const NameEntry& nameEntry(std::u16string_view name) const;
    // Holds the description of a kind of entity the drawing keeps as read
    // (ProxyEntity), which every entity of that kind points at; it lives as
    // long as the drawing.
    const ProxyClassInfo& keepProxyClass(ProxyClassInfo info) { return proxyClasses_.emplace_back(std::move(info)); }
    // The layer record an entity of this drawing is on, null when its layer is
    // missing; kept with the layer's name until a table of the drawing changes.
    ObjectId layerOf(const Entity& e) const;
    // The layer record of that name (an entry of this drawing's), null when
    // there is none; kept with the entry as layerOf keeps it.
    ObjectId layerRecordOf(const NameEntry& entry) const;
    // Changes whenever a name may come to find another table record (a record
    // added, renamed, erased or unerased): what was found by name before this
    // stamp is to be looked up again.
    std::uint64_t tableStamp() const { return tableStamp_; }
    // Changes whenever an entity may have changed: added, replaced or opened
    // for write (other objects, a dictionary's records, leave it). What was
    // read of the drawing's entities at one stamp holds while it is the stamp.
    std::uint64_t entityStamp() const { return entityStamp_; }
    // Handles give the order of creation; the next one to be given.
    std::uint64_t handseed() const { return seed_; }

    // Files an object's fields out as the host does when it saves: the object
    // counts as open for read while its writeFields runs.
    Status fileOut(const DbObject& obj, Filer& filer) const;

    // Adds an object under an owner (used by dictionaries, tables and the file reader).
    ObjectId addObject(std::unique_ptr<DbObject> obj, ObjectId owner, std::uint64_t handle = 0);
    // Replaces an object in place, keeping its handle, owner and entry: used to
    // turn objects of a class that goes away into proxies.
    void replaceObject(ObjectId id, std::unique_ptr<DbObject> replacement);
    // Every object in handle order.
    std::vector<ObjectId> allObjects() const;
    // Visits every object in handle order, erased ones included, without a
    // lookup for each: visit(handle, object).
    template <class F>
    void forEachObject(F&& visit) const {
        objects_.forEach([&](std::uint64_t handle, const DbObject* obj) { visit(handle, obj); });
    }
    // Model-space order as read from a file (the reader only).
    void appendToModelSpaceOrder(ObjectId id) { modelSpace_.push_back(id); }
    // What the file the drawing was read from holds and the host does not
    // model; null for a drawing the host made.
    const KeptDrawing* kept() const { return kept_.get(); }
    // Ids of the objects the drawing holds open now: none between commands.
    std::vector<ObjectId> openObjects() const;

private:
    friend class DxfReader;
    friend class DbObject;
    friend class SymbolTable;
    void tablesChanged() const { ++tableStamp_; }
    // Handles of the entities that left the drawing, as runs of consecutive
    // handles: a drawing erased whole is one run.
    class DroppedHandles {
    public:
        void add(std::uint64_t handle);
        bool contains(std::uint64_t handle) const;

    private:
        std::map<std::uint64_t, std::uint64_t> runs_; // first -> last
    };
    // Called by DbObject::close when an erased object's last open ends.
    void dropErased(DbObject& obj);
    void compactModelSpace() const;
    // Objects by handle: the handles a drawing gives run on from its seed, so
    // they index a table straight; a handle far beyond the table (a file's odd
    // numbering) waits in a map above it until the table reaches it. Every
    // handle of the map is above the end of its run of the table.
    // The table is cut into blocks of kBlock handles, each made when a handle
    // of it is first given and let go when its last object leaves: handles are
    // never given twice, so a drawing redrawn many times would otherwise keep a
    // slot for every handle it ever gave, and copy them all as they grow.
    // A second run from kParked holds the objects a file being read has given
    // no handle yet (the reader's own records, those of a file without
    // handles): a file of a million entities without handles parks them all.
    static constexpr std::uint64_t kParked = 0xFFFF'FFFF'0000'0000;
    class ObjectTable {
    public:
        DbObject* find(std::uint64_t h) const {
            const Run& run = runOf(h);
            if (const std::uint64_t k = h - run.base; k < run.size()) {
                const Block* b = run.blocks[static_cast<std::size_t>(k / kBlock)].get();
                return b ? b->entries[k % kBlock].get() : nullptr;
            }
            auto it = above_.find(h);
            return it == above_.end() ? nullptr : it->second.get();
        }
        bool contains(std::uint64_t h) const { return find(h) != nullptr; }
        // Replaces what is at h.
        void put(std::uint64_t h, std::unique_ptr<DbObject> obj);
        std::unique_ptr<DbObject> take(std::uint64_t h);
        std::size_t size() const { return count_; }
        template <class F>
        void forEach(F&& visit) const {
            const auto parked = above_.lower_bound(kParked);
            forEachIn(given_, visit);
            for (auto it = above_.begin(); it != parked; ++it) visit(it->first, it->second.get());
            forEachIn(parked_, visit);
            for (auto it = parked; it != above_.end(); ++it) visit(it->first, it->second.get());
        }

    private:
        static constexpr std::size_t kBlock = 1024;
        struct Block {
            // Not "slots": Qt defines that word as a macro in files that include both.
            std::array<std::unique_ptr<DbObject>, kBlock> entries;
            std::size_t live = 0;
        };
        struct Run {
            std::uint64_t base = 0;
            std::vector<std::unique_ptr<Block>> blocks;
            std::uint64_t size() const { return static_cast<std::uint64_t>(blocks.size()) * kBlock; }
        };
        Run& runOf(std::uint64_t h) { return h >= kParked ? parked_ : given_; }
        const Run& runOf(std::uint64_t h) const { return h >= kParked ? parked_ : given_; }
        template <class F>
        static void forEachIn(const Run& run, F& visit) {
            for (std::size_t b = 0; b < run.blocks.size(); ++b) {
                if (!run.blocks[b]) continue;
                for (std::size_t k = 0; k < kBlock; ++k)
                    if (const auto& obj = run.blocks[b]->entries[k])
                        visit(run.base + static_cast<std::uint64_t>(b * kBlock + k), obj.get());
            }
        }
        Run given_;
        Run parked_{kParked, {}};
        std::map<std::uint64_t, std::unique_ptr<DbObject>> above_;
        std::size_t count_ = 0;
    };

    ObjectTable objects_;
    mutable std::vector<ObjectId> modelSpace_;
    mutable std::size_t droppedInModelSpace_ = 0;
    DroppedHandles dropped_;
    std::map<Str, TypedValue> vars_;
    std::uint64_t seed_ = 0x20; // lower handles are kept for the file's fixed records
    mutable std::uint64_t tableStamp_ = 1;
    mutable std::uint64_t entityStamp_ = 1;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const noexcept {
            return std::hash<std::u16string_view>{}(name);
        }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return a == b; }
    };
    mutable std::unordered_map<Str, NameEntry, NameHash, NameEqual> sharedNames_;
    mutable const NameEntry* lastShared_ = nullptr;
    std::deque<ProxyClassInfo> proxyClasses_;
    ObjectId nod_, layers_, styles_, apps_;
    std::unique_ptr<KeptDrawing> kept_;
    // Gives an object of the drawing another handle (the reader only, while
    // nothing but the drawing's own structure refers to it).
    bool rehandle(ObjectId from, std::uint64_t to);
    // Moves many at once: each object at a handle of the map goes to the handle it maps to.
    void rehandle(const std::map<std::uint64_t, std::uint64_t>& moves);
    // Gives every parked object, in handle order, the next handle from top,
    // which lies above every other handle of the drawing; answers the next
    // handle after them.
    std::uint64_t unpark(std::uint64_t top);
    // Points every reference the drawing's structure holds where moved(id) says.
    template <class F>
    void retarget(F moved);
};

} // namespace lv::cad
