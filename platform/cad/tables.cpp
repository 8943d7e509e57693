/*
 * Finds, adds and renames the named records of a drawing's symbol tables. A table holds its
 * records as object ids in insertion order and looks names up through a lazily built index of
 * positions, in front of which getAt keeps its last answer. Adding and renaming both refuse a name
 * that a different, unerased record already has. Changes to the list or the index are reported to
 * the database, whose table stamp tells getAt whether its remembered answer still holds.
 */
#include "cad/tables.h"

#include "cad/classes.h"
#include "cad/database.h"

namespace lv::cad {

// The descriptor is looked up by name on the first desc() call and kept in a function-local
// static; isA() reaches the same pointer virtually.
#define LV_CAD_BUILTIN(Type, Name)                                                                                     \
    const ClassDesc* Type::desc() {                                                                                    \
        static const ClassDesc* d = builtinClass(Name);                                                                \
        return d;                                                                                                      \
    }                                                                                                                  \
    const ClassDesc* Type::isA() const { return desc(); }

LV_CAD_BUILTIN(SymbolTableRecord, u"SymbolTableRecord")
LV_CAD_BUILTIN(LayerRecord, u"LayerRecord")
LV_CAD_BUILTIN(TextStyleRecord, u"TextStyleRecord")
LV_CAD_BUILTIN(AppIdRecord, u"AppIdRecord")
LV_CAD_BUILTIN(SymbolTable, u"SymbolTable")

#undef LV_CAD_BUILTIN

Status SymbolTableRecord::setName(const Str& name) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (name.isEmpty()) return Status::InvalidInput;
    if (Database* db = database()) {
        auto* table = db->peekAs<SymbolTable>(ownerId());
        ObjectId other;
        // The look-up may find this very record, so changing just the case of its own name is not
        // a duplicate.
        if (table && table->getAt(name, other) == Status::Ok && other != objectId()) return Status::DuplicateKey;
        name_ = name;
        // The index still files this record under its old name, so it is dropped once the new one
        // is set.
        if (table) table->forgetIndex();
        return Status::Ok;
    }
    name_ = name;
    return Status::Ok;
}

Status SymbolTable::add(std::unique_ptr<SymbolTableRecord> record, ObjectId* id) {
    if (!record) return Status::InvalidInput;
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!database()) return Status::NotInDatabase;
    const bool fits = (kind_ == Kind::Layer && cast<LayerRecord>(record.get())) ||
                      (kind_ == Kind::TextStyle && cast<TextStyleRecord>(record.get())) ||
                      (kind_ == Kind::AppId && cast<AppIdRecord>(record.get()));
    if (!fits || record->name().isEmpty()) return Status::InvalidInput;
    // Erased records do not count here, so the name of an erased record can be used again.
    if (has(record->name())) return Status::DuplicateKey;
    ObjectId newId = database()->addObject(std::move(record), objectId());
    append(newId);
    if (id) *id = newId;
    return Status::Ok;
}

void SymbolTable::append(ObjectId record) {
    records_.push_back(record);
    if (const Database* db = database()) db->tablesChanged();
}

void SymbolTable::forgetIndex() const {
    byName_.clear();
    indexed_ = 0;
    if (const Database* db = database()) db->tablesChanged();
}

void SymbolTable::indexNewRecords() const {
    if (indexed_ > records_.size()) forgetIndex();
    if (indexed_ == records_.size()) return;
    const Database* db = database();
    for (; indexed_ < records_.size(); ++indexed_)
        if (const auto* rec = db->peekAs<SymbolTableRecord>(records_[indexed_])) byName_.emplace(rec->name(), indexed_);
    // Retires the answer getAt remembers before it compares stamps. With 3 records a miss is
    // remembered as position 3; once a fourth record is pushed, that same 3 would pass for a hit.
    db->tablesChanged();
}

std::size_t SymbolTable::find(const Str& name, bool getErased) const {
    const Database* db = database();
    // The first record in insertion order of that name.
    std::size_t first = records_.size();
    auto [from, to] = byName_.equal_range(name);
    for (auto it = from; it != to; ++it) {
        const std::size_t at = it->second;
        // Matches come in no promised insertion order, so the smallest position is kept by hand.
        if (at >= first || at >= records_.size()) continue;
        const auto* rec = db->peekAs<SymbolTableRecord>(records_[at]);
        if (rec && sameName(rec->name(), name) && (getErased || !rec->isErased())) first = at;
    }
    return first;
}

Status SymbolTable::getAt(const Str& name, ObjectId& id, bool getErased) const {
    const Database* db = database();
    if (!db) return Status::NotInDatabase;
    indexNewRecords();
    std::size_t at = 0;
    if (!getErased && lastStamp_ == db->tableStamp() && lastName_ == name) {
        at = lastAt_;
    } else {
        at = find(name, getErased);
        // Answers that may include erased records are not remembered, since the memory serves
        // look-ups that exclude them.
        if (!getErased) {
            lastName_ = name;
            lastAt_ = at;
            lastStamp_ = db->tableStamp();
        }
    }
    if (at >= records_.size()) return Status::KeyNotFound;
    id = records_[at];
    return Status::Ok;
}

bool SymbolTable::has(const Str& name) const {
    ObjectId id;
    return getAt(name, id) == Status::Ok;
}

} // namespace lv::cad
