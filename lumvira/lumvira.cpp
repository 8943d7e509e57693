/*
 * Carries the application from start-up to exit. The constructor registers the commands, then
 * InitInstance builds the document, frame and view, binds them together, and gives them either a
 * Qt window or a headless one before the command line is processed. ExitInstance saves the
 * recent-file list, and the destructor drops the windows before the objects they show. Print Setup
 * passes the stored paper choice through a Qt dialog and back.
 */
#include "lumvira.h"

#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPrinter>

#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "malenh.h"
#include "ui/commandids.h"
#include "ui/prompt.h"
#include "ui/qt/qtframe.h"

using lv::Str;
using namespace lv::ui;

namespace {

DialogTemplate thunghiemTemplate() {
    DialogTemplate t;
    t.id = 413;
    t.caption = Str("Dialog");
    t.fontName = Str("MS Shell Dlg");
    t.fontSize = 8;
    t.cx = 640;
    t.cy = 292;
    // Both buttons stay inside the 640 by 292 box: the row ends at 271 + 14 = 285, and Cancel at
    // 583 + 50 = 633.
    t.controls = {{IdOk, ControlKind::Button, Str("OK"), 205, 271, 50, 14, cs::DefaultButton, 0},
                  {IdCancel, ControlKind::Button, Str("Cancel"), 583, 271, 50, 14, 0, 0}};
    return t;
}

} // namespace

thunghiem::thunghiem() : Dialog(thunghiemTemplate()) {}

// The original looked for a media player's event interfaces here; the dialog
// holds no player, so nothing is connected.
bool thunghiem::onInitDialog() { return Dialog::onInitDialog(); }

ClumviraApp::ClumviraApp() : Application(Str("lumvira")) {
    onCommand(cmd::FileNew, [this] { newDocument(); });
    onCommand(cmd::FileOpen, [this] { onFileOpen(); });
    lumvira::dangKyLenh(lumvira::bangLenhKhung(), *this);
}

ClumviraApp::~ClumviraApp() {
    // The window goes first: it shows the frame and the view.
    window_.reset();
    // At most one of the two windows was made; resetting the empty pointer does nothing.
    headless_.reset();
}

bool ClumviraApp::InitInstance(const CommandLineInfo& info, bool withWindow) {
    // The recent-file list of 4 entries, kept per user.
    auto recent = std::make_unique<RecentFileList>(RecentFileList::defaultStorePath("lumvira"), 4);
    recent->load();

    // The single-document set: file type, document, frame, view.
    setDocTemplate(DocTemplate{Str("lumvira Files (*.lvr)"), Str(".lvr"), Str("lumvira")});
    doc_ = std::make_unique<ClumviraDoc>();
    frame_ = std::make_unique<CMainFrame>();
    view_ = std::make_unique<ClumviraView>();
    // Either failure returns before any window exists, so window_ and headless_ stay null.
    if (!frame_->PreCreateWindow()) return false;
    if (frame_->OnCreate() == -1) return false;
    bind(*doc_, *frame_, *view_);
    // Ownership moves to the application here, before the command line is processed, so the list
    // is already in place when a file is opened from it.
    setRecentFiles(std::move(recent));
    ClumviraDoc* d = doc_.get();
    // Bound only when the document has no handler of its own for the id. The raw pointer stays
    // valid because the document itself holds the handler.
    if (!d->handlesCommand(lumvira::kHoanTac)) d->onCommand(lumvira::kHoanTac, [d] { d->OnEditUndo(); });
    if (!d->handlesCommand(lumvira::kLamLai)) d->onCommand(lumvira::kLamLai, [d] { d->OnEditRedo(); });
    // The frame's help commands have no help file here: the about box answers them.
    for (int id : {cmd::HelpFinder, cmd::Help, cmd::ContextHelp, cmd::DefaultHelp})
        frame_->onCommand(id, [this] { OnAppAbout(); });

    if (withWindow) window_ = lv::ui::qt::makeFrameWindow(*this);
    else headless_ = std::make_unique<lv::ui::HeadlessWindow>(*this);

    if (!processShellCommand(info)) return false;
    // A print run succeeds without the frame ever being shown.
    if (info.action == CommandLineInfo::Action::FilePrint) return true;

    frame_->show(true);
    return true;
}

int ClumviraApp::ExitInstance() {
    recentFiles().save();
    return 0;
}

void ClumviraApp::OnAppAbout() {
    hopthongtin dlg;
    dlg.doModal();
}

void ClumviraApp::OnHelpLienhequamail() {
    thunghiem dlg;
    dlg.doModal();
}

void ClumviraApp::OnFilePrintSetup() {
    // Without a window there is nobody to ask: the paper stays as it is.
    if (!window_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSetup_.paper == lv::gdi::PaperSize::A3 ? QPageSize(QPageSize::A3)
                                                                   : QPageSize(QPageSize::A4));
    lv::gdi::PageSetup shown = pageSetup_;
    // Only the orientation is taken from this view-dependent copy; the paper size above comes from
    // the stored choice.
    if (view_) shown = lv::gdi::pageSetupFor(pageSetup_, *view_);
    printer.setPageOrientation(shown.orientation == lv::gdi::PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, window_.get());
    if (dialog.exec() != QDialog::Accepted) return;
    const QPageLayout layout = printer.pageLayout();
    // Only A3 and A4 can be stored: any size other than A3, A5 for example, becomes A4.
    pageSetup_.paper = layout.pageSize().id() == QPageSize::A3 ? lv::gdi::PaperSize::A3 : lv::gdi::PaperSize::A4;
    pageSetup_.orientation = layout.orientation() == QPageLayout::Landscape ? lv::gdi::PageOrientation::Landscape
                                                                            : lv::gdi::PageOrientation::Portrait;
}
