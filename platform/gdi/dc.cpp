/*
 * Holds the device-independent half of a drawing context: the settings, the mapping between
 * logical and device units, and the checks made before a backend draws. Public drawing calls pass
 * logical coordinates on to the virtual draw functions, which read the settings from the shared
 * state. The scale factors are derived from the mapping mode and the resolution, so whatever
 * changes either of these must call updateScale.
 */
#include "gdi/dc.h"

#include <limits>

#include <cmath>

#include "text/vni.h"

namespace lv::gdi {

namespace {

// 0 stands for a mode without a physical unit; updateScale then uses a scale of 1.
double unitsPerInch(MapMode m) {
    switch (m) {
        case MapMode::LoMetric: return 254.0;
        case MapMode::LoEnglish: return 100.0;
        case MapMode::Text: break;
    }
    return 0.0;
}

} // namespace

// A resolution that is not positive becomes 96, so later divisions by it are never by zero.
// setDevice instead keeps the previous resolution in that case.
DC::DC(Size deviceSize, double dpiX, double dpiY, bool printing)
    : deviceSize_(deviceSize), dpiX_(dpiX > 0 ? dpiX : 96), dpiY_(dpiY > 0 ? dpiY : 96), printing_(printing) {
    updateScale();
}

void DC::setDevice(Size deviceSize, double dpiX, double dpiY) {
    deviceSize_ = deviceSize;
    if (dpiX > 0) dpiX_ = dpiX;
    if (dpiY > 0) dpiY_ = dpiY;
    updateScale();
}

// At 96 dpi LoEnglish gives 96 / 100 = 0.96 pixels per unit along x and -0.96 along y.
void DC::updateScale() {
    const double u = unitsPerInch(s_.mapMode);
    sx_ = u > 0 ? dpiX_ / u : 1.0;
    sy_ = u > 0 ? -dpiY_ / u : 1.0;
}

// For example, 960 pixels at 96 dpi are 960 * 25.4 / 96 = 254 mm.
int DC::horzSizeMm() const { return roundToInt(deviceSize_.cx * 25.4 / dpiX_); }
int DC::vertSizeMm() const { return roundToInt(deviceSize_.cy * 25.4 / dpiY_); }

double DC::scaleX() const { return sx_; }

double DC::scaleY() const { return sy_; }

MapMode DC::setMapMode(MapMode mode) {
    const MapMode old = s_.mapMode;
    s_.mapMode = mode;
    updateScale();
    return old;
}

Point DC::setViewportOrg(Point device) {
    const Point old = s_.viewportOrg;
    s_.viewportOrg = device;
    return old;
}

Point DC::setWindowOrg(Point logical) {
    const Point old = s_.windowOrg;
    s_.windowOrg = logical;
    return old;
}

bool DC::leavesOutText(Point, size_t) const { return false; }

bool DC::leavesOutLine(Point, Point) const { return false; }

std::pair<int, int> DC::keptColumns() const {
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// Inverts lpToDp. In LoEnglish at 96 dpi with the origins at 0, device y 96 becomes 96 / -0.96 =
// -100, one inch down.
Point DC::dpToLp(Point p) const {
    return Point{roundToInt((double(p.x) - s_.viewportOrg.x) / scaleX() + s_.windowOrg.x),
                 roundToInt((double(p.y) - s_.viewportOrg.y) / scaleY() + s_.windowOrg.y)};
}

// The two corners are mapped separately and not reordered, so a y-up mapping flips the sign of the
// height.
Rect DC::lpToDp(const Rect& r) const {
    const Point a = lpToDp(Point{r.left, r.top});
    const Point b = lpToDp(Point{r.right, r.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Rect DC::dpToLp(const Rect& r) const {
    const Point a = dpToLp(Point{r.left, r.top});
    const Point b = dpToLp(Point{r.right, r.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Pen DC::selectPen(const Pen& pen) {
    Pen old = s_.pen;
    s_.pen = pen;
    return old;
}

Brush DC::selectBrush(const Brush& brush) {
    Brush old = s_.brush;
    s_.brush = brush;
    return old;
}

LogFont DC::selectFont(const LogFont& font) {
    const LogFont old = s_.font;
    s_.font = font;
    return old;
}

Color DC::setTextColor(Color c) {
    const Color old = s_.textColor;
    s_.textColor = c;
    return old;
}

Color DC::setBkColor(Color c) {
    const Color old = s_.bkColor;
    s_.bkColor = c;
    return old;
}

BkMode DC::setBkMode(BkMode m) {
    const BkMode old = s_.bkMode;
    s_.bkMode = m;
    return old;
}

unsigned DC::setTextAlign(unsigned flags) {
    const unsigned old = s_.textAlign;
    s_.textAlign = flags;
    return old;
}

Rop2 DC::setROP2(Rop2 op) {
    const Rop2 old = s_.rop2;
    s_.rop2 = op;
    return old;
}

ArcDirection DC::setArcDirection(ArcDirection d) {
    const ArcDirection old = s_.arcDirection;
    s_.arcDirection = d;
    return old;
}

FillMode DC::setPolyFillMode(FillMode m) {
    const FillMode old = s_.fillMode;
    s_.fillMode = m;
    return old;
}

Point DC::setBrushOrg(Point device) {
    const Point old = s_.brushOrg;
    s_.brushOrg = device;
    return old;
}

void DC::save() { saved_.push_back(s_); }

void DC::restore() {
    if (saved_.empty()) return;
    s_ = std::move(saved_.back());
    saved_.pop_back();
    // The scale factors are not part of State, so they are worked out again from the restored
    // mapping mode and the present resolution.
    updateScale();
}

Point DC::moveTo(Point p) {
    const Point old = s_.position;
    s_.position = p;
    return old;
}

void DC::lineTo(Point p) {
    const Point from = s_.position;
    // The position moves before the backend draws, so drawLine must take its start from the
    // argument, not from the state.
    s_.position = p;
    drawLine(from, p);
}

void DC::polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    drawPolyline(points);
}

void DC::polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    drawPolygon(points);
}

void DC::rectangle(const Rect& r) { drawRectangle(r); }
void DC::ellipse(const Rect& box) { drawEllipse(box); }
void DC::arc(const Rect& box, Point start, Point end) { drawArc(ArcKind::Arc, box, start, end); }
void DC::pie(const Rect& box, Point start, Point end) { drawArc(ArcKind::Pie, box, start, end); }

Color DC::setPixel(Point p, Color c) {
    drawPixel(p, c);
    return c;
}

void DC::fillSolidRect(const Rect& r, Color c) { drawFillRect(r, c); }

// The backend gets the text unconverted, whereas textExtent converts it before measuring.
void DC::textOut(Point p, const Str& text) {
    if (text.isEmpty()) return;
    drawText(p, text);
}

Size DC::textExtent(const Str& text) const { return measureText(displayText(s_.font, text)); }

void DC::bitBlt(Point dest, const Bitmap& bitmap, Size extent) {
    if (bitmap.isNull()) return;
    // The bitmap's own size is used when both extents are 0; if just one is 0, the extent is
    // passed on as given.
    if (extent.cx == 0 && extent.cy == 0) extent = Size{bitmap.width(), bitmap.height()};
    drawBitmap(dest, extent, bitmap);
}

// The tests stop at the first mismatch, so a face name shorter than three letters fails at its
// terminator.
bool DC::isVniFace(const LogFont& font) {
    return (font.lfFaceName[0] == u'V' || font.lfFaceName[0] == u'v') &&
           (font.lfFaceName[1] == u'N' || font.lfFaceName[1] == u'n') &&
           (font.lfFaceName[2] == u'I' || font.lfFaceName[2] == u'i');
}

Str DC::displayText(const LogFont& font, const Str& text) { return isVniFace(font) ? vniToUnicode(text) : text; }

} // namespace lv::gdi
