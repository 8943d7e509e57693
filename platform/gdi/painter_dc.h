#pragma once
// The drawing context on Qt's painter: the screen (through a backing image that
// the widget shows), PNG pages, PDF pages and printers.
//
// Everything is converted to device pixels by the mapping of the DC and drawn
// with no painter transform and no anti-aliasing, so pattern tiles sit on the
// device pixels. Raster operations other than CopyPen act on image targets
// only; on printers and PDF they draw as CopyPen (Nop draws nothing), since
// inverted marks belong to the screen.
#include <QBrush>
#include <QFont>
#include <QPainter>

#include <functional>

#include "gdi/dc.h"

class QImage;
class QPaintDevice;

namespace lv::gdi {

class PainterDC : public DC {
public:
    // Draws on an image. Its resolution comes from the image (96 dpi unless set).
    explicit PainterDC(QImage& image, bool printing = false);
    // Draws on any paint device: a printer, a PDF writer, a preview page.
    PainterDC(QPaintDevice& device, bool printing);
    ~PainterDC() override;

    QPainter& painter() { return painter_; }
    // After a paged device started a new page.
    void pageStarted();
    // Goes on drawing on another image with the same settings (pages of a job).
    void retarget(QImage& image);

    // The Qt font a LogFont gives on this device at the current mapping.
    QFont qtFont(const LogFont& font) const;

    bool leavesOutText(Point p, size_t units) const override;
    bool leavesOutLine(Point a, Point b) const override;
    std::pair<int, int> keptColumns() const override;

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
    using Shape = std::function<void(QPainter&)>;
    // Draws a shape with the pen (and the brush when fills) under the raster
    // operation; bounds is the device box of the shape before the pen.
    void paint(const QRect& bounds, bool fills, const Shape& shape);
    void render(QPainter& p, bool fills, const Shape& shape) const;
    QPen qtPen(const Pen& pen, QColor colour) const;
    QBrush qtBrush() const;
    int penPixels() const;
    QRect deviceBox(const Rect& r) const;
    // Whether device bounds grown by reach pixels miss the image (never on
    // printers and PDF, whose output keeps every item).
    bool offImage(const QRect& bounds, double reach) const;
    double textReach(const LogFont& font, size_t units) const;

    QPaintDevice* device_;
    QImage* image_ = nullptr;
    QPainter painter_;
    mutable LogFont cachedFont_{};
    mutable double cachedScale_ = 0;
    mutable QFont cachedQtFont_;
    mutable Bitmap cachedTile_;
    mutable Color cachedTileText_;
    mutable Color cachedTileBk_;
    mutable QBrush cachedTileBrush_;
};

} // namespace lv::gdi
