#pragma once
// The view of the single-document frame: first in the command routing, told
// when its document changes, painted by the backend window.
#include "ui/command.h"
#include "ui/document.h"
#include "ui/keys.h"

namespace lv::gdi {
class DC;
}

namespace lv::ui {

class Frame;

class View : public CommandTarget, public DocumentView {
public:
    View() = default;
    ~View() override;

    Document* document() const { return document_; }
    Frame* frame() const { return frame_; }
    // Binds the view to its document and frame (done once by the application).
    void attach(Document* document, Frame* frame);

    // Asks the window to repaint the whole view.
    void invalidate();
    // Paints the invalid view now instead of on the window's next turn.
    void update();
    void onDocumentUpdate() override { invalidate(); }

    // Screen painting; dc is the window's context in its Text mapping.
    virtual void onPaint(gdi::DC& dc) { (void)dc; }
    // A key the accelerators did not take; true when used.
    virtual bool onKeyDown(const KeyChord& key) {
        (void)key;
        return false;
    }

private:
    Document* document_ = nullptr;
    Frame* frame_ = nullptr;
};

} // namespace lv::ui
