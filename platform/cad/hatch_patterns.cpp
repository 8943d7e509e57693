#include "cad/hatch_patterns.h"

#include <algorithm>
#include <cmath>

namespace lv::cad {

namespace {

char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool namesPattern(const Str& name, const char* pattern) {
    const auto& u = name.units();
    std::size_t i = 0;
    for (; pattern[i]; ++i)
        if (i == u.size() || upper(u[i]) != static_cast<char16_t>(pattern[i])) return false;
    return i == u.size();
}

} // namespace

const HatchPatternDef* findHatchPattern(const Str& name) {
    for (const HatchPatternDef& def : standardHatchPatterns())
        if (namesPattern(name, def.name)) return &def;
    return nullptr;
}

std::vector<HatchPatternLine> placedPatternLines(const HatchPatternDef& def, double scale, double angle,
                                                 double degrees) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto place = [&](Point2d p) { return Point2d{scale * (c * p.x - s * p.y), scale * (s * p.x + c * p.y)}; };
    std::vector<HatchPatternLine> out;
    out.reserve(def.lines.size());
    for (const HatchPatternLine& l : def.lines) {
        HatchPatternLine p;
        p.angle = placedLineAngle(l.angle, degrees);
        p.base = place(l.base);
        p.offset = place(l.offset);
        p.dashes.reserve(l.dashes.size());
        for (double d : l.dashes) p.dashes.push_back(d * scale);
        out.push_back(std::move(p));
    }
    return out;
}

double placedLineAngle(double lineDegrees, double degrees) {
    const double a = std::fmod(lineDegrees + degrees, 360.0);
    return a < 0 ? a + 360.0 : a;
}

bool sameLineAngle(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) < 1e-6; }

// A writer moves a value by at most half a unit of its last digit: by 5e-11
// at ezdxf's ten decimals, by 5e-7 at printf's six, by 6e-8 of the value in
// single precision. A millionth of the line's largest length takes them all
// for lines from 5e-5 units (ten decimals) or half a unit (six) up; values
// further apart are another line's.
bool sameLineLength(double a, double b, double size) { return std::fabs(a - b) <= 1e-6 * size; }

double lineSize(const HatchPatternLine& line) {
    double size =
        std::max({std::fabs(line.base.x), std::fabs(line.base.y), std::fabs(line.offset.x), std::fabs(line.offset.y)});
    for (double d : line.dashes) size = std::max(size, std::fabs(d));
    return size;
}

} // namespace lv::cad
