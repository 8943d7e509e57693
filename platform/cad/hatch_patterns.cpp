#include "cad/hatch_patterns.h"

#include <cmath>
#include <numbers>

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

std::vector<HatchPatternLine> placedPatternLines(const HatchPatternDef& def, double scale, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto place = [&](Point2d p) { return Point2d{scale * (c * p.x - s * p.y), scale * (s * p.x + c * p.y)}; };
    std::vector<HatchPatternLine> out;
    out.reserve(def.lines.size());
    for (const HatchPatternLine& l : def.lines) {
        HatchPatternLine p;
        p.angle = std::fmod(l.angle + angle * 180.0 / std::numbers::pi, 360.0);
        if (p.angle < 0) p.angle += 360.0;
        p.base = place(l.base);
        p.offset = place(l.offset);
        p.dashes.reserve(l.dashes.size());
        for (double d : l.dashes) p.dashes.push_back(d * scale);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace lv::cad
