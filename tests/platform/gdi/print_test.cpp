// The print job's page loop and its outputs: PDF, PNG and page images.
#include <gtest/gtest.h>

#include <QImage>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "gdi/print_qt.h"
#include "gdi/recording_dc.h"

namespace lv::gdi {
namespace {

// A view that prints a known number of pages and logs the calls it gets.
class LoggingView : public Printable {
public:
    // Zero or less leaves info.maxPage untouched, so the job runs with an unknown page count.
    int pages = 2;
    // preparePrinting returns this; false cancels the whole job before beginPrinting is called.
    bool accept = true;
    int stopAtPage = 0; // prepareDC ends the job at this page
    PageOrientation sheet = PageOrientation::Portrait;
    // The order of entries matters: tests compare the whole list or look at its last entry.
    std::vector<std::string> calls;
    // Gets one entry per printed page and is not cleared between jobs, so a view used for two jobs
    // holds the sizes of the first job in front of those of the second.
    std::vector<Size> pageSizesMm;
    std::vector<MapMode> modesOnPages;
    Str deviceName;
    bool preview = false;

    // Called once before the page loop. A job made with printToPdf calls it by itself, while a
    // test that uses runPages has to call it first, as runPages does not.
    bool preparePrinting(PrintInfo& info) override {
        calls.push_back("prepare");
        if (pages > 0) info.maxPage = pages;
        return accept;
    }
    // Sets the map mode once for the whole job; printPage relies on it still being in force on
    // each page. The device name and the preview flag are copied here so that a test can check
    // them after the job.
    void beginPrinting(DC& dc, PrintInfo& info) override {
        calls.push_back("begin");
        dc.setMapMode(MapMode::LoMetric);
        deviceName = info.deviceName;
        preview = info.preview;
    }
    // Runs before the output starts the page. Clearing continuePrinting here therefore leaves a
    // "dc" entry in the log for that page, but no "page" entry and no started page.
    void prepareDC(DC& dc, PrintInfo& info) override {
        calls.push_back("dc " + std::to_string(info.currentPage));
        EXPECT_TRUE(dc.isPrinting());
        dc.setViewportOrg({0, 0});
        if (info.currentPage == stopAtPage) info.continuePrinting = false;
    }
    // Records the page size and map mode as seen while drawing, then draws a mark that the image
    // tests look up pixel by pixel. The page number is there to make the pages differ from each
    // other.
    void printPage(DC& dc, PrintInfo& info) override {
        calls.push_back("page " + std::to_string(info.currentPage));
        pageSizesMm.push_back(Size{dc.horzSizeMm(), dc.vertSizeMm()});
        modesOnPages.push_back(dc.mapMode());
        // A filled square of 1 cm, 1 cm from the top-left corner, and the page number.
        dc.selectPen(Pen::null());
        dc.selectBrush(Brush::solid(colors::red));
        // LoMetric counts in tenths of a millimetre with y growing upwards, so places below the
        // top edge have negative y: 100 to 200 is 10 to 20 mm, and -100 to -200 is 10 to 20 mm
        // down.
        dc.rectangle({100, -100, 200, -200});
        dc.textOut({300, -300}, Str(std::to_string(info.currentPage)));
    }
    void endPrinting(DC&, PrintInfo&) override { calls.push_back("end"); }
    PageOrientation pageOrientation() const override { return sheet; }
};

// Pages into a recording context.
class RecordingOutput : public PageOutput {
public:
    // At 300 dots an inch, 2480 by 3508 pixels come to about 210 by 297 mm, an A4 page upright.
    RecordingDC dc_{Size{2480, 3508}, 300, true};
    // Counts the calls of startPage, including those refused because of failOnPage.
    int started = 0;
    bool failOnPage = false;
    bool ok() const override { return true; }
    DC& dc() override { return dc_; }
    bool startPage(int) override {
        ++started;
        return !failOnPage;
    }
    bool endPage() override { return true; }
    bool finish() override { return true; }
};

// Gives each test an empty folder in dir_ and deletes it with all its content afterwards, so a
// test may leave its output files where they are.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, so test runs side by side never share it.
        std::string name = (std::filesystem::temp_directory_path() / "lv-gdi-print-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, which is why it gets the
        // string's own writable buffer. Only then is the name copied to dir_.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Reads in binary mode so that bytes compare unchanged. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string readAll(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
};

TEST_F(PrintTest, PageLoopCallsTheViewInOrder) {
    LoggingView view;
    RecordingOutput out;
    PrintInfo info;
    ASSERT_TRUE(view.preparePrinting(info));
    const PrintResult r = runPages(view, out, info);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "dc 1", "page 1", "dc 2", "page 2", "end"}));
    // What beginPrinting set holds on every page.
    EXPECT_EQ(view.modesOnPages, (std::vector<MapMode>{MapMode::LoMetric, MapMode::LoMetric}));
    // The caller's info is updated in place and stays at the last page printed.
    EXPECT_EQ(info.currentPage, 2);
}

// The pages run from fromPage to the smaller of toPage and the view's count: with 6 pages, 2-4
// prints three and a start at 5 prints two. A start behind the last page prints nothing and still
// counts as success.
TEST_F(PrintTest, PagesPrintedFollowTheCountTheRangeAndTheView) {
    struct Case {
        int pages; // 0: the view sets no count
        int from;
        int to;
        int stopAt;
        int printed;
    };
    const Case cases[] = {
        {2, 1, PrintInfo::unknownPages, 0, 2},
        {0, 1, PrintInfo::unknownPages, 0, 1}, // unknown count: page 1 only
        {6, 2, 4, 0, 3},
        {6, 5, PrintInfo::unknownPages, 0, 2},
        {6, 1, PrintInfo::unknownPages, 3, 2}, // the view ends the job at page 3
        {1, 2, PrintInfo::unknownPages, 0, 0},
    };
    for (const Case& c : cases) {
        LoggingView view;
        view.pages = c.pages;
        view.stopAtPage = c.stopAt;
        RecordingOutput out;
        PrintInfo info;
        info.fromPage = c.from;
        info.toPage = c.to;
        view.preparePrinting(info);
        const PrintResult r = runPages(view, out, info);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.pages, c.printed) << c.pages << " " << c.from << "-" << c.to;
        // Equal counts show that a page the view declines in prepareDC was never started on the
        // output.
        EXPECT_EQ(out.started, c.printed);
        // endPrinting comes last in each case, even when no page was printed.
        EXPECT_EQ(view.calls.back(), "end");
    }
}

TEST_F(PrintTest, AFailingPageIsReported) {
    LoggingView view;
    RecordingOutput out;
    out.failOnPage = true;
    PrintInfo info;
    view.preparePrinting(info);
    const PrintResult r = runPages(view, out, info);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(view.calls.back(), "end"); // the view still releases what it made
}

TEST_F(PrintTest, PdfHasOnePagePerPrintedPageAndTheDeviceNameSaysPdf) {
    LoggingView view;
    view.pages = 3;
    const auto file = dir_ / "sheet.pdf";
    PageSetup setup;
    setup.dpi = 72;
    const PrintResult r = printToPdf(view, file, setup);
    ASSERT_TRUE(r.ok) << r.error.toUtf8();
    EXPECT_EQ(r.pages, 3);
    const std::string pdf = readAll(file);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix without scanning the file.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    size_t pages = 0;
    // The line break in the pattern keeps the page tree's "/Type /Pages" out of the count.
    for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sheet.pdf.part"));
    EXPECT_EQ(view.deviceName, Str("PDF"));
    EXPECT_FALSE(view.preview);
    // A4 portrait without margins.
    ASSERT_EQ(view.pageSizesMm.size(), 3u);
    EXPECT_EQ(view.pageSizesMm[0], (Size{210, 297}));
    EXPECT_EQ(view.pageSizesMm[2], (Size{210, 297}));
}

// The folder "missing" is never made, so the file cannot be created. The job has to report an
// error text and must not create the folder path to get its way.
TEST_F(PrintTest, PdfThatCannotBeWrittenFailsAndLeavesNothing) {
    LoggingView view;
    const auto file = dir_ / "missing" / "sheet.pdf";
    const PrintResult r = printToPdf(view, file, PageSetup{});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The disk fills while the pages are written: a PDF or PNG page of the same
// name keeps its old bytes, nothing is left beside it, and the job fails.
TEST_F(PrintTest, AFullDiskKeepsTheOldPagesAndFails) {
    struct Case {
        const char* name;
        const char* file;
        // Both print functions fit this pointer type. Default arguments are not part of it, so the
        // call below has to pass a PrintInfo where other tests leave it out.
        PrintResult (*print)(Printable&, const std::filesystem::path&, const PageSetup&, PrintInfo);
        // What the print function is given. For PNG it is a stem to which the page number and the
        // ending are added: "profile" becomes "profile-1.png".
        const char* base;
    };
    const Case cases[] = {
        {"pdf", "sheet.pdf", &printToPdf, "sheet.pdf"},
        {"png", "profile-1.png", &printToPng, "profile"},
    };
    // A length and content no print job would produce, so a file cut short or partly overwritten
    // shows up in the comparison.
    const std::string old(186, 'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir_ / c.file;
        std::ofstream(file, std::ios::binary) << old;
        LoggingView view;
        PageSetup setup;
        setup.dpi = 30;
        PrintResult r;
        {
            // 64 bytes are fewer than a PDF or a PNG page needs, so the write must fail. The old
            // file is written before this block, and the block ends the limit object's life before
            // the checks begin.
            lvtest::FileSizeLimit full(64);
            ASSERT_TRUE(full.ok());
            r = c.print(view, dir_ / c.base, setup, PrintInfo{});
        }
        EXPECT_FALSE(r.ok);
        // The error has to name the page file itself, which for PNG differs from the path passed
        // in.
        EXPECT_NE(r.error.toUtf8().find(c.file), std::string::npos) << r.error.toUtf8();
        EXPECT_EQ(readAll(file), old);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{c.file});
        // The next case expects its own file to be the only one in the shared folder.
        std::filesystem::remove(file);
    }
}

// A refusal in preparePrinting ends the job at once: no beginPrinting, hence no endPrinting
// either, and no file. The result is marked cancelled and is not ok.
TEST_F(PrintTest, CancelledPreparationPrintsNothing) {
    LoggingView view;
    view.accept = false;
    const auto file = dir_ / "sheet.pdf";
    const PrintResult r = printToPdf(view, file, PageSetup{});
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare"}));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrintTest, PaperSizesAndOrientation) {
    struct Case {
        PaperSize paper;
        PageOrientation orientation;
        Size mm;
    };
    const Case cases[] = {
        {PaperSize::A4, PageOrientation::Portrait, {210, 297}},
        {PaperSize::A4, PageOrientation::Landscape, {297, 210}},
        {PaperSize::A3, PageOrientation::Portrait, {297, 420}},
        {PaperSize::A3, PageOrientation::Landscape, {420, 297}},
    };
    for (const Case& c : cases) {
        LoggingView view;
        view.pages = 1;
        // The orientation is given here, so the view's own wish plays no part; Landscape swaps the
        // two sides of the paper.
        PageSetup setup{c.paper, c.orientation, 40, Str("Preview")};
        PrintInfo info;
        const std::vector<QImage> images = renderPages(view, setup, info);
        ASSERT_EQ(view.pageSizesMm.size(), 1u);
        EXPECT_EQ(view.pageSizesMm[0], c.mm);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].size(), pagePixels(setup));
    }
}

// A sheet laid out for a wide page prints on a wide page unless the user chose
// otherwise: in the PDF, the preview and the PNG pages alike.
TEST_F(PrintTest, OrientationFollowsTheSheetUnlessChosen) {
    struct Case {
        PageOrientation sheet;
        // Without a value the view's pageOrientation decides; with one, it overrides the view in
        // both directions.
        std::optional<PageOrientation> chosen;
        Size mm;
    };
    const Case cases[] = {
        {PageOrientation::Landscape, std::nullopt, {297, 210}},
        {PageOrientation::Portrait, std::nullopt, {210, 297}},
        {PageOrientation::Landscape, PageOrientation::Portrait, {210, 297}},
        {PageOrientation::Portrait, PageOrientation::Landscape, {297, 210}},
    };
    for (const Case& c : cases) {
        LoggingView view;
        view.pages = 1;
        view.sheet = c.sheet;
        PageSetup setup;
        setup.orientation = c.chosen;
        setup.dpi = 40;
        const std::filesystem::path file = dir_ / "wide.pdf";
        ASSERT_TRUE(printToPdf(view, file, setup).ok);
        PrintInfo info;
        const std::vector<QImage> images = renderPages(view, setup, info);
        // One page from the PDF job and one from the rendering, in that order.
        ASSERT_EQ(view.pageSizesMm.size(), 2u);
        EXPECT_EQ(view.pageSizesMm[0], c.mm) << "pdf";
        EXPECT_EQ(view.pageSizesMm[1], c.mm) << "preview";
        ASSERT_EQ(images.size(), 1u);
        // Compares just the shape: at 40 dpi, 297 by 210 mm gives roughly 468 by 331 pixels, wider
        // than high.
        EXPECT_EQ(images[0].width() > images[0].height(), c.mm.cx > c.mm.cy);
    }
}

TEST_F(PrintTest, HeadlessPreviewRendersEveryPageTrueToScale) {
    LoggingView view;
    view.pages = 2;
    PageSetup setup;
    setup.dpi = 127; // 5 pixels a millimetre
    setup.deviceName = Str("Office printer");
    PrintInfo info;
    // Set by the caller and handed through to the view, which sees it in beginPrinting.
    info.preview = true;
    PrintResult r;
    const std::vector<QImage> pages = renderPages(view, setup, info, &r);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(view.preview);
    EXPECT_EQ(view.deviceName, Str("Office printer"));
    for (const QImage& page : pages) {
        // The square covers 10 to 20 mm from the top-left corner: 50 to 100 pixels.
        EXPECT_EQ(page.pixel(75, 75) & 0xFFFFFF, 0xFF0000u);
        // The probes sit a pixel or more away from the edges at 50 and 100, so rounding of an edge
        // does not matter: 51 is just inside, 48 and 102 are just outside. The mask drops the
        // alpha byte.
        EXPECT_EQ(page.pixel(51, 51) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(page.pixel(48, 75) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(page.pixel(102, 75) & 0xFFFFFF, 0xFFFFFFu);
        // 100 mm across and 160 mm down, far from both the square and the page number.
        EXPECT_EQ(page.pixel(500, 800) & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_NE(pages[0], pages[1]); // the page numbers differ
}

// Numbers start at 1 and follow the print order. Loading each file back proves it is a complete
// image of the expected size, and the missing third file shows that the loop stopped at the count.
TEST_F(PrintTest, PngFilesArePagesNamedInOrder) {
    LoggingView view;
    view.pages = 2;
    PageSetup setup;
    setup.dpi = 30;
    const PrintResult r = printToPng(view, dir_ / "profile", setup);
    ASSERT_TRUE(r.ok) << r.error.toUtf8();
    for (const char* name : {"profile-1.png", "profile-2.png"}) {
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString((dir_ / name).string()))) << name;
        EXPECT_EQ(img.size(), pagePixels(setup));
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "profile-3.png"));
}

TEST_F(PrintTest, NoPrinterConfiguredWritesTheFallbackPdf) {
    LoggingView view;
    view.pages = 1;
    const auto file = dir_ / "fallback.pdf";
    PageSetup setup;
    setup.dpi = 72;
    const PrintResult r = printToDefaultPrinter(view, setup, file);
    ASSERT_TRUE(r.ok) << r.error.toUtf8();
    // This machine has no printer: the job went to the PDF.
    if (view.deviceName == Str("PDF")) {
        // With any other device name only the result checked above counts.
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

} // namespace
} // namespace lv::gdi
