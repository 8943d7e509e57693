#pragma once
// Message boxes and file dialogs. Every call goes through the current backend:
// the headless one (tests, batch runs: answers come from a script and every
// call is recorded) or the Qt one (the real program).
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gdi/logfont.h"
#include "text/str.h"

namespace lv::ui {

// Answers of modal boxes and dialogs.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Error, Question };

struct MessageRequest {
    Str text;
    Str caption; // empty: the application title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

struct FileDialogRequest {
    bool open = true;            // false: a save dialog
    Str defaultExt;              // "lvr", added when the user typed none
    Str fileName;                // initial name, also a pattern such as "*.lvr"
    Str filter;                  // "Files (*.lvr)|*.lvr||": description|pattern pairs
    Str title;                   // empty: the platform's default title
    bool overwritePrompt = true; // save dialogs ask before replacing a file
};

class Dialog;

// A scripted run met a box or dialog it had no answer for, or an answer that
// does not fit what opened.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer of the script that names a button the box does not have ("yes"
// at an OK/Cancel box): the box is not taken by a button it never showed.
class ScriptWrongButton : public ScriptError {
public:
    using ScriptError::ScriptError;
};

// Whether the box shows the button of that answer (IdOk, IdCancel, IdYes, IdNo).
bool hasButton(Buttons buttons, int answer);
// The box's buttons in words: "OK", "OK and Cancel", "Yes and No", "Yes, No and Cancel".
Str buttonsInWords(Buttons buttons);

class Backend {
public:
    virtual ~Backend() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    // True with the chosen path, false when cancelled.
    virtual bool fileDialog(const FileDialogRequest& request, Str& path) = 0;
    // Runs the dialog modally; IdOk or IdCancel. The base opens it, cancels
    // and closes it (init and destroy steps run).
    virtual int runDialog(Dialog& dialog);
    // A modeless dialog (a wait box): shown and drawn once; closed by closeModeless.
    virtual bool showModeless(Dialog& dialog);
    virtual void closeModeless(Dialog& dialog);
    // The font dialog, started from font; true with the chosen font.
    virtual bool fontDialog(LogFont& font);
    // The wait cursor is on while depth > 0.
    virtual void setWaitCursor(bool on) { (void)on; }
    // The clipboard's text; the base keeps it in the backend.
    virtual Str clipboardText() const { return clipboard_; }
    virtual void setClipboardText(const Str& text) { clipboard_ = text; }
    // A file the user named could not be written, and a box has told why
    // (message): a batch run stops there. On screen the user goes on.
    virtual void writeFailed(const Str& message) { (void)message; }

private:
    Str clipboard_;
};

// The current backend; the headless one unless the program installed another.
Backend& backend();
// Installs a backend for the lifetime of the guard and restores the previous one.
class BackendScope {
public:
    explicit BackendScope(Backend& b);
    ~BackendScope();
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

private:
    Backend* previous_;
};

int messageBox(const Str& text, Buttons buttons = Buttons::Ok, const Str& caption = {});
int messageBox(const Str& text, Buttons buttons, Icon icon, const Str& caption = {});
// The box that tells the user a file was not written (text), as messageBox
// shows it; a batch run then stops with an error, whatever the box answered.
int cannotWrite(const Str& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
bool fileDialog(const FileDialogRequest& request, Str& path);
// A file dialog for files of one extension ("ntd"): the filter
// "Files (*.ntd)|*.ntd||" and `remembered` (the path chosen last, or a pattern
// such as "*.ntd") as the proposed name, which takes the path the user chooses.
// Save dialogs ask before replacing a file.
bool fileDialogFor(bool open, const char* ext, const Str& title, Str& remembered, Str& path);
bool fontDialog(LogFont& font);
Str clipboardText();
void setClipboardText(const Str& text);

// The wait cursor for the life of the object (nesting allowed).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    // Shows the wait cursor again after a modal box put the arrow back.
    void restore();
};

// Title shown in message-box captions when the caller gives none.
void setApplicationTitle(const Str& title);
const Str& applicationTitle();

class DialogDriver;

// One scripted action on an open dialog.
struct DialogStep {
    enum class Kind {
        Type,   // focus the control and replace its text
        Check,  // click the check box or radio button when its state differs from value
        Select, // choose item value of a combo box
        Click,  // click the control (OK and Cancel buttons included)
        Focus,  // move the focus to the control
        Paste,  // paste the clipboard's text at the end of the control's text
        Ok,     // click OK
        Cancel, // close with Escape
    } kind;
    int id = 0;
    Str text;
    int value = 0;
};

// The answer for the next dialog that opens: steps, or a function that drives
// the dialog itself. expectId, when not 0, must be the dialog's template id.
struct DialogAnswer {
    int expectId = 0;
    std::vector<DialogStep> steps;
    std::function<void(DialogDriver&)> drive;
};

// Drives an open dialog as a user would; every action fires the
// notifications the user's action fires. Throws ScriptError for a control
// the dialog does not have or that is disabled.
class DialogDriver {
public:
    explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}
    Dialog& dialog() { return dialog_; }

    DialogDriver& type(int id, const Str& text);
    DialogDriver& check(int id, int state);
    DialogDriver& select(int id, int position);
    DialogDriver& click(int id);
    DialogDriver& focus(int id);
    DialogDriver& paste(int id);
    DialogDriver& ok();
    DialogDriver& cancel();
    void apply(const DialogStep& step);

    Str text(int id) const;
    int checked(int id) const;
    bool ended() const;

private:
    void usable(int id) const;
    Dialog& dialog_;
};

// Headless backend: scripted answers, everything recorded. An unanswered
// message box takes its first button (OK/Yes); an unanswered file dialog, font
// dialog or dialog is cancelled. All are recorded with answered = false so
// tests can see it. In strict mode (script runs) an unanswered box or dialog
// throws ScriptError instead.
class HeadlessBackend : public Backend {
public:
    struct Event {
        enum class Kind { Message, FileDialog, Dialog, FontDialog, Modeless } kind;
        MessageRequest message;
        FileDialogRequest file;
        int answer = 0;        // message: the button; dialogs: IdOk/IdCancel
        Str path;              // file dialog: the path returned
        bool answered = false; // false when no scripted answer was left
        int dialogId = 0;      // dialogs: the template id
        Str caption;           // dialogs: the caption when it opened
        LogFont font;          // font dialog: the font returned
    };

    int messageBox(const MessageRequest& request) override;
    bool fileDialog(const FileDialogRequest& request, Str& path) override;
    int runDialog(Dialog& dialog) override;
    bool showModeless(Dialog& dialog) override;
    void closeModeless(Dialog& dialog) override;
    bool fontDialog(LogFont& font) override;
    void setWaitCursor(bool on) override { waitDepth_ += on ? 1 : -1; }
    // Counted; in strict mode a ScriptError.
    void writeFailed(const Str& message) override;
    // Files not written so far (a print without a window that failed, say).
    int writeFailures() const { return writeFailures_; }

    void answerMessage(int answer) { messageAnswers_.push_back(answer); }
    void answerFile(const Str& path) { fileAnswers_.push_back(path); }
    void cancelFile() { fileAnswers_.push_back(Str(u"\x01cancel")); }
    void answerDialog(DialogAnswer answer) { dialogAnswers_.push_back(std::move(answer)); }
    void answerDialog(std::function<void(DialogDriver&)> drive, int expectId = 0) {
        dialogAnswers_.push_back(DialogAnswer{expectId, {}, std::move(drive)});
    }
    void answerFont(const LogFont& font) { fontAnswers_.push_back({true, font}); }
    void cancelFont() { fontAnswers_.push_back({false, {}}); }

    // The kinds of answer; each kind is used in the order it was queued.
    enum class AnswerKind { Message, File, Dialog, Font };
    static constexpr int answerKinds = 4;
    // Answers not used yet, of one kind and of all.
    size_t pendingAnswers(AnswerKind kind) const;
    size_t pendingAnswers() const {
        return messageAnswers_.size() + fileAnswers_.size() + dialogAnswers_.size() + fontAnswers_.size();
    }

    void setStrict(bool strict) { strict_ = strict; }
    // Receives one line per box or dialog as it opens and closes.
    void setEcho(std::function<void(const Str&)> echo) { echo_ = std::move(echo); }

    const std::vector<Event>& events() const { return events_; }
    // Texts of the message boxes shown so far, in order.
    std::vector<Str> messages() const;
    // Template ids of the dialogs run so far, in order.
    std::vector<int> dialogs() const;
    int waitDepth() const { return waitDepth_; }
    void clear();

private:
    struct FontAnswer {
        bool ok;
        LogFont font;
    };
    void echo(const Str& line) const {
        if (echo_) echo_(line);
    }
    [[noreturn]] void unanswered(const Str& what);

    std::deque<int> messageAnswers_;
    std::deque<Str> fileAnswers_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<FontAnswer> fontAnswers_;
    std::vector<Event> events_;
    std::function<void(const Str&)> echo_;
    bool strict_ = false;
    int waitDepth_ = 0;
    int writeFailures_ = 0;
};

// One-line forms used in the echo and in error texts.
Str buttonName(int answer);
Str echoText(const Str& text);

} // namespace lv::ui
