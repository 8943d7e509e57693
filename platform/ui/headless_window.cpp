#include "ui/headless_window.h"

#include "ui/application.h"

namespace lv::ui {

HeadlessWindow::HeadlessWindow(Application& app, gdi::Size clientSize, double dpi)
    : app_(app), clientSize_(clientSize), dpi_(dpi) {
    if (Frame* f = app_.frame()) f->setWindow(this);
}

HeadlessWindow::~HeadlessWindow() {
    if (Frame* f = app_.frame(); f && f->window() == this) f->setWindow(nullptr);
}

void HeadlessWindow::showFrame(bool maximized) {
    (void)maximized;
    shown_ = true;
    invalid_ = true;
    viewUpdate();
}

void HeadlessWindow::viewUpdate() {
    // A paint that invalidates the view again (a sheet that rebuilds its page
    // count) is painted on the next turn, not from inside this one.
    if (!shown_ || !invalid_ || painting_) return;
    View* v = app_.view();
    if (!v) return;
    invalid_ = false;
    painting_ = true;
    auto dc = std::make_unique<gdi::RecordingDC>(clientSize_, dpi_);
    try {
        v->onPaint(*dc);
    } catch (...) {
        painting_ = false;
        throw;
    }
    painting_ = false;
    ++paints_;
    last_ = std::move(dc);
}

} // namespace lv::ui
