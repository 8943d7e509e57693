/*
 * Logs drawing calls with the settings in force at that moment, and renders the log as text or as
 * boxes. Each draw override has add() append an entry holding a copy of the state, then fills in
 * what its shape needs. Logged texts and layout queries share one metric, measure(), so their
 * sizes agree. bounds() later works from the entry alone, without the context.
 */
#include "gdi/recording_dc.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "gdi/faces.h"

namespace lv::gdi {

namespace {

std::string pt(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string hex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

std::string corners(const Rect& r) { return pt(Point{r.left, r.top}) + " " + pt(Point{r.right, r.bottom}); }

} // namespace

std::string DrawOp::describe() const {
    std::string s;
    auto points_ = [&] {
        for (const Point& p : points) s += " " + pt(p);
    };
    switch (kind) {
        case Kind::Line:
            s = "line";
            points_();
            break;
        case Kind::Polyline:
            s = "polyline";
            points_();
            break;
        case Kind::Polygon:
            s = "polygon";
            points_();
            break;
        case Kind::Rectangle: s = "rect " + corners(rect); break;
        case Kind::Ellipse: s = "ellipse " + corners(rect); break;
        case Kind::Arc:
            s = "arc " + corners(rect);
            points_();
            break;
        case Kind::Pie:
            s = "pie " + corners(rect);
            points_();
            break;
        case Kind::Pixel:
            s = "pixel";
            points_();
            s += " " + hex(color);
            break;
        case Kind::FillRect: s = "fill " + corners(rect) + " " + hex(color); break;
        case Kind::Text:
            s = "text";
            points_();
            s += " \"" + text.toUtf8() + "\"";
            break;
        case Kind::Bitmap:
            s = "bitmap";
            points_();
            s += " " + std::to_string(extent.cx) + "x" + std::to_string(extent.cy);
            break;
    }
    return s;
}

Rect DrawOp::bounds(bool ink) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Rounds outwards, so a fraction of a unit still counts as covered. The first point replaces
    // the starting zeros, which would otherwise stretch the box to the origin.
    const auto grow = [&](double x, double y, bool first) {
        const int fx = static_cast<int>(std::floor(x)), cx = static_cast<int>(std::ceil(x));
        const int fy = static_cast<int>(std::floor(y)), cy = static_cast<int>(std::ceil(y));
        if (first) {
            x0 = fx, x1 = cx, y0 = fy, y1 = cy;
            return;
        }
        x0 = std::min(x0, fx), x1 = std::max(x1, cx), y0 = std::min(y0, fy), y1 = std::max(y1, cy);
    };
    switch (kind) {
        case Kind::Rectangle:
        case Kind::Ellipse:
        case Kind::FillRect:
        case Kind::Arc:
        case Kind::Pie:
            grow(rect.left, rect.top, true);
            // The second corner may lie on either side: a y-up rect 0,0 100,-50 comes out with top
            // -50 and bottom 0. An arc gives its whole box, not just the part it sweeps.
            grow(rect.right, rect.bottom, false);
            return Rect{x0, y0, x1, y1};
        case Kind::Bitmap:
            grow(points[0].x, points[0].y, true);
            grow(points[0].x + static_cast<double>(extent.cx), points[0].y + static_cast<double>(extent.cy), false);
            return Rect{x0, y0, x1, y1};
        case Kind::Text: {
            // The cell in the text's own frame (x along the text, y down from the
            // baseline), placed by the alignment as the painter places it, turned
            // by the escapement and put into the mapping's y direction.
            const double w = extent.cx, cell = extent.cy, asc = ascent;
            // dx and dy lead from the anchor to the start of the baseline. With width 20, cell 20
            // and ascent 16, centre gives dx -10; top gives dy 16, baseline 0 and bottom -4.
            double dx = 0, dy = asc;
            // Compared under the mask because the flags share bits: center 6 contains right 2 and
            // baseline 24 contains bottom 8, so testing single bits would mix them up.
            if ((textAlign & align::horizontalMask) == align::center) dx = -w / 2;
            else if ((textAlign & align::horizontalMask) == align::right) dx = -w;
            if ((textAlign & align::verticalMask) == align::baseline) dy = 0;
            else if ((textAlign & align::verticalMask) == align::bottom) dy = -(cell - asc);
            const bool yUp = mapMode != MapMode::Text;
            const double degrees = font.lfEscapement / 10.0;
            // lfEscapement counts tenths of a degree. 900 runs the text up the page in Text mode
            // and down the page in the y-up modes, so the sign depends on the mapping.
            const double turn = (yUp ? degrees : -degrees) * std::numbers::pi / 180.0;
            const double c = std::cos(turn), s = std::sin(turn);
            bool first = true;
            // After a turn, different corners can be outermost, so all four are tried. Unturned,
            // centred on the baseline at 100,0 in a y-up mode, the 20 by 20 cell covers 90,-4 to
            // 110,16.
            for (const double u : {dx, dx + w})
                for (const double v : {ink ? dy - inkAbove : dy - asc, ink ? dy + inkBelow : dy - asc + cell}) {
                    const double ux = u * c - v * s, uy = u * s + v * c; // device frame, y down
                    grow(points[0].x + ux, points[0].y + (yUp ? -uy : uy), first);
                    first = false;
                }
            return Rect{x0, y0, x1, y1};
        }
        default: break;
    }
    if (points.empty()) return Rect{};
    for (size_t i = 0; i < points.size(); ++i) grow(points[i].x, points[i].y, i == 0);
    return Rect{x0, y0, x1, y1};
}

RecordingDC::RecordingDC(Size deviceSize, double dpi, bool printing) : DC(deviceSize, dpi, dpi, printing) {}

std::string RecordingDC::dump() const {
    std::string s;
    for (const DrawOp& op : ops_) s += op.describe() + "\n";
    return s;
}

// The settings are copied, so later changes of the context do not reach the entry. Use the
// returned reference only until the next add(), because the vector may move its entries.
DrawOp& RecordingDC::add(DrawOp::Kind kind) {
    const State& st = state();
    DrawOp op;
    op.kind = kind;
    op.pen = st.pen.effective();
    op.brush = st.brush;
    op.font = st.font;
    op.textColor = st.textColor;
    op.bkColor = st.bkColor;
    op.bkMode = st.bkMode;
    op.textAlign = st.textAlign;
    op.rop2 = st.rop2;
    op.arcDirection = st.arcDirection;
    op.fillMode = st.fillMode;
    op.mapMode = st.mapMode;
    ops_.push_back(std::move(op));
    return ops_.back();
}

void RecordingDC::drawLine(Point from, Point to) { add(DrawOp::Kind::Line).points = {from, to}; }

void RecordingDC::drawPolyline(std::span<const Point> points) {
    add(DrawOp::Kind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDC::drawPolygon(std::span<const Point> points) {
    add(DrawOp::Kind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingDC::drawRectangle(const Rect& r) { add(DrawOp::Kind::Rectangle).rect = r; }

void RecordingDC::drawEllipse(const Rect& box) { add(DrawOp::Kind::Ellipse).rect = box; }

void RecordingDC::drawArc(ArcKind kind, const Rect& box, Point start, Point end) {
    DrawOp& op = add(kind == ArcKind::Pie ? DrawOp::Kind::Pie : DrawOp::Kind::Arc);
    op.rect = box;
    op.points = {start, end};
}

void RecordingDC::drawPixel(Point p, Color c) {
    DrawOp& op = add(DrawOp::Kind::Pixel);
    op.points = {p};
    op.color = c;
}

void RecordingDC::drawFillRect(const Rect& r, Color c) {
    DrawOp& op = add(DrawOp::Kind::FillRect);
    op.rect = r;
    op.color = c;
}

void RecordingDC::drawText(Point p, const Str& text) {
    DrawOp& op = add(DrawOp::Kind::Text);
    op.points = {p};
    op.text = text;
    // Measured as displayed but logged as passed; measure() also writes the ascent and ink fields
    // into the same entry.
    op.extent = measure(displayText(op.font, text), &op);
}

void RecordingDC::drawBitmap(Point dest, Size extent, const Bitmap&) {
    DrawOp& op = add(DrawOp::Kind::Bitmap);
    op.points = {dest};
    op.extent = extent;
}

Size RecordingDC::measureText(const Str& displayed) const { return measure(displayed, nullptr); }

Size RecordingDC::measure(const Str& displayed, DrawOp* op) const {
    const LogFont& f = state().font;
    if (realFaces_) {
        // The font is sized in device pixels, so each metric is divided by the scale; absolute
        // values keep sizes positive when y points up.
        const QFontMetricsF m(qtFontFor(f, scaleX(), scaleY(), dpiY(), nullptr));
        const QString s =
            QString::fromUtf16(displayed.units().data(), static_cast<qsizetype>(displayed.units().size()));
        const double sx = std::abs(scaleX()), sy = std::abs(scaleY());
        if (op) {
            // The ink box has the baseline at 0 and y down, so its top is negative above the
            // baseline. Glyphs that end above it, such as a quotation mark, can make inkBelow
            // negative.
            const QRectF ink = m.tightBoundingRect(s);
            op->ascent = static_cast<int>(std::lround(m.ascent() / sy));
            op->inkAbove = static_cast<int>(std::ceil(-ink.top() / sy));
            op->inkBelow = static_cast<int>(std::ceil(ink.bottom() / sy));
        }
        return Size{static_cast<int>(std::lround(m.horizontalAdvance(s) / sx)),
                    static_cast<int>(std::lround((m.ascent() + m.descent()) / sy))};
    }
    // With lfHeight and lfWidth both 0 a character is 8 wide in a cell of 16, so Km measures 16 by
    // 16.
    const int height = f.lfHeight == 0 ? 16 : std::abs(f.lfHeight);
    const int charWidth = f.lfWidth != 0 ? std::abs(f.lfWidth) : std::max(1, height / 2);
    if (op) {
        // The remainder goes below, so both parts add up to the cell despite integer division: 16
        // gives 12 and 4.
        op->ascent = op->inkAbove = height * 4 / 5;
        op->inkBelow = height - op->ascent;
    }
    return Size{displayed.length() * charWidth, height};
}

} // namespace lv::gdi
