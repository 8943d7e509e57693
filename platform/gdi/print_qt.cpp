/*
 * Runs print jobs into PDF files, page images, PNG files, a printer or a preview by wrapping each
 * target as a page output for runPages. One output holds a painter on a paged device; the other
 * keeps an image for each page and moves a single drawing context along them. The jobs settle the
 * device name, ask preparePrinting and only then open the output, which starts the painter. Files
 * are encoded in memory and written only when the page run succeeded.
 */
#include "gdi/print_qt.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <system_error>

#include "gdi/painter_dc.h"
#include "text/files.h"

namespace lv::gdi {

namespace {

QPageSize qtPageSize(PaperSize s) { return QPageSize(s == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4); }

QPageLayout::Orientation qtOrientation(std::optional<PageOrientation> o) {
    return o == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// One painter drawing context over a paged device (PDF writer, printer).
class PagedOutput : public PageOutput {
public:
    // active_ is initialised after dc_ because it reads the painter that dc_ opens on the device.
    // The answer is kept, so ok() still tells how the start went once finish() has ended the
    // painter.
    PagedOutput(QPagedPaintDevice& device, bool printing)
        : device_(device), dc_(device, printing), active_(dc_.painter().isActive()) {}
    bool ok() const override { return active_; }
    DC& dc() override { return dc_; }
    bool startPage(int) override {
        // The device starts on its first page by itself.
        if (started_) {
            if (!device_.newPage()) return false;
            dc_.pageStarted();
        }
        started_ = true;
        return true;
    }
    bool endPage() override { return true; }
    bool finish() override { return dc_.painter().end(); }

private:
    QPagedPaintDevice& device_;
    PainterDC dc_;
    bool active_;
    bool started_ = false;
};

QImage blankPage(const PageSetup& setup) {
    QImage img(pagePixels(setup), QImage::Format_RGB32);
    img.fill(Qt::white);
    // Dots per metre: 300 dpi gives 300 / 0.0254 = 11811. The drawing context takes its resolution
    // from the image, so without this the mapping would scale for 96 dpi.
    const int dpm = static_cast<int>(std::lround(setup.dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

// Pages as images; one drawing context moves from page to page.
class ImageOutput : public PageOutput {
public:
    explicit ImageOutput(const PageSetup& setup) : setup_(setup) {
        // The first page exists before the job starts because beginPrinting already needs a
        // drawing context; startPage adds images only from the second page on.
        pages_.push_back(blankPage(setup_));
        dc_ = std::make_unique<PainterDC>(pages_.back(), true);
    }
    bool ok() const override { return !pages_.front().isNull(); }
    DC& dc() override { return *dc_; }
    bool startPage(int) override {
        if (used_ > 0) {
            pages_.push_back(blankPage(setup_));
            dc_->retarget(pages_.back());
        }
        ++used_;
        return true;
    }
    bool endPage() override { return true; }
    bool finish() override {
        // The painter lets go of its image before resize can drop it: a job that started no page
        // has used_ at 0 and still holds the blank first one.
        dc_->painter().end();
        pages_.resize(used_);
        return true;
    }
    std::vector<QImage> take() { return std::vector<QImage>(pages_.begin(), pages_.end()); }

private:
    PageSetup setup_;
    std::deque<QImage> pages_; // stable addresses while painted
    // Declared after pages_, so it is destroyed first and the painter does not outlive its image.
    std::unique_ptr<PainterDC> dc_;
    size_t used_ = 0;
};

PrintResult cancelled() {
    PrintResult r;
    r.cancelled = true;
    return r;
}

} // namespace

QSize pagePixels(const PageSetup& setup) {
    QSizeF mm = qtPageSize(setup.paper).size(QPageSize::Millimeter);
    // A4 at 300 dpi is 210 / 25.4 * 300 = 2480 by 3508 pixels, and 3508 by 2480 once transposed.
    if (setup.orientation == PageOrientation::Landscape) mm.transpose();
    return QSize(static_cast<int>(std::lround(mm.width() / 25.4 * setup.dpi)),
                 static_cast<int>(std::lround(mm.height() / 25.4 * setup.dpi)));
}

PageSetup pageSetupFor(const PageSetup& setup, const Printable& printable) {
    PageSetup s = setup;
    if (!s.orientation) s.orientation = printable.pageOrientation();
    return s;
}

PrintResult printToPdf(Printable& printable, const std::filesystem::path& file, const PageSetup& chosen,
                       PrintInfo info) {
    info.deviceName = chosen.deviceName;
    info.preview = false;
    if (!printable.preparePrinting(info)) return cancelled();
    const PageSetup setup = pageSetupFor(chosen, printable);
    // The document is made in memory and written in one atomic replace, so a
    // failed print leaves an older PDF of the same name as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    PrintResult result;
    {
        // The inner scope destroys the writer before the buffer is read, so the PDF is complete by
        // then.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("lumvira"));
        // Resolution and layout are in place before PagedOutput opens the painter, because that
        // begins the first page.
        writer.setResolution(setup.dpi);
        writer.setPageLayout(QPageLayout(qtPageSize(setup.paper), qtOrientation(setup.orientation), QMarginsF()));
        PagedOutput out(writer, true);
        result = runPages(printable, out, info);
    }
    if (result.ok) {
        const QByteArray& bytes = pdf.data();
        if (!writeFileAtomically(file.string(),
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
            result.ok = false;
            result.error = Str("The PDF file could not be written: ") + Str(file.string());
        }
    } else if (result.error.isEmpty()) {
        result.error = Str("The PDF file could not be written: ") + Str(file.string());
    }
    return result;
}

std::vector<QImage> renderPages(Printable& printable, const PageSetup& setup, PrintInfo& info, PrintResult* result) {
    info.deviceName = setup.deviceName;
    if (!printable.preparePrinting(info)) {
        if (result) *result = cancelled();
        return {};
    }
    ImageOutput out(pageSetupFor(setup, printable));
    const PrintResult r = runPages(printable, out, info);
    if (result) *result = r;
    return out.take();
}

PrintResult printToPng(Printable& printable, const std::filesystem::path& baseName, const PageSetup& setup,
                       PrintInfo info) {
    info.preview = false;
    PrintResult result;
    const std::vector<QImage> pages = renderPages(printable, setup, info, &result);
    // A failed page run writes no file. A file that fails stops the loop, leaving the earlier
    // files in place and result.pages at the number rendered.
    for (size_t i = 0; i < pages.size() && result.ok; ++i) {
        std::filesystem::path name = baseName;
        // Appended to the name without a separator: base out/sheet gives out/sheet-1.png.
        name += "-" + std::to_string(i + 1) + ".png";
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        // A reference to the buffer's own array, so it shows the bytes that save() puts there in
        // the next statement.
        const QByteArray& bytes = png.data();
        if (!pages[i].save(&png, "PNG") ||
            !writeFileAtomically(name.string(),
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
            result.ok = false;
            result.error = Str("The page could not be written: ") + Str(name.string());
        }
    }
    return result;
}

PrintResult printToPrinter(Printable& printable, QPrinter& printer, PrintInfo info) {
    info.deviceName = Str(printer.printerName().toStdString());
    if (printer.outputFormat() == QPrinter::PdfFormat && info.deviceName.isEmpty()) info.deviceName = Str("PDF");
    info.preview = false;
    if (!printable.preparePrinting(info)) return cancelled();
    // Applied after preparePrinting, so the printer's range wins over one set there. From 2 with
    // no upper page runs from 2 to the last page the printable reports.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.fromPage = printer.fromPage();
        info.toPage = printer.toPage() > 0 ? printer.toPage() : PrintInfo::unknownPages;
    }
    PagedOutput out(printer, true);
    return runPages(printable, out, info);
}

PrintResult printToDefaultPrinter(Printable& printable, const PageSetup& setup,
                                  const std::filesystem::path& fallbackPdf, PrintInfo info) {
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (def.isNull()) return printToPdf(printable, fallbackPdf, setup, info);
    QPrinter printer(def, QPrinter::HighResolution);
    // Full page puts the origin at the paper's corner instead of the printable area's, matching
    // the marginless PDF and image pages.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(qtPageSize(setup.paper), qtOrientation(pageSetupFor(setup, printable).orientation), QMarginsF()));
    return printToPrinter(printable, printer, info);
}

void showPrintPreview(Printable& printable, const PageSetup& setup, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(qtPageSize(setup.paper), qtOrientation(pageSetupFor(setup, printable).orientation), QMarginsF()));
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog emits this whenever it needs the pages, so each request runs a whole job with a
    // fresh PrintInfo. Capturing by reference works because the locals outlive exec().
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
        PrintInfo info;
        info.preview = true;
        info.deviceName = printer.printerName().isEmpty() ? setup.deviceName : Str(printer.printerName().toStdString());
        if (!printable.preparePrinting(info)) return;
        PagedOutput out(*target, true);
        runPages(printable, out, info);
    });
    dialog.exec();
}

} // namespace lv::gdi
