#pragma once
// The groups a file gave a standard hatch pattern's lines. A save computes the
// lines from the pattern, scale and angle; where a file's differ from those
// only as its writer rounded them (ezdxf to ten decimals), the hatch keeps the
// groups so that a save gives them back as read.
#include <span>
#include <vector>

#include "cad/hatch_patterns.h"
#include "cad/proxy.h"

namespace lv::cad {

// A group of a pattern line's values: its angle (53), base (43, 44), offset
// (45, 46) or a dash (49).
bool isPatternLineGroup(int code);

// Whether the groups, in a file's order without the dash counts, give the
// lines but for a writer's rounding: the angles, and with lengths also the
// bases, offsets and dashes.
bool roundedPatternLines(std::span<const RawGroup> groups, const std::vector<HatchPatternLine>& lines, bool lengths);

// Whether a save writes any value of the lines in other text than the groups
// give it (the groups being the lines' own).
bool writtenOtherwise(std::span<const RawGroup> groups, const std::vector<HatchPatternLine>& lines);

} // namespace lv::cad
