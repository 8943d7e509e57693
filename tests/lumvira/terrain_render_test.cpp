// The sample project's terrain mesh and contours drawn on the plan sheet by
// Qt's painter, saved as PNG pictures beside the test program for a look by
// eye; the test checks that the mesh and contour colours show up.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>

#include <filesystem>
#include <memory>

#include "gdi/painter_dc.h"
#include "lumviradoc.h"
#include "qt_app.h"
#include "temp_dir.h"
#include "ui/prompt.h"
#include "vebinhdo.h"

namespace {

namespace fs = std::filesystem;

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

QImage ve(ClumviraDoc& d) {
    QImage man(1600, 900, QImage::Format_RGB32);
    man.fill(Qt::white);
    lv::gdi::PainterDC dc(man);
    lumvira::VeBinhDo(dc, d, nullptr).ve();
    return man;
}

TEST(TerrainRender, SampleProjectMeshAndContours) {
    lvtest::qtApp();
    lv::ui::HeadlessBackend backend;
    lv::ui::BackendScope scope(backend);
    const fs::path tam =
        lvtest::processTempDir() / ("lv_terrain_render_" + std::to_string(reinterpret_cast<uintptr_t>(&backend)));
    fs::create_directories(tam);
    ::setenv("XDG_RUNTIME_DIR", tam.c_str(), 1);
    {
        auto d = std::make_unique<ClumviraDoc>();
        d->OnNewDocument();
        ASSERT_TRUE(
            d->onOpenDocument(lv::Str::fromUtf8((fs::path(LV_SOURCE_DIR) / "examples" / "sample.lvr").string())));
        d->chedotracngang = 0;
        d->chedotracdoc = 0;
        d->chedobinhdo = 1;
        backend.answerDialog([](lv::ui::DialogDriver& drv) { drv.type(19020, lv::Str("30")).ok(); }, 175);
        d->OnBinhdoTinhtoanluoitamgiac();
        ASSERT_GT(d->sotamgiac, 50);
        // Centre the view on the middle station at 1:500, zoomed in, without
        // the section elevations.
        const int giua = (d->sotracngang + 1) / 2;
        d->tylebinhdo = 500;
        d->phongtobd = 4.0f;
        d->ghicaodotracngang = 0;
        d->dichxbd = static_cast<int>(800 - d->tuyen_x[static_cast<size_t>(giua)] * 1000 / d->tylebinhdo * 4);
        d->dichybd = static_cast<int>(-450 - d->tuyen_y[static_cast<size_t>(giua)] * 1000 / d->tylebinhdo * 4);
        const QImage luoi = ve(*d);
        ASSERT_TRUE(luoi.save(LV_BINARY_DIR "/terrain_mesh_screen.png"));
        EXPECT_GT(dem(luoi, Qt::magenta), 2000);

        backend.answerDialog([](lv::ui::DialogDriver& drv) { drv.check(19011, 1).ok(); }, 175);
        d->OnBinhdoTinhtoanduongdongmuc();
        const QImage dongmuc = ve(*d);
        ASSERT_TRUE(dongmuc.save(LV_BINARY_DIR "/terrain_contours_screen.png"));
        EXPECT_LT(dem(dongmuc, Qt::magenta), 200);
        EXPECT_GT(dem(dongmuc, Qt::red) + dem(dongmuc, Qt::green), 2000);
    }
    fs::remove_all(tam);
}

} // namespace
