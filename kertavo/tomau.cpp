// Cut and fill hatching of the cross-section drawings.
#include "tomau.h"

#include <climits>
#include <cmath>
#include <optional>

#include "fillpatterns.h"
#include "gdi/dc.h"
#include "tracngang/luoimatcat.h"

namespace kertavo {

namespace {

// Device coordinates are truncated toward zero; values beyond the int range
// (only from broken input) are held at its ends.
int truncated(float v) {
    // NaN fails both comparisons below and its conversion to int is undefined, so it is caught
    // first.
    if (std::isnan(v)) return 0;
    // As a float INT_MAX rounds up to 2147483648, which no longer fits an int, so equality must be
    // clamped too.
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

lv::gdi::Point point(float x, float y) { return {truncated(x), truncated(y)}; }

// Selects the pattern brush for the life of one fill and puts the caller's
// brush back afterwards. An unknown pattern selects nothing.
class PatternBrush {
public:
    PatternBrush(lv::gdi::DC& dc, int kieu, int maxKieu, int manhinh, int pdf) : dc_(dc) {
        // Leaves old_ empty, so the destructor has nothing to restore and the fill uses the
        // caller's brush.
        if (kieu > maxKieu) return;
        if (std::optional<lv::gdi::Bitmap> t = fillpatterns::tile(kieu, fillpatterns::outputOf(manhinh, pdf)))
            old_ = dc_.selectBrush(lv::gdi::Brush::pattern(std::move(*t)));
    }
    ~PatternBrush() {
        if (old_) dc_.selectBrush(*old_);
    }
    // A copy would put the old brush back a second time.
    PatternBrush(const PatternBrush&) = delete;
    PatternBrush& operator=(const PatternBrush&) = delete;

private:
    lv::gdi::DC& dc_;
    std::optional<lv::gdi::Brush> old_;
};

// The corners must follow the outline, along line A and back along line B, or the sides would
// cross. Passing one point twice gives a triangle.
void quad(lv::gdi::DC& dc, lv::gdi::Point p1, lv::gdi::Point p2, lv::gdi::Point p3, lv::gdi::Point p4) {
    const lv::gdi::Point pts[4] = {p1, p2, p3, p4};
    dc.polygon(pts);
}

// A lower limit than the whole strip has: a kieu of 4 in the two partial fills keeps the caller's
// brush.
constexpr int cutFillPatterns = 3;

int chogiaodiemgiua(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                    float& y) {
    // Built on the first call and then shared by later ones.
    static const lv::tracngang::LuoiMatCat hinhhoc;
    return hinhhoc.chogiaodiemgiua(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

} // namespace

void tomaupolygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu, int manhinh,
                  int pdf) {
    if (!dc) return;
    // Declared before the fills, so the pattern stays selected until the function returns.
    PatternBrush brush(*dc, kieu, fillpatterns::patternCount, manhinh, pdf);
    if (b1 <= a1 && b2 <= a2) quad(*dc, point(x1, a1), point(x2, a2), point(x2, b2), point(x1, b1));
    if (b1 >= a1 && b2 >= a2) quad(*dc, point(x1, a1), point(x2, a2), point(x2, b2), point(x1, b1));
    float xc = 0.0f, yc = 0.0f;
    // The lines cross only when the order of a and b is strictly reversed between the two ends.
    // For x 0 to 10, A from 2 to 8 and B from 8 to 2, they meet at (5, 5), and the strip becomes
    // one triangle on each side of that point. If no crossing is reported, nothing is drawn.
    const bool crossed = (b1 > a1 && b2 < a2) || (b1 < a1 && b2 > a2);
    if (crossed && chogiaodiemgiua(x1, a1, x2, a2, x1, b1, x2, b2, xc, yc) == 1) {
        const lv::gdi::Point c = point(xc, yc);
        quad(*dc, point(x1, a1), c, c, point(x1, b1));
        quad(*dc, c, point(x2, a2), point(x2, b2), c);
    }
}

void tomau_dap_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                       int manhinh, int pdf) {
    if (!dc) return;
    PatternBrush brush(*dc, kieu, cutFillPatterns, manhinh, pdf);
    if (b1 <= a1 && b2 <= a2) quad(*dc, point(x1, a1), point(x2, a2), point(x2, b2), point(x1, b1));
    float xc = 0.0f, yc = 0.0f;
    // Keeps the side where b is below a in value: with A from 2 to 8 and B from 8 to 2 that is the
    // triangle right of (5, 5). The mirrored case below takes the left one.
    if (b1 > a1 && b2 < a2 && chogiaodiemgiua(x1, a1, x2, a2, x1, b1, x2, b2, xc, yc) == 1)
        quad(*dc, point(xc, yc), point(x2, a2), point(x2, b2), point(xc, yc));
    if (b1 < a1 && b2 > a2 && chogiaodiemgiua(x1, a1, x2, a2, x1, b1, x2, b2, xc, yc) == 1)
        quad(*dc, point(x1, a1), point(xc, yc), point(xc, yc), point(x1, b1));
}

void tomau_dao_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                       int manhinh, int pdf) {
    if (!dc) return;
    PatternBrush brush(*dc, kieu, cutFillPatterns, manhinh, pdf);
    if (b1 >= a1 && b2 >= a2) quad(*dc, point(x1, a1), point(x2, a2), point(x2, b2), point(x1, b1));
    float xc = 0.0f, yc = 0.0f;
    // The opposite choice to tomau_dap_polygon: the same lines give the left triangle here, so the
    // two functions together cover a crossed strip.
    if (b1 > a1 && b2 < a2 && chogiaodiemgiua(x1, a1, x2, a2, x1, b1, x2, b2, xc, yc) == 1)
        quad(*dc, point(x1, a1), point(xc, yc), point(xc, yc), point(x1, b1));
    if (b1 < a1 && b2 > a2 && chogiaodiemgiua(x1, a1, x2, a2, x1, b1, x2, b2, xc, yc) == 1)
        quad(*dc, point(xc, yc), point(x2, a2), point(x2, b2), point(xc, yc));
}

} // namespace kertavo
