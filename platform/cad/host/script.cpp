/*
 * Feeds commands, message boxes, file dialogs and dialogs from one stream of input lines. Each
 * consumer peeks at the next line and takes it only if it is an answer of its kind, so a line
 * meant for the command prompt stays there for it. Boxes met without an answer get a default, and
 * what was answered is printed on the command line. In a batch run the first error is kept with
 * its line number and ends the input; dialogs then back out.
 */
#include "script.h"

#include <string>

#include "cad/host.h"
#include "text/format.h"
#include "text/utf8.h"
#include "ui/dialog.h"
#include "ui/script.h"

namespace lv::cad::hostprog {

namespace {
Str trimmed(Str s) { return s.trim(); }

bool isGap(char16_t c) { return c == u' ' || c == u'\t'; }

// Whether the line is the word followed by nothing or a blank.
bool beginsWithWord(const Str& line, const char* word) {
    const Str w(word);
    return line.left(w.length()) == w && (line.length() == w.length() || isGap(line[w.length()]));
}

// A box's text on the one line of an error: its line breaks become blanks.
Str oneLine(Str text) {
    // Replaced first, so that a CR LF pair gives one blank and not two.
    text.replace(Str("\r\n"), Str(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

// The button a user backs out of a box with.
int backingOut(lv::ui::Buttons buttons) {
    using lv::ui::Buttons;
    switch (buttons) {
        case Buttons::OkCancel:
        case Buttons::YesNoCancel: return lv::ui::IdCancel;
        case Buttons::YesNo: return lv::ui::IdNo;
        case Buttons::Ok: break;
    }
    return lv::ui::IdOk;
}
} // namespace

// Case and surrounding blanks do not count. The button words must stand alone, while the other two
// may carry more: "@file a.dxf" is an answer, "@yes please" and "@files" are not.
bool isBoxAnswer(const Str& line) {
    Str a = trimmed(line);
    a.makeLowerAscii();
    return a == Str("@ok") || a == Str("@cancel") || a == Str("@yes") || a == Str("@no") ||
           beginsWithWord(a, "@file") || beginsWithWord(a, "@dialog");
}

std::optional<Script::Line> Script::read() {
    std::string line;
    while (std::getline(in_, line)) {
        ++read_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Str s = Str::fromUtf8(read_ == 1 ? withoutUtf8Bom(line) : std::string_view(line));
        Str t = s;
        t.trimLeft();
        if (t.length() > 0 && t[0] == u';') continue;
        return Line{read_, s};
    }
    return std::nullopt;
}

std::optional<Str> Script::next() {
    if (stopped()) return std::nullopt;
    if (ahead_.empty()) {
        auto l = read();
        if (!l) return std::nullopt;
        ahead_.push_back(*l);
    }
    Line l = ahead_.front();
    ahead_.pop_front();
    // Set here and not in peek, so an error names the line last taken, not one merely looked at.
    taken_ = l.number;
    takenText_ = l.text;
    return l.text;
}

// The line read stays in ahead_, so repeated calls give the same one until next takes it.
std::optional<Str> Script::peek() {
    if (stopped()) return std::nullopt;
    if (ahead_.empty()) {
        auto l = read();
        if (!l) return std::nullopt;
        ahead_.push_back(*l);
    }
    return ahead_.front().text;
}

void Script::fail(int line, const Str& what) {
    if (!stopAtError_ || stopped()) return;
    error_ = name_ + lv::format(": line %d: ", line) + what;
    ahead_.clear();
}

Str unaskedAnswer(const Str& line) {
    return Str("\"") + trimmed(line) + Str("\" answers a box or dialog, but none is showing");
}

bool isQuit(const Str& line) {
    Str a = trimmed(line);
    a.makeUpperAscii();
    return a == Str("QUIT") || a == Str("EXIT");
}

std::optional<Str> Script::nextAnswer() {
    auto line = peek();
    // QUIT while a command still asks ends the input there, as the end of the
    // file does: the command ends as Escape ends it, then the session quits.
    if (line && isQuit(*line)) return std::nullopt;
    // The line is only peeked at so far, hence its own number. After an error that stops the
    // script, next gives no line; at a terminal, the line goes to the command as typed.
    if (line && isBoxAnswer(*line)) fail(peekedLineNumber(), unaskedAnswer(*line));
    return next();
}

// Splits at blanks, except inside quotes that open a word: type 5 "a b" gives three words, the
// last being a b. A quote in the middle of a word is an ordinary character.
std::vector<Str> dialogWords(const Str& line) {
    std::vector<Str> words;
    int i = 0;
    const int n = line.length();
    while (i < n) {
        if (isGap(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == u'"') {
            // A quoted text: up to the next quote that no backslash escapes.
            Str raw;
            ++i;
            while (i < n && line[i] != u'"') {
                // The backslash is copied along with the character it escapes, so \" does not end
                // the text and typedScriptText gets both.
                if (line[i] == u'\\' && i + 1 < n) raw += line[i++];
                raw += line[i++];
            }
            if (i >= n) throw lv::ui::ScriptError("a quoted text has no closing quote");
            ++i;
            words.push_back(lv::ui::typedScriptText(raw));
            continue;
        }
        const int start = i;
        while (i < n && !isGap(line[i])) ++i;
        words.push_back(line.mid(start, i - start));
    }
    return words;
}

void ScriptBackend::writeFailed(const Str& message) { commandStack().commandFailed(message); }

// Without an answer the box gets Yes if it has that button, otherwise OK; once the script has
// stopped, it backs out, so that nothing is confirmed after an error. A next line that is no
// button word is left for whoever asks next.
int ScriptBackend::messageBox(const lv::ui::MessageRequest& request) {
    using lv::ui::Buttons;
    const bool yesNo = request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel;
    int answer = script_.stopped() ? backingOut(request.buttons) : yesNo ? lv::ui::IdYes : lv::ui::IdOk;
    auto line = script_.peek();
    if (line) {
        Str a = trimmed(*line);
        a.makeLowerAscii();
        int given = 0;
        if (a == Str("@ok")) given = lv::ui::IdOk;
        else if (a == Str("@cancel")) given = lv::ui::IdCancel;
        else if (a == Str("@yes")) given = lv::ui::IdYes;
        else if (a == Str("@no")) given = lv::ui::IdNo;
        if (given) {
            script_.next();
            answer = given;
            if (!lv::ui::hasButton(request.buttons, given)) {
                // A button the box does not have: refused, and the box backs out.
                const Str why = Str("\"") + trimmed(*line) + Str("\" names no button of the message box \"") +
                                oneLine(request.text) + Str("\": its buttons are ") +
                                lv::ui::buttonsInWords(request.buttons);
                host().commandLine().print(Str("\n[Message] ") + why);
                script_.fail(script_.lineNumber(), why);
                // "@yes" to an OK/Cancel box ends as Cancel. It is set here because fail changes
                // nothing at a terminal.
                answer = backingOut(request.buttons);
            }
        }
    }
    // Set only while clickOk runs; the first text that is not empty is kept as the reason an ok
    // was refused.
    if (okShown_ && okShown_->isEmpty()) *okShown_ = request.text;
    const char* name = answer == lv::ui::IdOk       ? "OK"
                       : answer == lv::ui::IdCancel ? "Cancel"
                       : answer == lv::ui::IdYes    ? "Yes"
                                                    : "No";
    host().commandLine().print(Str("\n[Message] ") + request.text + Str(" -> ") + Str(name));
    return answer;
}

// The path is written only when the answer is true. A bare "@file" or "@file cancel" cancels, and
// so does a next line that is no file answer, which is then not taken.
bool ScriptBackend::fileDialog(const lv::ui::FileDialogRequest& request, Str& path) {
    bool ok = false;
    auto line = script_.peek();
    if (line) {
        Str a = trimmed(*line);
        if (a.left(5) == Str("@file")) {
            script_.next();
            Str p = trimmed(a.mid(5));
            if (!p.isEmpty() && p != Str("cancel")) {
                path = p;
                ok = true;
            }
        }
    }
    host().commandLine().print(Str("\n[File dialog] ") + request.title + Str(" -> ") + (ok ? path : Str("Cancel")));
    return ok;
}

// The guard clears okShown_ even when ok throws; otherwise a later message box would write to the
// local string after it is gone.
Str ScriptBackend::clickOk(lv::ui::DialogDriver& driver) {
    Str said;
    okShown_ = &said;
    struct Reset {
        Str*& shown;
        ~Reset() { shown = nullptr; }
    } reset{okShown_};
    driver.ok();
    return said;
}

// Plays the steps of an "@dialog" line: in "@dialog 12 check 4 1 ok", 12 must be the open dialog's
// template id, check takes 4 and 1, and ok closes it. Without such a line the dialog is cancelled,
// which is no error.
int ScriptBackend::runDialog(lv::ui::Dialog& dialog) {
    dialog.windowOpened(nullptr);
    Str answer;
    int answerLine = 0;
    if (auto line = script_.peek()) {
        Str a = trimmed(*line);
        if (a.left(7) == Str("@dialog")) {
            script_.next();
            answerLine = script_.lineNumber();
            answer = trimmed(a.mid(7));
        }
    }
    try {
        const std::vector<Str> words = dialogWords(answer);
        lv::ui::DialogDriver d(dialog);
        std::size_t i = 0;
        bool closing = false; // the step taken last was ok or cancel
        Str refusal;          // what the box said when ok was refused last
        // A number missing at the end of the line counts as 0.
        auto number = [&](std::size_t k) { return k < words.size() ? words[k].toInt() : 0; };
        if (!words.empty() && words[0].toInt() != 0 && words[0].toInt() != dialog.templateId())
            throw lv::ui::ScriptError(
                lv::format("the script answers dialog %d, but dialog %d is open", words[0].toInt(), dialog.templateId())
                    .toUtf8());
        if (!words.empty() && words[0].toInt() != 0) i = 1;
        while (i < words.size() && !dialog.isEnded()) {
            Str w = words[i];
            w.makeLowerAscii();
            closing = w == Str("ok") || w == Str("cancel");
            if (w == Str("ok")) {
                refusal = oneLine(clickOk(d));
                ++i;
            } else if (w == Str("cancel")) {
                d.cancel();
                ++i;
            } else if (w == Str("select")) {
                d.select(number(i + 1), number(i + 2));
                i += 3;
            } else if (w == Str("check")) {
                d.check(number(i + 1), number(i + 2));
                i += 3;
            } else if (w == Str("click")) {
                d.click(number(i + 1));
                i += 2;
            } else if (w == Str("type") && i + 2 < words.size()) {
                // The text comes from words, not from the lower-cased w, so it keeps its case.
                d.type(number(i + 1), words[i + 2]);
                i += 3;
            } else throw lv::ui::ScriptError("unknown dialog step " + w.toUtf8());
        }
        if (answerLine != 0 && !dialog.isEnded()) {
            // The answer meant to close it: an ok the dialog refused, or none.
            if (closing)
                throw lv::ui::ScriptError((lv::format("dialog %d refused ok", dialog.templateId()) +
                                           (refusal.isEmpty() ? Str() : ": " + refusal))
                                              .toUtf8());
            throw lv::ui::ScriptError("the dialog answer has no closing ok or cancel");
        }
    } catch (const lv::ui::ScriptError& e) {
        host().commandLine().print(Str("\n[Dialog] ") + Str(e.what()));
        // Uses the number saved at the start, because boxes opened by the steps may have taken
        // further lines since.
        script_.fail(answerLine, Str(e.what()));
    }
    // Reached after errors too, so the dialog has ended in every case before windowClosed.
    if (!dialog.isEnded()) dialog.endDialog(lv::ui::IdCancel);
    dialog.windowClosed();
    host().commandLine().print(lv::format("\n[Dialog %d] ", dialog.templateId()) + dialog.caption() +
                               lv::ui::shownLabels(dialog) + Str(" -> ") +
                               Str(dialog.result() == lv::ui::IdOk ? "OK" : "Cancel"));
    return dialog.result();
}

} // namespace lv::cad::hostprog
