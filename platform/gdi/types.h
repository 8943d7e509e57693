#pragma once
// Plain value types of the drawing layer: points, sizes, rectangles, colours and
// the codes of the drawing-context settings. Codes keep the numbers the sheets
// were written with (alignment 30 is baseline-centre, raster operation 6 inverts).
#include <cstdint>

namespace lv::gdi {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Corners as given: in the y-up mappings the top has the larger y. Nothing is
// normalised until the rectangle reaches the device.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

namespace colors {
inline constexpr Color black = rgb(0, 0, 0);
inline constexpr Color white = rgb(255, 255, 255);
inline constexpr Color red = rgb(255, 0, 0);
inline constexpr Color green = rgb(0, 255, 0);
inline constexpr Color blue = rgb(0, 0, 255);
inline constexpr Color yellow = rgb(255, 255, 0);
inline constexpr Color cyan = rgb(0, 255, 255);
inline constexpr Color magenta = rgb(255, 0, 255);
} // namespace colors

// Text: one logical unit is one device pixel, y down (the initial mode).
// LoMetric: 0.1 mm, y up. LoEnglish: 0.01 inch, y up.
enum class MapMode { Text = 1, LoMetric = 2, LoEnglish = 4 };

enum class BkMode { Transparent = 1, Opaque = 2 };

// Raster operations of pens and brushes: the result is a bitwise function of the
// pen (or brush) colour P and the destination D.
enum class Rop2 {
    Black = 1,        // 0
    NotMergePen = 2,  // ~(P | D)
    MaskNotPen = 3,   // ~P & D
    NotCopyPen = 4,   // ~P
    MaskPenNot = 5,   // P & ~D
    Not = 6,          // ~D: drawing the same thing twice restores the picture
    XorPen = 7,       // P ^ D
    NotMaskPen = 8,   // ~(P & D)
    MaskPen = 9,      // P & D
    NotXorPen = 10,   // ~(P ^ D)
    Nop = 11,         // D
    MergeNotPen = 12, // ~P | D
    CopyPen = 13,     // P (the initial operation)
    MergePenNot = 14, // P | ~D
    MergePen = 15,    // P | D
    White = 16        // 1
};

// Counter-clockwise as seen on the output, the initial direction.
enum class ArcDirection { CounterClockwise = 1, Clockwise = 2 };

// Alternate (even-odd) is the initial polygon fill mode.
enum class FillMode { Alternate = 1, Winding = 2 };

// Text alignment flags: one horizontal and one vertical flag combined with |.
namespace align {
inline constexpr unsigned left = 0;
inline constexpr unsigned right = 2;
inline constexpr unsigned center = 6;
inline constexpr unsigned top = 0;
inline constexpr unsigned bottom = 8;
inline constexpr unsigned baseline = 24;
inline constexpr unsigned horizontalMask = 6;
inline constexpr unsigned verticalMask = 24;
} // namespace align

} // namespace lv::gdi
