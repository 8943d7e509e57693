#pragma once
// Print jobs onto Qt outputs: PDF files, page images (headless preview, PNG
// files), the system printer and the preview window of the program.
//
// Every job function first calls preparePrinting (a false result cancels),
// then runs the pages (print.h) with info.deviceName and info.preview set for
// the output: setup.deviceName for PDF and images, the printer's name for a
// printer. Paper has no margins: a page of A4 portrait is 210 x 297 mm.
#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

#include "gdi/print.h"

class QPrinter;
class QWidget;

namespace lv::gdi {

enum class PaperSize { A4, A3 };
struct PageSetup {
    PaperSize paper = PaperSize::A4;
    std::optional<PageOrientation> orientation; // none chosen: the printable's own page
    int dpi = 300;                              // resolution of PDF and image pages
    Str deviceName = Str("PDF");
};

// Page size in pixels at the setup's resolution (portrait when no orientation is set).
QSize pagePixels(const PageSetup& setup);

// The setup with the orientation it prints in: the chosen one, else the printable's.
PageSetup pageSetupFor(const PageSetup& setup, const Printable& printable);

// Writes a PDF with one page per printed page. The file is written beside the
// target and renamed at the end, so a failed job leaves an earlier file as it was.
PrintResult printToPdf(Printable& printable, const std::filesystem::path& file, const PageSetup& setup,
                       PrintInfo info = {});

// Renders the pages on white paper (the headless print preview when
// info.preview is set). Pages rendered before a failure are kept.
std::vector<QImage> renderPages(Printable& printable, const PageSetup& setup, PrintInfo& info,
                                PrintResult* result = nullptr);

// Writes the pages as PNG files: base name + "-1.png", "-2.png", ...
PrintResult printToPng(Printable& printable, const std::filesystem::path& baseName, const PageSetup& setup,
                       PrintInfo info = {});

// Prints on a printer the caller set up (a page range chosen in a dialog is
// taken from the printer).
PrintResult printToPrinter(Printable& printable, QPrinter& printer, PrintInfo info = {});

// Prints on the system's default printer; with no printer configured, writes
// the PDF fallbackPdf instead (device name setup.deviceName).
PrintResult printToDefaultPrinter(Printable& printable, const PageSetup& setup,
                                  const std::filesystem::path& fallbackPdf, PrintInfo info = {});

// The print preview window of the program (modal). Needs a QApplication.
void showPrintPreview(Printable& printable, const PageSetup& setup, QWidget* parent);

} // namespace lv::gdi
