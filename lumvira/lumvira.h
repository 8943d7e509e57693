#pragma once
// The application object of the desktop program: starts the frame, the
// project document and the view as one single-document set, processes the
// command line and answers the help commands.
#include <memory>

#include "gdi/print_qt.h"
#include "hopthongtin.h"
#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/headless_window.h"

class ClumviraDoc;
class CMainFrame;
class ClumviraView;
class QMainWindow;

// The test dialog 413: OK and Cancel, no effect.
class thunghiem : public lv::ui::Dialog {
public:
    thunghiem();

protected:
    bool onInitDialog() override;
};

class ClumviraApp : public lv::ui::Application {
public:
    ClumviraApp();
    ~ClumviraApp() override;

    // The application identifier kept from the original platform's registration.
    static constexpr const char* kAppId = "lumvira.AppID.NoVersion";

    // Start-up in order: recent files, the document set with its frame and
    // view, the command line, then the window. False ends the program (the
    // frame could not be made, or the file of the command line could not be
    // opened or printed). withWindow false runs without any window (script
    // runs, printing from the command line, tests).
    bool InitInstance(const lv::ui::CommandLineInfo& info, bool withWindow);
    // Writes the recent-file list; the exit code.
    int ExitInstance();

    void OnAppAbout();          // the about box, also for the three guides and the publisher
    void OnHelpLienhequamail(); // the test dialog
    void OnFilePrintSetup();    // paper size and orientation of the prints

    // Paper of the prints, chosen in Print Setup.
    lv::gdi::PageSetup& pageSetup() { return pageSetup_; }

    ClumviraDoc& document() const { return *doc_; }
    CMainFrame& mainFrame() const { return *frame_; }
    ClumviraView& view() const { return *view_; }
    QMainWindow* window() const { return window_.get(); }
    // Without a window: the stand-in that paints the view as the window would.
    lv::ui::HeadlessWindow* headlessWindow() const { return headless_.get(); }

private:
    std::unique_ptr<ClumviraDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<ClumviraView> view_;
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<lv::ui::HeadlessWindow> headless_;
    lv::gdi::PageSetup pageSetup_;
};
