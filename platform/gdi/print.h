#pragma once
// The print job: the page loop that prints, previews and writes PDF and PNG
// pages through one drawing context.
//
// The view implements Printable; a job runs, in this order:
//   preparePrinting(info)            before the output is chosen: sets the page
//                                    count (maxPage); false cancels the job
//   beginPrinting(dc, info)          once, with the output's drawing context
//   for each page from fromPage while the page is within min(toPage, maxPage):
//     info.currentPage = page
//     prepareDC(dc, info)            then, when the page count is unknown, the
//                                    job stops after page 1
//     printPage(dc, info)            one page
//   endPrinting(dc, info)
// The drawing context lives for the whole job, so settings made in
// beginPrinting hold on every page unless a page changes them.
#include "gdi/dc.h"
#include "text/str.h"

namespace lv::gdi {

// The shape of the page a printable lays its pages out for.
enum class PageOrientation { Portrait, Landscape };

struct PrintInfo {
    static constexpr int unknownPages = 0xFFFF;
    int minPage = 1;
    int maxPage = unknownPages;
    int fromPage = 1; // the range asked for
    int toPage = unknownPages;
    int currentPage = 1;
    bool preview = false;
    bool continuePrinting = true; // prepareDC may clear it to end the job
    Str deviceName;               // the chosen output, e.g. "PDF"
};

class Printable {
public:
    virtual ~Printable() = default;
    virtual bool preparePrinting(PrintInfo& info) {
        (void)info;
        return true;
    }
    virtual void beginPrinting(DC& dc, PrintInfo& info) {
        (void)dc;
        (void)info;
    }
    virtual void prepareDC(DC& dc, PrintInfo& info) {
        (void)dc;
        (void)info;
    }
    // The page the pages are laid out for: the output's orientation when the
    // user chose none.
    virtual PageOrientation pageOrientation() const { return PageOrientation::Portrait; }
    virtual void printPage(DC& dc, PrintInfo& info) = 0;
    virtual void endPrinting(DC& dc, PrintInfo& info) {
        (void)dc;
        (void)info;
    }
};

// Where the pages go: a PDF file, images, a printer, the preview.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // The job's drawing context; false from ok() when the output could not start.
    virtual bool ok() const = 0;
    virtual DC& dc() = 0;
    // Around every page; false stops the job as failed.
    virtual bool startPage(int number) = 0;
    virtual bool endPage() = 0;
    // After the last page: completes the output; false when it failed.
    virtual bool finish() = 0;
};

struct PrintResult {
    bool ok = false;
    bool cancelled = false; // preparePrinting said no
    int pages = 0;          // pages printed
    Str error;              // why it failed
};

// Runs beginPrinting to endPrinting on the output (preparePrinting is the
// caller's, since it comes before the output is chosen).
PrintResult runPages(Printable& printable, PageOutput& output, PrintInfo& info);

} // namespace lv::gdi
