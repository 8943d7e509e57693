#pragma once
// Symbol tables of a drawing: layers, text styles and registered application
// names. Records keep their insertion order; names compare without case.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cad/object.h"

namespace lv::cad {

class SymbolTableRecord : public DbObject {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    const Str& name() const { return name_; }
    Status setName(const Str& name);

private:
    Str name_;
};

class LayerRecord : public SymbolTableRecord {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    int colorIndex = 7; // ACI 1..255
    bool isOff = false;
    bool isFrozen = false;
    bool isLocked = false;
    Str linetype = Str(u"Continuous");
};

class TextStyleRecord : public SymbolTableRecord {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str fileName = Str(u"txt"); // the font file
    Str bigFontFileName;
    double textSize = 0; // 0: asked for each text
    double widthFactor = 1;
    double obliquingAngle = 0;
};

class AppIdRecord : public SymbolTableRecord {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
};

class SymbolTable : public DbObject {
public:
    enum class Kind { Layer, TextStyle, AppId };
    explicit SymbolTable(Kind kind) : kind_(kind) {}
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Kind kind() const { return kind_; }

    // Adds a record of this table's kind; the table must be open for write.
    // DuplicateKey when the name is taken, InvalidInput for an empty name or a
    // record of another kind.
    Status add(std::unique_ptr<SymbolTableRecord> record, ObjectId* id = nullptr);
    // The record of that name; erased records are found only when asked.
    Status getAt(const Str& name, ObjectId& id, bool getErased = false) const;
    bool has(const Str& name) const;
    // Every record in insertion order, erased ones included (callers skip them).
    const std::vector<ObjectId>& recordIds() const { return records_; }

private:
    friend class Database;
    friend class DxfReader;
    friend class SymbolTableRecord;
    // Appends a record added to the drawing under this table: what its name
    // found before is to be looked up again.
    void append(ObjectId record);
    // Takes the records appended since the last look-up into the index.
    void indexNewRecords() const;
    void forgetIndex() const;

    Kind kind_;
    std::vector<ObjectId> records_;
    // The full look-up: the position in records_, or records_.size() for none.
    std::size_t find(const Str& name, bool getErased) const;

    // Positions in records_ by name. Records are appended to records_ directly
    // (the file reader does), so they are indexed at the next look-up; a rename
    // makes the index anew.
    mutable std::unordered_multimap<Str, std::size_t, NameHash, NameEqual> byName_;
    mutable std::size_t indexed_ = 0;
    // The last name looked up and what it found, while the drawing's tables
    // stay at lastStamp_: entities come in runs on one layer, with one
    // application's data.
    mutable Str lastName_;
    mutable std::size_t lastAt_ = 0;
    mutable std::uint64_t lastStamp_ = 0;
};

} // namespace lv::cad
