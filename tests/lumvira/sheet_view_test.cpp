// The profile and plan sheets reached through the program: the sheet command
// switches, the view paints the sheet, the markers of the view's edit modes
// show, and a print job of the profile counts and draws its pages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::DrawOp;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

class SheetView : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    void TearDown() override { app.reset(); }

    static bool coChu(const std::vector<DrawOp>& ops, const Str& t) {
        return std::any_of(ops.begin(), ops.end(),
                           [&](const DrawOp& o) { return o.kind == DrawOp::Kind::Text && o.text == t; });
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(SheetView, ProfileSheetPaintedWithItsBandTableAndMarkers) {
    ASSERT_TRUE(app->dispatch(32905));
    ClumviraDoc& d = app->document();
    ASSERT_EQ(d.chedotracdoc, 1);
    d.sochutd = 1;
    d.chutd_x[1] = 10;
    d.chutd_y[1] = 0;
    d.chutd_noidung[1] = Str("Ghi chú");
    app->view().dangsuachu = 1;
    lv::gdi::RecordingDC dc({1200, 800});
    app->view().onPaint(dc);
    const auto& ops = dc.ops();
    EXPECT_TRUE(coChu(ops, d.tendongbang[1]));
    EXPECT_TRUE(coChu(ops, d.tendongbang[18]));
    EXPECT_TRUE(coChu(ops, Str("Ghi chú")));
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.rop2 == lv::gdi::Rop2::Not; }), 1);
    app->view().dangsuachu = 0;
}

TEST_F(SheetView, PlanSheetPaintedWithItsLegend) {
    ASSERT_TRUE(app->dispatch(32907));
    lv::gdi::RecordingDC dc({1200, 800});
    app->view().onPaint(dc);
    EXPECT_TRUE(coChu(dc.ops(), Str("GHI CHUÙ :")));
}

TEST_F(SheetView, PrintedProfilePagesFollowThePaperWidth) {
    ASSERT_TRUE(app->dispatch(32905));
    ClumviraDoc& d = app->document();
    d.chuatd = {200, 0, 300, 200};
    // A4 landscape at 100 dpi: 297 x 210 mm.
    lv::gdi::RecordingDC dc({1169, 827}, 100, true);
    lv::gdi::PrintInfo info;
    app->view().beginPrinting(dc, info);
    EXPECT_EQ(app->view().rongtrangtd, 2970);
    EXPECT_EQ(info.maxPage, 5); // the band table's 10900 units over 2670 a page
    info.currentPage = 2;
    app->view().prepareDC(dc, info);
    app->view().printPage(dc, info);
    // Page 2: the origin lies a printable width left of page 1's.
    EXPECT_EQ(app->view().trangtd, 2);
    EXPECT_TRUE(coChu(dc.ops(), Str("18")));
}

// Every printed page of the sample's profile holds part of the sheet inside its
// printable strip, and the page after the last would hold nothing.
TEST_F(SheetView, PrintedProfileOfTheSampleEndsWithItsLastDrawnPage) {
    ASSERT_TRUE(app->document().onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    ASSERT_TRUE(app->dispatch(32905));
    ClumviraDoc& d = app->document();
    for (const bool ngang : {false, true}) {
        lv::gdi::RecordingDC dc(ngang ? lv::gdi::Size{1169, 827} : lv::gdi::Size{827, 1169}, 100, true);
        lv::gdi::PrintInfo info;
        app->view().beginPrinting(dc, info);
        const int trai = d.chuatd[2], phai = app->view().rongtrangtd - d.chuatd[1];
        ASSERT_GE(info.maxPage, 2) << ngang;
        for (int trang = 1; trang <= info.maxPage + 1; ++trang) {
            dc.clear();
            info.currentPage = trang;
            app->view().prepareDC(dc, info);
            app->view().printPage(dc, info);
            const bool coGi = std::any_of(dc.ops().begin(), dc.ops().end(), [&](const DrawOp& o) {
                const lv::gdi::Rect r = o.bounds();
                return r.right > trai && r.left < phai;
            });
            EXPECT_EQ(coGi, trang <= info.maxPage)
                << "page " << trang << " of " << info.maxPage << (ngang ? " landscape" : " portrait");
        }
    }
}
