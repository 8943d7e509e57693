// The band rows of the sample's sheets, measured with the real faces (the ink
// of the glyphs, advance widths along the text): under the cross-section
// cells and in the profile's number rows, on paper and on the screen, no text
// leaves its row and no two texts meet, in one row or across a row line,
// beyond what the sheet's own sizes make unavoidable.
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
#include "qt_app.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::Rect;

namespace {

namespace fs = std::filesystem;

using lvtest::qtApp;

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
};

// Texts anchored in the band: texts that leave their row (or the cell), and
// any two texts of the band that meet, in one row or across a row line.
Loi kiemTra(const std::vector<DrawOp>& ops, const std::vector<Bang>& bang) {
    Loi loi;
    for (const Bang& b : bang) {
        const int duoi = b.y.front(), tren = b.y.back();
        std::vector<const DrawOp*> chu;
        for (const DrawOp& o : ops) {
            if (o.kind != DrawOp::Kind::Text) continue;
            // A text belongs to the row that holds the middle of its box.
            const Rect r = o.bounds(true);
            const lv::gdi::Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            if (p.x < b.trai || p.x > b.phai || p.y <= duoi || p.y >= tren) continue;
            const auto it = std::upper_bound(b.y.begin(), b.y.end(), p.y);
            const size_t h = static_cast<size_t>(it - b.y.begin() - 1);
            // Glyphs may touch the row's line: 0.2 mm, a pen's width.
            constexpr int kCham = 2;
            if (r.top < b.y[h] - kCham || r.bottom > b.y[h + 1] + kCham || r.left < b.trai || r.right > b.phai)
                loi.tran.push_back("leaves " + o.text.toUtf8());
            chu.push_back(&o);
        }
        for (size_t i = 0; i < chu.size(); ++i)
            for (size_t j = i + 1; j < chu.size(); ++j)
                if (chong(chu[i]->bounds(true), chu[j]->bounds(true)))
                    loi.chong.push_back("overlap " + chu[i]->text.toUtf8() + " / " + chu[j]->text.toUtf8());
    }
    return loi;
}

// What the sheet's own sizes cannot avoid on the sample, with the real faces:
// on section 31 two points of the section 0.13 m apart stand 1.3 mm apart at 1:100,
// closer than any turned text is wide. Anything else is a fault.
const std::set<std::string> kBietTruocGiay = {"31 overlap 13.43 / 13.44"};
const std::set<std::string> kBietTruocManHinh = {"31 overlap 13.43 / 13.44"};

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
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(BandFit, PrintedPagesOfTheSample) {
    ClumviraView& v = app->view();
    // A4 landscape at 300 dpi, as the PDF output prints the sheet.
    ASSERT_EQ(v.pageOrientation(), lv::gdi::PageOrientation::Landscape);
    lv::gdi::RecordingDC dc({3508, 2480}, 300, true);
    dc.useRealFaces(true);
    lv::gdi::PrintInfo info;
    ASSERT_TRUE(v.preparePrinting(info));
    v.beginPrinting(dc, info);
    int soBang = 0;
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
    }
    EXPECT_EQ(soBang, app->document().sotracngang);
    EXPECT_EQ(thay, kBietTruocGiay);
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

namespace {

// The profile band's row lines, top down: the caption column draws one line of
// the same two ends at every row boundary (the long lines go in pieces on
// paper). x0 is the column's right end, where the sheet's numbers begin.
std::vector<int> dongTracDoc(const std::vector<DrawOp>& ops, int& x0) {
    std::map<std::pair<int, int>, std::set<int>> theoDau;
    for (const DrawOp& o : ops) {
        if (o.kind != DrawOp::Kind::Line || o.points[0].y != o.points[1].y) continue;
        const int l = std::min(o.points[0].x, o.points[1].x), r = std::max(o.points[0].x, o.points[1].x);
        if (r - l >= 50) theoDau[{l, r}].insert(o.points[0].y);
    }
    const std::set<int>* cot = nullptr;
    for (const auto& [lr, ys] : theoDau)
        if (!cot || ys.size() > cot->size()) {
            cot = &ys;
            x0 = lr.second;
        }
    if (!cot) return {};
    return std::vector<int>(cot->rbegin(), cot->rend());
}

// Rows 12 to 15 (design and natural elevations, distances, chainages): texts
// that leave their row, and pairs of texts that meet.
std::vector<std::string> kiemTraTracDoc(const std::vector<DrawOp>& ops) {
    int x0 = 0;
    const std::vector<int> y = dongTracDoc(ops, x0);
    std::vector<std::string> loi;
    if (y.size() != 19) return {"band rows: " + std::to_string(y.size())};
    std::vector<const DrawOp*> chu;
    for (const DrawOp& o : ops) {
        if (o.kind != DrawOp::Kind::Text) continue;
        const Rect r = o.bounds(true);
        const int xg = (r.left + r.right) / 2, yg = (r.top + r.bottom) / 2;
        if (xg <= x0 || yg >= y[11] || yg <= y[15]) continue;
        size_t h = 12;
        while (yg < y[h]) ++h;
        constexpr int kCham = 2;
        if (r.bottom > y[h - 1] + kCham || r.top < y[h] - kCham)
            loi.push_back("row " + std::to_string(h) + " leaves " + o.text.toUtf8());
        chu.push_back(&o);
    }
    for (size_t i = 0; i < chu.size(); ++i)
        for (size_t j = i + 1; j < chu.size(); ++j) {
            const Rect a = chu[i]->bounds(true), b = chu[j]->bounds(true);
            // One value written twice at one place (a vertex that is also a
            // tangent point) prints as one text.
            const bool motChu = chu[i]->text == chu[j]->text && std::abs(a.left - b.left) <= 1 &&
                                std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1;
            if (chong(a, b) && !motChu)
                loi.push_back("overlap " + chu[i]->text.toUtf8() + " / " + chu[j]->text.toUtf8());
        }
    if (chu.empty()) loi.push_back("no texts in rows 12 to 15");
    return loi;
}

} // namespace

TEST_F(BandFit, ProfileNumberRowsOfTheSampleOnTheScreen) {
    ASSERT_TRUE(app->dispatch(32905));
    ClumviraDoc& d = app->document();
    ASSERT_EQ(d.phongtotd, 3.0f); // as a new project opens
    // Wide enough for the whole profile at the opening zoom.
    lv::gdi::RecordingDC dc({4200, 1000}, 96);
    dc.useRealFaces(true);
    app->view().onPaint(dc);
    EXPECT_EQ(kiemTraTracDoc(dc.ops()), std::vector<std::string>{});
}

TEST_F(BandFit, ProfileNumberRowsOfTheSampleOnPaper) {
    ASSERT_TRUE(app->dispatch(32905));
    ClumviraView& v = app->view();
    // A4 upright at 300 dpi, as the PDF output prints the profile.
    ASSERT_EQ(v.pageOrientation(), lv::gdi::PageOrientation::Portrait);
    lv::gdi::RecordingDC dc({2480, 3508}, 300, true);
    dc.useRealFaces(true);
    lv::gdi::PrintInfo info;
    ASSERT_TRUE(v.preparePrinting(info));
    v.beginPrinting(dc, info);
    std::vector<std::string> loi;
    for (int trang = 1; trang <= info.maxPage; ++trang) {
        dc.clear();
        info.currentPage = trang;
        v.prepareDC(dc, info);
        v.printPage(dc, info);
        for (const auto& s : kiemTraTracDoc(dc.ops()))
            if (s != "no texts in rows 12 to 15" || trang == 1) loi.push_back(std::to_string(trang) + " " + s);
    }
    EXPECT_EQ(loi, std::vector<std::string>{});
}
