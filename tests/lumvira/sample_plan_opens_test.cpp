// The sample's plan as it opens: after Fit and after Home, which both work from
// the plan's origin, the route is on the screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "malenh.h"
#include "phongto.h"
#include "suachuot/toado.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

namespace fs = std::filesystem;

// A common desktop screen, 1920 x 1080 at 96 dpi: the plan's Fit and Home
// size themselves from the screen.
QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "lumvira_sample_plan_opens_test";
    static char* argv[] = {name, nullptr};
    static const fs::path config = [] {
        std::string d = (fs::temp_directory_path() / "lv-sample-plan-XXXXXX").string();
        if (!::mkdtemp(d.data())) return fs::path();
        const fs::path f = fs::path(d) / "screen.json";
        std::ofstream(f) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                            R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        return f;
    }();
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    static QApplication app(argc, argv);
    static const bool read = [] { return fs::remove_all(config.parent_path()) > 0; }();
    (void)read;
    return app;
}

class SamplePlan : public ::testing::Test {
protected:
    void SetUp() override {
        qtApp();
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(lv::ui::CommandLineInfo{}, false));
        ASSERT_TRUE(app->document().onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
        ASSERT_TRUE(app->dispatch(lumvira::kXemBinhDo));
    }
    void TearDown() override { app.reset(); }

    // Paints the plan on a screen-sized context; the route's points (start,
    // intersection points, end) that land inside it.
    int diemTrenManHinh() {
        const QSize s = QGuiApplication::primaryScreen()->size();
        lv::gdi::RecordingDC dc({s.width(), s.height()}, 96);
        app->view().onPaint(dc);
        dc.setMapMode(lv::gdi::MapMode::LoEnglish);
        const lv::gdi::Rect khung = dc.clientRect();
        const ClumviraDoc& d = app->document();
        int n = 0;
        for (int i = 1; i <= d.sodiemtuyen; ++i) {
            const int x = lumvira::xbd(d, d.tuyen_toadox[static_cast<size_t>(i)]);
            const int y = lumvira::ybd(d, d.tuyen_toadoy[static_cast<size_t>(i)]);
            if (x >= khung.left && x <= khung.right && y <= khung.top && y >= khung.bottom) ++n;
        }
        return n;
    }

    lv::ui::HeadlessBackend backend;
    lv::ui::BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(SamplePlan, RouteIsOnScreenAfterFitAndAfterHome) {
    diemTrenManHinh(); // the first paint lays the route out
    ASSERT_GE(app->document().sodiemtuyen, 4);
    for (const int lenh : {33082, lumvira::kGocBinhDo}) {
        ASSERT_TRUE(app->dispatch(lenh));
        const int n = diemTrenManHinh();
        EXPECT_EQ(n, app->document().sodiemtuyen) << lenh;
    }
}
