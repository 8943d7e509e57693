// Number texts of the cross-section grids.
#include <cmath>

#include "chuoi/numbertext.h"
#include "text/format.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

Str LuoiMatCat::doichuoi(int sole, float v) const { return numbertext::fixed(sole, v); }

Str LuoiMatCat::doichuoibo0(float v) const {
    return numbertext::dropTrailing(lv::formatFixed(static_cast<double>(v), 2), 3);
}

Str LuoiMatCat::doichuoibo0(int sole, float v) const { return numbertext::trimmed(sole, v); }

Str LuoiMatCat::doichuoibo0(int sole, Str v) const { return numbertext::trimmed(sole, numbertext::valueOf(v)); }

// A slope of i percent becomes the m of 1 : m, with its sign dropped: -4 gives 100 / 4 = 25. A
// level or nearly level slope gives an empty text, which also keeps the division away from zero.
Str LuoiMatCat::tinhmmaidoc(float i) const {
    const float a = std::fabs(i);
    if (a > 0.000001f) return doichuoibo0(2, 100.0f / a);
    return Str();
}

int LuoiMatCat::dodocthietke(float i, Str& m) const {
    struct Ratio {
        double r;
        const char* text;
    };
    static constexpr Ratio ratios[] = {{0.25, "0.25"}, {0.3, "0.3"},   {0.5, "0.5"},   {0.75, "0.75"}, {1, "1"},
                                       {1.25, "1.25"}, {1.5, "1.5"},   {1.75, "1.75"}, {2, "2"},       {2.25, "2.25"},
                                       {2.5, "2.5"},   {2.75, "2.75"}, {3, "3"}};
    // Cleared first, so a slope that matches no ratio leaves m empty along with the 0 returned.
    m = Str();
    const double a = std::fabs(static_cast<double>(i));
    for (const Ratio& r : ratios) {
        const double centre = 100.0 / r.r;
        // The margin lets a percentage rounded to two decimals find its ratio: 66.67 lies 0.0033
        // from 100 / 1.5, but 66.66 misses.
        if (centre - 0.005 < a && a < centre + 0.005) {
            m = Str(r.text);
            return 1;
        }
    }
    return 0;
}

} // namespace lv::tracngang
