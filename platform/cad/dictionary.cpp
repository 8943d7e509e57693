/*
 * Keeps an ordered list of keys and object ids, while the objects themselves belong to the
 * Database. Adding hands the object to the database and files the id it gives; opening by key
 * finds the id here and then goes through Database::open. Changes are refused unless the
 * dictionary is open for write. Every lookup by key runs through findIndex, a scan from the front.
 */
#include "cad/dictionary.h"

#include "cad/classes.h"
#include "cad/database.h"

namespace lv::cad {

const ClassDesc* Dictionary::desc() {
    static const ClassDesc* d = builtinClass(u"Dictionary");
    return d;
}
const ClassDesc* Dictionary::isA() const { return desc(); }

int Dictionary::findIndex(const Str& key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (sameName(entries_[i].first, key)) return static_cast<int>(i);
    return -1;
}

// Takes obj by value, so a refused call destroys it.
Status Dictionary::setAt(const Str& key, std::unique_ptr<DbObject> obj, ObjectId* id) {
    if (!obj || key.isEmpty()) return Status::InvalidInput;
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    Database* db = database();
    if (!db) return Status::NotInDatabase;
    Str name = key;
    if (key[0] == u'*') {
        // One counter serves every prefix: "*M" then "*N" in a new dictionary give "*M1" and
        // "*N2". The loop steps over keys already taken, so an anonymous entry never replaces one.
        do {
            name = key + Str(std::to_string(++anonymousSeed_));
        } while (findIndex(name) >= 0);
    }
    ObjectId newId = db->addObject(std::move(obj), objectId());
    int at = findIndex(name);
    if (at >= 0) {
        // The old object leaves the drawing with its entry.
        if (DbObject* old = db->peek(entries_[static_cast<std::size_t>(at)].second)) {
            old->erased_ = true;
        }
        // Only the id changes: the entry keeps its position and the spelling of its first key.
        entries_[static_cast<std::size_t>(at)].second = newId;
    } else {
        entries_.emplace_back(name, newId);
    }
    if (id) *id = newId;
    return Status::Ok;
}

Status Dictionary::getAt(const Str& key, ObjectId& id) const {
    int at = findIndex(key);
    if (at < 0) return Status::KeyNotFound;
    id = entries_[static_cast<std::size_t>(at)].second;
    return Status::Ok;
}

Status Dictionary::getAt(const Str& key, DbObject*& obj, OpenMode mode) const {
    obj = nullptr;
    ObjectId id;
    if (Status s = getAt(key, id); s != Status::Ok) return s;
    if (!database()) return Status::NotInDatabase;
    return database()->open(id, mode, obj);
}

bool Dictionary::has(const Str& key) const { return findIndex(key) >= 0; }

Status Dictionary::remove(const Str& key) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    int at = findIndex(key);
    if (at < 0) return Status::KeyNotFound;
    // The owner is cleared through the entry's id, so this comes before the erase.
    if (Database* db = database())
        if (DbObject* o = db->peek(entries_[static_cast<std::size_t>(at)].second)) o->setOwnerId({});
    entries_.erase(entries_.begin() + at);
    return Status::Ok;
}

Str Dictionary::nameOf(ObjectId id) const {
    for (const auto& [k, v] : entries_)
        if (v == id) return k;
    return {};
}

Status DictionaryIterator::getObject(DbObject*& obj, OpenMode mode) const {
    obj = nullptr;
    if (done() || !db_) return Status::InvalidInput;
    return db_->open(entries_[pos_].second, mode, obj);
}

} // namespace lv::cad
