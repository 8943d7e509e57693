// The sample project's profile sheet drawn by Qt's painter, on the screen and
// on the first printed page, saved as PNG pictures beside the test program for
// a look by eye; the test checks that the sheet's colours show up.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "gdi/painter_dc.h"
#include "lumviradoc.h"
#include "qt_app.h"
#include "vebinhdo.h"
#include "vetracdoc.h"

namespace {

std::filesystem::path mau() { return std::filesystem::path(LV_SOURCE_DIR) / "examples" / "sample.lvr"; }

// Pixels close to the colour (text edges are smoothed).
int dem(const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 60 && std::abs(p.green() - c.green()) < 60 &&
                std::abs(p.blue() - c.blue()) < 60)
                ++n;
        }
    return n;
}

std::unique_ptr<ClumviraDoc> moMau() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    if (!d->onOpenDocument(lv::Str::fromUtf8(mau().string()))) return nullptr;
    d->chedotracngang = 0;
    d->chedotracdoc = 1;
    d->chedobinhdo = 0;
    return d;
}

} // namespace

TEST(SheetProfileRender, SampleProjectOnScreenAndPaper) {
    lvtest::qtApp();
    auto d = moMau();
    ASSERT_NE(d, nullptr);
    d->phongtotd = 2.0f;
    d->dichytd = -560;

    QImage man(1600, 900, QImage::Format_RGB32);
    man.fill(Qt::white);
    {
        lv::gdi::PainterDC dc(man);
        lumvira::VeTracDoc(dc, *d, nullptr).ve();
    }
    ASSERT_TRUE(man.save(LV_BINARY_DIR "/sheet_profile_screen.png"));
    EXPECT_GT(dem(man, Qt::black), 1600 * 900 / 2); // background
    EXPECT_GT(dem(man, Qt::yellow), 500);           // texts (in the narrower Helvetica-metric face)
    EXPECT_GT(dem(man, Qt::blue), 1000);            // band lines
    EXPECT_GT(dem(man, Qt::red), 500);              // design line and grade row
    EXPECT_GT(dem(man, Qt::green), 500);            // natural line

    // First printed page of an A4 landscape sheet at 150 dpi.
    QImage giay(1754, 1240, QImage::Format_RGB32);
    giay.setDotsPerMeterX(5906);
    giay.setDotsPerMeterY(5906);
    giay.fill(Qt::white);
    {
        lv::gdi::PainterDC dc(giay, true);
        lumvira::VeTracDoc(dc, *d, lumvira::TrangInTracDoc{1, dc.horzSizeMm() * 10, dc.vertSizeMm() * 10}).ve();
    }
    ASSERT_TRUE(giay.save(LV_BINARY_DIR "/sheet_profile_paper.png"));
    EXPECT_GT(dem(giay, Qt::blue), 1000);
    EXPECT_GT(dem(giay, Qt::red), 500);
}

TEST(SheetPlanRender, SampleProjectOnScreen) {
    lvtest::qtApp();
    auto d = moMau();
    ASSERT_NE(d, nullptr);
    d->chedotracdoc = 0;
    d->chedobinhdo = 1;
    QImage man(1600, 900, QImage::Format_RGB32);
    {
        // A first paint builds the route.
        lv::gdi::PainterDC dc(man);
        lumvira::VeBinhDo(dc, *d, nullptr).ve();
    }
    // The route runs kilometres at 1:500: the view centres its first vertex.
    ASSERT_GE(d->sodiemtuyen, 2);
    d->phongtobd = 0.5f;
    d->dichxbd = static_cast<int>(800 - d->tuyen_toadox[2] * 1000 / d->tylebinhdo * 0.5);
    d->dichybd = static_cast<int>(-450 - d->tuyen_toadoy[2] * 1000 / d->tylebinhdo * 0.5);
    man.fill(Qt::white);
    {
        lv::gdi::PainterDC dc(man);
        lumvira::VeBinhDo(dc, *d, nullptr).ve();
    }
    ASSERT_TRUE(man.save(LV_BINARY_DIR "/sheet_plan_screen.png"));
    EXPECT_GT(dem(man, Qt::black), 1600 * 900 / 2);
    EXPECT_GT(dem(man, Qt::cyan), 100);  // axis cross and notice
    EXPECT_GT(dem(man, Qt::green), 300); // legend and setting-out
}
