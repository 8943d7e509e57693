// The band rows under the sample's cells, measured with the real faces (the
// ink of the glyphs, advance widths along the text): on paper and on the
// screen, no two texts of a band row overlap and no text leaves its row or
// its cell, beyond what the sheet's own sizes make unavoidable.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gdi/print.h"
#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::Rect;

namespace {

namespace fs = std::filesystem;

QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "lumvira_cell_band_fit_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

bool chong(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One cell's band: its left and right edges and the row boundaries, bottom up.
struct Bang {
    int trai = 0, phai = 0;
    std::vector<int> y;
};

// The band of every cell on the page: the full-width horizontal lines across
// the cell and the cell frame's bottom edge.
std::vector<Bang> cacBang(const std::vector<DrawOp>& ops, int rongo) {
    std::map<std::pair<int, int>, std::vector<int>> theoO;
    for (const DrawOp& o : ops) {
        if (o.kind != DrawOp::Kind::Line || o.points[0].y != o.points[1].y) continue;
        const int l = std::min(o.points[0].x, o.points[1].x), r = std::max(o.points[0].x, o.points[1].x);
        if (r - l < rongo * 9 / 10 || r - l > rongo) continue;
        theoO[{l, r}].push_back(o.points[0].y);
    }
    std::vector<Bang> v;
    for (auto& [lr, ys] : theoO) {
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        if (ys.size() < 4) continue;
        // The lowest row ends at the cell's frame.
        for (const DrawOp& o : ops) {
            if (o.kind != DrawOp::Kind::Rectangle) continue;
            const Rect r = o.bounds();
            if (std::abs(r.left - lr.first) <= 2 && std::abs(r.right - lr.second) <= 2 && r.top < ys.front() &&
                r.bottom > ys.back())
                ys.insert(ys.begin(), r.top);
            if (ys.front() < ys[1]) break;
        }
        Bang b;
        b.trai = lr.first;
        b.phai = lr.second;
        b.y = ys;
        v.push_back(b);
    }
    return v;
}

struct Loi {
    std::vector<std::string> chong, tran;
    int daiHonHang = 0; // texts longer than their row is tall
};

// Texts anchored in the band: pairs of one row that overlap, texts that leave
// their row (or the row-number column on the left).
Loi kiemTra(const std::vector<DrawOp>& ops, const std::vector<Bang>& bang) {
    Loi loi;
    for (const Bang& b : bang) {
        const int duoi = b.y.front(), tren = b.y.back();
        std::vector<std::vector<const DrawOp*>> hang(b.y.size());
        for (const DrawOp& o : ops) {
            if (o.kind != DrawOp::Kind::Text) continue;
            // A text belongs to the row that holds the middle of its box.
            const Rect r = o.bounds(true);
            const lv::gdi::Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            if (p.x < b.trai || p.x > b.phai || p.y <= duoi || p.y >= tren) continue;
            const auto it = std::upper_bound(b.y.begin(), b.y.end(), p.y);
            hang[static_cast<size_t>(it - b.y.begin() - 1)].push_back(&o);
        }
        for (size_t h = 0; h + 1 < b.y.size(); ++h) {
            for (const DrawOp* o : hang[h]) {
                const Rect r = o->bounds(true);
                const int cao = b.y[h + 1] - b.y[h];
                // A text longer than its row is tall (turned elevations at the
                // sheet's own text height) cannot fit: it stays centred on it.
                const bool caoHon = r.bottom - r.top > cao;
                const bool giua = std::abs((r.top + r.bottom) - (b.y[h] + b.y[h + 1])) <= 4;
                if (caoHon && giua) ++loi.daiHonHang;
                // Glyphs may touch the row's line: 0.2 mm, a pen's width.
                constexpr int kCham = 2;
                const bool raNgoai = caoHon ? !giua : (r.top < b.y[h] - kCham || r.bottom > b.y[h + 1] + kCham);
                if (raNgoai || r.left < b.trai || r.right > b.phai) loi.tran.push_back("leaves " + o->text.toUtf8());
            }
            for (size_t i = 0; i < hang[h].size(); ++i)
                for (size_t j = i + 1; j < hang[h].size(); ++j)
                    if (chong(hang[h][i]->bounds(true), hang[h][j]->bounds(true)))
                        loi.chong.push_back("overlap " + hang[h][i]->text.toUtf8() + " / " + hang[h][j]->text.toUtf8());
        }
    }
    return loi;
}

// What the sheet's own sizes cannot avoid on the sample, with the real faces:
// the default text height (a 5 mm cell) is taller than 0.6 m at 1:100, so
// two short design distances side by side (a ditch's slope and bottom) and
// two elevations 0.26 m apart run into each other, and a ground elevation at
// the very edge of a cell runs over the cell's edge or its row-number column.
// Turned elevations are longer than their 9 mm rows are tall; they stay
// centred on their rows (counted, not listed). Anything else is a fault.
const std::set<std::string> kBietTruocGiay = {
    "14 leaves 15.80", "16 overlap 0.66 / 0.6", "31 overlap 13.43 / 13.44", "43 leaves 11.18", "61 overlap 15.46 / 2",
};
const std::set<std::string> kBietTruocManHinh = {"16 overlap 0.66 / 0.6", "31 overlap 13.43 / 13.44"};

class BandFit : public ::testing::Test {
protected:
    void SetUp() override {
        qtApp();
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(lv::ui::CommandLineInfo{}, false));
        ASSERT_TRUE(app->document().onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
        ASSERT_TRUE(app->dispatch(32904));
    }
    void TearDown() override { app.reset(); }

    lv::ui::HeadlessBackend backend;
    lv::ui::BackendScope scope{backend};
    doctest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(BandFit, PrintedPagesOfTheSample) {
    ClumviraView& v = app->view();
    // A4 portrait at 300 dpi, as the PDF output prints it.
    lv::gdi::RecordingDC dc({2480, 3508}, 300, true);
    dc.useRealFaces(true);
    lv::gdi::PrintInfo info;
    ASSERT_TRUE(v.preparePrinting(info));
    v.beginPrinting(dc, info);
    int soBang = 0, daiHonHang = 0;
    std::set<std::string> thay;
    for (int trang = 1; trang <= info.maxPage; ++trang) {
        dc.clear();
        info.currentPage = trang;
        v.prepareDC(dc, info);
        v.printPage(dc, info);
        const auto bang = cacBang(dc.ops(), v.rongo);
        soBang += static_cast<int>(bang.size());
        const Loi loi = kiemTra(dc.ops(), bang);
        for (const auto& s : loi.chong) thay.insert(std::to_string(trang) + " " + s);
        for (const auto& s : loi.tran) thay.insert(std::to_string(trang) + " " + s);
        daiHonHang += loi.daiHonHang;
    }
    EXPECT_EQ(soBang, app->document().sotracngang);
    EXPECT_EQ(thay, kBietTruocGiay);
    EXPECT_GT(daiHonHang, 0);
}

TEST_F(BandFit, ScreenPagesOfTheSample) {
    ClumviraDoc& d = app->document();
    int soBang = 0;
    std::set<std::string> thay;
    for (int c = 1; c <= d.sotracngang; c += std::max(1, d.sohang * d.socot)) {
        d.tracnganghienhanh = c;
        lv::gdi::RecordingDC dc({1600, 1000}, 96);
        dc.useRealFaces(true);
        app->view().onPaint(dc);
        const auto bang = cacBang(dc.ops(), app->view().rongo);
        soBang += static_cast<int>(bang.size());
        const Loi loi = kiemTra(dc.ops(), bang);
        for (const auto& s : loi.chong) thay.insert(std::to_string(c) + " " + s);
        for (const auto& s : loi.tran) thay.insert(std::to_string(c) + " " + s);
    }
    EXPECT_EQ(soBang, d.sotracngang);
    EXPECT_EQ(thay, kBietTruocManHinh);
}
