// Cost of a sheet repaint through the painter drawing context: line work,
// texts, pattern fills, and the inverted edit marks drawn over it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "gdi/painter_dc.h"

namespace {

using namespace lv::gdi;

// QGuiApplication keeps a reference to argc and to the argv pointers, so they are static and
// outlive this call. If an application already exists none is made, since Qt allows only one at a
// time.
void ensureApp() {
    static int argc = 1;
    static char name[] = "gdi_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the painter needs it for fonts.
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

QImage screen() {
    QImage img(1600, 1000, QImage::Format_RGB32);
    // A QImage made by size alone starts with undefined pixels, so it is filled before anything is
    // painted.
    img.fill(Qt::white);
    return img;
}

void BM_LineWorkAndTexts(benchmark::State& state) {
    ensureApp();
    QImage img = screen();
    lv::LogFont font;
    font.lfHeight = -25;
    lv::setFaceName(font, u"VNI-Helve");
    for (auto _ : state) {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoEnglish);
        dc.setBkMode(BkMode::Transparent);
        dc.selectFont(font);
        dc.selectPen(Pen{PenStyle::Solid, 1, colors::red});
        for (int i = 0; i < 2000; ++i) {
            // The minus binds before %, and the remainder keeps the sign of its dividend, so y
            // stays within -999 to 0: i = 150 gives -1050 % 1000 = -50. In this mapping mode y
            // grows upward, so negative values lie down the image.
            dc.moveTo({i % 1600, -(i * 7) % 1000});
            dc.lineTo({(i * 13) % 1600, -(i * 3) % 1000});
        }
        for (int i = 0; i < 200; ++i) dc.textOut({(i * 37) % 1600, -(i * 11) % 1000}, lv::Str("CAO ÑOÄ 12.50"));
    }
    state.SetItemsProcessed(state.iterations() * 2200);
}
BENCHMARK(BM_LineWorkAndTexts)->Unit(benchmark::kMillisecond);

void BM_PatternFills(benchmark::State& state) {
    ensureApp();
    QImage img = screen();
    const Brush tile = Brush::pattern(Bitmap::mono8x8({0xDD, 0x88, 0xDD, 0xFF, 0x77, 0x22, 0x77, 0xFF}));
    for (auto _ : state) {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoMetric);
        // With no outline to draw, the time goes to the fill.
        dc.selectPen(Pen::null());
        for (int i = 0; i < 400; ++i) {
            // The tile is made once, but it is selected again for each strip, so the cost of
            // selecting a pattern is timed too.
            dc.selectBrush(tile);
            const int x = (i * 97) % 4000;
            const Point strip[] = {{x, -100}, {x + 50, -120}, {x + 50, -400}, {x, -380}};
            dc.polygon(strip);
        }
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_PatternFills)->Unit(benchmark::kMillisecond);

void BM_InvertedMarks(benchmark::State& state) {
    ensureApp();
    QImage img = screen();
    for (auto _ : state) {
        PainterDC dc(img);
        dc.setMapMode(MapMode::LoEnglish);
        // Not flips the pixels already there, and the image is kept between iterations, so every
        // second pass undoes the one before.
        dc.setROP2(Rop2::Not);
        for (int i = 0; i < 500; ++i) {
            const int x = (i * 31) % 1600;
            const int y = -((i * 17) % 1000);
            dc.rectangle({x - 5, y - 5, x + 5, y + 5});
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_InvertedMarks)->Unit(benchmark::kMillisecond);

} // namespace
