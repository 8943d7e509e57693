/*
 * Shows the open project as one of three sheets, cross-sections, profile or plan, and prints it to
 * paper, PDF or a preview. The document's three chedo flags choose the sheet: the menu commands
 * and F5 set them through chonbanve, which also brings toolbars and menus into line, and painting
 * and printing read them to pick the drawing code. Printing relies on state kept in the view:
 * beginPrinting measures the page and counts the pages, prepareDC notes the current page, and
 * printPage draws with those values. Most methods return early or fall back to a default when no
 * document is attached.
 */
#include "lumviraview.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "gdi/print_qt.h"
#include "khoiluong/lenh_khoiluong.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "mainfrm.h"
#include "malenh.h"
#include "phongto.h"
#include "text/format.h"
#include "tracdoc/lenhtracdoc.h"
#include "ui/application.h"
#include "ui/commandids.h"
#include "ui/prompt.h"
#include "xuatdxf/menu_xuatdxf.h"

using lv::Str;
using namespace lv::ui;

namespace {

// Menu positions of the sheets' popups.
constexpr int kPopupTracngang = 3;
constexpr int kPopupTracdoc = 4;
constexpr int kPopupBinhdo = 5;

using V = ClumviraView;

// The first three rows only show F5 in their labels; the key itself is given once, in the .phim of
// the last row, whose handler steps from sheet to sheet.
constexpr lumvira::DongLenh kBangBanVe[] = {
    {.id = lumvira::kXemTracNgang, .khung = &V::OnXemTracngang, .chu = "&Xem Bản Vẽ Phần Trắc Ngang\tF5"},
    {.id = lumvira::kXemTracDoc, .khung = &V::OnXemTracdoc, .chu = "Xem &Bản Vẽ Phần Trắc Dọc\tF5"},
    {.id = lumvira::kXemBinhDo, .khung = &V::OnXemBinhdo, .chu = "Xem Bản &Vẽ Phần Bình Đồ\tF5"},
    {.id = lumvira::kChuyenBanVe, .khung = &V::OnXemChuyenbanve, .phim = {"F5"}},
};

// True only when the program has its own window and the Qt object is a full QApplication. The
// print commands ask this before opening a dialog, and otherwise report on standard output.
bool hasWindows() {
    const auto* app = dynamic_cast<const ClumviraApp*>(Application::current());
    return app && app->window() && qobject_cast<QApplication*>(QCoreApplication::instance());
}

// The paper chosen in Print Setup.
lv::gdi::PageSetup trangin() {
    if (auto* app = dynamic_cast<ClumviraApp*>(Application::current())) return app->pageSetup();
    return {};
}

// The cross-section name is also the fallback, so a document with none of the flags at 1 is
// captioned "Trắc ngang".
Str tensheet(const ClumviraDoc& d) {
    if (d.chedotracdoc == 1) return Str("Trắc dọc");
    if (d.chedobinhdo == 1) return Str("Bình đồ");
    return Str("Trắc ngang");
}

} // namespace

lumvira::BangLenh lumvira::bangLenhBanVe() { return kBangBanVe; }

// The handlers registered here capture this, so they are valid only as long as the view itself.
// The update handlers test the document first, which leaves a menu item unchecked while no
// document is attached.
ClumviraView::ClumviraView() {
    lumvira::dangKyLenh(kBangBanVe, *this);
    onUpdate(lumvira::kXemTracNgang,
             [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->chedotracngang == 1); });
    onUpdate(lumvira::kXemTracDoc,
             [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->chedotracdoc == 1); });
    onUpdate(lumvira::kXemBinhDo,
             [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->chedobinhdo == 1); });
    onUpdate(CMainFrame::kPaneTrang, [this](CommandUI& ui) { OnUpdateTrangtrentongtrang(ui); });
    onCommand(cmd::FilePrint, [this] { OnFilePrint(); });
    onCommand(cmd::FilePrintDirect, [this] { OnFilePrintDirect(); });
    onCommand(cmd::FilePrintPreview, [this] { OnFilePrintPreview(); });
    lumvira::ganlenhphongto(*this);
    lumvira::khoiluong::ganlenhkhoiluong(*this);
    ganlenhtracngang();
    ganlenhtrinhbaytracngang();
    ganlenhsuachuot();
    lumvira::dangKyLenh(lumvira::tracdoc::bangLenh(), *this);
    lumvira::dangKyLenh(lumvira::xuatdxf::bangLenh(), *this);
    // Alt+X exports the sheet on screen: the profile by the document's command, the plan
    // by its notice.
    onCommand(lumvira::xuatdxf::kXuatBanVe, [this] {
        ClumviraDoc* d = GetDocument();
        if (!d) return;
        if (d->chedotracngang == 1) OnTracngangXuatfiledxf();
        else if (d->chedotracdoc != 0) d->OnTracdocXuatfiledxf();
        else if (d->chedobinhdo != 0) d->OnBinhdoXuatfiledxf();
    });
}

// The cast gives null both without a document and for a document of another class, which is why
// callers test the result before using it.
ClumviraDoc* ClumviraView::GetDocument() const { return dynamic_cast<ClumviraDoc*>(document()); }

CMainFrame* ClumviraView::mainFrame() const { return dynamic_cast<CMainFrame*>(frame()); }

// Writes all three flags together, so that switching one sheet on switches the others off. The
// menu commands pass danhdausua as true and mark the project modified; F5 passes false, so leafing
// through the sheets does not.
void ClumviraView::chonbanve(int tracngang, int tracdoc, int binhdo, bool danhdausua) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    d->chedotracngang = tracngang;
    d->chedotracdoc = tracdoc;
    d->chedobinhdo = binhdo;
    hienthibanve();
    invalidate();
    if (danhdausua) d->setModifiedFlag();
}

void ClumviraView::OnXemTracngang() { chonbanve(1, 0, 0, true); }
void ClumviraView::OnXemTracdoc() { chonbanve(0, 1, 0, true); }
void ClumviraView::OnXemBinhdo() { chonbanve(0, 0, 1, true); }

void ClumviraView::OnXemChuyenbanve() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    // The cycle runs cross-section, profile, plan and back: flags 0,1,0 become 0,0,1. Two flags at
    // 1, or none, match no branch and stay as they are.
    const int tn = d->chedotracngang, td = d->chedotracdoc, bd = d->chedobinhdo;
    // Only from a consistent state; anything else is only repainted.
    if (tn == 1 && td == 0 && bd == 0) chonbanve(0, 1, 0, false);
    else if (tn == 0 && td == 1 && bd == 0) chonbanve(0, 0, 1, false);
    else if (tn == 0 && td == 0 && bd == 1) chonbanve(1, 0, 0, false);
    else invalidate();
}

// At most one of tn, td and bd comes out true, even from inconsistent flags: with 1,1,0 the
// cross-section wins and td is false. onPaint tests in the same order, so the bars belong to the
// sheet that is drawn. The dialog bar serves both the profile and the plan.
void ClumviraView::hienthibanve() {
    ClumviraDoc* d = GetDocument();
    Frame* f = frame();
    if (!d || !f) return;
    const bool tn = d->chedotracngang == 1;
    const bool td = !tn && d->chedotracdoc == 1;
    const bool bd = !tn && !td && d->chedobinhdo == 1;
    f->showControlBar(CMainFrame::kToolbarTracdoc, td);
    f->showControlBar(CMainFrame::kDialogBar, td || bd);
    f->showControlBar(CMainFrame::kToolbarTracngang, tn);
    f->showControlBar(CMainFrame::kToolbarBinhdo, bd);
    // The popups are found by position, so adding or moving a top-level menu means changing the
    // kPopup constants too.
    Menu& m = f->menu();
    m.enableByPosition(kPopupTracngang, tn);
    m.enableByPosition(kPopupTracdoc, td);
    m.enableByPosition(kPopupBinhdo, bd);
    f->drawMenuBar();
}

void ClumviraView::OnUpdateTrangtrentongtrang(CommandUI& ui) {
    ui.setText(lv::format("Trang : %d/%d", trangtn, sotrangtn));
}

// Rounds up to whole pages. With 2 rows of 3 columns a page holds 6 sections: 7 sections give (7 +
// 5) / 6 = 2 pages, 6 give 11 / 6 = 1, and 0 give 5 / 6 = 0, which the lower bound raises to 1.
int ClumviraView::demsotrangtn() const {
    const ClumviraDoc* d = GetDocument();
    if (!d) return 1;
    // A page grid without rows or columns holds one section a page rather than dividing by zero.
    const int moitrang = d->sohang > 0 && d->socot > 0 ? d->sohang * d->socot : 1;
    // Only pages that hold a section; a project without sections still has its one page.
    return std::max(1, (d->sotracngang + moitrang - 1) / moitrang);
}

void ClumviraView::vetieude(lv::gdi::DC& dc, int x, int y, int height) const {
    const ClumviraDoc* d = GetDocument();
    if (!d) return;
    // Zero-initialised, so the characters after the copied face name are already the terminator.
    lv::LogFont f{};
    f.lfHeight = -height;
    f.lfWeight = 700;
    const std::u16string_view face = u"Arial";
    for (size_t i = 0; i < face.size(); ++i) f.lfFaceName[i] = face[i];
    const lv::LogFont old = dc.selectFont(f);
    const Str ten = d->title().isEmpty() ? Str("Untitled") : d->title();
    dc.textOut({x, y}, ten);
    // For a height of 60 this is -120 / 3 = -40, a caption two thirds the size of the title.
    f.lfHeight = -height * 2 / 3;
    f.lfWeight = 400;
    dc.selectFont(f);
    // In LoMetric y grows upwards, so subtracting moves the caption below the title: from -150 to
    // -270 at height 60.
    dc.textOut({x, y - height * 2}, tensheet(*d));
    dc.selectFont(old);
}

void ClumviraView::onPaint(lv::gdi::DC& dc) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    inpdf = 0;
    // Serialize sets daveln to 0, so the first paint after a load or an undo refreshes the
    // toolbars and menus for the flags just read; later paints skip that work.
    if (d->daveln == 0) {
        hienthibanve();
        d->daveln = 1;
    }
    if (d->chedotracngang == 1) {
        vetrangtracngang(dc);
        return;
    }
    if (d->chedotracdoc == 1) {
        lumvira::VeTracDoc(dc, *d, this).ve();
        return;
    }
    if (d->chedobinhdo == 1) {
        lumvira::VeBinhDo(dc, *d, this).ve();
        return;
    }
    // Reached when no sheet flag is 1: only the title is drawn, 10 mm from the left and 15 mm
    // down, as a LoMetric unit is 0.1 mm.
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    vetieude(dc, 100, -150, 60);
}

// ---------------------------------------------------------------- printing

bool ClumviraView::preparePrinting(lv::gdi::PrintInfo& info) {
    const ClumviraDoc* d = GetDocument();
    if (!d) return false;
    // These are the counts of the last layout; beginPrinting replaces them once the device's page
    // size is known.
    if (d->chedotracngang == 1) info.maxPage = sotrangtn;
    else if (d->chedotracdoc == 1) info.maxPage = sotrangtd;
    return true;
}

void ClumviraView::beginPrinting(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) {
    const ClumviraDoc* d = GetDocument();
    if (!d) return;
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    // A preview on a PDF device keeps inpdf at 0. For other device names the value is left alone,
    // and onPaint resets it.
    if (info.deviceName.find(Str("PDF")) >= 0) inpdf = info.preview ? 0 : 1;
    if (d->chedotracngang == 1) {
        // Millimetres times 10 give LoMetric units, so a 297 mm side becomes 2970.
        caotrangtn = dc.vertSizeMm() * 10;
        rongtrangtn = dc.horzSizeMm() * 10;
        sotrangtn = demsotrangtn();
        info.maxPage = sotrangtn;
    } else if (d->chedotracdoc == 1) {
        caotrangtd = dc.vertSizeMm() * 10;
        rongtrangtd = dc.horzSizeMm() * 10;
        // The count depends on both page sizes, so they must be stored first.
        sotrangtd = lumvira::demsotrangtracdoc(*GetDocument(), rongtrangtd, caotrangtd);
        info.maxPage = sotrangtd;
    }
}

// The cross-section sheet is laid out for a page wider than tall (2970 x
// 2100, as its DXF frame). The profile's eighteen band rows need the page's
// height and run on across pages, so it keeps the upright page, as the plan's
// empty one does.
lv::gdi::PageOrientation ClumviraView::pageOrientation() const {
    const ClumviraDoc* d = GetDocument();
    if (d && d->chedotracngang == 1) return lv::gdi::PageOrientation::Landscape;
    return lv::gdi::PageOrientation::Portrait;
}

void ClumviraView::prepareDC(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) {
    const ClumviraDoc* d = GetDocument();
    // Screen drawing must not change the current page numbers, so only a printing DC goes further.
    if (!d || !dc.isPrinting()) return;
    if (d->chedotracngang == 1) {
        trangtn = info.currentPage;
        dc.setViewportOrg({0, 0});
    } else if (d->chedotracdoc == 1) {
        trangtd = info.currentPage;
        dc.setViewportOrg({0, 0});
    }
}

void ClumviraView::printPage(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) {
    const ClumviraDoc* d = GetDocument();
    if (!d) return;
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    // The plan has no printed sheet: its page stays empty.
    if (d->chedobinhdo == 1) return;
    if (d->chedotracngang == 1) {
        intrangtracngang(dc, info.currentPage);
        return;
    }
    if (d->chedotracdoc == 1) {
        ClumviraDoc& doc = *GetDocument();
        // The page number comes from prepareDC and the sizes from beginPrinting; both must have
        // run for this page, or the profile is cut at stale places.
        lumvira::VeTracDoc(dc, doc, lumvira::TrangInTracDoc{trangtd, rongtrangtd, caotrangtd}).ve();
        return;
    }
    vetieude(dc, 200, -200, 60);
    lv::LogFont f{};
    f.lfHeight = -30;
    const lv::LogFont old = dc.selectFont(f);
    dc.textOut({200, -400}, lv::format("Trang %d", info.currentPage));
    dc.selectFont(old);
}

Str ClumviraView::duongdanpdf() const {
    const ClumviraDoc* d = GetDocument();
    // A saved project's PDF goes beside it, so duan.lvr gives duan.pdf; an unsaved one gives
    // lumvira.pdf in the current folder.
    std::filesystem::path p = d && !d->pathName().isEmpty() ? std::filesystem::path(d->pathName().toUtf8())
                                                            : std::filesystem::current_path() / "lumvira";
    p.replace_extension(".pdf");
    return Str::fromUtf8(p.string());
}

namespace {

// With no printer configured the pages go to a PDF file; the path is told.
bool inrapdf(ClumviraView& v, bool coCuaSo) {
    const Str pdf = v.duongdanpdf();
    const lv::gdi::PrintResult r = lv::gdi::printToPdf(v, pdf.toUtf8(), trangin());
    if (!r.ok) {
        // A cancelled print is the user's own choice and shows no message.
        if (!r.cancelled) cannotWrite(Str("Không in được: ") + r.error, Buttons::Ok, Icon::Error);
        return false;
    }
    if (coCuaSo) {
        messageBox(Str("Chưa có máy in. Bản in đã được ghi vào tệp PDF:\n") + pdf, Buttons::Ok, Icon::Information);
    } else {
        std::printf("%s\n", pdf.toUtf8().c_str());
        std::fflush(stdout);
    }
    return true;
}

} // namespace

void ClumviraView::OnFilePrintDirect() {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        inrapdf(*this, hasWindows());
        return;
    }
    const lv::gdi::PrintResult r = lv::gdi::printToDefaultPrinter(*this, trangin(), duongdanpdf().toUtf8());
    if (!r.ok && !r.cancelled) cannotWrite(Str("Không in được: ") + r.error, Buttons::Ok, Icon::Error);
}

void ClumviraView::OnFilePrint() {
    // The dialog needs windows and a printer to start from; without either the direct command
    // takes over, and it in turn writes a PDF when no default printer exists.
    if (!hasWindows() || QPrinterInfo::defaultPrinter().isNull()) {
        OnFilePrintDirect();
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setFullPage(true);
    // Paper and orientation are set before the dialog opens, so it starts from the sheet's own
    // layout. Any paper other than A3 is set as A4.
    const lv::gdi::PageSetup setup = lv::gdi::pageSetupFor(trangin(), *this);
    printer.setPageSize(setup.paper == lv::gdi::PaperSize::A3 ? QPageSize(QPageSize::A3) : QPageSize(QPageSize::A4));
    printer.setPageOrientation(setup.orientation == lv::gdi::PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return;
    const lv::gdi::PrintResult r = lv::gdi::printToPrinter(*this, printer);
    if (!r.ok && !r.cancelled) cannotWrite(Str("Không in được: ") + r.error, Buttons::Ok, Icon::Error);
}

void ClumviraView::OnFilePrintPreview() {
    const lv::gdi::PageSetup setup = trangin();
    if (hasWindows()) {
        lv::gdi::showPrintPreview(*this, setup, nullptr);
        return;
    }
    lv::gdi::PrintInfo info;
    // beginPrinting reads this flag to keep inpdf at 0.
    info.preview = true;
    lv::gdi::PrintResult r;
    const auto pages = lv::gdi::renderPages(*this, setup, info, &r);
    std::printf("preview %d page(s)\n", static_cast<int>(pages.size()));
    std::fflush(stdout);
}
