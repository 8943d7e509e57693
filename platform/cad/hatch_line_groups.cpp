#include "cad/hatch_line_groups.h"

#include <charconv>
#include <string_view>

#include "cad/dxf.h"

namespace lv::cad {

namespace {

// Calls f(group, code, value, size) for each value of the lines, in the order
// a file writes them, beside the group that gives it; false when the groups
// are not as many or of other codes, or f answers false.
template <class F>
bool eachLineValue(std::span<const RawGroup> groups, const std::vector<HatchPatternLine>& lines, F f) {
    std::size_t i = 0;
    auto next = [&](int code, double value, double size) {
        if (i == groups.size() || groups[i].code != code) return false;
        return f(groups[i++], code, value, size);
    };
    for (const HatchPatternLine& l : lines) {
        const double size = lineSize(l);
        if (!next(53, l.angle, size) || !next(43, l.base.x, size) || !next(44, l.base.y, size) ||
            !next(45, l.offset.x, size) || !next(46, l.offset.y, size))
            return false;
        for (double d : l.dashes)
            if (!next(49, d, size)) return false;
    }
    return i == groups.size();
}

bool numberOf(std::string_view text, double& v) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    text = text.substr(b, text.find_last_not_of(' ') + 1 - b);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

bool isPatternLineGroup(int code) { return code == 53 || (code >= 43 && code <= 46) || code == 49; }

bool roundedPatternLines(std::span<const RawGroup> groups, const std::vector<HatchPatternLine>& lines, bool lengths) {
    return eachLineValue(groups, lines, [&](const RawGroup& g, int code, double value, double size) {
        double read = 0;
        if (code != 53 && !lengths) return true;
        if (!numberOf(g.text, read)) return false;
        return code == 53 ? sameLineAngle(read, value) : sameLineLength(read, value, size);
    });
}

bool writtenOtherwise(std::span<const RawGroup> groups, const std::vector<HatchPatternLine>& lines) {
    bool other = false;
    eachLineValue(groups, lines, [&](const RawGroup& g, int, double value, double) {
        char written[32];
        other = g.text != std::string_view(written, putDxfDouble(written, value));
        return !other;
    });
    return other;
}

} // namespace lv::cad
