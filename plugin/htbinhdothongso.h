#pragma once
// The plan object's common way into the drawing: every entity the plug-in
// draws is appended to the model space of the working drawing through it.
#include <memory>

#include "cad/entities.h"
#include "cad/types.h"

class htbinhdothongso {
public:
    // Appends a new entity to model space; its id, or the null id when the
    // drawing refused it (or there is no working drawing). The entity belongs
    // to the drawing afterwards, or is dropped.
    static lv::cad::ObjectId veraEntity(std::unique_ptr<lv::cad::Entity> entity);
    // The same; the new id goes to *id when id is given, and *id keeps its
    // value when nothing was appended.
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id);

    // Erases the current route's drawn plan (its fourteen kinds on their layers).
    static void xoabinhdo();
};
