/*
 * Ties a view to its document and frame. Repaint, capture and cursor requests go on to the frame
 * or its window, while the last capture and cursor state stays readable here without either.
 * Client drawing goes to the window's context if it gives one, else to a recorder that fills a log
 * held by the view.
 */
#include "ui/view.h"

#include "gdi/recording_dc.h"
#include "ui/frame.h"

namespace lv::ui {

namespace {

// Headless client area: a screen of 100 dots an inch, so one 0.01-inch unit is
// one pixel and scripted sheet points come back exactly.
class HeadlessClientDC : public gdi::RecordingDC {
public:
    explicit HeadlessClientDC(std::shared_ptr<std::vector<gdi::DrawOp>> log)
        : RecordingDC({1920, 1080}, 100), log_(std::move(log)) {}
    // Drawing reaches the log here, so headlessDrawing() shows it once the context is destroyed.
    ~HeadlessClientDC() override { log_->insert(log_->end(), ops().begin(), ops().end()); }

private:
    // Shared with the view, so the log stays valid whichever goes first.
    std::shared_ptr<std::vector<gdi::DrawOp>> log_;
};

} // namespace

// An attached document must still exist here.
View::~View() {
    if (document_) document_->removeView(this);
}

// Leaves the old document before joining the new; null just detaches.
void View::attach(Document* document, Frame* frame) {
    if (document_) document_->removeView(this);
    document_ = document;
    frame_ = frame;
    if (document_) document_->addView(this);
}

void View::invalidate() {
    if (frame_) frame_->invalidateView();
}

void View::update() {
    if (frame_) frame_->updateView();
}

std::unique_ptr<gdi::DC> View::clientDC() {
    if (frame_ && frame_->window())
        if (auto dc = frame_->window()->viewClientDC()) return dc;
    if (!drawing_) drawing_ = std::make_shared<std::vector<gdi::DrawOp>>();
    return std::make_unique<HeadlessClientDC>(drawing_);
}

const std::vector<gdi::DrawOp>& View::headlessDrawing() const {
    static const std::vector<gdi::DrawOp> none;
    return drawing_ ? *drawing_ : none;
}

void View::clearHeadlessDrawing() {
    if (drawing_) drawing_->clear();
}

void View::setCapture(bool on) {
    capture_ = on;
    if (frame_ && frame_->window()) frame_->window()->viewCaptureChanged(on);
}

void View::setCursor(Cursor c) {
    cursor_ = c;
    if (frame_ && frame_->window()) frame_->window()->viewCursorChanged(static_cast<int>(c));
}

} // namespace lv::ui
