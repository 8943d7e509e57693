#pragma once
// The parts of an object that few objects have, held behind one pointer of
// the object's: most entities of a drawing have none of them.
#include <memory>
#include <optional>

#include "cad/kept.h"
#include "cad/material.h"
#include "cad/object.h"
#include "cad/rare.h"

namespace lv::cad {

// Its Place comes first: the object reads its drawing and owner through it.
struct DbObject::Extra : DbObject::Place {
    // One list for every application, never empty; objects holding the same
    // items share it (sharedXData), and a change gives the object a list of
    // its own.
    std::shared_ptr<const ValueList> xdata;
    // The application held beside the list, when its app is set: an
    // integer here, a point (which only drawings of earlier builds hold) in
    // a block of its own. Never both.
    XDataLong held;
    std::unique_ptr<XDataPoint> point;
    Reactors reactors;
    std::unique_ptr<KeptGroups> kept;

    // An entity's line type when not "ByLayer", and its material and mapper.
    struct ByLayer {
        static const Str& value();
    };
    struct MaterialUse {
        Str name;
        std::optional<MaterialMapper> mapper;
        friend bool operator==(const MaterialUse&, const MaterialUse&) = default;
    };
    struct NoMaterial {
        static const MaterialUse& value();
    };
    Rare<Str, ByLayer> linetype;
    Rare<MaterialUse, NoMaterial> material;

    // The name of the application held beside the list; null for none.
    const Str* heldApp() const { return held.app ? held.app.get() : point ? point->app.get() : nullptr; }
    void dropHeld() {
        held = {};
        point.reset();
    }
};

// The list of the items: last where it holds them alike (items a file or a
// reader cannot tell apart), else a copy of them, which becomes last. A
// reader keeps last, so that the entities of one cross-section cell, some
// hundreds marked alike one after another, hold one list. Null for no items.
std::shared_ptr<const ValueList> sharedXData(const ValueList& list, std::shared_ptr<const ValueList>& last);

} // namespace lv::cad
