#pragma once
// Message boxes and file dialogs. Every call goes through the current backend:
// the headless one (tests, batch runs: answers come from a script and every
// call is recorded) or the Qt one (the real program).
#include <deque>
#include <string>
#include <vector>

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
    Str caption;                 // empty: the application title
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

class Backend {
public:
    virtual ~Backend() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    // True with the chosen path, false when cancelled.
    virtual bool fileDialog(const FileDialogRequest& request, Str& path) = 0;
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
bool fileDialog(const FileDialogRequest& request, Str& path);

// Title shown in message-box captions when the caller gives none.
void setApplicationTitle(const Str& title);
const Str& applicationTitle();

// Headless backend: scripted answers, everything recorded. An unanswered
// message box takes its first button (OK/Yes); an unanswered file dialog is
// cancelled. Both are recorded with answered = false so tests can see it.
class HeadlessBackend : public Backend {
public:
    struct Event {
        enum class Kind { Message, FileDialog } kind;
        MessageRequest message;
        FileDialogRequest file;
        int answer = 0;          // message: the button; file dialog: IdOk/IdCancel
        Str path;                // file dialog: the path returned
        bool answered = false;   // false when no scripted answer was left
    };

    int messageBox(const MessageRequest& request) override;
    bool fileDialog(const FileDialogRequest& request, Str& path) override;

    void answerMessage(int answer) { messageAnswers_.push_back(answer); }
    void answerFile(const Str& path) { fileAnswers_.push_back(path); }
    void cancelFile() { fileAnswers_.push_back(Str(u"\x01cancel")); }

    const std::vector<Event>& events() const { return events_; }
    // Texts of the message boxes shown so far, in order.
    std::vector<Str> messages() const;
    void clear();

private:
    std::deque<int> messageAnswers_;
    std::deque<Str> fileAnswers_;
    std::vector<Event> events_;
};

} // namespace lv::ui
