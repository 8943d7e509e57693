#pragma once
// The main frame of the desktop program: menu 128, toolbars 128, 328 and 401,
// the dialog bar 103 with the mode prompt (1009) and the mouse read-out
// (1008), the status bar with the page pane, and the accelerators.
#include "gdi/logfont.h"
#include "ui/frame.h"

class CMainFrame : public lv::ui::Frame {
public:
    // Bar ids.
    static constexpr int kToolbarTracdoc = 128;   // profile tools
    static constexpr int kToolbarTracngang = 328; // file, undo and cross-section tools
    static constexpr int kToolbarBinhdo = 401;    // plan tools
    static constexpr int kDialogBar = 103;
    // Dialog-bar texts written by the view.
    static constexpr int kTextToaDo = 1008; // mouse position read-out
    static constexpr int kTextCheDo = 1009; // prompt of the mouse-editing mode
    // Status-bar pane of the page read-out.
    static constexpr int kPaneTrang = 32775;

    CMainFrame();

    // Window style asked of the platform: overlapped with caption, system
    // menu, sizing border, minimise and maximise boxes, shown maximised, the
    // document's name in the title.
    static constexpr unsigned kWindowStyle = 0x1CF8000;
    bool PreCreateWindow();
    // Builds the menu, bars, status bar, status font and accelerators; -1 when
    // a bar could not be made.
    int OnCreate();

    // The status font: height 16, face "Tahoma".
    const lv::LogFont& statusFont() const { return statusFont_; }
    unsigned windowStyle() const { return windowStyle_; }

private:
    lv::LogFont statusFont_{};
    unsigned windowStyle_ = 0;
};

// Menu 128: every popup, item text and command id, in order.
lv::ui::Menu makeMenu128();
// Accelerators 128 of the shell and the sheet switch.
lv::ui::AcceleratorTable makeAccelerators128();
// The dialog bar's layout: dialog 103.
lv::ui::DialogTemplate makeDialogBar103();
