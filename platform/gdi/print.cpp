/*
 * Carries one job from an opened output to its result. A page that cannot be started or ended
 * leaves the loop but still reaches endPrinting and finish, so both run in every job whose output
 * opened.
 */
#include "gdi/print.h"

#include <algorithm>

namespace lv::gdi {

PrintResult runPages(Printable& printable, PageOutput& output, PrintInfo& info) {
    PrintResult result;
    if (!output.ok()) {
        result.error = Str("The output could not be opened.");
        return result;
    }
    DC& dc = output.dc();
    info.continuePrinting = true;
    printable.beginPrinting(dc, info);
    bool failed = false;
    // The asked range is cut to the printable's: asked 0 to 9 with pages 1 to 3 prints 1, 2 and 3.
    // An empty range prints nothing.
    for (int page = std::max(info.fromPage, info.minPage); page <= std::min(info.toPage, info.maxPage); ++page) {
        info.currentPage = page;
        printable.prepareDC(dc, info);
        // A job that does not know its page count prints one page.
        if (info.maxPage == PrintInfo::unknownPages && page != 1) info.continuePrinting = false;
        if (!info.continuePrinting) break;
        if (!output.startPage(page)) {
            failed = true;
            break;
        }
        printable.printPage(dc, info);
        ++result.pages;
        if (!output.endPage()) {
            failed = true;
            break;
        }
    }
    printable.endPrinting(dc, info);
    const bool finished = output.finish();
    result.ok = !failed && finished;
    if (!result.ok) result.error = Str("The pages could not be written.");
    return result;
}

} // namespace lv::gdi
