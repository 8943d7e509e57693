#pragma once
// The drawing context every painter draws through: the screen, the printer, the
// print preview, PDF and PNG pages and the recording context of the tests.
//
// Coordinates are logical units of the mapping mode, always ints (the callers
// truncate). The mapping is
//     device = (logical - window origin) * scale + viewport origin
// with scale 1 in Text mode and the device resolution over 254 (LoMetric) or 100
// (LoEnglish) in the y-up modes, where the y scale is negative: with the origins
// at 0, visible points of a y-up mapping have y <= 0. Device results are rounded
// to the nearest pixel.
//
// Settings follow the conventions the sheets rely on:
// - every setter returns the previous value, every select the previous object;
// - initial state: Text mapping, black solid pen one pixel wide, white solid
//   brush, default font (height 0), black text on an opaque white background,
//   alignment left|top, raster operation CopyPen, counter-clockwise arcs,
//   alternate fill, current position and origins at 0;
// - pen widths are logical units; a dotted or dashed pen wider than one unit
//   draws solid; in the opaque background mode the gaps of a styled pen and the
//   box of a text are filled with the background colour;
// - a one-bit pattern tile or bitmap shows its 0 bits in the text colour and its
//   1 bits in the background colour, opaque in both background modes; the tile
//   is aligned to the device pixels from the brush origin;
// - raster operations act on what pens and brushes draw (lines, outlines and
//   fills); text, bitmaps, setPixel and fillSolidRect are not affected;
// - fonts come from a LogFont: a negative height is the character height, a
//   positive one the cell height, 0 a default; the escapement (tenths of a
//   degree) turns the text counter-clockwise as seen in the Text mapping and
//   clockwise as seen in the y-up mappings, so escapement 2700 reads from bottom
//   to top there, with the tops of the glyphs towards smaller x;
// - a font whose face name begins with "VNI" shows its text converted from VNI
//   (lv::vniToUnicode); extents are measured on the converted text;
// - arcs and pies run from the radial through the start point to the radial
//   through the end point, counter-clockwise as seen on the output unless the
//   arc direction says otherwise; equal radials draw the whole ellipse.
#include <span>
#include <utility>
#include <vector>

#include "gdi/logfont.h"
#include "gdi/objects.h"
#include "gdi/types.h"
#include "text/str.h"

namespace lv::gdi {

class DC {
public:
    virtual ~DC() = default;
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // The device: its size in pixels, its resolution, whether it prints.
    Size deviceSize() const { return deviceSize_; }
    double dpiX() const { return dpiX_; }
    double dpiY() const { return dpiY_; }
    bool isPrinting() const { return printing_; }
    // Width and height of the device in whole millimetres (rounded).
    int horzSizeMm() const;
    int vertSizeMm() const;

    // Mapping.
    MapMode setMapMode(MapMode mode);
    MapMode mapMode() const { return s_.mapMode; }
    Point setViewportOrg(Point device);
    Point viewportOrg() const { return s_.viewportOrg; }
    Point setWindowOrg(Point logical);
    Point windowOrg() const { return s_.windowOrg; }
    Point lpToDp(Point logical) const {
        return Point{roundToInt((double(logical.x) - s_.windowOrg.x) * sx_ + s_.viewportOrg.x),
                     roundToInt((double(logical.y) - s_.windowOrg.y) * sy_ + s_.viewportOrg.y)};
    }
    Point dpToLp(Point device) const;
    Rect lpToDp(const Rect& logical) const;
    Rect dpToLp(const Rect& device) const;
    // The whole device area in logical units: in a y-up mapping with the
    // origins at 0 its height is negative.
    Rect clientRect() const { return dpToLp(Rect{0, 0, deviceSize_.cx, deviceSize_.cy}); }
    // Device pixels per logical unit along x and y (y negative in the y-up modes).
    double scaleX() const;
    double scaleY() const;

    // Objects and settings.
    Pen selectPen(const Pen& pen);
    const Pen& pen() const { return s_.pen; }
    Brush selectBrush(const Brush& brush);
    const Brush& brush() const { return s_.brush; }
    LogFont selectFont(const LogFont& font);
    const LogFont& font() const { return s_.font; }
    Color setTextColor(Color c);
    Color textColor() const { return s_.textColor; }
    Color setBkColor(Color c);
    Color bkColor() const { return s_.bkColor; }
    BkMode setBkMode(BkMode m);
    BkMode bkMode() const { return s_.bkMode; }
    unsigned setTextAlign(unsigned flags);
    unsigned textAlign() const { return s_.textAlign; }
    Rop2 setROP2(Rop2 op);
    Rop2 rop2() const { return s_.rop2; }
    ArcDirection setArcDirection(ArcDirection d);
    ArcDirection arcDirection() const { return s_.arcDirection; }
    FillMode setPolyFillMode(FillMode m);
    FillMode polyFillMode() const { return s_.fillMode; }
    Point setBrushOrg(Point device);
    Point brushOrg() const { return s_.brushOrg; }

    // Saves every setting, the selected objects and the current position;
    // restore() puts back the last saved state (nothing when none is saved).
    void save();
    void restore();

    // Drawing, in logical units.
    Point moveTo(Point p); // returns the previous position
    void lineTo(Point p);  // draws and moves; the end pixel is not drawn
    Point currentPosition() const { return s_.position; }
    void polyline(std::span<const Point> points);
    void polygon(std::span<const Point> points); // outline with the pen, inside with the brush
    void rectangle(const Rect& r);               // outline with the pen, inside with the brush
    void ellipse(const Rect& box);
    void arc(const Rect& box, Point start, Point end);
    void pie(const Rect& box, Point start, Point end);
    Color setPixel(Point p, Color c); // returns the colour set
    // Fills with the colour alone: no pen, no raster operation, settings unchanged.
    void fillSolidRect(const Rect& r, Color c);
    void textOut(Point p, const Str& text);
    // Width along the text and cell height of the text in the selected font.
    Size textExtent(const Str& text) const;
    // Copies the bitmap unchanged onto the rectangle from dest with the given
    // logical extent (its own width and height taken as logical units when the
    // extent is left empty).
    void bitBlt(Point dest, const Bitmap& bitmap, Size extent = {});

    // Whether the device leaves out, as wholly off its image, a text of the
    // given number of units at p in the selected font, or a line from a to b
    // with the selected pen: a painter may then skip composing it. A text
    // left out is left out with fewer units too, so a painter may ask with a
    // bound on the length before it makes the text. Devices that keep every
    // item (printers, PDF, recordings) never do.
    virtual bool leavesOutText(Point p, size_t units) const;
    virtual bool leavesOutLine(Point a, Point b) const;
    // The logical x range (first, last) outside which every line with the
    // selected pen is left out; the whole int range on devices that keep
    // every item.
    virtual std::pair<int, int> keptColumns() const;

    // The text a font shows: VNI faces convert from VNI.
    static Str displayText(const LogFont& font, const Str& text);
    static bool isVniFace(const LogFont& font);

protected:
    DC(Size deviceSize, double dpiX, double dpiY, bool printing);

    struct State {
        MapMode mapMode = MapMode::Text;
        Point viewportOrg;
        Point windowOrg;
        Pen pen;
        Brush brush;
        LogFont font;
        Color textColor = colors::black;
        Color bkColor = colors::white;
        BkMode bkMode = BkMode::Opaque;
        unsigned textAlign = 0;
        Rop2 rop2 = Rop2::CopyPen;
        ArcDirection arcDirection = ArcDirection::CounterClockwise;
        FillMode fillMode = FillMode::Alternate;
        Point brushOrg;
        Point position;
    };
    const State& state() const { return s_; }
    void setDevice(Size deviceSize, double dpiX, double dpiY);
    void updateScale();

    enum class ArcKind { Arc, Pie };
    // What a backend draws, in logical units, with the state as it stands.
    virtual void drawLine(Point from, Point to) = 0;
    virtual void drawPolyline(std::span<const Point> points) = 0;
    virtual void drawPolygon(std::span<const Point> points) = 0;
    virtual void drawRectangle(const Rect& r) = 0;
    virtual void drawEllipse(const Rect& box) = 0;
    virtual void drawArc(ArcKind kind, const Rect& box, Point start, Point end) = 0;
    virtual void drawPixel(Point p, Color c) = 0;
    virtual void drawFillRect(const Rect& r, Color c) = 0;
    virtual void drawText(Point p, const Str& text) = 0;
    virtual void drawBitmap(Point dest, Size extent, const Bitmap& bitmap) = 0;
    // Extent of the displayed text in the state's font, logical units.
    virtual Size measureText(const Str& displayed) const = 0;

private:
    // Rounds to the nearest int, halves away from zero; values beyond the int
    // range stay at its ends instead of wrapping. Inline: every point of a
    // paint passes here.
    static int roundToInt(double v) {
        if (!(v > -2147483647.0)) return v != v ? 0 : -2147483647;
        if (v > 2147483647.0) return 2147483647;
        // v - t is exact within the int range.
        const double t = static_cast<double>(static_cast<long long>(v));
        const double f = v - t;
        return static_cast<int>(static_cast<long long>(t) + (f >= 0.5 ? 1 : (f <= -0.5 ? -1 : 0)));
    }

    Size deviceSize_;
    double dpiX_ = 96;
    double dpiY_ = 96;
    // Device pixels per logical unit of the current mapping, kept with it:
    // every point of a paint is scaled by them.
    double sx_ = 1;
    double sy_ = 1;
    bool printing_ = false;
    State s_;
    std::vector<State> saved_;
};

// Puts back, at the end of a scope, the settings and objects found at its start.
class SavedState {
public:
    explicit SavedState(DC& dc) : dc_(dc) { dc_.save(); }
    ~SavedState() { dc_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    DC& dc_;
};

} // namespace lv::gdi
