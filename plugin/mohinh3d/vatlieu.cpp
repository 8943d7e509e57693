// Render materials: the plain grey material, the checker materials made from
// it, and hoc, which lays the checker material on a picked entity.
#include <memory>

#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/material.h"
#include "cad/opened.h"
#include "htbinhdothongso.h"

using lv::Str;
using namespace lv::cad;

namespace {

const Str kNguon(u"htbinhdothongso");

// A failed host call reported through the host's assertion message; the status unchanged.
Status reportHostStatus(const Str& bieuThuc, const Str& tep, int dong, Status s) {
    if (s != Status::Ok) host().assertMessage(bieuThuc, tep, dong, Str(std::string(statusText(s))));
    return s;
}

// The material of that name made anew with a checker texture of two colours
// on its diffuse channel.
void vatLieuCaro(htbinhdothongso& bd, const Str& ten, Rgb mau2) {
    const ObjectId id = bd.createMaterial(ten);
    Database* db = workingDatabase();
    if (!db) return;
    const Opened<Material> m(*db, id, OpenMode::Write);
    if (!m) return;
    m->mode = Material::kRealistic;
    Variant dinhNghia, map1, map2;
    dinhNghia.setElem(Str("Shader"), Variant::fromString(Str("Checker")));
    dinhNghia.setElem(Str("Soften"), Variant::fromDouble(0.0));
    map1.setElem(Str("Color"), Variant::fromColor({255, 0, 0}));
    dinhNghia.setElem(Str("Map1"), map1);
    map2.setElem(Str("Color"), Variant::fromColor(mau2));
    dinhNghia.setElem(Str("Map2"), map2);
    MaterialMap map;
    map.setTexture(GenericTexture{dinhNghia});
    m->setDiffuse(MaterialColor{}, map);
}

} // namespace

ObjectId htbinhdothongso::createMaterial(const Str& ten) {
    Database* db = workingDatabase();
    Dictionary* mo = nullptr;
    if (!db || getMaterialDictionary(*db, mo, OpenMode::Write) != Status::Ok) return {};
    const Opened<Dictionary> dict(mo);
    auto m = std::make_unique<Material>();
    m->name = ten;
    MaterialColor mau{MaterialColor::kOverride, 1.0, {153, 153, 153}};
    m->setDiffuse(mau, MaterialMap{});
    mau.factor = 0.5;
    m->setAmbient(mau);
    m->setSpecular(mau, MaterialMap{}, 0.5);
    ObjectId id;
    // A refused material is dropped, not left behind.
    const Status s = dict->setAt(ten, std::move(m), &id);
    // Reported, and the id stays null: the caller needs nothing more.
    (void)reportHostStatus(Str("dbStatus == Acad::eOk"), kNguon, 4673, s);
    return id;
}

void htbinhdothongso::createGenericTexture(const Str& ten) { vatLieuCaro(*this, ten, {255, 0, 0}); }

void htbinhdothongso::taovatlieuchobanve() { vatLieuCaro(*this, Str("TestGeneric"), {0, 0, 255}); }

void htbinhdothongso::AAAMyGroupMyCommand() {
    ObjectId id;
    Point3d diem;
    if (input().entSel(Str("Select Vase"), id, diem) != InputStatus::Normal) return;
    if (reportHostStatus(Str("acdbGetObjectId(vaseId, s_ent)"), kNguon, 4594,
                         id.isNull() ? Status::NullObjectId : Status::Ok) != Status::Ok)
        return;
    Database* db = workingDatabase();
    const Opened<Entity> vat = db ? Opened<Entity>(*db, id, OpenMode::Write) : Opened<Entity>();
    const Status mo = db ? vat.status() : Status::NotInDatabase;
    if (reportHostStatus(Str("pVase.openStatus()"), kNguon, 4597, mo) != Status::Ok) return;
    const Str ten("TestGeneric");
    createGenericTexture(ten);
    // A material that could not be made was reported when it was made.
    (void)vat->setMaterial(&ten);
    MaterialMapper mapper;
    mapper.projection = MaterialMapper::kSphere;
    mapper.autoTransform = MaterialMapper::kNone;
    mapper.uTiling = MaterialMapper::kTile;
    mapper.vTiling = MaterialMapper::kTile;
    const double uScale = 1.0, vScale = 1.0, uOffset = 0.0, vOffset = 0.0;
    mapper.transform = {uScale, 0, 0, uScale * uOffset, 0, vScale, 0, vScale * vOffset, 0, 0, 1, 0, 0, 0, 0, 1};
    // Held for write: not refused.
    (void)vat->setMaterialMapper(mapper);
}
