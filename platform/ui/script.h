#pragma once
// Script runs: the desktop program driven from a plain-text file with no
// display (docs/script-format.md). Lines run in order: answer lines queue the
// answers of the boxes and dialogs that later commands open; action lines run
// commands, keys and opens at once. Every box and dialog that opens is written
// to the output as it happens. A box or dialog with no answer, an answer naming
// a button its box does not have, a command that is disabled, an unknown line
// or an answer left over ends the run with an error; answers left over and a
// box's wrong answer are named by their lines.
#include <ostream>
#include <string>
#include <vector>

#include "text/str.h"
#include "ui/application.h"
#include "ui/prompt.h"

namespace lv::ui {

class ScriptRunner {
public:
    ScriptRunner(Application& app, HeadlessBackend& backend, std::ostream& out, std::ostream& err);

    // 0 when the whole script ran, 2 on an error (written to err).
    int run(const Str& script);
    int runFile(const std::string& path);

private:
    // An answer line queued on the backend, kept to name the ones left over.
    struct QueuedAnswer {
        HeadlessBackend::AnswerKind kind;
        int line;
        Str text;
    };
    void runLine(const Str& line, int number);
    void runMouse(Str& rest);
    void fail(int number, const Str& what);
    void queued(HeadlessBackend::AnswerKind kind, int line, const Str& text);
    // "line N "text"" of each answer no box or dialog used, in script order.
    Str leftoverAnswers() const;
    // The answer of that kind a box or dialog used last, as queued; none for
    // one the caller queued before the run.
    const QueuedAnswer* lastUsedAnswer(HeadlessBackend::AnswerKind kind) const;

    Application& app_;
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::ostream& err_;
    DialogAnswer* open_ = nullptr; // the dialog block being read
    DialogAnswer pending_;
    int openLine_ = 0;
    Str openText_;
    std::vector<QueuedAnswer> queued_;
};

// Reads the escapes \n \r \t \\ of a script text.
Str unescapeScriptText(const Str& text);

// The labels a dialog's code wrote into its static texts as it opened (a value
// prompt's question and unit), as shown, each as an echoed text: what the
// dialog asks for, which its caption alone does not say. Empty when none changed.
Str shownLabels(const Dialog& dialog);

// A text a script types or puts on the clipboard: the escapes read, and a line
// break typed as Return types it in a box and as spreadsheets copy it, CR LF
// (\n and \r\n alike). Both programs' scripts read their texts so.
Str typedScriptText(const Str& text);

} // namespace lv::ui
