#include "ui/prompt.h"

namespace lv::ui {
namespace {

HeadlessBackend& defaultBackend() {
    static HeadlessBackend b;
    return b;
}

Backend*& current() {
    static Backend* b = nullptr;
    return b;
}

Str& titleStore() {
    static Str t(u"lumvira");
    return t;
}

} // namespace

Backend& backend() {
    Backend* b = current();
    return b ? *b : defaultBackend();
}

BackendScope::BackendScope(Backend& b) : previous_(current()) { current() = &b; }
BackendScope::~BackendScope() { current() = previous_; }

int messageBox(const Str& text, Buttons buttons, const Str& caption) {
    return backend().messageBox(MessageRequest{text, caption, buttons, Icon::None});
}

bool fileDialog(const FileDialogRequest& request, Str& path) { return backend().fileDialog(request, path); }

void setApplicationTitle(const Str& title) { titleStore() = title; }
const Str& applicationTitle() { return titleStore(); }

int HeadlessBackend::messageBox(const MessageRequest& request) {
    Event e{Event::Kind::Message, request, {}, 0, {}, false};
    if (!messageAnswers_.empty()) {
        e.answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        e.answered = true;
    } else {
        e.answer = (request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel) ? IdYes : IdOk;
    }
    events_.push_back(e);
    return e.answer;
}

bool HeadlessBackend::fileDialog(const FileDialogRequest& request, Str& path) {
    Event e{Event::Kind::FileDialog, {}, request, IdCancel, {}, false};
    if (!fileAnswers_.empty()) {
        Str answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        e.answered = true;
        if (answer != Str(u"\x01cancel")) {
            e.answer = IdOk;
            e.path = answer;
            path = answer;
        }
    }
    events_.push_back(e);
    return e.answer == IdOk;
}

std::vector<Str> HeadlessBackend::messages() const {
    std::vector<Str> out;
    for (const auto& e : events_) {
        if (e.kind == Event::Kind::Message) out.push_back(e.message.text);
    }
    return out;
}

void HeadlessBackend::clear() {
    messageAnswers_.clear();
    fileAnswers_.clear();
    events_.clear();
}

} // namespace lv::ui
