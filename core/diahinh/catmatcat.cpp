// Natural-ground rows of a station's section cut from the terrain model.
#include <algorithm>
#include <cmath>
#include <vector>

#include "diahinh/delaunay.h"
#include "diahinh/vitu.h"
#include "text/format.h"

namespace lv::diahinh {

namespace {

// The model's frame keeps the drawing's Y in x and its X in y.
PT3D modelPoint(DiemBinhDo p) { return PT3D(p.y, p.x, 0); }

// Where the section segment a-b meets the side f-s, both bounded; a touching
// end counts. The point is given as the fraction t along the side, exactly 0
// or 1 when the section passes through a corner. A side lying on the section
// line gives no point: its corners are met through the other sides.
bool meetsSide(const PT3D& a, const PT3D& b, const PT3D& f, const PT3D& s, double& t) {
    const double of = Orientation(a, b, f);
    const double os = Orientation(a, b, s);
    if (of == 0 && os == 0) return false;
    if ((of > 0 && os > 0) || (of < 0 && os < 0)) return false;
    const double oa = Orientation(f, s, a);
    const double ob = Orientation(f, s, b);
    if ((oa > 0 && ob > 0) || (oa < 0 && ob < 0)) return false;
    if (of == 0) {
        t = 0;
    } else if (os == 0) {
        t = 1;
    } else {
        t = of / (of - os);
    }
    return true;
}

// Where the section crosses the boundary, as fractions from its end point.
std::vector<double> quaBien(const CDelaunay& model, DiemBinhDo end, DiemBinhDo centre) {
    std::vector<double> ra;
    for (const auto& [tu, den] : model.doanTrongBien(end, centre))
        for (const double u : {tu, den})
            if (u > 0 && u < 1 && (ra.empty() || ra.back() != u)) ra.push_back(u);
    return ra;
}

unsigned char cut(const CDelaunay& model, DiemBinhDo end, DiemBinhDo centre, int tyle, const char* format, Str& out) {
    out = Str();
    unsigned char found = 0;
    const PT3D a = modelPoint(end);
    const PT3D b = modelPoint(centre);
    static constexpr int sides[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    std::vector<double> bien;
    bool daTimBien = false;
    auto them = [&](double px, double py, double z) {
        const double offset = std::hypot(px - centre.x, py - centre.y) * tyle / 1000.0;
        out += lv::format(format, offset, z);
        found = 1;
    };
    // A triangle whose box misses the section's has no side it crosses.
    const double xMin = std::min(a.x, b.x), xMax = std::max(a.x, b.x);
    const double yMin = std::min(a.y, b.y), yMax = std::max(a.y, b.y);
    for (const CTriangle& tri : model.triangles.items) {
        if (!model.laMatDat(tri)) continue;
        const PT3D& p0 = *tri.vertex[0];
        const PT3D& p1 = *tri.vertex[1];
        const PT3D& p2 = *tri.vertex[2];
        if (std::max({p0.x, p1.x, p2.x}) < xMin || std::min({p0.x, p1.x, p2.x}) > xMax ||
            std::max({p0.y, p1.y, p2.y}) < yMin || std::min({p0.y, p1.y, p2.y}) > yMax)
            continue;
        // Of a triangle the boundary cuts, the crossings inside it and where
        // the section meets the boundary line.
        const bool catBien = model.catBoiBien(tri);
        for (const auto& side : sides) {
            const PT3D& f = *tri.vertex[side[0]];
            const PT3D& s = *tri.vertex[side[1]];
            double t = 0;
            if (!meetsSide(a, b, f, s, t)) continue;
            // Drawing X and Y of the crossing.
            const double px = f.y + t * (s.y - f.y);
            const double py = f.x + t * (s.x - f.x);
            if (catBien && !model.trongBienMoHinh({px, py})) continue;
            them(px, py, t * (s.z - f.z) + f.z);
        }
        if (!catBien) continue;
        if (!daTimBien) {
            bien = quaBien(model, end, centre);
            daTimBien = true;
        }
        for (const double u : bien) {
            const DiemBinhDo p{end.x + u * (centre.x - end.x), end.y + u * (centre.y - end.y)};
            double z = 0;
            if (trongTamGiac(tri, p, z)) them(p.x, p.y, z);
        }
    }
    return found;
}

} // namespace

unsigned char CDelaunay::cutSectionRight(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const {
    return cut(*this, end, centre, tyle, "%.3f \t%.3f\r\n", out);
}

unsigned char CDelaunay::cutSectionLeft(DiemBinhDo end, DiemBinhDo centre, int tyle, Str& out) const {
    return cut(*this, end, centre, tyle, "-%.3f \t%.3f\r\n", out);
}

} // namespace lv::diahinh
