#pragma once
// Drawing objects as values: pens, brushes and bitmaps. Selecting one into a
// drawing context copies it and hands back the one it replaces, so nothing has
// to be deleted and a scope can put back what it found.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "gdi/types.h"

namespace lv::gdi {

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; // logical units; 0 and 1 draw one device pixel
    Color color = colors::black;

    static Pen null() { return Pen{PenStyle::Null, 1, colors::black}; }
    // What the pen draws: a styled pen wider than one unit draws solid.
    Pen effective() const;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A picture of width x height pixels: either one bit a pixel or in colour.
// One-bit pixels have no colour of their own: where a bitmap is drawn, a 0 bit
// takes the drawing context's text colour and a 1 bit its background colour.
class Bitmap {
public:
    Bitmap() = default;
    // Rows top first, each row ((width + 7) / 8) bytes, the most significant bit
    // the leftmost pixel. Missing bytes read as 0.
    static Bitmap mono(int width, int height, std::vector<uint8_t> rows);
    static Bitmap mono8x8(const std::array<uint8_t, 8>& rows);
    // Pixels row by row, top row first.
    static Bitmap colour(int width, int height, std::vector<Color> pixels);
    // Reads a picture file (BMP, PNG); nothing when it cannot be read.
    static std::optional<Bitmap> load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ <= 0 || height_ <= 0; }
    bool isMono() const { return mono_; }
    // Mono pixel bit (false outside the picture).
    bool bit(int x, int y) const;
    // Pixel colour; a mono pixel takes zero or one.
    Color pixel(int x, int y, Color zero = colors::black, Color one = colors::white) const;
    // Every pixel becomes a block of factor x factor pixels.
    Bitmap enlarged(int factor) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    bool mono_ = true;
    int stride_ = 0; // bytes per mono row
    std::vector<uint8_t> bits_;
    std::vector<Color> pixels_;
};

enum class BrushStyle { Solid, Null, Pattern };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = colors::white; // solid brushes
    Bitmap tile;                 // pattern brushes: repeated from the brush origin

    static Brush solid(Color c) { return Brush{BrushStyle::Solid, c, {}}; }
    static Brush null() { return Brush{BrushStyle::Null, colors::white, {}}; }
    // The tile is painted opaque whatever the background mode.
    static Brush pattern(Bitmap t) { return Brush{BrushStyle::Pattern, colors::white, std::move(t)}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

} // namespace lv::gdi
