#pragma once
// The host program's input: lines typed at the command line or read from a
// script file. One stream serves commands, the answers to their prompts and the
// answers to message boxes and file dialogs, in the order they are asked.
#include <deque>
#include <istream>
#include <optional>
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

class Script {
public:
    explicit Script(std::istream& in) : in_(in) {}
    // The next line that is not a comment (";" first); nullopt at the end.
    std::optional<Str> next();
    // The next line without taking it.
    std::optional<Str> peek();

private:
    std::optional<Str> read();
    std::istream& in_;
    std::deque<Str> ahead_;
};

// Message boxes and file dialogs answered from the script: a box takes a line
// "@ok", "@cancel", "@yes", "@no"; a file dialog "@file PATH" or "@file cancel".
// When the next line is no such answer the box takes its first button and the
// dialog is cancelled; the line stays for what comes next. Every box and dialog
// is shown on the command line.
class ScriptBackend : public lv::ui::Backend {
public:
    explicit ScriptBackend(Script& script) : script_(script) {}
    int messageBox(const lv::ui::MessageRequest& request) override;
    bool fileDialog(const lv::ui::FileDialogRequest& request, Str& path) override;
    // A line "@dialog [ID] step... ok|cancel" answers the dialog that opens;
    // steps: "select CTRL POS", "check CTRL 0|1", "click CTRL", "type CTRL TEXT"
    // (a word, or a quoted text: see dialogWords). Without such a line the
    // dialog is cancelled.
    int runDialog(lv::ui::Dialog& dialog) override;

private:
    Script& script_;
};

} // namespace lv::cad::hostprog
