#include "htbinhdothongso.h"

#include "cad/database.h"
#include "cad/document.h"

lv::cad::ObjectId htbinhdothongso::veraEntity(std::unique_ptr<lv::cad::Entity> entity) {
    lv::cad::ObjectId id;
    postToDb(std::move(entity), &id);
    return id;
}

void htbinhdothongso::postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db || !entity) return;
    lv::cad::ObjectId moi;
    if (db->appendEntity(std::move(entity), &moi) == lv::cad::Status::Ok && id) *id = moi;
}
