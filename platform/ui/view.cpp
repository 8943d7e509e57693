#include "ui/view.h"

#include "ui/frame.h"

namespace lv::ui {

View::~View() {
    if (document_) document_->removeView(this);
}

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

} // namespace lv::ui
