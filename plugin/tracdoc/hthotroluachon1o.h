#pragma once
// The plug-in's one-value prompt (dialog 133, the dialog library's prompt) and
// the edit marker: a 4 by 4 filled square the profile's edit commands draw on
// every point that can be picked.
#include <memory>

#include "cad/entities.h"
#include "cad/types.h"
#include "dlgselectiontd.h"

class hthotroluachon1o : public kertavo::dlgselectiontd {
public:
    // Layer of every edit marker, whatever the route.
    static constexpr const char16_t* kLayerDanhDau = u"LVRDEXOA";

    // One marker centred on the drawing point (x, y): four boundary lines and
    // an associative solid hatch that each line carries as its reactor.
    static void vecaihoproixoa(double x, double y);
    // Appends an entity to model space (the plan object's append).
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id = nullptr);
};
