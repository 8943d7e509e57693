#pragma once
// The view of the single-document frame: first in the command routing, told
// when its document changes, painted by the backend window.
#include <memory>
#include <vector>

#include "gdi/dc.h"
#include "gdi/recording_dc.h"
#include "ui/command.h"
#include "ui/document.h"
#include "ui/keys.h"

namespace lv::ui {

class Frame;

// Buttons and keys held during a mouse event.
enum MouseFlag : int { MkLButton = 0x1, MkRButton = 0x2, MkShift = 0x4, MkControl = 0x8, MkMButton = 0x10 };
enum class MouseButton { Left, Right, Middle };
// Pointer shapes a view asks for.
enum class Cursor { Arrow, Cross, SizeAll, Hand, IBeam, Wait };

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

    // Mouse input; points are client pixels, flags the MouseFlag bits.
    virtual void onMouseMove(int flags, gdi::Point client) { (void)flags, (void)client; }
    virtual void onButtonDown(MouseButton b, int flags, gdi::Point client) { (void)b, (void)flags, (void)client; }
    virtual void onButtonUp(MouseButton b, int flags, gdi::Point client) { (void)b, (void)flags, (void)client; }
    virtual void onButtonDblClk(MouseButton b, int flags, gdi::Point client) { onButtonDown(b, flags, client); }
    // delta: 120 a notch away from the user, negative towards.
    virtual bool onMouseWheel(int flags, int delta, gdi::Point client) {
        (void)flags, (void)delta, (void)client;
        return false;
    }
    // The client pixel of a sheet point, in the mapping the view paints with
    // (scripted mouse input names sheet points).
    virtual gdi::Point sheetToClient(gdi::Point sheet) { return sheet; }

    // A context on the client area for drawing between paints (rubber bands,
    // drag marks), in the device's Text mapping. Without a window it records:
    // what was drawn is kept in headlessDrawing().
    std::unique_ptr<gdi::DC> clientDC();
    const std::vector<gdi::DrawOp>& headlessDrawing() const;
    void clearHeadlessDrawing();

    // Mouse capture: while captured the view gets the moves and the release
    // even outside its window.
    void setCapture(bool on);
    bool hasCapture() const { return capture_; }
    void setCursor(Cursor c);
    Cursor cursor() const { return cursor_; }

private:
    Document* document_ = nullptr;
    Frame* frame_ = nullptr;
    bool capture_ = false;
    Cursor cursor_ = Cursor::Arrow;
    std::shared_ptr<std::vector<gdi::DrawOp>> drawing_;
};

} // namespace lv::ui
