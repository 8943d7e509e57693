#pragma once
// A dictionary of named objects. Entries keep the order they were added in;
// keys compare without case. A key beginning with "*" ("*M", "*N") asks for an
// anonymous entry: every use adds a new entry under a new key ("*M1", "*M2"...).
#include <memory>
#include <utility>
#include <vector>

#include "cad/object.h"

namespace lv::cad {

class Dictionary : public DbObject {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();

    // Adds obj, which the dictionary then owns in the drawing. The dictionary must
    // be open for write and in a drawing. An existing (non-anonymous) key has its
    // old object erased and replaced. id receives the new object's id.
    Status setAt(const Str& key, std::unique_ptr<DbObject> obj, ObjectId* id = nullptr);
    Status getAt(const Str& key, ObjectId& id) const;
    // Looks the key up and opens its object; KeyNotFound when absent.
    Status getAt(const Str& key, DbObject*& obj, OpenMode mode) const;
    bool has(const Str& key) const;
    // Removes the entry (the object stays, without owner); needs write.
    Status remove(const Str& key);
    int numEntries() const { return static_cast<int>(entries_.size()); }
    // The key under which an object is stored; empty when it is not here.
    Str nameOf(ObjectId id) const;
    const std::vector<std::pair<Str, ObjectId>>& entries() const { return entries_; }

private:
    friend class DxfReader;
    friend class Database;
    int findIndex(const Str& key) const;
    std::vector<std::pair<Str, ObjectId>> entries_;
    int anonymousSeed_ = 0;
};

// Walks a dictionary's entries in insertion order (a snapshot taken at creation).
class DictionaryIterator {
public:
    explicit DictionaryIterator(const Dictionary& dict) : entries_(dict.entries()), db_(dict.database()) {}
    bool done() const { return pos_ >= entries_.size(); }
    void next() { ++pos_; }
    const Str& name() const { return entries_[pos_].first; }
    ObjectId objectId() const { return entries_[pos_].second; }
    // Opens the current entry; may fail (erased, open for write elsewhere).
    Status getObject(DbObject*& obj, OpenMode mode) const;

private:
    std::vector<std::pair<Str, ObjectId>> entries_;
    Database* db_;
    std::size_t pos_ = 0;
};

} // namespace lv::cad
