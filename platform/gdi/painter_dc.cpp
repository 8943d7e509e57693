/*
 * Carries out drawing calls given in logical units on a QPainter. The draw methods map their
 * points to device pixels, leave out lines and texts wholly off an image, and hand lines and
 * shapes to paint, which draws them directly or combines them with the target by the current
 * raster operation. Pen, brush, font and modes are read from the shared drawing state at the time
 * of the call, and the painter is put back afterwards. One painter stays open on the target until
 * retarget moves it or the object ends.
 */
#include "gdi/painter_dc.h"

#include "gdi/faces.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lv::gdi {

namespace {

QColor qc(Color c) { return QColor(c.r, c.g, c.b); }

QPoint qp(Point p) { return QPoint(p.x, p.y); }

// Device points handed to the painter stay well inside the int range, so that
// widths and heights of boxes cannot overflow.
constexpr int farLimit = 1 << 29;
// Two clamped points differ by at most 2^30, which still fits an int.
QPoint near(Point p) { return QPoint(std::clamp(p.x, -farLimit, farLimit), std::clamp(p.y, -farLimit, farLimit)); }

QString qs(const Str& s) { return QString::fromUtf16(s.units().data(), static_cast<qsizetype>(s.units().size())); }

// The source is the colour being drawn, the destination the pixel already there. Nop and CopyPen
// have no raster mode here because paint deals with both before asking.
QPainter::CompositionMode compositionOf(Rop2 op) {
    switch (op) {
        case Rop2::Black: return QPainter::RasterOp_ClearDestination;
        case Rop2::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
        case Rop2::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
        case Rop2::NotCopyPen: return QPainter::RasterOp_NotSource;
        case Rop2::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
        case Rop2::Not: return QPainter::RasterOp_NotDestination;
        case Rop2::XorPen: return QPainter::RasterOp_SourceXorDestination;
        case Rop2::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
        case Rop2::MaskPen: return QPainter::RasterOp_SourceAndDestination;
        case Rop2::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
        case Rop2::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
        case Rop2::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
        case Rop2::MergePen: return QPainter::RasterOp_SourceOrDestination;
        case Rop2::White: return QPainter::RasterOp_SetDestination;
        case Rop2::Nop:
        case Rop2::CopyPen: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Zero and one colour the bits of a mono picture; a colour picture ignores them.
QImage imageOf(const Bitmap& b, Color zero, Color one) {
    QImage img(b.width(), b.height(), QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            const Color c = b.pixel(x, y, zero, one);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return img;
}

// Visual angle (degrees, counter-clockwise, y down on the device) of the
// radial through p, turned into the ellipse's parametric angle, which is what
// the painter's arcs take.
double parametricAngle(const QRectF& r, QPoint p) {
    const double cx = r.center().x();
    const double cy = r.center().y();
    const double a = std::atan2(-(p.y() - cy), p.x() - cx);
    // The floor keeps a flat box from turning both arguments of atan2 into 0 and losing the
    // direction.
    const double rx = std::max(r.width() / 2, 1e-9);
    const double ry = std::max(r.height() / 2, 1e-9);
    // On an ellipse 200 wide and 100 high, a point seen at 45 degrees gives atan2(2, 1), about
    // 63.4 degrees.
    return std::atan2(rx * std::sin(a), ry * std::cos(a)) * 180.0 / std::numbers::pi;
}

Qt::PenStyle styleOf(PenStyle s) {
    switch (s) {
        case PenStyle::Null: return Qt::NoPen;
        case PenStyle::Solid: return Qt::SolidLine;
        default: return Qt::CustomDashLine;
    }
}

// Qt counts these lengths in pen widths, dash and gap in turn, so a pen three pixels wide draws
// the Dash style as 54 on and 18 off.
QList<qreal> dashesOf(PenStyle s) {
    switch (s) {
        case PenStyle::Dash: return {18, 6};
        case PenStyle::Dot: return {3, 3};
        case PenStyle::DashDot: return {9, 6, 3, 6};
        case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

} // namespace

// Dots per metre times 0.0254 is dots per inch: 3780 gives about 96. The image is borrowed and
// must outlive this object or its use as the target.
PainterDC::PainterDC(QImage& image, bool printing)
    : DC(Size{image.width(), image.height()}, image.dotsPerMeterX() * 0.0254, image.dotsPerMeterY() * 0.0254, printing),
      device_(&image), image_(&image) {
    if (painter_.begin(&image)) painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterDC::PainterDC(QPaintDevice& device, bool printing)
    : DC(Size{device.width(), device.height()}, device.logicalDpiX(), device.logicalDpiY(), printing),
      device_(&device) {
    if (painter_.begin(&device)) painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterDC::~PainterDC() {
    // When begin has failed the painter is inactive and there is nothing to end.
    if (painter_.isActive()) painter_.end();
}

// Size and resolution are read again from the device, while the painter stays open across pages.
void PainterDC::pageStarted() {
    setDevice(Size{device_->width(), device_->height()}, device_->logicalDpiX(), device_->logicalDpiY());
}

void PainterDC::retarget(QImage& image) {
    // A painter works on one device at a time, so the old target has to be finished before begin
    // is called on the new one.
    if (painter_.isActive()) painter_.end();
    device_ = &image;
    image_ = &image;
    setDevice(Size{image.width(), image.height()}, image.dotsPerMeterX() * 0.0254, image.dotsPerMeterY() * 0.0254);
    // The kept font was made with the old target's metrics. A scale of 0 matches no usable scale,
    // so qtFont makes it anew.
    cachedScale_ = 0;
    if (painter_.begin(&image)) painter_.setRenderHint(QPainter::Antialiasing, false);
}

int PainterDC::penPixels() const {
    // The effective pen differs in its style only.
    return std::max(1, static_cast<int>(std::lround(state().pen.width * std::abs(scaleX()))));
}

// The colour is separate so that render can draw the same line in the background colour. The width
// comes from the selected pen through penPixels, not from the argument, so pass only that pen or a
// variant of it.
QPen PainterDC::qtPen(const Pen& pen, QColor colour) const {
    const Pen p = pen.effective();
    QPen q(colour);
    q.setStyle(styleOf(p.style));
    const int px = penPixels();
    q.setWidth(px);
    if (q.style() == Qt::CustomDashLine) q.setDashPattern(dashesOf(p.style));
    q.setCapStyle(px > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(px > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return q;
}

QBrush PainterDC::qtBrush() const {
    const Brush& b = state().brush;
    switch (b.style) {
        case BrushStyle::Null: return Qt::NoBrush;
        case BrushStyle::Solid: return QBrush(qc(b.color));
        case BrushStyle::Pattern:
            // A pattern brush without a tile leaves the inside unpainted.
            if (b.tile.isNull()) return Qt::NoBrush;
            // The fills select the same tile again and again: keep the last one made.
            if (!(cachedTile_ == b.tile && cachedTileText_ == state().textColor && cachedTileBk_ == state().bkColor)) {
                // The two colours belong to the key because a mono tile has none of its own: its 0
                // bits take the text colour, its 1 bits the background colour.
                cachedTile_ = b.tile;
                cachedTileText_ = state().textColor;
                cachedTileBk_ = state().bkColor;
                cachedTileBrush_ = QBrush(imageOf(b.tile, cachedTileText_, cachedTileBk_));
            }
            return cachedTileBrush_;
    }
    return Qt::NoBrush;
}

// Right and bottom are exclusive, and a mapping that flips an axis swaps the corners, hence the
// sorting before 1 is taken off. From 10 to 20 at scale 1 the box covers pixels 10 to 19; equal
// edges give an empty box.
QRect PainterDC::deviceBox(const Rect& r) const {
    const QPoint a = near(lpToDp(Point{r.left, r.top}));
    const QPoint b = near(lpToDp(Point{r.right, r.bottom}));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// Leaves its pen, brush and origin set on p, so the caller must restore p or throw it away. The
// shape may run twice and has to draw the same thing both times.
void PainterDC::render(QPainter& p, bool fills, const Shape& shape) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrushOrigin(qp(state().brushOrg));
    const Pen pen = state().pen.effective();
    QBrush brush = fills ? qtBrush() : QBrush(Qt::NoBrush);
    const bool styled = pen.style != PenStyle::Solid && pen.style != PenStyle::Null;
    if (styled && state().bkMode == BkMode::Opaque) {
        // The gaps of a styled pen show the background colour.
        Pen solid = pen;
        solid.style = PenStyle::Solid;
        p.setPen(qtPen(solid, qc(state().bkColor)));
        p.setBrush(brush);
        shape(p);
        // The first pass has filled the inside; the second adds only the dashes over the solid
        // line.
        brush = Qt::NoBrush;
    }
    p.setPen(qtPen(pen, qc(pen.color)));
    p.setBrush(brush);
    shape(p);
}

// Bounds are the device pixels of the shape without its pen. They matter only on the layer route,
// where they decide how large the layer is.
void PainterDC::paint(const QRect& bounds, bool fills, const Shape& shape) {
    const Rop2 op = state().rop2;
    if (op == Rop2::Nop) return;
    // Without an image to combine with, every operation but Nop paints plainly.
    if (op == Rop2::CopyPen || !image_) {
        painter_.save();
        render(painter_, fills, shape);
        painter_.restore();
        return;
    }
    // The shape is drawn once into a layer (outline over inside, so no pixel is
    // touched twice) and the layer's pixels are combined with the target.
    const int grow = penPixels() + 2;
    const QRect box =
        bounds.adjusted(-grow, -grow, grow, grow).intersected(QRect(0, 0, image_->width(), image_->height()));
    if (box.isEmpty()) return;
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting transparent is what lets the alpha mask tell drawn pixels from the rest.
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the layer is read.
        QPainter lp(&layer);
        // Shapes keep their device coordinates: with the box at 40, 30 the point 45, 33 lands on
        // 5, 3 of the layer.
        lp.translate(-box.topLeft());
        render(lp, fills, shape);
    }
    const QRegion covered(QBitmap::fromImage(layer.createAlphaMask()));
    // A null pen with no filling brush draws nothing.
    if (covered.isEmpty()) return;
    painter_.save();
    // Without the clip, an operation such as Not would also invert the pixels of the box that the
    // shape never touched.
    painter_.setClipRegion(covered.translated(box.topLeft()));
    painter_.setCompositionMode(compositionOf(op));
    painter_.drawImage(box.topLeft(), layer);
    painter_.restore();
}

bool PainterDC::offImage(const QRect& bounds, double reach) const {
    if (!image_) return false;
    // Capping the reach at farLimit keeps the sums below within an int, since the bounds are
    // clamped to the same limit. On an image 800 wide with a reach of 4, a box starting at 804 is
    // off and one starting at 803 is not.
    const int r = static_cast<int>(std::min(std::ceil(reach), double{farLimit}));
    return bounds.right() + r < 0 || bounds.bottom() + r < 0 || bounds.left() - r >= image_->width() ||
           bounds.top() - r >= image_->height();
}

// Gives the answer drawLine itself acts on, from the same box and margin, so the two must change
// together.
bool PainterDC::leavesOutLine(Point from, Point to) const {
    return offImage(QRect(near(lpToDp(from)), near(lpToDp(to))).normalized(), penPixels() + 2);
}

std::pair<int, int> PainterDC::keptColumns() const {
    if (!image_) return DC::keptColumns();
    // A line is kept while its device x reaches -r .. width - 1 + r; a
    // logical x lands on the pixel its rounding gives, so the range is
    // widened by a unit on each side.
    const double r = penPixels() + 2 + 0.5;
    const double sx = scaleX();
    // With an image 800 wide, a one-pixel pen, scale 2 and both origins 0, r is 3.5, a is -1.75
    // and b is 401.25, so columns -3 to 403 are kept.
    const double a = (-r - viewportOrg().x) / sx + windowOrg().x;
    const double b = (image_->width() - 1 + r - viewportOrg().x) / sx + windowOrg().x;
    // A negative scale puts a to the right of b, so the ends are sorted first.
    const double lo = std::floor(std::min(a, b)) - 1, hi = std::ceil(std::max(a, b)) + 1;
    const double far = std::numeric_limits<int>::max();
    // A very small scale can push the ends past the int range, where the cast would be undefined.
    return {static_cast<int>(std::clamp(lo, -far, far)), static_cast<int>(std::clamp(hi, -far, far))};
}

bool PainterDC::leavesOutText(Point p, size_t units) const {
    // The reference point counts as one pixel and the reach stands for the whole text, so no font
    // is needed.
    return offImage(QRect(near(lpToDp(p)), QSize(1, 1)), textReach(state().font, units));
}

void PainterDC::drawLine(Point from, Point to) {
    const QPoint a = near(lpToDp(from));
    const QPoint b = near(lpToDp(to));
    if (offImage(QRect(a, b).normalized(), penPixels() + 2)) return;
    // The points are captured already mapped, so the shape draws the same pixels on the painter
    // and on a layer.
    paint(QRect(a, b).normalized(), false, [a, b](QPainter& p) { p.drawLine(a, b); });
}

void PainterDC::drawPolyline(std::span<const Point> points) {
    QPolygon poly;
    for (const Point& pt : points) poly << near(lpToDp(pt));
    if (offImage(poly.boundingRect(), penPixels() + 2)) return;
    paint(poly.boundingRect(), false, [poly](QPainter& p) { p.drawPolyline(poly); });
}

void PainterDC::drawPolygon(std::span<const Point> points) {
    QPolygon poly;
    for (const Point& pt : points) poly << near(lpToDp(pt));
    // The rule decides parts the outline goes round twice: the middle of a five-pointed star is
    // filled by Winding and left open by the other.
    const Qt::FillRule rule = state().fillMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    paint(poly.boundingRect(), true, [poly, rule](QPainter& p) { p.drawPolygon(poly, rule); });
}

void PainterDC::drawRectangle(const Rect& r) {
    const QRect box = deviceBox(r);
    // The outline runs on the first and last pixel rows and columns of the box.
    const QRect path(box.topLeft(), QSize(box.width() - 1, box.height() - 1));
    paint(box, true, [path](QPainter& p) { p.drawRect(path); });
}

void PainterDC::drawEllipse(const Rect& r) {
    const QRect box = deviceBox(r);
    const QRect path(box.topLeft(), QSize(box.width() - 1, box.height() - 1));
    paint(box, true, [path](QPainter& p) { p.drawEllipse(path); });
}

void PainterDC::drawArc(ArcKind kind, const Rect& r, Point start, Point end) {
    const QRect box = deviceBox(r);
    const QRectF path(box.topLeft(), QSizeF(box.width() - 1, box.height() - 1));
    // Start and end only give directions from the centre; they need not lie on the ellipse.
    const double a0 = parametricAngle(path, near(lpToDp(start)));
    const double a1 = parametricAngle(path, near(lpToDp(end)));
    double sweep;
    if (state().arcDirection == ArcDirection::CounterClockwise) {
        // Both angles lie between -180 and 180, so adding 720 keeps the remainder from being
        // negative. From 90 to 0 the sweep is 270 this way and -90 the other way.
        sweep = std::fmod(a1 - a0 + 720.0, 360.0);
        // Equal directions mean the whole ellipse, not an empty arc.
        if (sweep <= 0) sweep = 360.0;
    } else {
        sweep = -std::fmod(a0 - a1 + 720.0, 360.0);
        if (sweep >= 0) sweep = -360.0;
    }
    QPainterPath pp;
    if (kind == ArcKind::Pie) {
        pp.moveTo(path.center());
        pp.arcTo(path, a0, sweep);
        pp.closeSubpath();
    } else {
        // Moving to the start of the arc first avoids a line leading to it from the path's origin.
        pp.arcMoveTo(path, a0);
        pp.arcTo(path, a0, sweep);
    }
    // Only a pie encloses an area, so only a pie takes the brush.
    paint(box, kind == ArcKind::Pie, [pp](QPainter& p) { p.drawPath(pp); });
}

// The colour goes straight onto the target; pen and raster operation play no part, as in
// drawFillRect.
void PainterDC::drawPixel(Point p, Color c) {
    const QPoint d = near(lpToDp(p));
    painter_.fillRect(QRect(d, QSize(1, 1)), qc(c));
}

void PainterDC::drawFillRect(const Rect& r, Color c) { painter_.fillRect(deviceBox(r), qc(c)); }

// Drawing and measuring both take their font from here, so a text is measured in the font it is
// drawn with.
QFont PainterDC::qtFont(const LogFont& lf) const {
    const double sy = std::abs(scaleY());
    if (cachedScale_ == sy && cachedFont_ == lf) return cachedQtFont_;
    cachedQtFont_ = qtFontFor(lf, scaleX(), scaleY(), dpiY(), device_);
    cachedFont_ = lf;
    cachedScale_ = sy;
    return cachedQtFont_;
}

// How far from its reference point a text of n units can reach on the
// device, whatever its alignment, turn and face: generous, since only texts
// wholly beyond it are left out, and it is known before the font is made.
double PainterDC::textReach(const LogFont& lf, size_t units) const {
    const double sy = std::abs(scaleY());
    const double em = lf.lfHeight == 0 ? 12.0 * dpiY() / 72.0 : std::abs(lf.lfHeight) * sy;
    double glyph = 2.0 * em;
    if (lf.lfWidth != 0) glyph = std::max(glyph, 4.0 * std::abs(lf.lfWidth) * std::abs(scaleX()));
    // Ten units at height -20, scale 1 and no set width give an em of 20, a glyph of 40 and a
    // reach of 864 pixels.
    return 2.0 * static_cast<double>(units) * glyph + 3.0 * em + 4.0;
}

void PainterDC::drawText(Point p, const Str& text) {
    const LogFont& lf = state().font;
    // Labels off the image are many on a long sheet and laying them out is
    // the dearest part of a paint.
    if (leavesOutText(p, text.units().size())) return;
    const QFont f = qtFont(lf);
    // Width and drawing both use the text displayText returns, not the one passed in.
    const QString s = qs(displayText(lf, text));
    const QFontMetricsF m(f, device_);
    const unsigned flags = state().textAlign;
    const unsigned across = flags & align::horizontalMask;
    // Measuring lays the text out once more: only a centred or right-aligned
    // text and an opaque box need its width.
    const bool measured = across == align::center || across == align::right || state().bkMode == BkMode::Opaque;
    const double w = measured ? m.horizontalAdvance(s) : 0.0;
    const double ascent = m.ascent();
    const double descent = m.descent();
    double dx = 0;
    if (across == align::center) dx = -w / 2;
    else if (across == align::right) dx = -w;
    // With an ascent of 15 and a descent of 4, dy is 15 for top, 0 for baseline and -4 for bottom,
    // which puts the top of the opaque box at 0, -15 and -19.
    double dy = ascent; // top: the baseline lies an ascent below
    if ((flags & align::verticalMask) == align::baseline) dy = 0;
    else if ((flags & align::verticalMask) == align::bottom) dy = -descent;
    // Text mapping: counter-clockwise on the device; y-up mappings: clockwise.
    const double degrees = lf.lfEscapement / 10.0;
    // The painter turns clockwise for positive angles, so an escapement of 900 becomes -90 in Text
    // mapping.
    const double turn = state().mapMode == MapMode::Text ? -degrees : degrees;

    painter_.save();
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Moving before turning makes the text turn about its reference point, with the alignment
    // offsets measured along the turned line.
    painter_.translate(near(lpToDp(p)));
    painter_.rotate(turn);
    // The box is filled before the text, which it would otherwise cover.
    if (state().bkMode == BkMode::Opaque)
        painter_.fillRect(QRectF(dx, dy - ascent, w, ascent + descent), qc(state().bkColor));
    painter_.setFont(f);
    painter_.setPen(qc(state().textColor));
    painter_.drawText(QPointF(dx, dy), s);
    painter_.restore();
}

// The text is taken as already converted for display, and its size is that of the unturned line.
// Pixels are divided back into logical units: 45 pixels at a scale of 1.5 are 30 units.
Size PainterDC::measureText(const Str& displayed) const {
    const QFontMetricsF m(qtFont(state().font), device_);
    const double w = m.horizontalAdvance(qs(displayed));
    const double h = m.ascent() + m.descent();
    return Size{static_cast<int>(std::lround(w / std::abs(scaleX()))),
                static_cast<int>(std::lround(h / std::abs(scaleY())))};
}

void PainterDC::drawBitmap(Point dest, Size extent, const Bitmap& bitmap) {
    const QPoint a = near(lpToDp(dest));
    // Adding in long long keeps a destination near the int limit from overflowing; the sum is then
    // cut to the int range.
    auto sum = [](int a, int b) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, -2147483647LL, 2147483647LL));
    };
    const QPoint b = near(lpToDp(Point{sum(dest.x, extent.cx), sum(dest.y, extent.cy)}));
    // A negative extent or a flipped axis only moves the box; the picture is not mirrored.
    const QRect target(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    if (target.isEmpty()) return;
    painter_.save();
    // Stretched pixels keep hard edges instead of blending.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.drawImage(target, imageOf(bitmap, state().textColor, state().bkColor));
    painter_.restore();
}

} // namespace lv::gdi
