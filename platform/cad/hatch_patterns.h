#pragma once
// The standard hatch patterns a drawing may name, as line families, so that a
// HATCH written to a file carries its pattern lines and other programs show it.
#include <vector>

#include "cad/types.h"
#include "text/str.h"

namespace lv::cad {

struct HatchPatternLine {
    double angle = 0; // degrees
    Point2d base;
    Point2d offset;             // from one line of the family to the next, drawing axes
    std::vector<double> dashes; // dash lengths, gaps negative; empty: a solid line
    friend bool operator==(const HatchPatternLine&, const HatchPatternLine&) = default;
};

struct HatchPatternDef {
    const char* name;
    std::vector<HatchPatternLine> lines;
};

// The standard patterns in millimetres at scale 1, in the order the sheet
// dialogs list them.
const std::vector<HatchPatternDef>& standardHatchPatterns();

// The standard pattern of that name (letters in any case), or nullptr.
const HatchPatternDef* findHatchPattern(const Str& name);

// The pattern's lines as a hatch with that scale and rotation lays them: the
// rotation in radians, and in the degrees a file gives it, which turn the lines' angles.
std::vector<HatchPatternLine> placedPatternLines(const HatchPatternDef& def, double scale, double angle,
                                                 double degrees);

// The angle of a pattern's line (degrees) in a hatch turned by degrees.
double placedLineAngle(double lineDegrees, double degrees);

// True for two degrees of one line's angle that differ only in how many
// digits a writer gave them.
bool sameLineAngle(double a, double b);

// True for two lengths of a placed line (a base, offset or dash) that differ
// only in how many digits a writer gave them; size: the line's largest length.
bool sameLineLength(double a, double b, double size);

// The largest length of a line, which a writer's rounding is measured against.
double lineSize(const HatchPatternLine& line);

} // namespace lv::cad
