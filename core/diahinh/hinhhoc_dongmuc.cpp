// Contours traced triangle by triangle: the piece of one level inside a
// triangle, end-point matching for joining pieces, and the contour records.
#include <cmath>
#include <limits>

#include "diahinh/hinhhoc.h"
#include "text/format.h"
#include "text/number.h"

namespace lv::diahinh {

namespace {

// The piece from corner a to the edges a-b and a-c at level z.
void pieceFromCorner(float z, float xa_, float ya_, float za, float xb_, float yb_, float zb, float xc_, float yc_,
                     float zc, float& xa, float& ya, float& xb, float& yb) {
    // Each weight is the share of the way from a to the other corner: heights 10 at a and 20 at b
    // with z = 12 give t = 0.2. The caller must rule out zb or zc equal to za, which would divide
    // by zero.
    const float t = (za - z) / (za - zb);
    const float u = (za - z) / (za - zc);
    xa = t * xb_ + (1.0f - t) * xa_;
    ya = t * yb_ + (1.0f - t) * ya_;
    xb = u * xc_ + (1.0f - u) * xa_;
    yb = u * yc_ + (1.0f - u) * ya_;
}

// True when z separates the height zc from the other two. Ties count on both sides, so two corners
// can pass at once: heights 10, 5 and 15 at z = 10 pass for 5 and for 15.
bool alone(float z, float zc, float zo1, float zo2) {
    return (z <= zc && zo1 <= z && zo2 <= z) || (zc <= z && z <= zo1 && z <= zo2);
}

// The text before the next tab; with no tab left the field is empty and the
// rest stays for the next read.
Str nextField(Str& rest) {
    const int tab = rest.find(u'\t');
    if (tab < 0) return Str();
    Str field = rest.left(tab);
    rest = rest.mid(tab + 1);
    return field;
}

float readFloat(const Str& field) { return static_cast<float>(lv::toDouble(field)); }

// Truncation toward zero, kept inside int for absurd levels.
int truncatedInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float the int maximum rounds up to 2147483648, which int cannot hold, so the test must
    // be >= for the final cast to stay defined.
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

// Tries each corner in turn as the one cut off from the other two; a later corner that passes
// replaces the earlier answer. The end points count only with a result of 1.
int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                            float z3, float& xa, float& ya, float& xb, float& yb) {
    if (z1 == z2 && z2 == z3) return 0;
    int result = 0;
    if (alone(z, z1, z2, z3)) {
        if (z2 == z1 || z3 == z1) {
            result = 0;
        } else {
            // When z just touches a peak at this corner, both weights are 0 and the piece shrinks
            // to that point, still with result 1.
            pieceFromCorner(z, x1, y1, z1, x2, y2, z2, x3, y3, z3, xa, ya, xb, yb);
            result = 1;
        }
    }
    if (alone(z, z2, z1, z3)) {
        if (z1 == z2 || z3 == z2) {
            result = 0;
        } else {
            pieceFromCorner(z, x2, y2, z2, x1, y1, z1, x3, y3, z3, xa, ya, xb, yb);
            result = 1;
        }
    }
    if (alone(z, z3, z1, z2)) {
        if (z1 == z3 || z2 == z3) {
            result = 0;
        } else {
            pieceFromCorner(z, x3, y3, z3, x1, y1, z1, x2, y2, z2, xa, ya, xb, yb);
            result = 1;
        }
    }
    return result;
}

// On a match xn, yn receive the opposite end of the piece. Since (0, 0) can also be a real point,
// the result tells whether there was a match.
int kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2, float& xn, float& yn) {
    xn = 0.0f;
    yn = 0.0f;
    int result = 0;
    if (std::fabs(x - x1) < tol && std::fabs(y - y1) < tol) {
        result = 1;
        xn = x2;
        yn = y2;
    }
    // Not an else: if both ends lie within tol of the point, this test wins and the first end is
    // returned.
    if (std::fabs(x - x2) < tol && std::fabs(y - y2) < tol) {
        result = 1;
        xn = x1;
        yn = y1;
    }
    return result;
}

Str chuoidongmuc2(float z, float x1, float y1, float x2, float y2) {
    return lv::format("DONGMUC\t%.3f\t%.9f\t%.9f\t%.9f\t%.9f\n", z, x1, y1, x2, y2);
}

Str chuoidongmucmoi(float z) { return lv::format("MOI\t%.3f\n", z); }

Str chuoidiemdongmuc(float z, float x, float y) { return lv::format("DONGMUC\t%.3f\t%.6f\t%.6f\n", z, x, y); }

void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) {
    file.write(chuoidongmuc2(z, x1, y1, x2, y2));
}

void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) {
    file.write(chuoidongmucmoi(z));
    file.write(chuoidiemdongmuc(z, x1, y1));
    file.write(chuoidiemdongmuc(z, x2, y2));
}

void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) { file.write(chuoidiemdongmuc(z, x, y)); }

void phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2, float& y2) {
    x1 = y1 = x2 = y2 = 0.0f;
    Str rest = record.mid(record.find(u'\t') + 1);
    const float level = readFloat(nextField(rest));
    // The level is held in whole tenths, the rest cut off: 12.37 becomes 123.
    z10 = truncatedInt(level * 10.0f);
    x1 = readFloat(nextField(rest));
    y1 = readFloat(nextField(rest));
    x2 = readFloat(nextField(rest));
    // No tab follows the last value, so nextField would return an empty field here.
    y2 = readFloat(rest);
}

} // namespace lv::diahinh
