// The cross-section page of the view: the grid of cells on screen, paging
// with the keys, the layout and text-height commands and the "Section"
// read-out, routed through the program's frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "qt_app.h"
#include "ui/commandids.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::DrawOp;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

// Runs the whole program without a window for each test. sections() fills the open document,
// paint() draws the view into a fresh log and frames() picks the cells out of that log, so they
// are called in this order.
class Page : public ::testing::Test {
protected:
    void SetUp() override {
        lvtest::qtApp();
        // The process number keeps test programs running side by side out of each other's folders.
        dir_ = fs::temp_directory_path() / ("lv_cellpage_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "config");
        fs::create_directories(dir_ / "runtime");
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
        app_ = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app_->InitInstance({}, false));
    }
    void TearDown() override {
        // The program goes first, while the folders it was started with still exist.
        app_.reset();
        fs::remove_all(dir_);
    }
    ClumviraDoc& doc() { return app_->document(); }
    ClumviraView& view() { return app_->view(); }

    // n sections on a page of rows x columns, the current one c.
    void sections(int n, int rows, int cols, int c) {
        // Fields are written straight into the document, with section indices starting at 1; c may
        // be 0 for no current section. The modified flag is not touched here.
        ClumviraDoc& d = doc();
        d.sohang = rows;
        d.socot = cols;
        d.sotracngang = n;
        d.tracnganghienhanh = c;
        for (int i = 1; i <= n; ++i) {
            d.lytrinhkm[i] = Str("0");
            d.lytrinhm[i] = Str(std::to_string(i * 20));
            d.tenmatcat[i] = Str("C") + Str(std::to_string(i));
            d.mucsosanh[i] = Str("5");
            // One point per line, offset and elevation split by a tab. The ground is level at 10
            // over 20 m and the design centre 10.5, so each section is half a metre of fill.
            d.tunhien[i] = Str("-10\t10\r\n0\t10\r\n10\t10\r\n");
            d.caodothietke[i] = Str("10.5");
            d.matduong[i] = Str("-3.5\t2\t*\r\n3.5\t2\t*\r\n");
        }
    }
    lv::gdi::RecordingDC& paint() {
        // Each paint gets a new context, so the log holds that paint alone. References into the
        // previous log, such as those from ops(), are dead after this call.
        dc_ = std::make_unique<lv::gdi::RecordingDC>();
        view().onPaint(*dc_);
        return *dc_;
    }
    // Cell frames: rectangles drawn with the frame pen.
    std::vector<DrawOp> frames() const {
        // Needs an earlier paint(). The CopyPen condition leaves out the inverted area around the
        // paper page, which is drawn with Rop2::Not.
        std::vector<DrawOp> v;
        for (const DrawOp& op : dc_->ops())
            if (op.kind == DrawOp::Kind::Rectangle && op.rop2 == lv::gdi::Rop2::CopyPen &&
                op.pen.width == app_->document().netve[5] && op.brush.style == lv::gdi::BrushStyle::Solid)
                v.push_back(op);
        return v;
    }
    // The parsed chord is used unchecked, so the key must be a name parseKeyChord accepts. Whether
    // the program handled the key is not reported.
    void press(const char* key) { app_->keyDown(*parseKeyChord(Str(key))); }

    // Declared ahead of the scope that refers to it and of the program, because members are
    // destroyed in reverse order and the backend has to outlive both.
    HeadlessBackend backend_;
    BackendScope scope_{backend_};
    fs::path dir_;
    std::unique_ptr<ClumviraApp> app_;
    std::unique_ptr<lv::gdi::RecordingDC> dc_;
};

} // namespace

// Four cells fit on a page, so section 5 opens page 2. The page follows from the current section
// at the next paint: setting it to 3 brings page 1 back.
TEST_F(Page, ScreenGridRunsDownTheColumnsAndDrawsOnlyOccupiedCells) {
    sections(5, 2, 2, 5);
    paint();
    EXPECT_EQ(view().trangtn, 2);
    EXPECT_EQ(view().sotrangtn, 2);
    // Page 2 holds section 5 in its top-left cell and three empty cells.
    auto f = frames();
    ASSERT_EQ(f.size(), 1u);
    const int W = dc_->clientRect().right - dc_->clientRect().left;
    const int H = dc_->clientRect().bottom - dc_->clientRect().top;
    EXPECT_EQ(view().rongo, (W - 20) / 2);
    // H is negative because the bottom of the client area has the smaller y. Negating it gives the
    // height, less 10 units of margin at either end, shared by two rows.
    EXPECT_EQ(view().caoo, (-H - 20) / 2);
    // The cell is placed by its centre and the frame goes half a width back from it, so the two
    // halves cancel and the left edge is the margin of 10.
    EXPECT_EQ(f[0].rect.left, 10 + view().rongo / 2 - view().rongo / 2);
    EXPECT_EQ(f[0].rect.top, -10);
    EXPECT_EQ(f[0].rect.bottom, -10 - view().caoo);

    // Page 1: sections 1 and 2 down the first column, 3 and 4 down the second.
    doc().tracnganghienhanh = 3;
    paint();
    f = frames();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[1].rect.left, f[0].rect.left);
    EXPECT_EQ(f[1].rect.top, f[0].rect.bottom);
    EXPECT_EQ(f[2].rect.left, f[0].rect.left + view().rongo);
    EXPECT_EQ(f[2].rect.top, -10);
    EXPECT_EQ(view().phongtotn, 1.0f);
    EXPECT_FALSE(doc().isModified());
}

// A page is 4 sections. From 3 a page back would be -1 and is held at 0, the page before the
// first; from 0 forward gives 4, and from there 8 is held at 5.
TEST_F(Page, PagingKeysMoveTheCurrentSectionByAPage) {
    sections(5, 2, 2, 3);
    struct Step {
        const char* key;
        int current, page;
    } steps[] = {
        {"PageUp", 0, 0},                       // from page 1 to the first page
        {"PageUp", 0, 0},                       // nothing before it
        {"PageDown", 4, 1}, {"PageDown", 5, 2}, // held at the last section
        {"PageDown", 5, 2},                     // no page after the last
        {"Home", 1, 1},     {"End", 5, 2},
    };
    // Paint before the first key and after each one: trangtn is compared as the paint leaves it.
    paint();
    for (const Step& s : steps) {
        press(s.key);
        paint();
        EXPECT_EQ(doc().tracnganghienhanh, s.current) << s.key;
        EXPECT_EQ(view().trangtn, s.page) << s.key;
    }
}

TEST_F(Page, PageBeforeTheFirstShowsTheTitlePanel) {
    sections(5, 2, 2, 1);
    paint(); // the first page is on screen
    ASSERT_EQ(view().trangtn, 1);
    press("PageUp");
    paint();
    ASSERT_EQ(view().trangtn, 0);
    const auto& ops = dc_->ops();
    const auto chu = [&](const Str& t) {
        return std::find_if(ops.begin(), ops.end(),
                            [&](const DrawOp& o) { return o.kind == DrawOp::Kind::Text && o.text == t; });
    };
    const auto ten = chu(Str("LUMVIRA"));
    ASSERT_NE(ten, ops.end());
    EXPECT_NE(chu(Str("Trắc ngang")), ops.end());
    // Framed in the middle of the window, and no section cell on the page.
    const auto khung =
        std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.kind == DrawOp::Kind::Rectangle; });
    ASSERT_NE(khung, ops.end());
    const lv::gdi::Rect c = dc_->clientRect(), r = khung->bounds(), t = ten->bounds();
    // Two units of slack cover the halves lost when integer sums are divided by 2.
    EXPECT_NEAR((r.left + r.right) / 2, (c.left + c.right) / 2, 2);
    EXPECT_NEAR((r.top + r.bottom) / 2, (c.top + c.bottom) / 2, 2);
    // This means "inside" only if bounds() gives top as the smaller number, the reverse of the
    // cell frames, whose top of -10 is the larger one.
    EXPECT_TRUE(t.left > r.left && t.right < r.right && t.top > r.top && t.bottom < r.bottom);
    EXPECT_EQ(chu(Str("C1")), ops.end());
}

// Four sections fill the 2 by 2 page exactly, so there is one page and not two. PageDown then
// leaves section 2 current and does not jump to section 4.
TEST_F(Page, AFullLastPageIsTheLastPage) {
    sections(4, 2, 2, 2);
    paint();
    EXPECT_EQ(view().sotrangtn, 1);
    press("PageDown");
    paint();
    EXPECT_EQ(doc().tracnganghienhanh, 2); // no empty page after it
    EXPECT_EQ(view().trangtn, 1);
    app_->updateStatus();
    EXPECT_EQ(app_->mainFrame().paneText(32775), Str("Trang : 1/1"));
}

// Printing, the preview and the status pane count only pages that hold a section.
TEST_F(Page, PrintedPagesHoldEverySectionAndNoEmptyPage) {
    // Pages are the sections divided by the cells, rounded up: 7 on 2 by 3 need 2, 12 also need 2.
    // No sections still count as one page, and a grid of 0 by 0 works as one section to a page.
    const struct {
        int n, rows, cols, pages;
    } cases[] = {
        {61, 1, 1, 61}, {6, 2, 3, 1}, {7, 2, 3, 2}, {12, 2, 3, 2}, {1, 2, 3, 1}, {0, 2, 3, 1}, {5, 0, 0, 5},
    };
    for (const auto& c : cases) {
        sections(c.n, c.rows, c.cols, c.n > 0 ? 1 : 0);
        for (const bool preview : {false, true}) {
            lv::gdi::RecordingDC dc({2480, 3508}, 300, true);
            lv::gdi::PrintInfo info;
            info.preview = preview;
            ASSERT_TRUE(view().preparePrinting(info));
            view().beginPrinting(dc, info);
            EXPECT_EQ(info.maxPage, c.pages) << c.n << " on " << c.rows << "x" << c.cols;
        }
        paint();
        app_->updateStatus();
        // The current page is 0 without sections, although the page count stays 1.
        EXPECT_EQ(app_->mainFrame().paneText(32775),
                  Str("Trang : ") + Str(std::to_string(c.n > 0 ? 1 : 0)) + Str("/") + Str(std::to_string(c.pages)));
        if (c.n == 0) continue;
        // The last page holds the last section.
        lv::gdi::RecordingDC dc({2480, 3508}, 300, true);
        lv::gdi::PrintInfo info;
        view().beginPrinting(dc, info);
        // Set between beginPrinting() and prepareDC(), as prepareDC() and printPage() both receive
        // the page through info.
        info.currentPage = c.pages;
        view().prepareDC(dc, info);
        view().printPage(dc, info);
        const Str ten = Str("C") + Str(std::to_string(c.n));
        EXPECT_TRUE(std::any_of(dc.ops().begin(), dc.ops().end(), [&](const DrawOp& o) {
            return o.kind == DrawOp::Kind::Text && o.text == ten;
        })) << c.n;
    }
}

// Once command 32905 has run, Home and End leave section 3 current, where the paging test sees
// them go to 1 and 5.
TEST_F(Page, HomeActsOnlyOnTheCrossSectionSheet) {
    sections(5, 2, 2, 3);
    paint();
    ASSERT_TRUE(app_->dispatch(32905));
    press("Home");
    EXPECT_EQ(doc().tracnganghienhanh, 3);
    press("End");
    EXPECT_EQ(doc().tracnganghienhanh, 3);
}

// Commands 32809, 32812, 32826 and 32828 set a fixed height whatever it was. 32776 and 32777 go
// one rung up or down, held at 80 and 15; from 55, which is not a rung, they change nothing.
TEST_F(Page, TextHeightCommandsAndTheLadder) {
    struct Step {
        int command;
        int before, after;
    } steps[] = {
        {32809, 50, 15}, {32812, 50, 20}, {32826, 15, 50}, {32828, 15, 80}, {32776, 50, 60}, {32776, 60, 80},
        {32776, 80, 80}, {32777, 20, 15}, {32777, 15, 15}, {32777, 60, 50}, {32776, 55, 55}, {32777, 55, 55},
    };
    for (const Step& s : steps) {
        doc().fonttracngang.lfHeight = s.before;
        // Cleared on each step so the check below shows that this command alone does not mark the
        // project as changed.
        doc().setModifiedFlag(false);
        ASSERT_TRUE(app_->dispatch(s.command)) << s.command;
        EXPECT_EQ(doc().fonttracngang.lfHeight, s.after) << s.command << " from " << s.before;
        EXPECT_FALSE(doc().isModified());
    }
}

TEST_F(Page, PaperLayoutShrinksThePageIntoTheWindow) {
    sections(3, 1, 2, 1);
    ASSERT_TRUE(app_->dispatch(32800));
    EXPECT_EQ(doc().veramayin, 1);
    paint();
    const double z = view().phongtotn;
    const int W = dc_->clientRect().right - dc_->clientRect().left;
    const int H = dc_->clientRect().bottom - dc_->clientRect().top;
    // The smaller of the two ratios is taken so that the page fits both ways, with 10 units of
    // margin on each side.
    EXPECT_FLOAT_EQ(z, static_cast<float>(std::min((W - 20.0) / view().rongtrangtn, (-H - 20.0) / view().caotrangtn)));
    // With a single row the cell takes the page height less chuatren and chuaduoi, and the zoom is
    // applied after the subtraction.
    EXPECT_EQ(view().caoo, static_cast<int>((view().caotrangtn - doc().chuatren - doc().chuaduoi) * view().phongtotn));
    // The window around the page is inverted first.
    ASSERT_FALSE(dc_->ops().empty());
    EXPECT_EQ(dc_->ops()[0].rop2, lv::gdi::Rop2::Not);
    // One row of two cells holds sections 1 and 2; the third belongs to the next page. The
    // rectangle of the page itself must not pass the filter in frames() either.
    EXPECT_EQ(frames().size(), 2u);
    // The page itself, in the pen and brush the paint found.
    EXPECT_EQ(dc_->ops()[1].kind, DrawOp::Kind::Rectangle);
    EXPECT_EQ(dc_->ops()[1].rect.top, -10);
    ASSERT_TRUE(app_->dispatch(32799));
    EXPECT_EQ(doc().veramayin, 0);
}

TEST_F(Page, SectionReadOutInTheMainMenu) {
    sections(5, 2, 2, 4);
    paint();
    // The read-out is found by its position, so an item added before it in the menu bar shifts
    // this index. Its id of 0 shows that it carries no command.
    const MenuItem* m = app_->mainFrame().menu().at(14);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, Str("Section [ 4/5 ]"));
    EXPECT_EQ(m->id, 0);
}

// sections() is not called, so this is the project as the program starts with it. Painting it must
// not bring up a prompt either.
TEST_F(Page, EmptyProjectShowsTheFirstPageWithoutCells) {
    paint();
    EXPECT_EQ(view().trangtn, 0);
    EXPECT_EQ(view().sotrangtn, 1);
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(backend_.events().empty());
}

TEST_F(Page, LayoutAndTextHeightItemsInTheMenuAndKeypadKeys) {
    std::vector<int> ids;
    app_->mainFrame().menu().forEach([&](const MenuItem& m) { ids.push_back(m.id); });
    for (const int id : {32799, 32800, 32809, 32812, 32821, 32822, 32823, 32824, 32825, 32826, 32827, 32828})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    doc().fonttracngang.lfHeight = 40;
    // These keys move the height by 5, not along the ladder of the commands above: 40 goes to 45,
    // and two steps down give 35.
    press("Ctrl+Num+");
    EXPECT_EQ(doc().fonttracngang.lfHeight, 45);
    press("Ctrl+Num-");
    press("Ctrl+Num-");
    EXPECT_EQ(doc().fonttracngang.lfHeight, 35);
}

// keyDown() returns true for a key that was taken, with Q as the counter-example. There is one
// section to a page, so an arrow that paged by mistake would show as a changed current section.
TEST_F(Page, ArrowsAndKeypadReachThePanAndZoomCommands) {
    sections(3, 1, 1, 1);
    for (const char* key : {"Left", "Right", "Up", "Down", "Num+", "Num-"})
        EXPECT_TRUE(app_->keyDown(*parseKeyChord(Str(key)))) << key;
    EXPECT_FALSE(app_->keyDown(*parseKeyChord(Str("Q"))));
    EXPECT_EQ(doc().tracnganghienhanh, 1);
}

// File > Open of a 3-section project saved on its profile or its plan, while a
// 61-section project shows its cross-section sheet: the menu bar's "Section"
// and the status bar's page tell the open project's at once; they used to
// wait for its cross-section sheet to be shown.
TEST_F(Page, AfterOpenTheReadOutsTellTheOpenProject) {
    const struct {
        const char* sheet;
        int tracdoc, binhdo;
    } cases[] = {{"profile", 1, 0}, {"plan", 0, 1}};
    const auto readOuts = [&] {
        app_->updateStatus();
        return (app_->mainFrame().menu().at(14)->text + Str(" | ") + app_->mainFrame().paneText(32775)).toUtf8();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        // Section 2 is current when the project is saved, so the read-out after opening also shows
        // that the current section comes from the file.
        sections(3, 1, 1, 2);
        doc().chedotracngang = 0;
        doc().chedotracdoc = c.tracdoc;
        doc().chedobinhdo = c.binhdo;
        const Str path = Str::fromUtf8((dir_ / "ba.lvr").string());
        ASSERT_TRUE(doc().writeTo(path));
        // The same document is refilled in memory, so opening has to replace 61 sections with 3.
        sections(61, 1, 1, 1);
        doc().chedotracngang = 1;
        doc().chedotracdoc = 0;
        doc().chedobinhdo = 0;
        // With the flag cleared there are no unsaved changes to ask about, and the file name is
        // the only answer that has to be queued.
        doc().setModifiedFlag(false);
        paint();
        ASSERT_EQ(readOuts(), "Section [ 1/61 ] | Trang : 1/61");
        // Queued before the command, since the headless backend has nobody to ask while the
        // command runs.
        backend_.answerFile(path);
        ASSERT_TRUE(app_->dispatch(lv::ui::cmd::FileOpen));
        ASSERT_EQ(doc().sotracngang, 3);
        paint();
        EXPECT_EQ(readOuts(), "Section [ 2/3 ] | Trang : 2/3");
    }
}
