/*
 * Implements the properties that drawing entities share (layer, colour, linetype, material) and
 * the small accessors of polylines, arcs, texts and hatches. The shared setters check that the
 * object is open for write, then validate their argument, and store only after both pass, so a
 * refused call leaves the old value in place. Linetype and material live in an optional extra
 * block, and their getters answer a shared default when an entity has none. Layer and material
 * names are checked against the entity's own drawing, or against the current document's while it
 * belongs to none.
 */
#include "cad/entities.h"

#include <algorithm>

#include "cad/classes.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/mesh.h"
#include "cad/object_extra.h"
#include "cad/surface.h"

namespace lv::cad {

// The static local looks the descriptor up by name on the first call and keeps the pointer for
// later ones. isA is virtual, so it answers for the actual kind even through an Entity reference,
// while desc names the class it is called on.
#define LV_CAD_BUILTIN(Type, Name)                                                                                     \
    const ClassDesc* Type::desc() {                                                                                    \
        static const ClassDesc* d = builtinClass(Name);                                                                \
        return d;                                                                                                      \
    }                                                                                                                  \
    const ClassDesc* Type::isA() const { return desc(); }

LV_CAD_BUILTIN(Entity, u"Entity")
LV_CAD_BUILTIN(Line, u"Line")
LV_CAD_BUILTIN(Circle, u"Circle")
LV_CAD_BUILTIN(Arc, u"Arc")
LV_CAD_BUILTIN(PointEntity, u"PointEntity")
LV_CAD_BUILTIN(Text, u"Text")
LV_CAD_BUILTIN(Polyline, u"Polyline")
LV_CAD_BUILTIN(Polyline2d, u"Polyline2d")
LV_CAD_BUILTIN(Polyline3d, u"Polyline3d")
LV_CAD_BUILTIN(Spline, u"Spline")
LV_CAD_BUILTIN(Hatch, u"Hatch")
LV_CAD_BUILTIN(Face3d, u"Face3d")
LV_CAD_BUILTIN(PolyfaceMesh, u"PolyfaceMesh")
LV_CAD_BUILTIN(SubDMesh, u"SubDMesh")
LV_CAD_BUILTIN(Surface, u"Surface")
LV_CAD_BUILTIN(ProxyEntity, u"ProxyEntity")
LV_CAD_BUILTIN(ProxyObject, u"ProxyObject")

#undef LV_CAD_BUILTIN

const Str& Entity::LayerZero::value() {
    // The getters hand out references, so a default must outlive every caller; a function-local
    // static does, and is built on first use.
    static const Str zero(u"0");
    return zero;
}

// A drawing holds millions of lines: one fits a 112-byte heap chunk.
static_assert(sizeof(Line) <= 104);

const Str& DbObject::Extra::ByLayer::value() {
    static const Str byLayer(u"ByLayer");
    return byLayer;
}

const DbObject::Extra::MaterialUse& DbObject::Extra::NoMaterial::value() {
    static const MaterialUse none;
    return none;
}

const Str& Entity::linetype() const {
    // Reading goes through extraOrNull, so asking for a linetype does not give a plain entity an
    // extra block.
    const Extra* x = extraOrNull();
    return x ? x->linetype.get() : Extra::ByLayer::value();
}

const Str& Entity::material() const {
    const Extra* x = extraOrNull();
    return (x ? x->material.get() : Extra::NoMaterial::value()).name;
}

const std::optional<MaterialMapper>& Entity::materialMapper() const {
    const Extra* x = extraOrNull();
    return (x ? x->material.get() : Extra::NoMaterial::value()).mapper;
}

const Str& Text::NoStyle::value() {
    static const Str none;
    return none;
}

// With neither an own drawing nor a current document there is nothing to check against, and the
// name is accepted as given. A borrowed current drawing serves only for the check. The entry is
// dereferenced only when database() is set, which guarantees it is not null.
Status Entity::setLayer(const Str& name) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    const Database* db = database();
    if (!db) {
        Document* doc = DocumentManager::instance().current();
        db = doc ? &doc->database() : nullptr;
    }
    // The drawing's entry keeps what its name found last, so the entities of
    // a layer look it up once.
    const NameEntry* entry = db ? &db->nameEntry(name.units()) : nullptr;
    if (entry && !db->layerRecordOf(*entry)) return Status::InvalidLayer;
    // An entity still outside a drawing holds the name itself: the drawing
    // it goes into shares its own when it is appended.
    if (database()) layer_ = *entry;
    else layer_ = name;
    // Set even for layer "0", so that a deliberate choice of the default layer differs from no
    // choice at all.
    layerChosen_ = true;
    return Status::Ok;
}

Status Entity::setColorIndex(int aci) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    // Both ends are valid: 0 is kColorByBlock and 256 is kColorByLayer. The range also makes the
    // narrowing to 16 bits lossless.
    if (aci < 0 || aci > 256) return Status::InvalidInput;
    color_ = static_cast<std::int16_t>(aci);
    return Status::Ok;
}

Status Entity::setMaterial(const Str* name) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!name || name->isEmpty()) return Status::InvalidInput;
    const Database* db = database();
    if (!db) {
        Document* doc = DocumentManager::instance().current();
        db = doc ? &doc->database() : nullptr;
    }
    // Stricter than setLayer: without any drawing to search, the name is refused with KeyNotFound.
    if (!db || findMaterial(*db, *name).isNull()) return Status::KeyNotFound;
    putMaterial(*name);
    return Status::Ok;
}

Status Entity::setMaterialMapper(const MaterialMapper& mapper) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    putMapper(mapper);
    return Status::Ok;
}

// Name and mapper are stored as one value, so it is copied, changed in one member and put back
// whole; this keeps the mapper already set. Neither write access nor the name is checked here:
// setMaterial does that first.
void Entity::putMaterial(const Str& name) {
    Extra& x = extra();
    Extra::MaterialUse use = x.material.get();
    use.name = name;
    x.material = std::move(use);
}

void Entity::putMapper(const MaterialMapper& mapper) {
    Extra& x = extra();
    Extra::MaterialUse use = x.material.get();
    use.mapper = mapper;
    x.material = std::move(use);
}

Status Entity::setLinetype(const Str& name) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (name.isEmpty()) return Status::InvalidInput;
    // ByLayer is what an entity without the extra block already reports, so nothing is created for
    // it. Once the block exists the name must be written, or an earlier linetype would remain.
    if (extraOrNull() || name != Extra::ByLayer::value()) extra().linetype = name;
    return Status::Ok;
}

void Polyline::addVertexAt(int index, Point2d p, double bulge, double startWidth, double endWidth) {
    Vertex v{p, bulge, std::max(0.0, startWidth), std::max(0.0, endWidth)};
    // With three vertices, index 7 becomes 3 and appends, while index -2 becomes 0 and inserts at
    // the front.
    index = std::clamp(index, 0, numVerts());
    vertices.insert(vertices.begin() + index, v);
}

Status Polyline::getPointAt(int index, Point2d& p) const {
    // A bad index leaves p untouched, so callers must look at the status before using it.
    if (index < 0 || index >= numVerts()) return Status::InvalidInput;
    p = vertices[static_cast<std::size_t>(index)].point;
    return Status::Ok;
}

Status Polyline::getBulgeAt(int index, double& bulge) const {
    if (index < 0 || index >= numVerts()) return Status::InvalidInput;
    bulge = vertices[static_cast<std::size_t>(index)].bulge;
    return Status::Ok;
}

// Each angle is passed together with the file degrees that belong to it; pairing it with another's
// would leave stale degrees behind.
void Arc::setStartAngle(double radians) { setAngle(startAngle_, startRead_, radians); }
void Arc::setEndAngle(double radians) { setAngle(endAngle_, endRead_, radians); }
void Text::setRotation(double radians) { setAngle(rotation_, rotationRead_, radians); }
void Hatch::setPatternAngle(double radians) { setAngle(patternAngle_, patternRead_, radians); }

void Hatch::setPattern(HatchPatternType type, const Str& name) {
    patternType = type;
    patternName = name;
}

// The name alone decides and patternType is not consulted. A new hatch is solid, since its pattern
// name starts as "SOLID".
bool Hatch::isSolid() const { return sameName(patternName, Str(u"SOLID")); }

} // namespace lv::cad
