#pragma once
// The station numbers a saved drawing stores with a route's station record:
// the extended data "MATRAM" of the record's object.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/entities.h"

namespace lvtest {

// The object of the route's stored station record that carries the numbers;
// null when the drawing has none.
inline lv::cad::DbObject* banGhiMaTram(lv::cad::Database& db, int soTuyen = 1) {
    using namespace lv::cad;
    const auto* nod = db.peekAs<Dictionary>(db.namedObjectsDictionaryId());
    ObjectId tuyen;
    if (!nod || nod->getAt(lv::Str("TUYEN1" + std::to_string(soTuyen)), tuyen) != Status::Ok) return nullptr;
    const auto* tuDien = db.peekAs<Dictionary>(tuyen);
    if (!tuDien) return nullptr;
    for (DictionaryIterator it(*tuDien); !it.done(); it.next())
        if (DbObject* o = db.peek(it.objectId()); o && !o->xData(lv::Str("MATRAM")).empty()) return o;
    return nullptr;
}

// Its "MATRAM" data in a saved drawing, empty where there is none.
inline lv::cad::ValueList soCuaBanGhi(const std::filesystem::path& dxf, int soTuyen = 1) {
    const auto db = lv::cad::readDxf(lv::Str(dxf.string()));
    const lv::cad::DbObject* o = db ? banGhiMaTram(*db, soTuyen) : nullptr;
    return o ? o->xData(lv::Str("MATRAM")) : lv::cad::ValueList();
}

// The stations' numbers of that data, entry by entry, as texts.
inline std::vector<std::string> soCacTram(const lv::cad::ValueList& ds) {
    std::vector<std::string> so;
    for (std::size_t k = 2; k + 2 < ds.size() && ds[k].str() && !ds[k].str()->units().starts_with(u"#"); k += 3)
        so.push_back(ds[k].str()->toUtf8());
    return so;
}

// The drawing tu as another program leaves it after doi changed it.
inline bool suaBanVe(const std::filesystem::path& tu, const std::filesystem::path& den,
                     const std::function<bool(lv::cad::Database&)>& doi) {
    const auto db = lv::cad::readDxf(lv::Str(tu.string()));
    return db && doi(*db) && lv::cad::writeDxf(*db, lv::Str(den.string())) == lv::cad::Status::Ok;
}

// Route 2 on route 1's ground: the spot heights of route 1's terrain layer
// copied to route 2's, and a straight centre line from a to b. How many spot
// heights were copied; -1 when the drawing refused an entity.
inline int datTuyen2(lv::cad::Database& db, lv::cad::Point2d a, lv::cad::Point2d b) {
    using namespace lv::cad;
    const lv::Str lop1("LVRDHCDLUOITAMGIAC1"), lop2("LVRDHCDLUOITAMGIAC2");
    if (!db.hasLayer(lop2) && db.addLayer(lop2) != Status::Ok) return -1;
    std::vector<Point3d> diem;
    for (const ObjectId id : db.modelSpace())
        if (const auto* p = db.peekAs<PointEntity>(id); p && p->layer() == lop1) diem.push_back(p->position);
    for (const Point3d& p : diem) {
        auto moi = std::make_unique<PointEntity>();
        moi->position = p;
        if (moi->setLayer(lop2) != Status::Ok || db.appendEntity(std::move(moi)) != Status::Ok) return -1;
    }
    auto pl = std::make_unique<Polyline>();
    pl->addVertexAt(0, a);
    pl->addVertexAt(1, b);
    return db.appendEntity(std::move(pl)) == Status::Ok ? static_cast<int>(diem.size()) : -1;
}

// The route's record's list of numbers as doi changes it.
inline bool doiMucBanGhi(lv::cad::Database& db, const std::function<void(lv::cad::ValueList&)>& doi, int soTuyen = 1) {
    using namespace lv::cad;
    DbObject* o = banGhiMaTram(db, soTuyen);
    if (!o) return false;
    ValueList ds = o->xData(lv::Str("MATRAM"));
    doi(ds);
    DbObject* w = nullptr;
    if (db.open(o->objectId(), OpenMode::Write, w) != Status::Ok) return false;
    const Status s = w->setXData(ds);
    return w->close() == Status::Ok && s == Status::Ok;
}

} // namespace lvtest
