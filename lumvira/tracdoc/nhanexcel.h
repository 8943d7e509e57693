#pragma once
// Manholes pasted from a spreadsheet: rows of eight tab-separated fields
// (name, chainage, width, top, bottom, left inlet, right inlet, diameter).
#include <array>
#include <vector>

#include "text/str.h"

namespace lumvira::tracdoc {

// The usable rows of a pasted text, each as its eight fields; fields 1 to 7
// keep the tab that ends them. Decimal commas are read as points.
std::vector<std::array<lv::Str, 8>> tachhangexcel(lv::Str w);

} // namespace lumvira::tracdoc
