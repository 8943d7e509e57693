// A screen paint leaves out what lies wholly off the window, and nothing on
// it changes: the same view painted on a device that keeps every item (as
// printers and PDF do) gives the same pixels.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "gdi/painter_dc.h"
#include "lumviradoc.h"
#include "qt_app.h"
#include "vebinhdo.h"
#include "vetracdoc.h"

namespace {

std::unique_ptr<ClumviraDoc> moMau() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    if (!d->onOpenDocument(lv::Str(LV_SOURCE_DIR "/examples/sample.lvr"))) return nullptr;
    return d;
}

using Ve = std::function<void(lv::gdi::DC&, ClumviraDoc&)>;

// 127 dpi both ways: the image's own resolution and the device's logical one.
QImage anh() {
    QImage img(1000, 700, QImage::Format_RGB32);
    img.setDotsPerMeterX(5000);
    img.setDotsPerMeterY(5000);
    img.fill(Qt::white);
    return img;
}

struct Canh {
    const char* ten;
    bool tracdoc;
    float phongto;
    int dichx, dichy;
};

TEST(SheetPaintWindow, ItemsOffTheWindowLeaveNoVisibleChange) {
    lvtest::qtApp();
    const Canh canh[] = {
        {"profile from its start", true, 2.0f, 300, -560},
        {"profile panned into the route", true, 3.0f, -900, -400},
        {"profile close up", true, 9.0f, -2500, -1200},
        {"plan as opened", false, 3.0f, 400, -400},
        {"plan close up on the route", false, 9.0f, -1500, 1800},
        {"plan far out", false, 0.5f, 600, -300},
    };
    for (const Canh& c : canh) {
        SCOPED_TRACE(c.ten);
        auto d = moMau();
        ASSERT_NE(d, nullptr);
        (c.tracdoc ? d->phongtotd : d->phongtobd) = c.phongto;
        (c.tracdoc ? d->dichxtd : d->dichxbd) = c.dichx;
        (c.tracdoc ? d->dichytd : d->dichybd) = c.dichy;
        const Ve ve = [&c](lv::gdi::DC& dc, ClumviraDoc& doc) {
            if (c.tracdoc) lumvira::VeTracDoc(dc, doc, nullptr).ve();
            else lumvira::VeBinhDo(dc, doc, nullptr).ve();
        };
        QImage man = anh(), du = anh();
        {
            lv::gdi::PainterDC dc(man);
            ve(dc, *d);
        }
        {
            lv::gdi::PainterDC dc(static_cast<QPaintDevice&>(du), false);
            ve(dc, *d);
        }
        EXPECT_TRUE(man == du);
        // Something of the sheet besides its black ground is on the window.
        int mau = 0;
        for (int y = 0; y < man.height(); y += 2)
            for (int x = 0; x < man.width(); x += 2) mau += man.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_GT(mau, 0);
    }
}

} // namespace
