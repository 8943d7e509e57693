/*
 * Keeps the frame's state in its own members and tells the attached window, if there is one, when
 * something it shows has changed. Setters store first and notify after, so a window that reads the
 * frame back during the call sees the new value. Highlighting a command looks up its prompt, which
 * setMessageText then puts into the status bar.
 */
#include "ui/frame.h"

namespace lv::ui {

void Frame::setMenu(Menu menu) {
    menu_ = std::move(menu);
    drawMenuBar();
}

void Frame::drawMenuBar() {
    if (window_) window_->menuChanged();
}

ToolBar& Frame::addToolBar(ToolBar bar) {
    toolBars_.push_back(std::move(bar));
    if (window_) window_->barsChanged();
    // The reference points into the vector: a later addToolBar may move the bars and leave it
    // dangling, so look the bar up again by id.
    return toolBars_.back();
}

ToolBar* Frame::toolBar(int id) {
    for (auto& t : toolBars_) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

void Frame::setDialogBar(DialogBar bar) {
    dialogBar_ = std::make_unique<DialogBar>(std::move(bar));
    if (window_) window_->barsChanged();
}

bool Frame::showControlBar(int barId, bool show) {
    bool found = false;
    // A toolbar takes precedence over the dialog bar when both have the id; isBarVisible searches
    // in the same order.
    if (ToolBar* t = toolBar(barId)) {
        t->visible = show;
        found = true;
    } else if (dialogBar_ && dialogBar_->id == barId) {
        dialogBar_->visible = show;
        found = true;
    }
    if (found && window_) window_->barsChanged();
    return found;
}

bool Frame::isBarVisible(int barId) const {
    for (const auto& t : toolBars_) {
        if (t.id == barId) return t.visible;
    }
    if (dialogBar_ && dialogBar_->id == barId) return dialogBar_->visible;
    return false;
}

void Frame::setStatusBar(StatusBar bar) {
    status_ = std::move(bar);
    if (window_) window_->statusChanged();
}

void Frame::setMessageText(const Str& text) {
    message_ = text;
    // The pane gets the idle text, but message_ stays empty, so messageText can still tell that no
    // message is set and uses the idle text of the current status bar.
    if (StatusPane* p = status_.pane(0)) p->text = text.isEmpty() ? status_.idleText : text;
    if (window_) window_->statusChanged();
}

Str Frame::messageText() const { return message_.isEmpty() ? status_.idleText : message_; }

void Frame::setPaneText(int paneId, const Str& text) {
    StatusPane* p = status_.pane(paneId);
    // An unknown pane or an unchanged text returns without notifying the window.
    if (!p || p->text == text) return;
    p->text = text;
    if (window_) window_->statusChanged();
}

Str Frame::paneText(int paneId) const {
    const StatusPane* p = status_.pane(paneId);
    return p ? p->text : Str();
}

void Frame::setDialogBarText(int controlId, const Str& text) {
    if (!dialogBar_) return;
    dialogBar_->setText(controlId, text);
    if (window_) window_->barsChanged();
}

Str Frame::dialogBarText(int controlId) const { return dialogBar_ ? dialogBar_->text(controlId) : Str(); }

void Frame::setTitle(const Str& title) {
    if (title_ == title) return;
    title_ = title;
    if (window_) window_->titleChanged();
}

void Frame::show(bool maximized) {
    shown_ = true;
    maximized_ = maximized;
    if (window_) window_->showFrame(maximized);
}

void Frame::close() {
    shown_ = false;
    if (window_) window_->closeFrame();
}

void Frame::invalidateView() {
    if (window_) window_->viewInvalidated();
}

void Frame::updateView() {
    if (window_) window_->viewUpdate();
}

void Frame::setCommandString(int id, const Str& text) { strings_[id] = text; }

Str Frame::commandPrompt(int id) const {
    if (const auto it = strings_.find(id); it != strings_.end()) {
        // With "Open a file\nOpen" the newline is at 11: the prompt is left(11), "Open a file",
        // and commandTip takes mid(12), "Open".
        const int nl = it->second.find(u'\n');
        return nl < 0 ? it->second : it->second.left(nl);
    }
    const MenuItem* item = menu_.findById(id);
    return item ? menuLabel(item->text) : Str();
}

Str Frame::commandTip(int id) const {
    if (const auto it = strings_.find(id); it != strings_.end()) {
        const int nl = it->second.find(u'\n');
        // A string without a newline falls through to commandPrompt, which returns it whole.
        if (nl >= 0) return it->second.mid(nl + 1);
    }
    return commandPrompt(id);
}

// A command with neither a string nor a menu item has an empty prompt, so it shows the idle text
// too.
void Frame::highlightCommand(int id) { setMessageText(id == 0 ? Str() : commandPrompt(id)); }

} // namespace lv::ui
