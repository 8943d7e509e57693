#pragma once
// Selection sets: every entity of the drawing or those in a window polygon,
// filtered by kind and layer, always in creation order.
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "cad/database.h"
#include "cad/input.h"
#include "cad/value.h"

namespace lv::cad {

// Kinds are DXF names ("LINE", "POLYLINE" takes 2D and 3D polylines and meshes),
// layers are names; both compare without case, an empty list takes all.
// kindsOnLayers, when given, takes only an entity of one of its (kind, layer)
// pairs, so that one pass finds what many (kind, layer) filters would.
// fromValues reads a filter list of (0 kind) and (8 layer) items.
struct SelectionFilter {
    std::vector<Str> kinds;
    std::vector<Str> layers;
    std::vector<std::pair<Str, Str>> kindsOnLayers;
    static SelectionFilter fromValues(const ValueList& list);
    bool accepts(const Entity& e) const;
};

enum class WindowMode { Inside, Crossing };

// Every entity that is not erased and passes the filter. Normal with the ids;
// Error (and no ids) when nothing matches.
InputStatus selectAll(const Database& db, const SelectionFilter& filter, std::vector<ObjectId>& ids);
// f on each of them in turn, in one pass: a caller that reads every entity
// it selects does not fetch each a second time.
void forEachSelected(const Database& db, const SelectionFilter& filter, const std::function<void(const Entity&)>& f);
// The same over the entities ids names, in that order.
void forEachSelected(const Database& db, const SelectionFilter& filter, std::span<const ObjectId> ids,
                     const std::function<void(const Entity&)>& f);
// Erases what selectAll would find, each entity as opening it for write,
// erasing and closing it would: one that cannot be opened for write (open
// elsewhere, on a locked layer) stays. Answers how many were erased.
// With also, only those it takes too, each seen once as the pass reaches it.
int eraseAll(Database& db, const SelectionFilter& filter,
             const std::function<bool(const Entity&)>& also = std::function<bool(const Entity&)>());
// Entities inside (or, crossing, at least partly inside) the polygon, closed
// implicitly. An entity is judged by its defining points (vertices, ends,
// insertion point, centre and the points of its circle) and the pieces
// between them: a polyline's arcs (its bulges) as arcs, not as their chords.
InputStatus selectWindowPolygon(const Database& db, const std::vector<Point2d>& polygon, WindowMode mode,
                                const SelectionFilter& filter, std::vector<ObjectId>& ids);
// The points that represent an entity for windows and picks.
std::vector<Point3d> entityPoints(const Entity& e);
bool pointInPolygon(const Point2d& p, const std::vector<Point2d>& polygon);

} // namespace lv::cad
