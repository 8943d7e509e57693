// Triangle tests of the terrain model: collinearity, crossing segments,
// overlapping triangles, a point outside a triangle, and the triangle record.
#include <algorithm>
#include <cmath>

#include "diahinh/hinhhoc.h"
#include "text/format.h"
#include "text/number.h"

namespace lv::diahinh {

namespace {

using chitiet::giuahai;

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

// Mind the sense of the answer: 1 means the third point is off the line through the first two, 0
// that it is on it within tol.
int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3) {
    return DuongQuaHaiDiem(tol, x1, y1, x2, y2).voi(x3, y3);
}

int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3) {
    if (badiem0namtrenduongthang(tol, x1, y1, x2, y2, x3, y3) != 1) return 0;
    auto close = [tol](float ax, float ay, float bx, float by) { return near(ax, bx, tol) && near(ay, by, tol); };
    // Corners count as one only when both x and y agree within tol.
    if (close(x1, y1, x2, y2) || close(x1, y1, x3, y3) || close(x2, y2, x3, y3)) return 0;
    return 1;
}

// The limit is strict: sides 30, 40 and 50 fail for L = 50.
int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3) {
    return (khoangcach2diem(x1, y1, x2, y2) < L && khoangcach2diem(x1, y1, x3, y3) < L &&
            khoangcach2diem(x2, y2, x3, y3) < L)
               ? 1
               : 0;
}

// Only the three sides are tested; nothing here checks whether an end of the segment lies inside
// the triangle.
int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                         float yc) {
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xa, ya, xb, yb) == 1) return 1;
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xa, ya, xc, yc) == 1) return 1;
    if (haiduongthanggiaonhau(x1, y1, x2, y2, xb, yb, xc, yc) == 1) return 1;
    return 0;
}

int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot) {
    const int result = haitamgiaccat(t1, t2) ? 1 : 0;
    // Set even when the triangles do not overlap, so the result must be checked first. The
    // triangle with the shorter longest side wins, and a tie keeps t1.
    tot = canhdainhat(t2) < canhdainhat(t1) ? t2 : t1;
    return result;
}

// Returns 1 for outside. The line from corner 1 through P is carried on to the opposite edge; P is
// inside when the hit lies on that edge and P lies between it and corner 1. With corners (0,0),
// (10,0), (10,10) and P = (5,2), the slope 0.4 hits at Y = 4, and 2 is between 0 and 4, so 0.
int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) {
    int result = 1;
    if (x2 == x3) {
        if (px != x1) {
            const float s = (y1 - py) / (x1 - px);
            const float Y = (x3 - x1) * s + y1;
            // A level line from V1 meets the edge at V1's height: judge by x.
            if (giuahai(Y, y2, y3)) result = (Y == y1 ? giuahai(px, x3, x1) : giuahai(py, Y, y1)) ? 0 : 1;
        }
    } else if (px == x1) {
        // The line from corner 1 is vertical and has no slope, so the edge's height at x1 is used
        // instead. P equal to corner 1 is left to the edge pass.
        if (py != y1) {
            const float s2 = (y2 - y3) / (x2 - x3);
            const float Y = (x1 - x2) * s2 + y2;
            if (giuahai(x1, x2, x3)) result = giuahai(py, Y, y1) ? 0 : 1;
        }
    } else {
        const float s = (y1 - py) / (x1 - px);
        const float s2 = (y2 - y3) / (x2 - x3);
        // A line from V1 parallel to the opposite edge never reaches it.
        if (s != s2) {
            // From setting s * (X - x1) + y1 equal to s2 * (X - x2) + y2. Neither line is vertical
            // here, so comparing x alone is enough.
            const float X = (s * x1 - s2 * x2 - y1 + y2) / (s - s2);
            if (giuahai(X, x2, x3)) result = giuahai(px, X, x1) ? 0 : 1;
        }
    }
    // This second pass can only turn the answer to 0: a point on an edge, within the tolerance,
    // counts as inside.
    const float corners[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    constexpr int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& e : edges) {
        const float xa = corners[e[0]][0], ya = corners[e[0]][1];
        const float xb = corners[e[1]][0], yb = corners[e[1]][1];
        // The x range says nothing along a vertical edge, so there y decides.
        if (badiem0namtrenduongthang(0.05f, px, py, xa, ya, xb, yb) == 0 &&
            (giuahai(px, xa, xb) || (xa == xb && giuahai(py, ya, yb))))
            result = 0;
    }
    return result;
}

// Returns 1 when each corner of the first triangle has a corner of the second within 0.05 in x and
// y, whatever their order. Heights are not compared.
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
    // A missing field consumes nothing, so a short record's last value lands in t[8]: after the
    // number, "1", tab, "2" gives t[0] = 1 and t[8] = 2.
    for (int i = 0; i < 8; ++i) t[static_cast<size_t>(i)] = readFloat(nextField(rest));
    t[8] = readFloat(rest);
}

} // namespace lv::diahinh
