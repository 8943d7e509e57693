#pragma once
// The host program's input: lines typed at the command line or read from a
// script file. One stream serves commands, the answers to their prompts and the
// answers to message boxes and file dialogs, in the order they are asked.
#include <deque>
#include <istream>
#include <optional>
#include <utility>
#include <vector>

#include "text/str.h"
#include "ui/prompt.h"

namespace lv::cad::hostprog {

// The words of a dialog answer: separated by blanks and tabs; a word that
// begins with a double quote runs to the next unescaped quote and takes the
// escapes of the desktop's scripts (\n, \r, \t, \s, and a backslash before any
// other character stands for that character), so a text with blanks, tabs and
// line breaks is one word. A line break \n is CR LF, as Return types it into a
// box (\r\n gives the same). An unclosed quote is a ScriptError.
std::vector<Str> dialogWords(const Str& line);

// A line that answers a message box, file dialog or dialog ("@ok", "@cancel",
// "@yes", "@no", "@file ...", "@dialog ..."); a relative point "@5,0" is none.
bool isBoxAnswer(const Str& line);

// The error of such a line met where no box or dialog is showing.
Str unaskedAnswer(const Str& line);

// "QUIT" or "EXIT", in any case.
bool isQuit(const Str& line);

class Script {
public:
    // name is how errors name the input ("run.txt", "stdin"). A batch run
    // (stopAtError) ends at its first error; a person typing at a terminal is
    // told and goes on.
    Script(std::istream& in, Str name, bool stopAtError) : in_(in), name_(std::move(name)), stopAtError_(stopAtError) {}
    // The next line that is not a comment (";" first); nullopt at the end and
    // once the script has stopped.
    std::optional<Str> next();
    // The next line without taking it.
    std::optional<Str> peek();
    // The number in the input of the line next() took last, and of the line
    // peek() shows.
    int lineNumber() const { return taken_; }
    const Str& lastLine() const { return takenText_; }
    int peekedLineNumber() const { return ahead_.empty() ? 0 : ahead_.front().number; }

    // A line that cannot be done. In a batch run the script stops there: no
    // further line is given, so every prompt, box and dialog still asking is
    // cancelled, and stopped() is true. The first error is the one kept.
    void fail(int line, const Str& what);
    bool stopped() const { return error_.has_value(); }
    // "NAME: line N: what" of the error that stopped the script.
    const std::optional<Str>& error() const { return error_; }

    // An answer to a prompt of a running command. A line that answers a box
    // or dialog where none is showing is an error; QUIT is the end of input.
    std::optional<Str> nextAnswer();

private:
    struct Line {
        int number;
        Str text;
    };
    std::optional<Line> read();
    std::istream& in_;
    Str name_;
    bool stopAtError_;
    std::deque<Line> ahead_;
    int read_ = 0;
    int taken_ = 0;
    Str takenText_;
    std::optional<Str> error_;
};

// Message boxes and file dialogs answered from the script: a box takes a line
// "@ok", "@cancel", "@yes", "@no"; a file dialog "@file PATH" or "@file cancel".
// When the next line is no such answer the box takes its first button and the
// dialog is cancelled; the line stays for what comes next. An answer naming a
// button the box does not have ("@yes" at an OK/Cancel box) is an error of the
// script, and the box takes the button that backs out of it (Cancel, else No,
// else OK), as every box does once the script has stopped at an error. Every
// box and dialog is shown on the command line.
class ScriptBackend : public lv::ui::Backend {
public:
    explicit ScriptBackend(Script& script) : script_(script) {}
    int messageBox(const lv::ui::MessageRequest& request) override;
    bool fileDialog(const lv::ui::FileDialogRequest& request, Str& path) override;
    // A line "@dialog [ID] step... ok|cancel" answers the dialog that opens;
    // steps: "select CTRL POS", "check CTRL 0|1", "click CTRL", "type CTRL TEXT"
    // (a word, or a quoted text: see dialogWords). Without such a line the
    // dialog is cancelled. An answer the dialog cannot take (another dialog's
    // id, an unknown step, a missing or disabled control, an unclosed quote),
    // one without its closing ok or cancel, and an ok the dialog refuses (the
    // error names what its box said) cancel it and are errors of the script.
    int runDialog(lv::ui::Dialog& dialog) override;
    // A file the running command was to write was not: the command failed.
    void writeFailed(const Str& message) override;

private:
    // Clicks OK; answers what the first box it opened said, empty when none.
    Str clickOk(lv::ui::DialogDriver& driver);

    Script& script_;
    Str* okShown_ = nullptr; // while ok is clicked: what the first box it opened said
};

} // namespace lv::cad::hostprog
