/*
 * Builds the tagged values that describe a procedural texture and looks up a drawing's materials.
 * Materials sit in a dictionary that is itself an entry of the named-objects dictionary, so both
 * lookups go through two levels. getMaterialDictionary opens objects and makes a missing
 * dictionary, while findMaterial only peeks, opens nothing and changes nothing.
 */
#include "cad/material.h"

#include "cad/classes.h"
#include "cad/database.h"
#include "cad/dictionary.h"

namespace lv::cad {

namespace {
const Str kMaterialDictionary(u"ACAD_MATERIAL");
}

const ClassDesc* Material::desc() {
    static const ClassDesc* d = builtinClass(u"Material");
    return d;
}
const ClassDesc* Material::isA() const { return desc(); }

Variant Variant::fromBool(bool v) {
    Variant x;
    x.type_ = Type::Bool;
    x.number_ = v ? 1 : 0;
    return x;
}
Variant Variant::fromInt(int v) {
    Variant x;
    x.type_ = Type::Int;
    x.number_ = v;
    return x;
}
Variant Variant::fromDouble(double v) {
    Variant x;
    x.type_ = Type::Double;
    x.number_ = v;
    return x;
}
Variant Variant::fromString(const Str& v) {
    Variant x;
    x.type_ = Type::String;
    x.text_ = v;
    return x;
}
Variant Variant::fromColor(Rgb v) {
    Variant x;
    x.type_ = Type::Color;
    x.color_ = v;
    return x;
}

void Variant::setElem(const Str& name, const Variant& value) {
    // A value of another kind loses its content here: an Int 5 becomes a table holding this
    // element alone.
    if (type_ != Type::Table) {
        *this = Variant();
        type_ = Type::Table;
    }
    for (auto& [k, v] : elems_)
        if (k == name) {
            v = value;
            return;
        }
    elems_.emplace_back(name, value);
}

// The pointer leads into elems_, so a later setElem that appends may leave it dangling.
const Variant* Variant::getElem(const Str& name) const {
    for (const auto& [k, v] : elems_)
        if (k == name) return &v;
    return nullptr;
}

Status getMaterialDictionary(Database& db, Dictionary*& dict, OpenMode mode) {
    dict = nullptr;
    Dictionary* nod = nullptr;
    ObjectId id;
    {
        Status s = db.openAs<Dictionary>(db.namedObjectsDictionaryId(), OpenMode::Read, nod);
        if (s != Status::Ok) return s;
        const bool present = nod->getAt(kMaterialDictionary, id) == Status::Ok;
        (void)nod->close(); // the open made above
        if (!present) {
            // The read open has ended by now, so this write open never overlaps it, and a drawing
            // that has the entry needs no write here.
            s = db.openAs<Dictionary>(db.namedObjectsDictionaryId(), OpenMode::Write, nod);
            if (s != Status::Ok) return s;
            s = nod->setAt(kMaterialDictionary, std::make_unique<Dictionary>(), &id);
            (void)nod->close(); // the open made above
            if (s != Status::Ok) return s;
        }
    }
    return db.openAs<Dictionary>(id, mode, dict);
}

ObjectId findMaterial(const Database& db, const Str& name) {
    const auto* nod = db.peekAs<Dictionary>(db.namedObjectsDictionaryId());
    ObjectId dictId, id;
    if (!nod || nod->getAt(kMaterialDictionary, dictId) != Status::Ok) return {};
    const auto* dict = db.peekAs<Dictionary>(dictId);
    if (!dict || dict->getAt(name, id) != Status::Ok) return {};
    const DbObject* m = db.peek(id);
    // An erased material, or an entry of another class, counts as not found.
    return m && !m->isErased() && cast<Material>(m) ? id : ObjectId{};
}

} // namespace lv::cad
