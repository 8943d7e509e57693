/*
 * Passes message boxes, dialogs, clipboard and wait cursor calls to the current backend, and
 * implements the scripted backend that serves when none is installed. That backend keeps one queue
 * of answers per kind, records what was shown as events and sends a line about it to the echo. For
 * a modal dialog it opens the window, lets a driver replay the scripted actions on it, cancels it
 * if it is still open and then closes it. In strict mode the missing answer is recorded and echoed
 * before the error is thrown, so the log ends with the box that stopped the run.
 */
#include "ui/prompt.h"

#include "text/format.h"
#include "text/vni.h"
#include "ui/dialog.h"
#include "ui/script.h"

namespace lv::ui {
namespace {

// One shared instance, so its queues, events and clipboard carry over between callers until they
// are cleared.
HeadlessBackend& defaultBackend() {
    static HeadlessBackend b;
    return b;
}

// Returns the pointer by reference so that BackendScope can assign through it; null means that
// nothing is installed.
Backend*& current() {
    static Backend* b = nullptr;
    return b;
}

Str& titleStore() {
    static Str t(u"lumvira");
    return t;
}

// Cancelled file dialogs share the queue with real paths and are told apart by this value alone,
// so it must stay equal to the text cancelFile() queues.
const Str kCancelMark(u"\x01cancel");

Str buttonsText(Buttons b) {
    switch (b) {
        case Buttons::Ok: return Str("[OK]");
        case Buttons::OkCancel: return Str("[OK Cancel]");
        case Buttons::YesNo: return Str("[Yes No]");
        case Buttons::YesNoCancel: return Str("[Yes No Cancel]");
    }
    return {};
}

// For the echo and error texts only; the recorded event keeps the caption as the dialog holds it.
Str shownCaption(const Dialog& d) { return d.usesVni() ? vniToUnicode(d.caption()) : d.caption(); }

} // namespace

Backend& backend() {
    Backend* b = current();
    return b ? *b : defaultBackend();
}

// The old pointer is saved before the body replaces it. Guards must end in reverse order of
// creation, and the backend, which is not owned, must outlive its guard.
BackendScope::BackendScope(Backend& b) : previous_(current()) { current() = &b; }
BackendScope::~BackendScope() { current() = previous_; }

int Backend::runDialog(Dialog& dialog) {
    dialog.windowOpened(nullptr);
    // Opening can already have ended the dialog; its own result must then not be overwritten by a
    // cancel.
    if (!dialog.isEnded()) dialog.endDialog(IdCancel);
    dialog.windowClosed();
    return dialog.result();
}

bool Backend::showModeless(Dialog& dialog) {
    dialog.windowOpened(nullptr);
    return true;
}

void Backend::closeModeless(Dialog& dialog) { dialog.windowClosed(); }

bool Backend::fontDialog(LogFont& font) {
    (void)font;
    // Reports a cancel and leaves the font as it was, so a backend without a font dialog need not
    // override this.
    return false;
}

Str clipboardText() { return backend().clipboardText(); }
void setClipboardText(const Str& text) { backend().setClipboardText(text); }

int messageBox(const Str& text, Buttons buttons, const Str& caption) {
    return backend().messageBox(MessageRequest{text, caption, buttons, Icon::None});
}

int messageBox(const Str& text, Buttons buttons, Icon icon, const Str& caption) {
    return backend().messageBox(MessageRequest{text, caption, buttons, icon});
}

int cannotWrite(const Str& text, Buttons buttons, Icon icon) {
    const int answer = messageBox(text, buttons, icon);
    // Comes after the box, because a strict scripted run throws here and the user's message would
    // otherwise not be recorded. The answer is then not returned.
    backend().writeFailed(text);
    return answer;
}

bool fileDialog(const FileDialogRequest& request, Str& path) { return backend().fileDialog(request, path); }

bool fileDialogFor(bool open, const char* ext, const Str& title, Str& remembered, Str& path) {
    FileDialogRequest hoi;
    hoi.open = open;
    hoi.defaultExt = Str(ext);
    hoi.fileName = remembered;
    hoi.filter = Str("Files (*.") + Str(ext) + Str(")|*.") + Str(ext) + Str("||");
    hoi.title = title;
    if (!fileDialog(hoi, path)) return false;
    // Reached only after a choice, so a cancelled dialog proposes the same name next time.
    remembered = path;
    return true;
}

bool fontDialog(LogFont& font) { return backend().fontDialog(font); }

// Constructor and destructor each ask for the current backend. A BackendScope that starts or ends
// within the cursor's life must do both there, or one backend gets the "on" and another the "off".
WaitCursor::WaitCursor() { backend().setWaitCursor(true); }
WaitCursor::~WaitCursor() { backend().setWaitCursor(false); }
void WaitCursor::restore() {
    // The pair leaves a counted depth unchanged, for example 2, 1, 2, while giving the backend a
    // fresh "on" call. The order matters: "on" first would end with "off" as the last call.
    backend().setWaitCursor(false);
    backend().setWaitCursor(true);
}

void setApplicationTitle(const Str& title) { titleStore() = title; }
const Str& applicationTitle() { return titleStore(); }

bool hasButton(Buttons buttons, int answer) {
    switch (buttons) {
        case Buttons::Ok: return answer == IdOk;
        case Buttons::OkCancel: return answer == IdOk || answer == IdCancel;
        case Buttons::YesNo: return answer == IdYes || answer == IdNo;
        case Buttons::YesNoCancel: return answer == IdYes || answer == IdNo || answer == IdCancel;
    }
    return false;
}

Str buttonsInWords(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok: return Str("OK");
        case Buttons::OkCancel: return Str("OK and Cancel");
        case Buttons::YesNo: return Str("Yes and No");
        case Buttons::YesNoCancel: return Str("Yes, No and Cancel");
    }
    return {};
}

Str buttonName(int answer) {
    switch (answer) {
        case IdOk: return Str("OK");
        case IdCancel: return Str("Cancel");
        case IdYes: return Str("Yes");
        case IdNo: return Str("No");
        // An unknown answer appears as its number, so an error can still name it: 9 gives "9".
        default: return format("%d", answer);
    }
}

Str echoText(const Str& text) {
    Str out(u"\"");
    for (char16_t c : text.units()) {
        switch (c) {
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'"': out += "\\\""; break;
            // Backslashes are doubled so that a line break and a typed backslash followed by n
            // stay distinct in the one-line form.
            case u'\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out + u'"';
}

Str shownLabels(const Dialog& dialog) {
    Str out;
    for (const auto& c : dialog.controls()) {
        if (c->kind() != ControlKind::Static || !c->isVisible() || c->text().isEmpty()) continue;
        // A label that still has its template text says nothing new; only those changed since,
        // such as a filled-in name, are listed. Both sides are compared before any conversion from
        // VNI.
        if (c->text() == c->spec().caption) continue;
        out += Str(" ") + echoText(dialog.usesVni() ? vniToUnicode(c->text()) : c->text());
    }
    return out;
}

// ---------------------------------------------------------------- driver

void DialogDriver::usable(int id) const {
    const Control* c = dialog_.control(id);
    // OK and Cancel pass without a control of their own, so a script can click them in a dialog
    // that has no such buttons. An unknown or disabled control is reported before a closed dialog
    // is.
    if (!c && id != IdOk && id != IdCancel)
        throw ScriptError(format("dialog %d has no control %d", dialog_.templateId(), id).toUtf8());
    if (c && !c->isEnabled())
        throw ScriptError(format("control %d of dialog %d is disabled", id, dialog_.templateId()).toUtf8());
    if (dialog_.isEnded()) throw ScriptError(format("dialog %d is already closed", dialog_.templateId()).toUtf8());
}

DialogDriver& DialogDriver::type(int id, const Str& text) {
    usable(id);
    dialog_.userEdit(id, text);
    return *this;
}

DialogDriver& DialogDriver::check(int id, int state) {
    usable(id);
    // Clicks at most once, and not at all when the state already fits, so no click notification
    // fires for a change that is not needed.
    if (dialog_.control(id)->check() != state) dialog_.userClick(id);
    return *this;
}

DialogDriver& DialogDriver::select(int id, int position) {
    usable(id);
    const Control* c = dialog_.control(id);
    // With three items the valid positions are 0 to 2.
    if (position < 0 || position >= c->count())
        throw ScriptError(
            format("combo box %d of dialog %d has no item %d", id, dialog_.templateId(), position).toUtf8());
    dialog_.userSelect(id, position);
    return *this;
}

DialogDriver& DialogDriver::click(int id) {
    usable(id);
    dialog_.userClick(id);
    return *this;
}

DialogDriver& DialogDriver::focus(int id) {
    usable(id);
    dialog_.userFocus(id);
    return *this;
}

DialogDriver& DialogDriver::paste(int id) {
    usable(id);
    // Sent as one edit of the whole text: "12" in the control and "3" on the clipboard arrive as
    // "123".
    dialog_.userEdit(id, dialog_.itemText(id) + clipboardText());
    return *this;
}

DialogDriver& DialogDriver::ok() { return click(IdOk); }

DialogDriver& DialogDriver::cancel() {
    // Needs no control, so usable() is not asked and a disabled Cancel button does not stop it.
    if (dialog_.isEnded()) throw ScriptError(format("dialog %d is already closed", dialog_.templateId()).toUtf8());
    dialog_.userCancel();
    return *this;
}

void DialogDriver::apply(const DialogStep& s) {
    switch (s.kind) {
        case DialogStep::Kind::Type: type(s.id, s.text); break;
        case DialogStep::Kind::Check: check(s.id, s.value); break;
        case DialogStep::Kind::Select: select(s.id, s.value); break;
        case DialogStep::Kind::Click: click(s.id); break;
        case DialogStep::Kind::Focus: focus(s.id); break;
        case DialogStep::Kind::Paste: paste(s.id); break;
        case DialogStep::Kind::Ok: ok(); break;
        case DialogStep::Kind::Cancel: cancel(); break;
    }
}

Str DialogDriver::text(int id) const { return dialog_.itemText(id); }
int DialogDriver::checked(int id) const {
    const Control* c = dialog_.control(id);
    // Unlike the actions, a query for a missing control does not throw; it reads as 0.
    return c ? c->check() : 0;
}
bool DialogDriver::ended() const { return dialog_.isEnded(); }

// ---------------------------------------------------------------- headless

void HeadlessBackend::unanswered(const Str& what) {
    throw ScriptError(("no answer in the script for " + what).toUtf8());
}

void HeadlessBackend::writeFailed(const Str& message) {
    // Counted before the throw, so the total includes the failure that stops a strict run.
    ++writeFailures_;
    if (strict_) throw ScriptError(("a file was not written: " + echoText(message)).toUtf8());
}

size_t HeadlessBackend::pendingAnswers(AnswerKind kind) const {
    switch (kind) {
        case AnswerKind::Message: return messageAnswers_.size();
        case AnswerKind::File: return fileAnswers_.size();
        case AnswerKind::Dialog: return dialogAnswers_.size();
        case AnswerKind::Font: return fontAnswers_.size();
    }
    return 0;
}

int HeadlessBackend::messageBox(const MessageRequest& request) {
    // The initialisers follow the order of Event's members, here and in the other event literals;
    // reordering the struct means changing them all.
    Event e{Event::Kind::Message, request, {}, 0, {}, false, 0, {}, {}};
    if (!messageAnswers_.empty()) {
        e.answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        e.answered = true;
    } else {
        // A Yes/No/Cancel box gives IdYes and an OK/Cancel box gives IdOk.
        e.answer = (request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel) ? IdYes : IdOk;
    }
    // In a script an answer the box has no button for is refused: the box
    // takes no button it never showed.
    const bool wrong = e.answered && strict_ && !hasButton(request.buttons, e.answer);
    events_.push_back(e);
    echo("message " + echoText(request.text) + " " + buttonsText(request.buttons) +
         (!e.answered ? Str(" -> no answer")
          : wrong     ? " -> " + buttonName(e.answer) + Str(": no such button")
                      : " -> " + buttonName(e.answer)));
    if (!e.answered && strict_) unanswered("the message box " + echoText(request.text));
    if (wrong)
        throw ScriptWrongButton(("the message box " + echoText(request.text) + " has no button " +
                                 buttonName(e.answer) + "; its buttons are " + buttonsInWords(request.buttons))
                                    .toUtf8());
    return e.answer;
}

bool HeadlessBackend::fileDialog(const FileDialogRequest& request, Str& path) {
    Event e{Event::Kind::FileDialog, {}, request, IdCancel, {}, false, 0, {}, {}};
    if (!fileAnswers_.empty()) {
        Str answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        e.answered = true;
        // A scripted cancel counts as answered but leaves the caller's path untouched.
        if (answer != kCancelMark) {
            e.answer = IdOk;
            e.path = answer;
            path = answer;
        }
    }
    events_.push_back(e);
    const Str kind = request.open ? Str("file open ") : Str("file save ");
    echo(kind + echoText(request.title) + " " + echoText(request.fileName) + " -> " +
         (!e.answered        ? Str("no answer")
          : e.answer == IdOk ? echoText(e.path)
                             : Str("Cancel")));
    if (!e.answered && strict_) unanswered("the file dialog " + echoText(request.title));
    return e.answer == IdOk;
}

int HeadlessBackend::runDialog(Dialog& dialog) {
    // The event is kept by index, not by reference: actions in the dialog may open further boxes,
    // whose events can make the vector reallocate. Pushing it first also lists the dialog ahead of
    // the boxes opened from it.
    const size_t index = events_.size();
    events_.push_back(Event{Event::Kind::Dialog, {}, {}, IdCancel, {}, false, dialog.templateId(), {}, {}});
    dialog.windowOpened(nullptr);
    // Read after opening, because the dialog may set its caption while it starts.
    events_[index].caption = dialog.caption();
    echo(format("dialog %d ", dialog.templateId()) + echoText(shownCaption(dialog)) + shownLabels(dialog));

    // A dialog that ends itself while opening counts as answered and leaves the queue alone.
    bool answered = dialog.isEnded();
    if (!dialog.isEnded() && !dialogAnswers_.empty()) {
        DialogAnswer answer = std::move(dialogAnswers_.front());
        // Removed before the actions run, so that a dialog opened by one of them takes the next
        // answer in the queue.
        dialogAnswers_.pop_front();
        if (answer.expectId != 0 && answer.expectId != dialog.templateId()) {
            // A wrong template id throws outside strict mode too. The dialog is ended and closed
            // first so that its closing steps still run.
            dialog.endDialog(IdCancel);
            dialog.windowClosed();
            throw ScriptError(
                format("the script answers dialog %d but dialog %d opened", answer.expectId, dialog.templateId())
                    .toUtf8());
        }
        DialogDriver driver(dialog);
        try {
            // When an answer has both, the function runs before the steps.
            if (answer.drive) answer.drive(driver);
            for (const auto& step : answer.steps) driver.apply(step);
        } catch (...) {
            // Any exception, a driver's ScriptError included, must leave the dialog ended and
            // closed before it travels on. The event then keeps its initial cancel, marked as not
            // answered.
            if (!dialog.isEnded()) dialog.endDialog(IdCancel);
            dialog.windowClosed();
            throw;
        }
        // Actions that leave the dialog open count as no answer: it is cancelled below, and strict
        // mode throws.
        answered = dialog.isEnded();
    }
    if (!dialog.isEnded()) dialog.endDialog(IdCancel);
    dialog.windowClosed();
    events_[index].answered = answered;
    events_[index].answer = dialog.result();
    echo(format("dialog %d -> ", dialog.templateId()) + (answered ? buttonName(dialog.result()) : Str("no answer")));
    if (!answered && strict_)
        unanswered(format("dialog %d ", dialog.templateId()) + echoText(shownCaption(dialog)) +
                   " (or its answer left it open)");
    return dialog.result();
}

bool HeadlessBackend::showModeless(Dialog& dialog) {
    // Marked as answered from the start, since a modeless window takes nothing from the queues.
    // The caption is the one held before opening, unlike in runDialog.
    events_.push_back(Event{Event::Kind::Modeless, {}, {}, 0, {}, true, dialog.templateId(), dialog.caption(), {}});
    dialog.windowOpened(nullptr);
    echo(format("window %d ", dialog.templateId()) + echoText(shownCaption(dialog)));
    return true;
}

void HeadlessBackend::closeModeless(Dialog& dialog) { dialog.windowClosed(); }

bool HeadlessBackend::fontDialog(LogFont& font) {
    Event e{Event::Kind::FontDialog, {}, {}, IdCancel, {}, false, 0, {}, font};
    if (!fontAnswers_.empty()) {
        FontAnswer a = fontAnswers_.front();
        fontAnswers_.pop_front();
        e.answered = true;
        if (a.ok) {
            e.answer = IdOk;
            // Set only for a chosen font; after a cancel the event still shows the font the dialog
            // started from.
            e.font = a.font;
            font = a.font;
        }
    }
    events_.push_back(e);
    Str face;
    for (char16_t c : e.font.lfFaceName) {
        // The face name is a fixed-size array, so the copy stops at the first null and leaves out
        // the rest.
        if (!c) break;
        face += c;
    }
    echo("font " + echoText(face) + " -> " + (!e.answered ? Str("no answer") : buttonName(e.answer)));
    if (!e.answered && strict_) unanswered("the font dialog");
    return e.answer == IdOk;
}

std::vector<Str> HeadlessBackend::messages() const {
    std::vector<Str> out;
    for (const auto& e : events_) {
        if (e.kind == Event::Kind::Message) out.push_back(e.message.text);
    }
    return out;
}

std::vector<int> HeadlessBackend::dialogs() const {
    std::vector<int> out;
    for (const auto& e : events_) {
        // Modeless windows have a kind of their own and are left out.
        if (e.kind == Event::Kind::Dialog) out.push_back(e.dialogId);
    }
    return out;
}

void HeadlessBackend::clear() {
    messageAnswers_.clear();
    fileAnswers_.clear();
    dialogAnswers_.clear();
    fontAnswers_.clear();
    // Not to be called from a dialog's driver, as runDialog still holds an index into this vector.
    // Strict mode, the echo and the wait depth keep their values.
    events_.clear();
    writeFailures_ = 0;
}

} // namespace lv::ui
