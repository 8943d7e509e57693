/*
 * Builds pictures from raw rows, colour lists or files and reads them pixel by pixel, and decides
 * when a styled pen draws solid. The makers mono and colour pad or cut their data to the stated
 * size, which lets bit and pixel index it after checking the edges alone; load, mono8x8 and
 * enlarged build through those two. No method changes a picture in place.
 */
#include "gdi/objects.h"

#include <QImage>
#include <QString>

namespace lv::gdi {

Pen Pen::effective() const {
    Pen p = *this;
    // Only the style changes, so width and colour may be read from either pen. A dashed pen of
    // width 1 stays dashed, one of width 2 turns solid.
    if (p.style != PenStyle::Solid && p.style != PenStyle::Null && p.width > 1) p.style = PenStyle::Solid;
    return p;
}

Bitmap Bitmap::mono(int width, int height, std::vector<uint8_t> rows) {
    Bitmap b;
    if (width <= 0 || height <= 0) return b;
    b.width_ = width;
    b.height_ = height;
    b.mono_ = true;
    b.stride_ = (width + 7) / 8;
    // Short data is filled up with 0 bits and surplus bytes are dropped.
    rows.resize(static_cast<size_t>(b.stride_) * static_cast<size_t>(height), 0);
    b.bits_ = std::move(rows);
    return b;
}

Bitmap Bitmap::mono8x8(const std::array<uint8_t, 8>& rows) {
    return mono(8, 8, std::vector<uint8_t>(rows.begin(), rows.end()));
}

Bitmap Bitmap::colour(int width, int height, std::vector<Color> pixels) {
    Bitmap b;
    if (width <= 0 || height <= 0) return b;
    b.width_ = width;
    b.height_ = height;
    b.mono_ = false;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height), colors::black);
    b.pixels_ = std::move(pixels);
    return b;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    QImage img;
    if (!img.load(QString::fromStdString(file.string())) || img.isNull()) return std::nullopt;
    // In this format each scan line is an array of QRgb, which the cast below relies on.
    img = img.convertToFormat(QImage::Format_RGB32);
    std::vector<Color> px;
    px.reserve(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) px.push_back(rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return colour(img.width(), img.height(), std::move(px));
}

bool Bitmap::bit(int x, int y) const {
    if (!mono_ || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Pixel 10 of a row is in byte 1, shifted down by 5.
    const uint8_t byte = bits_[static_cast<size_t>(y) * static_cast<size_t>(stride_) + static_cast<size_t>(x / 8)];
    return (byte >> (7 - x % 8)) & 1;
}

Color Bitmap::pixel(int x, int y, Color zero, Color one) const {
    if (mono_) return bit(x, y) ? one : zero;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return colors::black;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Bitmap Bitmap::enlarged(int factor) const {
    if (isNull() || factor <= 1) return *this;
    const int w = width_ * factor;
    const int h = height_ * factor;
    if (mono_) {
        // Rows are packed afresh: 3 pixels in one byte become 12 pixels in two at factor 4.
        const int stride = (w + 7) / 8;
        std::vector<uint8_t> rows(static_cast<size_t>(stride) * static_cast<size_t>(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (bit(x / factor, y / factor))
                    rows[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x / 8)] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
        return mono(w, h, std::move(rows));
    }
    std::vector<Color> px;
    px.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    // The division rounds down, so at factor 3 columns 0 to 2 all read source column 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(pixel(x / factor, y / factor));
    return colour(w, h, std::move(px));
}

} // namespace lv::gdi
