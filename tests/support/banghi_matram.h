#pragma once
// The station numbers a saved drawing stores with route 1's station record:
// the extended data "MATRAM" of the record's object.
#include <filesystem>

#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"

namespace lvtest {

// The object of route 1's stored station record that carries the numbers;
// null when the drawing has none.
inline lv::cad::DbObject* banGhiMaTram(lv::cad::Database& db) {
    using namespace lv::cad;
    const auto* nod = db.peekAs<Dictionary>(db.namedObjectsDictionaryId());
    ObjectId tuyen;
    if (!nod || nod->getAt(lv::Str("TUYEN11"), tuyen) != Status::Ok) return nullptr;
    const auto* tuDien = db.peekAs<Dictionary>(tuyen);
    if (!tuDien) return nullptr;
    for (DictionaryIterator it(*tuDien); !it.done(); it.next())
        if (DbObject* o = db.peek(it.objectId()); o && !o->xData(lv::Str("MATRAM")).empty()) return o;
    return nullptr;
}

// Its "MATRAM" data in a saved drawing, empty where there is none.
inline lv::cad::ValueList soCuaBanGhi(const std::filesystem::path& dxf) {
    const auto db = lv::cad::readDxf(lv::Str(dxf.string()));
    const lv::cad::DbObject* o = db ? banGhiMaTram(*db) : nullptr;
    return o ? o->xData(lv::Str("MATRAM")) : lv::cad::ValueList();
}

} // namespace lvtest
