// Triangle tests of the terrain model: collinearity, crossing segments,
// overlapping triangles, a point outside a triangle, and the triangle record.
#include <algorithm>
#include <cmath>

#include "diahinh/hinhhoc.h"
#include "text/format.h"
#include "text/number.h"

namespace lv::diahinh {

namespace {

// Strictly between a and b, in either order; never when a = b.
bool strictlyBetween(float v, float a, float b) { return (a < v && v < b) || (b < v && v < a); }

bool near(float a, float b, float tol) { return std::fabs(a - b) < tol; }

// The text before the next tab, the rest kept after it; with no tab left the
// field is empty and the rest stays for the next read.
Str nextField(Str& rest) {
    const int tab = rest.find(u'\t');
    if (tab < 0) return Str();
    Str field = rest.left(tab);
    rest = rest.mid(tab + 1);
    return field;
}

float readFloat(const Str& field) { return static_cast<float>(lv::toDouble(field)); }

} // namespace

float khoangcach2diem(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3) {
    if (x2 - tol < x1 && x1 < x2 + tol) {
        if ((x2 - tol < x3 && x3 < x2 + tol) || y1 == y2) return 0;
        return 1;
    }
    // With no tolerance, equal x would divide by zero; no point is within 0.
    if (x1 == x2) return 1;
    const float k = (y1 - y2) / (x1 - x2);
    const float yl = y1 + k * (x3 - x1);
    return (yl - tol < y3 && y3 < yl + tol) ? 0 : 1;
}

int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3) {
    if (badiem0namtrenduongthang(tol, x1, y1, x2, y2, x3, y3) != 1) return 0;
    auto close = [tol](float ax, float ay, float bx, float by) { return near(ax, bx, tol) && near(ay, by, tol); };
    if (close(x1, y1, x2, y2) || close(x1, y1, x3, y3) || close(x2, y2, x3, y3)) return 0;
    return 1;
}

int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3) {
    return (khoangcach2diem(x1, y1, x2, y2) < L && khoangcach2diem(x1, y1, x3, y3) < L &&
            khoangcach2diem(x2, y2, x3, y3) < L)
               ? 1
               : 0;
}

int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    // Every crossing below lies inside the y range of both segments (or on
    // the level of a level one): segments whose y ranges do not meet never
    // cross, and the divisions are spared.
    if (std::max(std::min(y1, y2), std::min(y3, y4)) > std::min(std::max(y1, y2), std::max(y3, y4))) return 0;
    if (x1 == x2) {
        if (x3 == x4 || y1 == y2) return 0;
        const float k = (y3 - y4) / (x3 - x4);
        const float yv = k * x1 - k * x3 + y3;
        if (y3 != y4) return (strictlyBetween(yv, y1, y2) && strictlyBetween(yv, y3, y4)) ? 1 : 0;
        return (strictlyBetween(yv, y1, y2) && yv == y3 && strictlyBetween(x1, x3, x4)) ? 1 : 0;
    }
    if (x3 == x4) {
        if (y3 == y4) return 0;
        const float k = (y1 - y2) / (x1 - x2);
        const float yv = k * x3 - k * x1 + y1;
        if (y1 != y2) return (strictlyBetween(yv, y1, y2) && strictlyBetween(yv, y3, y4)) ? 1 : 0;
        return (strictlyBetween(yv, y3, y4) && yv == y1 && strictlyBetween(x3, x1, x2)) ? 1 : 0;
    }
    const float k1 = (y1 - y2) / (x1 - x2);
    const float k2 = (y3 - y4) / (x3 - x4);
    if (k1 == k2) return 0;
    const float xi = (k1 * x1 - k2 * x3 - y1 + y3) / (k1 - k2);
    const float yi = k1 * xi - k1 * x1 + y1;
    if (y1 != y2 && y3 != y4) return (strictlyBetween(yi, y1, y2) && strictlyBetween(yi, y3, y4)) ? 1 : 0;
    if (y1 != y2) return (strictlyBetween(yi, y1, y2) && yi == y3 && strictlyBetween(xi, x3, x4)) ? 1 : 0;
    return (yi == y2 && strictlyBetween(yi, y3, y4) && strictlyBetween(xi, x1, x2)) ? 1 : 0;
}

int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                         float yc) {
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xa, ya, xb, yb) == 1) return 1;
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xa, ya, xc, yc) == 1) return 1;
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xb, yb, xc, yc) == 1) return 1;
    return 0;
}

int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot) {
    // Corner pairs of the edges 1-2, 1-3 and 2-3, as offsets into the record.
    constexpr int edges[3][2] = {{0, 3}, {0, 6}, {3, 6}};
    int result = 0;
    for (const auto& e1 : edges)
        for (const auto& e2 : edges)
            if (result == 0 && haiduongthanggiaonhau(t1[e1[0]], t1[e1[0] + 1], t1[e1[1]], t1[e1[1] + 1], t2[e2[0]],
                                                     t2[e2[0] + 1], t2[e2[1]], t2[e2[1] + 1]) == 1)
                result = 1;
    auto longest = [&edges](const tamgiac& t) {
        float m = 0.0f;
        for (const auto& e : edges) m = std::max(m, khoangcach2diem(t[e[0]], t[e[0] + 1], t[e[1]], t[e[1] + 1]));
        return m;
    };
    tot = longest(t2) < longest(t1) ? t2 : t1;
    return result;
}

int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) {
    int result = 1;
    if (x2 == x3) {
        if (px != x1) {
            const float s = (y1 - py) / (x1 - px);
            const float Y = (x3 - x1) * s + y1;
            // A level line from V1 meets the edge at V1's height: judge by x.
            if (strictlyBetween(Y, y2, y3))
                result = (Y == y1 ? strictlyBetween(px, x3, x1) : strictlyBetween(py, Y, y1)) ? 0 : 1;
        }
    } else if (px == x1) {
        if (py != y1) {
            const float s2 = (y2 - y3) / (x2 - x3);
            const float Y = (x1 - x2) * s2 + y2;
            if (strictlyBetween(x1, x2, x3)) result = strictlyBetween(py, Y, y1) ? 0 : 1;
        }
    } else {
        const float s = (y1 - py) / (x1 - px);
        const float s2 = (y2 - y3) / (x2 - x3);
        // A line from V1 parallel to the opposite edge never reaches it.
        if (s != s2) {
            const float X = (s * x1 - s2 * x2 - y1 + y2) / (s - s2);
            if (strictlyBetween(X, x2, x3)) result = strictlyBetween(px, X, x1) ? 0 : 1;
        }
    }
    const float corners[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    constexpr int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& e : edges) {
        const float xa = corners[e[0]][0], ya = corners[e[0]][1];
        const float xb = corners[e[1]][0], yb = corners[e[1]][1];
        if (badiem0namtrenduongthang(0.05f, px, py, xa, ya, xb, yb) == 0 &&
            (strictlyBetween(px, xa, xb) || (xa == xb && strictlyBetween(py, ya, yb))))
            result = 0;
    }
    return result;
}

int haitamgiackhongtrungnhau(Str record1, Str record2) {
    tamgiac a{}, b{};
    phantichchuoitamgiac(std::move(record1), a);
    phantichchuoitamgiac(std::move(record2), b);
    for (int i = 0; i < 9; i += 3) {
        bool matched = false;
        for (int j = 0; j < 9; j += 3)
            if (near(a[i], b[j], 0.05f) && near(a[i + 1], b[j + 1], 0.05f)) matched = true;
        if (!matched) return 0;
    }
    return 1;
}

Str chuoitamgiac(int so, const tamgiac& t) {
    Str line = lv::format("%d", so);
    for (float v : t) line += lv::format("\t%.9f", v);
    return line + "\n";
}

void savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t) { file.write(chuoitamgiac(so, t)); }

void phantichchuoitamgiac(Str record, tamgiac& t) {
    t.fill(0.0f);
    Str rest = record.mid(record.find(u'\t') + 1);
    for (int i = 0; i < 8; ++i) t[static_cast<size_t>(i)] = readFloat(nextField(rest));
    t[8] = readFloat(rest);
}

} // namespace lv::diahinh
