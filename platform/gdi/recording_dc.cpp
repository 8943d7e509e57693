#include "gdi/recording_dc.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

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
    case Kind::Line: s = "line"; points_(); break;
    case Kind::Polyline: s = "polyline"; points_(); break;
    case Kind::Polygon: s = "polygon"; points_(); break;
    case Kind::Rectangle: s = "rect " + corners(rect); break;
    case Kind::Ellipse: s = "ellipse " + corners(rect); break;
    case Kind::Arc: s = "arc " + corners(rect); points_(); break;
    case Kind::Pie: s = "pie " + corners(rect); points_(); break;
    case Kind::Pixel: s = "pixel"; points_(); s += " " + hex(color); break;
    case Kind::FillRect: s = "fill " + corners(rect) + " " + hex(color); break;
    case Kind::Text: s = "text"; points_(); s += " \"" + text.toUtf8() + "\""; break;
    case Kind::Bitmap:
        s = "bitmap";
        points_();
        s += " " + std::to_string(extent.cx) + "x" + std::to_string(extent.cy);
        break;
    }
    return s;
}

RecordingDC::RecordingDC(Size deviceSize, double dpi, bool printing) : DC(deviceSize, dpi, dpi, printing) {}

std::string RecordingDC::dump() const {
    std::string s;
    for (const DrawOp& op : ops_) s += op.describe() + "\n";
    return s;
}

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
}

void RecordingDC::drawBitmap(Point dest, Size extent, const Bitmap&) {
    DrawOp& op = add(DrawOp::Kind::Bitmap);
    op.points = {dest};
    op.extent = extent;
}

Size RecordingDC::measureText(const Str& displayed) const {
    const LogFont& f = state().font;
    const int height = f.lfHeight == 0 ? 16 : std::abs(f.lfHeight);
    const int charWidth = f.lfWidth != 0 ? std::abs(f.lfWidth) : std::max(1, height / 2);
    return Size{displayed.length() * charWidth, height};
}

} // namespace lv::gdi
