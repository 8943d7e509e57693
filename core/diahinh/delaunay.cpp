#include "diahinh/delaunay.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "diahinh/vitu.h"

namespace lv::diahinh {

namespace {

constexpr double kCollinear = 2e-6; // on an Orientation value

constexpr int kNext[3] = {1, 2, 0};
constexpr int kPrev[3] = {2, 0, 1};

// The two sides of one bond, written as CTriEdge::bond does: t's edge e and
// u's edge f become each other's twins.
inline void bondSides(CTriangle* t, int e, CTriangle* u, int f) {
    t->neighbour[e] = u;
    t->neighbourEdge[e] = f;
    u->neighbour[f] = t;
    u->neighbourEdge[f] = e;
}

} // namespace

void CDelaunay::prepare(unsigned n) {
    points.items.clear();
    points.items.reserve(std::size_t(n) + 4);
    for (int i = 0; i < 4; ++i) points.AddPoint(PT3D());
    nullVertex = &points.items[0];
    triangles.items.clear();
    phanBien_.clear();
    bien_.clear();
    triangles.items.reserve(2 * std::size_t(n) + 2);
    triangles.items.emplace_back();
    nullTriangle = &triangles.items[0];
    nullTriangle->reset();
    for (PT3D& v : points.items) v.triangle = nullTriangle;
}

CTriangle* CDelaunay::appendTriangle() {
    // The links are addresses: the list must never reallocate.
    assert(triangles.items.size() < triangles.items.capacity());
    return &triangles.items.emplace_back();
}

int CDelaunay::createSuperTriangle() {
    if (points.items.size() < 5) return -1;
    const double w = points.width() > points.height() ? points.width() : points.height();
    const double cx = points.centreX();
    const double cy = points.centreY();
    auto& v = points.items;
    v[1] = PT3D(cx - (33 * w + 2), cy - (10 * w + 2), 0);
    v[2] = PT3D(cx, cy + (20 * w + 2), 0);
    v[3] = PT3D(cx + (35 * w + 2), cy - (10 * w + 2), 0);
    for (int i = 1; i <= 3; ++i) v[i].triangle = nullTriangle;
    superVertex1 = &v[1];
    superVertex2 = &v[2];
    superVertex3 = &v[3];
    CTriangle* super = appendTriangle();
    *super = CTriangle(superVertex3, superVertex2, superVertex1);
    super->LinkVertices();
    for (int k = 0; k < 3; ++k) CTriEdge(nullTriangle, k).bond(CTriEdge(super, k));
    return 0;
}

void CDelaunay::sortPoints(PT3D* first, unsigned count) { SortPoints(first, count); }

namespace {

// Where each walk starts. The points are inserted in order of y, so the point
// before P is close to it in y but may lie anywhere across the field, and a
// walk from there crosses the field's whole width: the time then grows with
// n^1.5 on open ground and close to n^2 along a route. The field is therefore
// cut into columns of x, each remembering the last vertex found in it, and the
// walk starts at whichever of that vertex and the previous one lies nearer to
// P. Within a column the points still come in order of y, so the start is a
// few triangles away.
class WalkStarts {
public:
    WalkStarts(const CPoints& points, std::size_t n) {
        const double w = points.width(), h = points.height();
        minX_ = points.minX;
        double columns = 1;
        if (n > 64 && w > 0) {
            // Columns sixteen times as wide as the points lie apart on
            // average. Every new point lies above all points found before
            // it, and a wide column's last vertex is a recent one, near the
            // top of the model; in a narrow column it is often buried under
            // later points. Counted steps a point (random field, survey rows)
            // at 10^4, 10^5 and 10^6 points: four times as wide 4.8/5.3,
            // 6.5/7.3, 8.5/11.1; sixteen times 4.2/4.4, 5.4/5.9, 7.2/9.6;
            // sixty-four times the survey rows gain little more and open
            // ground loses.
            columns = h > 0 ? 0.0625 * std::sqrt(double(n) * w / h) : double(n);
            columns = std::clamp(columns, 1.0, std::min(double(n), double(1u << 20)));
        }
        columns_.assign(std::size_t(columns), nullptr);
        columnWidth_ = w / double(columns_.size());
    }

    // A vertex near p to walk from, or nullptr before the first point.
    const PT3D* startFor(const PT3D& p) const {
        const PT3D* c = nearColumn(column(p));
        if (!c) return previous_;
        if (!previous_) return c;
        return distance2(*c, p) < distance2(*previous_, p) ? c : previous_;
    }

    // v: the vertex at p's position (p itself once inserted).
    void found(const PT3D& p, const PT3D* v) { previous_ = columns_[column(p)] = v; }

private:
    // The column's last vertex or, while it has none, a neighbour's.
    const PT3D* nearColumn(std::size_t k) const {
        constexpr std::size_t reach = 16;
        if (columns_[k]) return columns_[k];
        for (std::size_t d = 1; d <= reach; ++d) {
            if (k + d < columns_.size() && columns_[k + d]) return columns_[k + d];
            if (k >= d && columns_[k - d]) return columns_[k - d];
        }
        return nullptr;
    }
    static double distance2(const PT3D& a, const PT3D& b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }
    std::size_t column(const PT3D& p) const {
        if (columns_.size() == 1) return 0;
        const double c = (p.x - minX_) / columnWidth_;
        return c <= 0 ? 0 : std::min(columns_.size() - 1, std::size_t(c));
    }

    std::vector<const PT3D*> columns_;
    const PT3D* previous_ = nullptr;
    double minX_ = 0, columnWidth_ = 1;
};

} // namespace

int CDelaunay::triangulate() {
    const unsigned m = static_cast<unsigned>(points.items.size() - 4);
    sortPoints(&points.items[4], m);
    WalkStarts starts(points, m);
    for (std::size_t i = 4; i < points.items.size(); ++i) {
        PT3D* p = &points.items[i];
        CTriEdge edge;
        LocateResult r;
        if (const PT3D* start = starts.startFor(*p)) {
            edge = CTriEdge(start->triangle, 0);
            // The walk expects p on the inner side of its first edge.
            if (Orientation(*edge.org(), *edge.dest(), *p) < 0 && edge.twin().t != nullTriangle) edge = edge.twin();
            r = walk(*p, edge);
        } else {
            edge = CTriEdge(nullTriangle, 0).twin();
            r = locate(*p, edge);
        }
        if (r == inTriangle || r == outside) {
            insertInTriangle(p, edge);
        } else if (r == onEdge) {
            insertOnEdge(p, edge);
        }
        starts.found(*p, r == onVertex ? edge.org() : p);
    }
    return 0;
}

LocateResult CDelaunay::locate(const PT3D& p, CTriEdge& edge) const {
    const PT3D* org = edge.org();
    const PT3D* dest = edge.dest();
    if (p.samePlanPosition(*org) || p.samePlanPosition(*dest)) return onVertex;
    const double a = Orientation(*org, *dest, p);
    if (a < 0) {
        edge = edge.twin();
    } else if (absBelow(a, kCollinear) && (p.x > org->x) == (dest->x > p.x) && (p.y > org->y) == (dest->y > p.y)) {
        return onEdge;
    }
    return walk(p, edge);
}

LocateResult CDelaunay::walk(const PT3D& p, CTriEdge& edge) const {
    CTriangle* const none = nullTriangle;
    CTriangle* t = edge.t;
    int k = edge.e;
    // A step crosses an edge that p lies beyond, so in the next triangle p lies
    // on the inner side of that same edge: its test is known and only its sign
    // is ever read.
    bool behindKnown = false;
    for (;;) {
        const PT3D* org = t->vertex[k];
        const PT3D* dest = t->vertex[kNext[k]];
        const PT3D* apex = t->vertex[kPrev[k]];
        if (apex->x == p.x && apex->y == p.y) {
            edge = CTriEdge(t, kPrev[k]);
            return onVertex;
        }
        // A copy of a corner already in place: without this test the walk
        // circles around that corner for ever (all three tests read 0 there).
        if (org->x == p.x && org->y == p.y) {
            edge = CTriEdge(t, k);
            return onVertex;
        }
        if (dest->x == p.x && dest->y == p.y) {
            edge = CTriEdge(t, kNext[k]);
            return onVertex;
        }
        const double a1 = Orientation(*org, *apex, p);
        const double a2 = Orientation(*apex, *dest, p);
        const double a3 = behindKnown ? -1.0 : Orientation(*dest, *org, p);
        if (a1 < 0 && a2 < 0 && a3 < 0) {
            edge = CTriEdge(t, k);
            return inTriangle;
        }
        bool left;
        behindKnown = true;
        if (a1 > 0 && a2 > 0) {
            left = (apex->x - p.x) * (dest->x - org->x) + (apex->y - p.y) * (dest->y - org->y) > 0;
        } else if (a1 > 0) {
            left = true;
        } else if (a2 > 0) {
            left = false;
        } else {
            if (absBelow(a1, kCollinear)) {
                if (a3 < 0) {
                    edge = CTriEdge(t, kPrev[k]);
                    return onEdge;
                }
                const CTriEdge twin = CTriEdge(t, k).twin();
                t = twin.t;
                k = twin.e;
            }
            if (absBelow(a2, kCollinear)) {
                if (a3 < 0) {
                    edge = CTriEdge(t, kNext[k]);
                    return onEdge;
                }
                const CTriEdge twin = CTriEdge(t, k).twin();
                t = twin.t;
                k = twin.e;
            }
            left = true;
            behindKnown = false;
        }
        const int q = left ? kPrev[k] : kNext[k];
        CTriangle* const next = t->neighbour[q];
        if (next == none) {
            edge = CTriEdge(t, q);
            return outside;
        }
        k = t->neighbourEdge[q];
        t = next;
    }
}

void CDelaunay::insertInTriangle(PT3D* p, CTriEdge& edge) {
    PT3D* r = edge.org();
    PT3D* l = edge.dest();
    PT3D* b = edge.apex();
    const CTriEdge a = edge.next();
    const CTriEdge bb = edge.prev();
    const CTriEdge ac = a.twin();
    const CTriEdge bc = bb.twin();
    CTriangle* n1 = appendTriangle();
    CTriangle* n2 = appendTriangle();
    n1->vertex[0] = l;
    n1->vertex[1] = b;
    n1->vertex[2] = p;
    n2->vertex[0] = b;
    n2->vertex[1] = r;
    n2->vertex[2] = p;
    edge.setApex(p);
    CTriEdge(n1, 0).bond(ac);
    CTriEdge(n2, 0).bond(bc);
    CTriEdge(n1, 1).bond(CTriEdge(n2, 2));
    CTriEdge(n1, 2).bond(a);
    CTriEdge(n2, 1).bond(bb);
    n1->LinkVertices();
    n2->LinkVertices();
    restoreDelaunay(edge, p);
}

void CDelaunay::insertOnEdge(PT3D* p, CTriEdge& edge) {
    PT3D* r = edge.org();
    PT3D* b = edge.apex();
    const CTriEdge br = edge.prev();
    const CTriEdge brc = br.twin();
    CTriEdge tr = edge.twin();
    const bool mirror = tr.t != nullTriangle;
    CTriEdge trc;
    CTriangle* m = nullptr;
    if (mirror) {
        tr = tr.next();
        trc = tr.twin();
        m = appendTriangle();
    }
    CTriangle* n = appendTriangle();
    n->vertex[0] = b;
    n->vertex[1] = r;
    n->vertex[2] = p;
    edge.setOrg(p);
    if (mirror) {
        m->vertex[0] = r;
        m->vertex[1] = tr.dest();
        m->vertex[2] = p;
        tr.setOrg(p);
    }
    CTriEdge(n, 0).bond(brc);
    CTriEdge(n, 2).bond(br);
    if (mirror) {
        CTriEdge(m, 0).bond(trc);
        CTriEdge(m, 1).bond(tr);
        CTriEdge(m, 2).bond(CTriEdge(n, 1));
        m->LinkVertices();
    }
    n->LinkVertices();
    edge = edge.next();
    restoreDelaunay(edge, p);
}

void CDelaunay::restoreDelaunay(CTriEdge& edge, PT3D* p) {
    // The hot loop of the insertion: it works on the triangle and edge number
    // directly, with the null triangle and the super-triangle's corners (entries
    // 1 to 3 of the vertex list) held locally rather than re-read after every
    // store into the lists.
    CTriangle* const none = nullTriangle;
    const std::uintptr_t super = reinterpret_cast<std::uintptr_t>(superVertex1);
    const auto isSuper = [super](const PT3D* v) {
        return reinterpret_cast<std::uintptr_t>(v) - super < 3 * sizeof(PT3D);
    };
    CTriangle* t = edge.t;
    int k = edge.e;
    PT3D* const first = t->vertex[k];
    PT3D* right = first;
    PT3D* left = t->vertex[kNext[k]];
    for (;;) {
        CTriangle* const u = t->neighbour[k];
        const int m = t->neighbourEdge[k];
        bool flip = false;
        PT3D* far = nullptr;
        if (u != none) {
            far = u->vertex[kPrev[m]];
            if (!(isSuper(left) | isSuper(right) | isSuper(far))) {
                flip = InCircle(*left, *p, *right, *far) > 0;
            } else if (isSuper(left)) {
                flip = Orientation(*p, *right, *far) > 0;
            } else if (isSuper(right)) {
                flip = Orientation(*far, *left, *p) > 0;
            }
        }
        if (flip) {
            const int tl = kPrev[m], tr = kNext[m], bl = kNext[k], br = kPrev[k];
            CTriangle* const tlc = u->neighbour[tl];
            CTriangle* const trc = u->neighbour[tr];
            CTriangle* const blc = t->neighbour[bl];
            CTriangle* const brc = t->neighbour[br];
            const int tle = u->neighbourEdge[tl], tre = u->neighbourEdge[tr];
            const int ble = t->neighbourEdge[bl], bre = t->neighbourEdge[br];
            bondSides(u, tl, blc, ble);
            bondSides(t, bl, brc, bre);
            bondSides(t, br, trc, tre);
            bondSides(u, tr, tlc, tle);
            t->vertex[k] = far;
            t->vertex[bl] = p;
            t->vertex[br] = right;
            u->vertex[m] = p;
            u->vertex[tr] = far;
            u->vertex[tl] = left;
            // Keep each vertex's triangle one of its own, so that a walk can
            // start from any vertex.
            right->triangle = t;
            left->triangle = u;
            k = br;
            left = far;
            continue;
        }
        k = kNext[k];
        CTriangle* const next = t->neighbour[k];
        if (left == first || next == none) {
            edge = CTriEdge(t, kNext[k]);
            return;
        }
        k = kNext[t->neighbourEdge[k]];
        t = next;
        right = left;
        left = t->vertex[kNext[k]];
    }
}

} // namespace lv::diahinh
