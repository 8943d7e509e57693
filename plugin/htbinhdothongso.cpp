/*
 * Builds entities and hands them to the working drawing: veraEntity goes through postToDb, while a
 * text from taoText still has to be posted by its caller.
 */
#include "htbinhdothongso.h"

#include "cad/database.h"
#include "cad/document.h"

lv::cad::ObjectId htbinhdothongso::veraEntity(std::unique_ptr<lv::cad::Entity> entity) {
    // Starts as the null id, which is what the caller gets when postToDb returns early.
    lv::cad::ObjectId id;
    postToDb(std::move(entity), &id);
    return id;
}

std::unique_ptr<lv::cad::Text> htbinhdothongso::taoText(const lv::cad::Point3d& p, double h, double goc,
                                                        const lv::Str& text, lv::cad::TextHorzMode ngang,
                                                        lv::cad::TextVertMode doc) {
    auto t = std::make_unique<lv::cad::Text>();
    t->position = p;
    t->alignmentPoint = p;
    t->text = text;
    t->height = h;
    t->setRotation(goc);
    t->horizontalMode = ngang;
    t->verticalMode = doc;
    return t;
}

void htbinhdothongso::postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db || !entity) return;
    // Received locally first, so a refused append cannot disturb the caller's id.
    lv::cad::ObjectId moi;
    if (db->appendEntity(std::move(entity), &moi) != lv::cad::Status::Ok) return;
    if (id) *id = moi;
}
