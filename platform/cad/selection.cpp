#include "cad/selection.h"

#include "cad/segment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <unordered_map>

namespace lv::cad {

SelectionFilter SelectionFilter::fromValues(const ValueList& list) {
    SelectionFilter f;
    for (const TypedValue& v : list) {
        if (!v.str()) continue;
        if (v.code == code::EntityType) f.kinds.push_back(*v.str());
        else if (v.code == code::LayerName) f.layers.push_back(*v.str());
    }
    return f;
}

namespace {

bool anyOf(const std::vector<Str>& list, const Str& value) {
    if (list.empty()) return true;
    for (const Str& s : list)
        if (sameName(s, value)) return true;
    return false;
}

// A filter made ready for one pass over model space. In a drawing, layers are
// compared as the records they name (an entity keeps its own), so that no
// name is compared or hashed for each entity; a layer the drawing lacks is
// compared by name.
class Matcher {
public:
    Matcher(const SelectionFilter& filter, const Database* db) : filter_(filter), db_(db) {
        for (const Str& layer : filter.layers) {
            if (const ObjectId id = recordOf(layer)) layerIds_.push_back(id);
            else layerNames_.push_back(layer);
        }
        for (const auto& [kind, layer] : filter.kindsOnLayers) {
            if (const ObjectId id = recordOf(layer)) kindsByRecord_[id.handle].push_back(kind);
            else kindsByName_[layer].push_back(kind);
        }
    }
    bool accepts(const Entity& e) const {
        const ObjectId layer = db_ ? db_->layerOf(e) : ObjectId{};
        if (!filter_.layers.empty()) {
            const bool on = layer ? std::find(layerIds_.begin(), layerIds_.end(), layer) != layerIds_.end()
                                  : anyOf(layerNames_, e.layer());
            if (!on) return false;
        }
        if (filter_.kindsOnLayers.empty()) return anyOf(filter_.kinds, kindOf(e));
        if (!layer) return acceptsPair(e, layer);
        // Entities come in runs of one kind on one layer: the answer for a
        // record and a class is found once.
        const ClassDesc* cls = e.isA();
        if (last_ && last_->layer == layer.handle && last_->cls == cls) return last_->accepted;
        for (const Decision& d : decided_)
            if (d.layer == layer.handle && d.cls == cls) return (last_ = &d)->accepted;
        const bool accepted = acceptsPair(e, layer);
        // A proxy's kind is its own, whatever its class.
        if (!cast<ProxyEntity>(&e)) last_ = &decided_.emplace_back(Decision{layer.handle, cls, accepted});
        return accepted;
    }

private:
    bool acceptsPair(const Entity& e, ObjectId layer) const {
        const std::vector<Str>* kinds = nullptr;
        if (layer) {
            if (auto it = kindsByRecord_.find(layer.handle); it != kindsByRecord_.end()) kinds = &it->second;
        } else if (auto it = kindsByName_.find(e.layer()); it != kindsByName_.end()) {
            kinds = &it->second;
        }
        if (!kinds) return false;
        const Str& kind = kindOf(e);
        return anyOf(filter_.kinds, kind) &&
               std::any_of(kinds->begin(), kinds->end(), [&](const Str& k) { return sameName(k, kind); });
    }
    ObjectId recordOf(const Str& layer) const {
        ObjectId id;
        const auto* table = db_ ? db_->peekAs<SymbolTable>(db_->layerTableId()) : nullptr;
        return table && table->getAt(layer, id) == Status::Ok ? id : ObjectId{};
    }
    // The entity's DXF name, made once for each class: a proxy gives the name
    // of what it stands for.
    const Str& kindOf(const Entity& e) const {
        const ClassDesc* cls = e.isA();
        for (const auto& [c, name] : kindByClass_)
            if (c == cls) return name;
        Str name = e.dxfName();
        if (cast<ProxyEntity>(&e)) return proxyKind_ = std::move(name);
        return kindByClass_.emplace_back(cls, std::move(name)).second;
    }

    const SelectionFilter& filter_;
    const Database* db_;
    std::vector<ObjectId> layerIds_;
    std::vector<Str> layerNames_;
    std::unordered_map<std::uint64_t, std::vector<Str>> kindsByRecord_;
    std::unordered_map<Str, std::vector<Str>, NameHash, NameEqual> kindsByName_;
    mutable std::vector<std::pair<const ClassDesc*, Str>> kindByClass_;
    mutable Str proxyKind_;
    struct Decision {
        std::uint64_t layer;
        const ClassDesc* cls;
        bool accepted;
    };
    // A deque: last_ stays valid as decisions are added.
    mutable std::deque<Decision> decided_;
    mutable const Decision* last_ = nullptr;
};

} // namespace

bool SelectionFilter::accepts(const Entity& e) const { return Matcher(*this, nullptr).accepts(e); }

void forEachSelected(const Database& db, const SelectionFilter& filter, const std::function<void(const Entity&)>& f) {
    forEachSelected(db, filter, db.modelSpace(), f);
}

void forEachSelected(const Database& db, const SelectionFilter& filter, std::span<const ObjectId> all,
                     const std::function<void(const Entity&)>& f) {
    const Matcher matcher(filter, &db);
    // As selectAll's pass, and the callers read what they select, their
    // extended data too: that is asked for once the entity has come. Each
    // object is looked up once, kXa ahead, and kept until it is reached.
    constexpr std::size_t kTruoc = Database::kPrefetchAhead, kXa = 2 * kTruoc;
    std::array<const DbObject*, kXa> truoc{};
    for (std::size_t k = 0; k < kXa && k < all.size(); ++k) Database::prefetch(truoc[k] = db.peek(all[k]));
    for (std::size_t k = 0; k < all.size(); ++k) {
        const DbObject* o = truoc[k % kXa];
        truoc[k % kXa] = k + kXa < all.size() ? db.peek(all[k + kXa]) : nullptr;
        Database::prefetch(truoc[k % kXa]);
        if (const DbObject* sau = truoc[(k + kTruoc) % kXa]; sau && k + kTruoc < all.size()) sau->prefetchExtra();
        if (o && o->isEntity() && !o->isErased() && matcher.accepts(static_cast<const Entity&>(*o)))
            f(static_cast<const Entity&>(*o));
    }
}

InputStatus selectAll(const Database& db, const SelectionFilter& filter, std::vector<ObjectId>& ids) {
    ids.clear();
    const std::vector<ObjectId>& all = db.modelSpace();
    ids.reserve(all.size());
    const Matcher matcher(filter, &db);
    for (std::size_t k = 0; k < all.size(); ++k) {
        // The pass reads a little of every entity, scattered over the heap:
        // asking for those a few steps ahead keeps it from waiting on each.
        if (k + Database::kPrefetchAhead < all.size()) db.prefetch(all[k + Database::kPrefetchAhead]);
        const DbObject* o = db.peek(all[k]);
        if (o && o->isEntity() && !o->isErased() && matcher.accepts(static_cast<const Entity&>(*o)))
            ids.push_back(all[k]);
    }
    return ids.empty() ? InputStatus::Error : InputStatus::Normal;
}

int eraseAll(Database& db, const SelectionFilter& filter, const std::function<bool(const Entity&)>& also) {
    const std::vector<ObjectId>& all = db.modelSpace();
    const Matcher matcher(filter, &db);
    int erased = 0;
    // One pass, each entity reached once while it is in the cache: a list of
    // the ids to erase would be as long as the drawing and each entity would
    // be fetched a second time to erase it. The ids of those that leave go
    // from the model-space list when it is next asked for.
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (k + Database::kPrefetchAhead < all.size()) db.prefetch(all[k + Database::kPrefetchAhead]);
        const DbObject* o = db.peek(all[k]);
        if (!o || !o->isEntity() || o->isErased() || !matcher.accepts(static_cast<const Entity&>(*o))) continue;
        if (also && !also(static_cast<const Entity&>(*o))) continue;
        DbObject* open = nullptr;
        if (db.open(all[k], OpenMode::Write, open) != Status::Ok) continue;
        // Open for write here, so neither the erase nor the close is refused.
        (void)open->erase(true);
        (void)open->close();
        ++erased;
    }
    return erased;
}

namespace {

std::vector<Point3d> circlePoints(Point3d c, double r, double a0, double a1) {
    std::vector<Point3d> pts;
    const int n = 32;
    for (int i = 0; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a), c.z});
    }
    return pts;
}

double cross(Point2d o, Point2d a, Point2d b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool segmentsCross(Point2d a, Point2d b, Point2d c, Point2d d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Whether an arc meets a straight edge: the edge's line cut with the arc's
// circle, each cut point kept when it lies on both the edge and the arc.
bool arcMeetsEdge(const Segment& arc, Point2d a, Point2d b) {
    const Point2d c = arc.center();
    const double r = arc.radius();
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double fx = a.x - c.x, fy = a.y - c.y;
    const double qa = dx * dx + dy * dy;
    if (qa == 0) return false;
    const double qb = 2 * (fx * dx + fy * dy);
    const double qc = fx * fx + fy * fy - r * r;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return false;
    const double root = std::sqrt(disc);
    for (const double t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
        if (t < 0 || t > 1) continue;
        if (arc.arcFraction({a.x + t * dx, a.y + t * dy}) <= 1) return true;
    }
    return false;
}

// The pieces between an entity's points seen from above, a polyline's arcs as
// arcs, every other piece straight.
std::vector<Segment> entityPieces(const Entity& e, const std::vector<Point3d>& pts) {
    if (auto* pl = cast<Polyline>(&e)) return segmentsOf(*pl);
    std::vector<Segment> pieces;
    if (auto* p2 = cast<Polyline2d>(&e)) {
        const std::size_t n = p2->vertices.size();
        const std::size_t count = p2->closed ? n : (n > 0 ? n - 1 : 0);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& v = p2->vertices[i];
            const auto& w = p2->vertices[(i + 1) % n];
            pieces.push_back({{v.point.x, v.point.y}, {w.point.x, w.point.y}, v.bulge});
        }
        return pieces;
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        pieces.push_back({{pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}, 0});
    return pieces;
}

bool pieceCrosses(const Segment& piece, const std::vector<Point2d>& polygon) {
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Point2d a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        if (piece.isArc() ? arcMeetsEdge(piece, a, b) : segmentsCross(piece.start, piece.end, a, b)) return true;
    }
    return false;
}

} // namespace

std::vector<Point3d> entityPoints(const Entity& e) {
    if (auto* l = cast<Line>(&e)) return {l->start, l->end};
    if (auto* p = cast<PointEntity>(&e)) return {p->position};
    if (auto* t = cast<Text>(&e)) return {t->position};
    if (auto* c = cast<Circle>(&e)) return circlePoints(c->center, c->radius, 0, 2 * std::numbers::pi);
    if (auto* a = cast<Arc>(&e)) {
        return circlePoints(a->center, a->radius, a->startAngle(), arcEndAfter(a->startAngle(), a->endAngle()));
    }
    std::vector<Point3d> pts;
    if (auto* pl = cast<Polyline>(&e)) {
        for (const auto& v : pl->vertices) pts.push_back({v.point.x, v.point.y, pl->elevation});
        if (pl->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* p2 = cast<Polyline2d>(&e)) {
        for (const auto& v : p2->vertices) pts.push_back(v.point);
        if (p2->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* p3 = cast<Polyline3d>(&e)) {
        pts = p3->vertices;
        if (p3->closed && !pts.empty()) pts.push_back(pts.front());
    } else if (auto* s = cast<Spline>(&e)) {
        pts = s->fitPoints.empty() ? s->controlPoints : s->fitPoints;
    } else if (auto* h = cast<Hatch>(&e)) {
        for (const auto& loop : h->loops) {
            for (const auto& p : loop.points) pts.push_back({p.x, p.y, h->elevation});
            if (!loop.points.empty()) pts.push_back({loop.points.front().x, loop.points.front().y, h->elevation});
        }
    } else if (auto* f = cast<Face3d>(&e)) {
        pts.assign(f->corners.begin(), f->corners.end());
        pts.push_back(f->corners[0]);
    } else if (auto* m = cast<PolyfaceMesh>(&e)) {
        pts = m->vertices;
    }
    return pts;
}

bool pointInPolygon(const Point2d& p, const std::vector<Point2d>& poly) {
    bool inside = false;
    const std::size_t n = poly.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2d& a = poly[i];
        const Point2d& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

InputStatus selectWindowPolygon(const Database& db, const std::vector<Point2d>& polygon, WindowMode mode,
                                const SelectionFilter& filter, std::vector<ObjectId>& ids) {
    ids.clear();
    if (polygon.size() < 3) return InputStatus::Error;
    const Matcher matcher(filter, &db);
    // The window's box: a line, text or point wholly beyond one of its sides
    // can neither lie in the window nor cross it, and a pick's small window
    // has most of a drawing so.
    double x0 = polygon[0].x, y0 = polygon[0].y, x1 = x0, y1 = y0;
    for (const Point2d& p : polygon) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const auto beyond = [&](const Point3d& a, const Point3d& b) {
        return (a.x < x0 && b.x < x0) || (a.x > x1 && b.x > x1) || (a.y < y0 && b.y < y0) || (a.y > y1 && b.y > y1);
    };
    const std::vector<ObjectId>& all = db.modelSpace();
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (k + Database::kPrefetchAhead < all.size()) db.prefetch(all[k + Database::kPrefetchAhead]);
        const ObjectId id = all[k];
        const auto* e = db.peekAs<Entity>(id);
        if (!e || e->isErased() || !matcher.accepts(*e)) continue;
        if (const ClassDesc* kind = e->isA(); kind == Line::desc()) {
            if (const auto& l = static_cast<const Line&>(*e); beyond(l.start, l.end)) continue;
        } else if (kind == Text::desc()) {
            if (const auto& t = static_cast<const Text&>(*e); beyond(t.position, t.position)) continue;
        } else if (kind == PointEntity::desc()) {
            if (const auto& p = static_cast<const PointEntity&>(*e); beyond(p.position, p.position)) continue;
        }
        const std::vector<Point3d> pts = entityPoints(*e);
        if (pts.empty()) continue;
        int inside = 0;
        for (const auto& p : pts) inside += pointInPolygon({p.x, p.y}, polygon) ? 1 : 0;
        bool crosses = false;
        for (const Segment& piece : entityPieces(*e, pts))
            if ((crosses = pieceCrosses(piece, polygon))) break;
        const bool take =
            mode == WindowMode::Inside ? (inside == static_cast<int>(pts.size()) && !crosses) : (inside > 0 || crosses);
        if (take) ids.push_back(id);
    }
    return ids.empty() ? InputStatus::Error : InputStatus::Normal;
}

} // namespace lv::cad
