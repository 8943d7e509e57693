// A screen paint leaves out what lies wholly off the window, and nothing on
// it changes: the same view painted on a device that keeps every item (as
// printers and PDF do) gives the same pixels.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <iterator>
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
    bool nhan = false; // every plan label on, spot elevations along the route
};

// Spot elevations beside each station, their values of every length (a
// rounding carry, negatives, thousands), and the plan's labels shown: the
// labels whose texts the painter leaves uncomposed off the window.
void ghiNhan(ClumviraDoc& d) {
    d.tinhtoadotuyen();
    const float caodo[] = {-3.5f, 12.6f, 99.9996f, 1234.5678f, 0.004f, -0.0004f, 7.0f};
    d.sodiemcaodobd = 0;
    for (int i = 1; i <= d.sotracngang && d.sodiemcaodobd + 1 < lumvira::kSoDiemCaoDoBd; i += 2) {
        const int k = ++d.sodiemcaodobd;
        d.cdbd_x[static_cast<size_t>(k)] = d.tuyen_x[static_cast<size_t>(i)] + 4.0f * static_cast<float>(k % 5);
        d.cdbd_y[static_cast<size_t>(k)] = d.tuyen_y[static_cast<size_t>(i)] - 3.0f * static_cast<float>(k % 3);
        d.cdbd_caodo[static_cast<size_t>(k)] = caodo[static_cast<size_t>(k) % std::size(caodo)];
        d.cdbd_ten[static_cast<size_t>(k)] = lv::Str("M");
    }
    d.vediemcaodo = d.ghicaodo = d.ghitendiem = d.ghisothutu = d.ghicaodotracngang = 1;
    d.solebd = 3;
}

TEST(SheetPaintWindow, ItemsOffTheWindowLeaveNoVisibleChange) {
    lvtest::qtApp();
    const Canh canh[] = {
        {"profile from its start", true, 2.0f, 300, -560},
        {"profile panned into the route", true, 3.0f, -900, -400},
        {"profile close up", true, 9.0f, -2500, -1200},
        {"plan as opened", false, 3.0f, 400, -400},
        {"plan close up on the route", false, 9.0f, -1500, 1800},
        {"plan far out", false, 0.5f, 600, -300},
        {"plan labels as opened", false, 3.0f, 400, -400, true},
        {"plan labels close up", false, 9.0f, -1500, 1800, true},
        {"plan labels panned along", false, 6.0f, -700, 900, true},
    };
    for (const Canh& c : canh) {
        SCOPED_TRACE(c.ten);
        auto d = moMau();
        ASSERT_NE(d, nullptr);
        (c.tracdoc ? d->phongtotd : d->phongtobd) = c.phongto;
        (c.tracdoc ? d->dichxtd : d->dichxbd) = c.dichx;
        (c.tracdoc ? d->dichytd : d->dichybd) = c.dichy;
        if (c.nhan) ghiNhan(*d);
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
