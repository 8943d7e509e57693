/*
 * Holds a drawing's objects by handle, together with its symbol tables, its model space list and
 * its system variables. Objects enter through addObject, which settles their handle, and are then
 * reached by id, through open with its read and write rules or through peek without them.
 * References between objects are ids, so giving an object a new handle means rewriting the ids
 * held elsewhere, which retarget does. Layer look-ups are remembered per name and hold only until
 * the table stamp changes. Erased entities of model space can be freed, while their handles are
 * remembered as dropped.
 */
#include "cad/database.h"

#include <algorithm>
#include <iterator>

#include "cad/document.h"
#include "cad/filer.h"
#include "cad/object_extra.h"

namespace lv::cad {

namespace {

// The type held in the default value decides which values setVar will take for that variable.
struct VarDefault {
    const char16_t* name;
    TypedValue value;
};

// The system variables the host knows, with their defaults.
std::vector<VarDefault> varDefaults() {
    return {
        {u"PLINETYPE", {70, std::int16_t{2}}}, {u"TEXTSTYLE", {7, Str(u"Standard")}},
        {u"CLAYER", {8, Str(u"0")}},           {u"TEXTSIZE", {40, 2.5}},
        {u"PDMODE", {70, std::int16_t{0}}},    {u"PDSIZE", {40, 0.0}},
        {u"ORTHOMODE", {70, std::int16_t{0}}}, {u"OSMODE", {70, std::int16_t{0}}},
        {u"CMDECHO", {70, std::int16_t{1}}},   {u"FILEDIA", {70, std::int16_t{1}}},
        {u"LUNITS", {70, std::int16_t{2}}},    {u"LUPREC", {70, std::int16_t{4}}},
        {u"AUNITS", {70, std::int16_t{0}}},    {u"AUPREC", {70, std::int16_t{0}}},
        {u"INSUNITS", {70, std::int16_t{4}}},  {u"PICKFIRST", {70, std::int16_t{1}}},
    };
}

// Variables are stored under upper-case names, so setVar and getVar find them however the caller
// writes them.
Str upper(Str s) { return s.makeUpperAscii(); }

} // namespace

// The tables must exist before their first records, because addLayer, addTextStyle and regApp use
// them without a check for null.
Database::Database() {
    nod_ = addObject(std::make_unique<Dictionary>(), {});
    layers_ = addObject(std::make_unique<SymbolTable>(SymbolTable::Kind::Layer), {});
    styles_ = addObject(std::make_unique<SymbolTable>(SymbolTable::Kind::TextStyle), {});
    apps_ = addObject(std::make_unique<SymbolTable>(SymbolTable::Kind::AppId), {});
    // Written straight into the map, as setVar refuses a name that is not there yet.
    for (auto& v : varDefaults()) vars_[Str(v.name)] = v.value;
    // A new drawing has none of these yet: nothing is refused.
    (void)addLayer(Str(u"0"), 7);
    (void)addTextStyle(Str(u"Standard"), Str(u"txt"));
    (void)regApp(Str(u"ACAD"));
}

Database::~Database() = default;

// Stores the object under the wanted handle, or under the next one when that is 0, in use or
// dropped. Dropped handles are not given out again, so an old id cannot reach a new object.
ObjectId Database::addObject(std::unique_ptr<DbObject> obj, ObjectId owner, std::uint64_t handle) {
    // A handle of the parked run or above (a file's FFFFFFFFFFFFFFFF) leaves no
    // room for the handles after it: such an object takes the next one instead.
    if (handle == 0 || handle >= kParked || objects_.contains(handle) || dropped_.contains(handle)) handle = seed_;
    // Keeps the seed above the handle just given. With the seed at 20, a request for 50 gets 50
    // and moves the seed to 51; a second request for 50 then gets 51.
    if (handle >= seed_) seed_ = handle + 1;
    if (obj->isEntity()) ++entityStamp_;
    obj->id_ = ObjectId{handle};
    obj->settle(this, owner);
    obj->readers_ = 0;
    obj->writer_ = false;
    objects_.put(handle, std::move(obj));
    return ObjectId{handle};
}

// Puts an object into the blocks of its run, or into the map above_ when its handle lies too far
// past the run's end. An object already at that handle is destroyed, and a null object empties the
// place.
void Database::ObjectTable::put(std::uint64_t h, std::unique_ptr<DbObject> obj) {
    if (!obj) {
        (void)take(h);
        return;
    }
    Run& run = runOf(h);
    const std::uint64_t k = h - run.base;
    // A run grows to a handle near its end; one far off would make it mostly empty.
    const std::uint64_t runEnd = run.base + run.size();
    // The allowance grows with the number of objects held: with 1000 of them, a run may grow to a
    // handle less than 67536 places past its end.
    if (k >= run.size() && k < run.size() + 2 * count_ + 65536) {
        run.blocks.resize(static_cast<std::size_t>(k / kBlock) + 1);
        const std::uint64_t newEnd = run.base + run.size();
        // Objects waiting in the map whose handles the grown run now covers must move into its
        // blocks, since take looks only in the blocks for a handle within a run. The count is
        // lowered first because put raises it again.
        for (auto it = above_.lower_bound(runEnd); it != above_.end() && it->first < newEnd;) {
            const std::uint64_t moved = it->first;
            std::unique_ptr<DbObject> o = std::move(it->second);
            it = above_.erase(it);
            --count_;
            put(moved, std::move(o));
        }
    }
    if (k >= run.size()) {
        std::unique_ptr<DbObject>& slot = above_[h];
        if (!slot) ++count_;
        slot = std::move(obj);
        return;
    }
    std::unique_ptr<Block>& block = run.blocks[static_cast<std::size_t>(k / kBlock)];
    if (!block) block = std::make_unique<Block>();
    std::unique_ptr<DbObject>& slot = block->entries[k % kBlock];
    if (!slot) {
        ++count_;
        ++block->live;
    }
    slot = std::move(obj);
}

// Gives the object to the caller, or null when nothing is held there. A block left without objects
// is freed but its place in the run stays, and put makes a new block when one is needed.
std::unique_ptr<DbObject> Database::ObjectTable::take(std::uint64_t h) {
    std::unique_ptr<DbObject> out;
    Run& run = runOf(h);
    if (const std::uint64_t k = h - run.base; k < run.size()) {
        std::unique_ptr<Block>& block = run.blocks[static_cast<std::size_t>(k / kBlock)];
        if (!block) return out;
        out = std::move(block->entries[k % kBlock]);
        if (out && --block->live == 0) block.reset();
    } else if (auto it = above_.find(h); it != above_.end()) {
        out = std::move(it->second);
        above_.erase(it);
    }
    if (out) --count_;
    return out;
}

// Changes nothing and answers false when no object has the old handle, or when the new one is 0,
// in the parked run or in use.
bool Database::rehandle(ObjectId from, std::uint64_t to) {
    if (from.handle == to) return true;
    if (!objects_.contains(from.handle) || to == 0 || to >= kParked || objects_.contains(to)) return false;
    rehandle(std::map<std::uint64_t, std::uint64_t>{{from.handle, to}});
    return true;
}

// Passes the ids stored in the database and its objects to moved, which rewrites those it knows. A
// new member that stores an ObjectId has to be visited here too, or it keeps the old handle after
// a move.
template <class F>
void Database::retarget(F moved) {
    tablesChanged(); // records found by name before are at other handles now
    for (ObjectId* own : {&nod_, &layers_, &styles_, &apps_}) moved(*own);
    for (ObjectId& id : modelSpace_) moved(id);
    objects_.forEach([&](std::uint64_t, DbObject* o) {
        if (DbObject::Extra* x = o->extraOrNull()) {
            moved(x->owner);
            for (ObjectId& r : x->reactors) moved(r);
        }
        if (auto* t = cast<SymbolTable>(o))
            for (ObjectId& r : t->records_) moved(r);
        if (auto* d = cast<Dictionary>(o))
            for (auto& entry : d->entries_) moved(entry.second);
    });
}

// Moves many objects at once. The new handles must differ from one another and be free, or be
// freed by the same moves, because put destroys whatever it finds in its place.
void Database::rehandle(const std::map<std::uint64_t, std::uint64_t>& moves) {
    if (moves.empty()) return;
    std::vector<std::unique_ptr<DbObject>> taken;
    // Everything is taken out before anything is put back, so handles can be exchanged: with 5 to
    // 6 and 6 to 5, a direct move would destroy the object at 6.
    for (const auto& [from, to] : moves)
        if (auto obj = objects_.take(from)) taken.push_back(std::move(obj));
    for (auto& obj : taken) {
        // The object still carries its old handle here, which is the key into moves.
        obj->id_ = ObjectId{moves.at(obj->id_.handle)};
        const std::uint64_t h = obj->id_.handle;
        if (h >= seed_) seed_ = h + 1;
        objects_.put(h, std::move(obj));
    }
    retarget([&](ObjectId& id) {
        if (auto it = moves.find(id.handle); it != moves.end()) id = ObjectId{it->second};
    });
}

// Moves the parked objects to the handles from top upwards, which must be free, and answers the
// first handle after them. The seed is not changed here.
std::uint64_t Database::unpark(std::uint64_t top) {
    // Handles rise with the order the objects were parked in, so an object's
    // rank is its new handle's distance from top: no map of moves is needed.
    // The parked handles run on with few gaps (where the drawing's own records
    // took a file's handles), so they are kept as stretches, not one by one.
    struct Stretch {
        std::uint64_t first, rank, count;
    };
    std::vector<Stretch> stretches;
    std::uint64_t parked = 0;
    // Relies on forEach visiting handles in rising order. For parked handles P, P+1 and P+4 it
    // makes two stretches, of rank 0 with count 2 and of rank 2 with count 1; with top at 100 the
    // objects get 100, 101 and 102, and 103 is answered.
    objects_.forEach([&](std::uint64_t h, const DbObject*) {
        if (h < kParked) return;
        if (stretches.empty() || h - stretches.back().first != stretches.back().count)
            stretches.push_back({h, parked, 0});
        ++stretches.back().count;
        ++parked;
    });
    for (const Stretch& s : stretches)
        for (std::uint64_t i = 0; i < s.count; ++i) {
            std::unique_ptr<DbObject> obj = objects_.take(s.first + i);
            obj->id_ = ObjectId{top + s.rank + i};
            objects_.put(top + s.rank + i, std::move(obj));
        }
    if (parked == 0) return top;
    retarget([&](ObjectId& id) {
        if (id.handle < kParked) return;
        // Finds the first stretch that begins after the id and steps back to the one that may hold
        // it. An id in a gap, such as P+3 in the case above, fails the count test and stays as it
        // is.
        auto it = std::upper_bound(stretches.begin(), stretches.end(), id.handle,
                                   [](std::uint64_t h, const Stretch& s) { return h < s.first; });
        if (it == stretches.begin()) return;
        --it;
        if (id.handle - it->first < it->count) id = ObjectId{top + it->rank + (id.handle - it->first)};
    });
    return top + parked;
}

// Puts another object under the same id, so ids held elsewhere lead to the new one. Owner, erased
// flag and extended data are carried over before the last step, which destroys the old object and
// ends the use of pointers to it.
void Database::replaceObject(ObjectId id, std::unique_ptr<DbObject> replacement) {
    DbObject* old = objects_.find(id.handle);
    if (!old || !replacement) return;
    if (old->isEntity() || replacement->isEntity()) ++entityStamp_;
    replacement->id_ = id;
    replacement->settle(this, old->ownerId());
    replacement->erased_ = old->erased_;
    if (const DbObject::Extra* x = old->extraOrNull(); x && (x->xdata || x->heldApp())) {
        DbObject::Extra& to = replacement->extra();
        to.xdata = x->xdata;
        to.held = x->held;
        // The point is held by a unique_ptr, so the new object gets its own copy.
        to.point = x->point ? std::make_unique<DbObject::XDataPoint>(*x->point) : nullptr;
    }
    objects_.put(id.handle, std::move(replacement));
}

// An object can have many readers or one writer, not both. On failure obj is null and no mark is
// left on the object.
Status Database::open(ObjectId id, OpenMode mode, DbObject*& obj, bool openErased) {
    obj = nullptr;
    if (id.isNull()) return Status::NullObjectId;
    DbObject* found = objects_.find(id.handle);
    // A dropped entity is no longer in memory, so it answers WasErased even when openErased is
    // set.
    if (!found) return dropped_.contains(id.handle) ? Status::WasErased : Status::UnknownHandle;
    DbObject& o = *found;
    if (o.erased_ && !openErased) return Status::WasErased;
    if (o.writer_) return Status::WasOpenForWrite;
    if (mode == OpenMode::Read) {
        ++o.readers_;
    } else {
        if (o.readers_ > 0) return Status::WasOpenForRead;
        // Only writing is refused on a locked layer; entities there can still be read.
        if (o.isEntity())
            if (auto* rec = peekAs<LayerRecord>(layerOf(static_cast<const Entity&>(o))); rec && rec->isLocked)
                return Status::OnLockedLayer;
        o.writer_ = true;
        // Raised on opening, before any change is made, so the stamp moves even if the writer
        // alters nothing.
        if (o.isEntity()) ++entityStamp_;
    }
    obj = &o;
    return Status::Ok;
}

SharedText Database::sharedName(std::u16string_view name) const { return nameEntry(name).text; }

// Keeps one entry per name, made on first use. The last entry is tried first, which saves the map
// look-up when many objects in a row use the same name.
const NameEntry& Database::nameEntry(std::u16string_view name) const {
    if (lastShared_ && sameUnits(lastShared_->text->units(), name)) return *lastShared_;
    auto it = sharedNames_.find(name);
    if (it == sharedNames_.end()) {
        Str text(name);
        it = sharedNames_.emplace(text, NameEntry{std::make_shared<const Str>(text), {}, 0}).first;
    }
    lastShared_ = &it->second;
    return it->second;
}

// Answers a null id when the layer has no record. An entity without a shared name entry is looked
// up in the table each time.
ObjectId Database::layerOf(const Entity& e) const {
    if (const NameEntry* entry = e.layer_.entry()) return layerRecordOf(*entry);
    ObjectId id;
    auto* table = peekAs<SymbolTable>(layers_);
    if (!table || table->getAt(e.layer(), id) != Status::Ok) id = {};
    return id;
}

// Remembers the record found for a name until the table stamp changes. A failed look-up is
// remembered as a null id in the same way.
ObjectId Database::layerRecordOf(const NameEntry& entry) const {
    if (entry.layerStamp == tableStamp_) return entry.layerRecord;
    ObjectId id;
    auto* table = peekAs<SymbolTable>(layers_);
    if (!table || table->getAt(*entry.text, id) != Status::Ok) id = {};
    // Read after the look-up: it may take records added since into the index.
    entry.layerStamp = tableStamp_;
    entry.layerRecord = id;
    return id;
}

// Takes the entity over: when it is refused, it is destroyed on return. Layer and text style names
// are replaced by shared entries before it is stored.
Status Database::appendEntity(std::unique_ptr<Entity> entity, ObjectId* id) {
    if (!entity) return Status::InvalidInput;
    if (!entity->isNewObject()) return Status::AlreadyInDatabase;
    // An entity whose layer was not chosen goes to the current layer, CLAYER, if that layer still
    // exists.
    if (!entity->layerChosen_) {
        TypedValue v;
        (void)getVar(Str(u"CLAYER"), v); // a known name: never refused
        if (v.str() && hasLayer(*v.str())) entity->layer_ = nameEntry(*v.str());
    }
    if (!entity->layer_.entry()) entity->layer_ = nameEntry(entity->layer());
    // The entity keeps the record for the erase and selection passes to come.
    if (!layerOf(*entity)) return Status::InvalidLayer;
    if (auto* text = dynamic_cast<Text*>(entity.get()); text && text->style.isEmpty()) {
        TypedValue v;
        (void)getVar(Str(u"TEXTSTYLE"), v); // a known name: never refused
        text->style = nameEntry(v.str() ? *v.str() : Str(u"Standard"));
    } else if (text) {
        text->style = nameEntry(text->style.get());
    }
    // The null owner marks the entity as belonging to model space; dropErased goes by it.
    ObjectId newId = addObject(std::move(entity), {});
    compactModelSpace();
    modelSpace_.push_back(newId);
    if (id) *id = newId;
    return Status::Ok;
}

const std::vector<ObjectId>& Database::modelSpace() const {
    compactModelSpace();
    return modelSpace_;
}

// Removes the ids of dropped entities in one pass and keeps the order of the rest. dropErased only
// counts them, so a mass erase does not search the list once per entity.
void Database::compactModelSpace() const {
    if (droppedInModelSpace_ == 0) return;
    std::erase_if(modelSpace_, [this](ObjectId id) { return !objects_.contains(id.handle); });
    droppedInModelSpace_ = 0;
}

// Destroys obj, so the caller must not use it afterwards. The erased flag is not checked here;
// that is up to the caller.
void Database::dropErased(DbObject& obj) {
    // Only model space lets its erased entities go; other objects are reached
    // through their owners' lists, which keep their ids.
    if (!obj.ownerId().isNull() || !obj.isEntity()) return;
    const std::uint64_t handle = obj.objectId().handle;
    // Another object may be held under this handle by now, and that one must stay.
    if (objects_.find(handle) != &obj) return;
    dropped_.add(handle);
    ++droppedInModelSpace_;
    objects_.take(handle);
}

// Dropped handles are kept as runs from first to last, both included, with neighbouring runs
// joined. With 5 to 7 and 9 to 10 held, adding 8 leaves the single run 5 to 10. A handle already
// in a run changes nothing.
void Database::DroppedHandles::add(std::uint64_t handle) {
    auto next = runs_.upper_bound(handle);
    const bool joinsNext = next != runs_.end() && next->first == handle + 1;
    if (next != runs_.begin()) {
        auto prev = std::prev(next);
        if (prev->second >= handle) return;
        if (prev->second + 1 == handle) {
            prev->second = joinsNext ? next->second : handle;
            if (joinsNext) runs_.erase(next);
            return;
        }
    }
    const std::uint64_t last = joinsNext ? next->second : handle;
    // A run is keyed by its first handle, so extending it downwards means erasing it and adding it
    // again: 4 before 5 to 7 gives 4 to 7.
    if (joinsNext) runs_.erase(next);
    runs_.emplace(handle, last);
}

bool Database::DroppedHandles::contains(std::uint64_t handle) const {
    auto next = runs_.upper_bound(handle);
    return next != runs_.begin() && std::prev(next)->second >= handle;
}

// Ids of dropped entities may still be in the list; peek gives null for them, so they are not
// counted.
int Database::modelSpaceCount() const {
    int n = 0;
    for (ObjectId id : modelSpace_)
        if (const DbObject* o = peek(id); o && !o->isErased()) ++n;
    return n;
}

Status Database::regApp(const Str& name) {
    if (name.isEmpty()) return Status::InvalidInput;
    auto* table = peekAs<SymbolTable>(apps_);
    // Registering a name twice is no error here, while addLayer and addTextStyle answer
    // DuplicateKey.
    if (table->has(name)) return Status::Ok;
    auto rec = std::make_unique<AppIdRecord>();
    (void)rec->setName(name); // a new record and a name checked above
    ObjectId rid = addObject(std::move(rec), apps_);
    table->append(rid);
    return Status::Ok;
}

bool Database::hasLayer(const Str& name) const { return peekAs<SymbolTable>(layers_)->has(name); }
bool Database::hasTextStyle(const Str& name) const { return peekAs<SymbolTable>(styles_)->has(name); }

Status Database::addLayer(const Str& name, int colorIndex, ObjectId* id) {
    if (name.isEmpty()) return Status::InvalidInput;
    auto* table = peekAs<SymbolTable>(layers_);
    if (table->has(name)) return Status::DuplicateKey;
    auto rec = std::make_unique<LayerRecord>();
    (void)rec->setName(name); // a new record and a name checked above
    rec->colorIndex = colorIndex;
    // The record goes into the database first, because the table lists it by the id it gets there.
    ObjectId rid = addObject(std::move(rec), layers_);
    table->append(rid);
    if (id) *id = rid;
    return Status::Ok;
}

Status Database::addTextStyle(const Str& name, const Str& fontFile, double textSize, ObjectId* id) {
    if (name.isEmpty()) return Status::InvalidInput;
    auto* table = peekAs<SymbolTable>(styles_);
    if (table->has(name)) return Status::DuplicateKey;
    auto rec = std::make_unique<TextStyleRecord>();
    (void)rec->setName(name); // a new record and a name checked above
    rec->fileName = fontFile;
    rec->textSize = textSize;
    ObjectId rid = addObject(std::move(rec), styles_);
    table->append(rid);
    if (id) *id = rid;
    return Status::Ok;
}

// The variable keeps its type: text takes only text, and numbers take only numbers. The work is
// done on a copy, so a refused value leaves the variable as it was.
Status Database::setVar(const Str& name, const TypedValue& value) {
    auto it = vars_.find(upper(name));
    if (it == vars_.end()) return Status::InvalidInput;
    TypedValue v = it->second;
    if (v.isString()) {
        if (!value.str()) return Status::InvalidInput;
        // The current layer and text style must name records that exist, since new entities take
        // them as defaults.
        if (it->first == Str(u"CLAYER") && !hasLayer(*value.str())) return Status::InvalidInput;
        if (it->first == Str(u"TEXTSTYLE") && !hasTextStyle(*value.str())) return Status::InvalidInput;
        v.value = *value.str();
    } else if (std::holds_alternative<double>(v.value)) {
        if (value.isString()) return Status::InvalidInput;
        v.value = value.number();
    } else {
        if (value.isString()) return Status::InvalidInput;
        double n = value.number();
        // Short integers take whole numbers from -32768 to 32767, so 2.5 and 40000 are refused.
        // The range is tested first, as converting a double too large for an int is undefined.
        if (n < -32768 || n > 32767 || n != static_cast<double>(static_cast<int>(n))) return Status::InvalidInput;
        v.value = static_cast<std::int16_t>(n);
    }
    it->second = v;
    return Status::Ok;
}

Status Database::getVar(const Str& name, TypedValue& value) const {
    auto it = vars_.find(upper(name));
    if (it == vars_.end()) return Status::InvalidInput;
    value = it->second;
    return Status::Ok;
}

// Writes the object's fields. An object not open for reading is marked as read for the time of the
// call, and the mark is taken back even when the filer throws; otherwise it could not be opened
// for writing afterwards.
Status Database::fileOut(const DbObject& obj, Filer& filer) const {
    auto& o = const_cast<DbObject&>(obj);
    const bool enable = !o.isReadEnabled();
    if (enable) ++o.readers_;
    Status s = Status::Ok;
    try {
        s = o.writeFields(filer);
    } catch (...) {
        if (enable) --o.readers_;
        throw;
    }
    if (enable) --o.readers_;
    return s;
}

// Bypasses the open rules and leaves no mark; erased objects still in memory are answered too.
DbObject* Database::peek(ObjectId id) const { return objects_.find(id.handle); }

ObjectId Database::idFromHandle(std::uint64_t handle) const {
    return objects_.contains(handle) ? ObjectId{handle} : ObjectId{};
}

// Includes erased objects that are still held, so callers who want live ones must check.
std::vector<ObjectId> Database::allObjects() const {
    std::vector<ObjectId> out;
    out.reserve(objects_.size());
    objects_.forEach([&](std::uint64_t h, const DbObject*) { out.push_back(ObjectId{h}); });
    return out;
}

std::vector<ObjectId> Database::openObjects() const {
    std::vector<ObjectId> out;
    objects_.forEach([&](std::uint64_t h, const DbObject* o) {
        if (o->readers_ > 0 || o->writer_) out.push_back(ObjectId{h});
    });
    return out;
}

} // namespace lv::cad
