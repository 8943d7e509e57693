#pragma once
// The hatch patterns of the cross-section drawings: 14 patterns, each in a
// screen, a print and a PDF form.
#include <array>
#include <cstdint>
#include <optional>

#include "gdi/objects.h"

namespace kertavo::fillpatterns {

enum class Output { Screen, Print, Pdf };

// The PDF switch wins over the screen switch; neither set means print.
Output outputOf(int manhinh, int pdf);

inline constexpr int patternCount = 14;

// Rows of the one-bit 8x8 tiles, top row first, leftmost pixel in the top bit.
// Screen pattern 4 is a colour tile (colourScreenTile4) and has no rows here.
const std::array<uint8_t, 8>& screenRows(int kieu);
const std::array<uint8_t, 8>& printRows(int kieu);

// The tile of pattern kieu (1..14) for an output; nothing for another number.
// PDF tiles are the print tiles enlarged ten times (80x80).
std::optional<lv::gdi::Bitmap> tile(int kieu, Output output);

} // namespace kertavo::fillpatterns
