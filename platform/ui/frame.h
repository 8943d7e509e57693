#pragma once
// The main frame: menu bar, toolbars, dialog bar, status bar, accelerators and
// title. The frame is a model; a backend window (Qt) shows it and is told of
// every change. Without a window (tests, script runs) the model alone is kept.
#include <memory>
#include <unordered_map>
#include <vector>

#include "gdi/dc.h"
#include "ui/bars.h"
#include "ui/command.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace lv::ui {

class FrameWindow {
public:
    virtual ~FrameWindow() = default;
    virtual void menuChanged() = 0;
    virtual void barsChanged() = 0;
    virtual void statusChanged() = 0;
    virtual void titleChanged() = 0;
    virtual void viewInvalidated() = 0;
    // Paints the view now when it is invalid.
    virtual void viewUpdate() {}
    virtual void showFrame(bool maximized) = 0;
    virtual void closeFrame() = 0;
    // A context on the view's client area (its shown picture), nullptr when
    // the window has none.
    virtual std::unique_ptr<gdi::DC> viewClientDC() { return nullptr; }
    virtual void viewCaptureChanged(bool captured) { (void)captured; }
    virtual void viewCursorChanged(int cursor) { (void)cursor; }
};

class Frame : public CommandTarget {
public:
    Frame() = default;
    virtual ~Frame() = default;

    Menu& menu() { return menu_; }
    void setMenu(Menu menu);
    // Shows the menu again after changes (enable by position, modify...).
    void drawMenuBar();

    ToolBar& addToolBar(ToolBar bar);
    ToolBar* toolBar(int id);
    const std::vector<ToolBar>& toolBars() const { return toolBars_; }
    void setDialogBar(DialogBar bar);
    DialogBar* dialogBar() { return dialogBar_.get(); }
    // Shows or hides a toolbar or the dialog bar by its id.
    bool showControlBar(int barId, bool show);
    bool isBarVisible(int barId) const;

    StatusBar& statusBar() { return status_; }
    void setStatusBar(StatusBar bar);
    // The message pane; empty text shows the idle prompt.
    void setMessageText(const Str& text);
    Str messageText() const;
    void setPaneText(int paneId, const Str& text);
    Str paneText(int paneId) const;

    // Texts of the dialog bar's controls (the mouse read-out and prompt).
    void setDialogBarText(int controlId, const Str& text);
    Str dialogBarText(int controlId) const;

    AcceleratorTable& accelerators() { return accelerators_; }

    // The string of a command: its status-bar prompt, then after "\n" its
    // tooltip. A command without a string uses its menu label for both.
    void setCommandString(int id, const Str& text);
    Str commandPrompt(int id) const;
    Str commandTip(int id) const;
    // The pointer is on the menu item or button of a command: its prompt goes
    // to the message pane; 0 puts the idle text back.
    void highlightCommand(int id);

    const Str& title() const { return title_; }
    void setTitle(const Str& title);

    bool isShown() const { return shown_; }
    bool isMaximized() const { return maximized_; }
    void show(bool maximized);
    void close();

    void invalidateView();
    // Paints what is invalid of the view now, as the window's next turn would.
    void updateView();

    void setWindow(FrameWindow* w) { window_ = w; }
    FrameWindow* window() const { return window_; }

private:
    Menu menu_;
    std::vector<ToolBar> toolBars_;
    std::unique_ptr<DialogBar> dialogBar_;
    StatusBar status_;
    AcceleratorTable accelerators_;
    std::unordered_map<int, Str> strings_;
    Str title_;
    Str message_;
    bool shown_ = false;
    bool maximized_ = false;
    FrameWindow* window_ = nullptr;
};

} // namespace lv::ui
