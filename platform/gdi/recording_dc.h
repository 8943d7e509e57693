#pragma once
// A drawing context that draws nothing and keeps a log of every drawing call:
// its logical coordinates as passed, and the settings in force (pen as drawn,
// brush, font, colours, modes). Tests assert on the log; no display and no font
// is needed.
//
// Text metric, fixed so that layouts are repeatable: the cell height is |lfHeight|
// (16 when 0), its ascent four fifths of it, every character is |lfWidth| wide,
// or half the cell height (at least 1) when lfWidth is 0; the width counts the
// displayed text (VNI faces converted). With real faces the metric is the one
// the painter context uses for the same font on a device of the same
// resolution (the face each name maps to, gdi/faces.h).
#include <string>
#include <vector>

#include "gdi/dc.h"

namespace lv::gdi {

struct DrawOp {
    enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, Arc, Pie, Pixel, FillRect, Text, Bitmap };
    Kind kind = Kind::Line;
    // Line: from, to. Polyline, Polygon: the vertices. Arc, Pie: start, end.
    // Pixel, Text, Bitmap: the anchor.
    std::vector<Point> points;
    Rect rect;        // Rectangle, Ellipse, FillRect; Arc and Pie: the box
    Size extent;      // Bitmap: logical extent; Text: width and cell height
    int ascent = 0;   // Text: logical units from the top of the cell to the baseline
    int inkAbove = 0; // Text: how far the glyphs reach above the baseline
    int inkBelow = 0; // Text: and below it
    Str text;         // Text: as passed (not converted)
    Color color;      // Pixel, FillRect
    Pen pen;          // as drawn (Pen::effective)
    Brush brush;
    LogFont font;
    Color textColor;
    Color bkColor;
    BkMode bkMode = BkMode::Opaque;
    unsigned textAlign = 0;
    Rop2 rop2 = Rop2::CopyPen;
    ArcDirection arcDirection = ArcDirection::CounterClockwise;
    FillMode fillMode = FillMode::Alternate;
    MapMode mapMode = MapMode::Text;

    // One line with the kind and the coordinates, for example
    // "line 0,0 10,-10", "rect 0,0 100,-50", "arc 0,10 10,0 10,5 5,10",
    // "pixel 3,4 #ff0000", "text 5,-5 \"Km\"".
    std::string describe() const;
    // The box the operation covers in logical units, normalised (left <= right,
    // top <= bottom whatever the mapping); a text's box is its cell turned by
    // the escapement (with ink, only the height the glyphs reach, so accents
    // and descenders count and the empty part of the cell does not). Pen
    // widths are not counted.
    Rect bounds(bool ink = false) const;
};

class RecordingDC : public DC {
public:
    explicit RecordingDC(Size deviceSize = {800, 600}, double dpi = 96, bool printing = false);

    // Measures texts with the real faces instead of the fixed metric.
    void useRealFaces(bool on) { realFaces_ = on; }

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clear() { ops_.clear(); }
    // describe() of every operation, one a line.
    std::string dump() const;

protected:
    void drawLine(Point from, Point to) override;
    void drawPolyline(std::span<const Point> points) override;
    void drawPolygon(std::span<const Point> points) override;
    void drawRectangle(const Rect& r) override;
    void drawEllipse(const Rect& box) override;
    void drawArc(ArcKind kind, const Rect& box, Point start, Point end) override;
    void drawPixel(Point p, Color c) override;
    void drawFillRect(const Rect& r, Color c) override;
    void drawText(Point p, const Str& text) override;
    void drawBitmap(Point dest, Size extent, const Bitmap& bitmap) override;
    Size measureText(const Str& displayed) const override;

private:
    DrawOp& add(DrawOp::Kind kind);
    // Width and cell height of the displayed text; the ascent and the ink
    // above and below the baseline when op is given.
    Size measure(const Str& displayed, DrawOp* op) const;
    std::vector<DrawOp> ops_;
    bool realFaces_ = false;
};

} // namespace lv::gdi
