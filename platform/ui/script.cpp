/*
 * Drives the application from a text script in place of a user. Some lines queue answers at the
 * headless backend for boxes and dialogs; others act at once through commands, keys, the
 * clipboard, the mouse or opening a document. An answer therefore has to stand before the line
 * that brings up its box. run splits and numbers the lines and runLine carries one out; script
 * mistakes travel back as exceptions to run, which prints a message and returns 2. Queued answers
 * are also noted with their line, so a wrong or unused one can be named.
 */
#include "ui/script.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "text/format.h"
#include "text/utf8.h"
#include "ui/dialog.h"

namespace lv::ui {
namespace {

struct ScriptFailure {
    Str what;
};

// The first word of the text and the rest after one run of blanks.
Str takeWord(Str& rest) {
    rest.trimLeft();
    int end = 0;
    while (end < rest.length() && rest.at(end) != u' ' && rest.at(end) != u'\t') ++end;
    Str word = rest.left(end);
    rest = rest.mid(end);
    // Taking the blanks after the word too makes an empty rest mean that no word is left, which
    // callers test for optional words and in loops.
    rest.trimLeft();
    return word;
}

int takeNumber(Str& rest, const char* what) {
    const Str word = takeWord(rest);
    int v = 0;
    if (!parseWholeInt(word, v)) throw ScriptFailure{Str("expected ") + what + ", found " + echoText(word)};
    return v;
}

int answerCode(const Str& word) {
    Str w = word;
    w.makeLowerAscii();
    if (w == Str("ok")) return IdOk;
    if (w == Str("cancel")) return IdCancel;
    if (w == Str("yes")) return IdYes;
    if (w == Str("no")) return IdNo;
    throw ScriptFailure{Str("unknown answer ") + echoText(word) + " (ok, cancel, yes or no)"};
}

MouseButton buttonOf(const Str& word) {
    Str w = word;
    w.makeLowerAscii();
    if (w == Str("left")) return MouseButton::Left;
    if (w == Str("right")) return MouseButton::Right;
    if (w == Str("middle")) return MouseButton::Middle;
    throw ScriptFailure{Str("unknown button ") + echoText(word) + " (left, right or middle)"};
}

int buttonFlag(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return MkLButton;
        case MouseButton::Right: return MkRButton;
        case MouseButton::Middle: return MkMButton;
    }
    return 0;
}

// Trailing words "shift" and "ctrl": the keys held.
int keyFlags(Str& rest) {
    // Reads to the end of the line, so it has to come after the numbers. A repeated word changes
    // nothing.
    int flags = 0;
    while (!rest.isEmpty()) {
        Str w = takeWord(rest);
        w.makeLowerAscii();
        if (w == Str("shift")) flags |= MkShift;
        else if (w == Str("ctrl")) flags |= MkControl;
        else throw ScriptFailure{Str("unknown key ") + echoText(w) + " (shift or ctrl)"};
    }
    return flags;
}

} // namespace

Str unescapeScriptText(const Str& text) {
    Str out;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.at(i);
        if (c != u'\\' || i + 1 >= text.length()) {
            out += c;
            continue;
        }
        const char16_t n = text.at(++i);
        switch (n) {
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            case u't': out += u'\t'; break;
            case u's': out += u' '; break;
            default: out += n;
        }
    }
    return out;
}

// Puts a return before a line feed that has none. The escapes are read first, so a\nb becomes a,
// return, line feed, b, while a\r\nb gets no second return.
Str typedScriptText(const Str& text) {
    const Str read = unescapeScriptText(text);
    Str out;
    for (char16_t c : read.units()) {
        if (c == u'\n' && (out.isEmpty() || out.at(out.length() - 1) != u'\r')) out += u'\r';
        out += c;
    }
    return out;
}

ScriptRunner::ScriptRunner(Application& app, HeadlessBackend& backend, std::ostream& out, std::ostream& err)
    : app_(app), backend_(backend), out_(out), err_(err) {}

// Returns 2 for an unreadable file, as run does for a failed script. The byte order mark is
// dropped because it would stick to the first word and make it unknown.
int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_ << "lumvira: cannot read the script " << path << "\n";
        return 2;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return run(Str::fromUtf8(withoutUtf8Bom(all.str())));
}

// Does not return, and callers rely on that: the key line uses its chord right after the check.
// The text begins with "line ", which run looks for.
void ScriptRunner::fail(int number, const Str& what) { throw ScriptFailure{format("line %d: ", number) + what}; }

int ScriptRunner::run(const Str& script) {
    queued_.clear();
    backend_.setStrict(true);
    backend_.setEcho([this](const Str& line) { out_ << line.toUtf8() << "\n" << std::flush; });
    int number = 0;
    int start = 0;
    try {
        // The bound includes the length itself, so the empty piece after a last line feed, or an
        // empty script, is run as a blank line, which does nothing.
        while (start <= script.length()) {
            int end = script.find(u'\n', start);
            if (end < 0) end = script.length();
            Str line = script.mid(start, end - start);
            start = end + 1;
            ++number;
            if (line.right(1) == Str("\r")) line = line.left(line.length() - 1);
            // Once the application has been asked to exit, blank lines and # comments may still
            // follow; anything else is an error.
            if (app_.exitRequested()) {
                Str rest = line;
                rest.trim();
                if (!rest.isEmpty() && rest.at(0) != u'#') fail(number, Str("the program has already ended (Exit)"));
                continue;
            }
            try {
                runLine(line, number);
                // The window's next turn: what the line invalidated is painted.
                if (Frame* f = app_.frame()) f->updateView();
            } catch (const ScriptFailure& f) {
                // A text that already has its line goes to the outer handler as it is. One from a
                // helper such as takeNumber has none and gets the current line here.
                if (f.what.left(5) == Str("line ")) throw;
                fail(number, f.what);
            } catch (const ScriptWrongButton& e) {
                // The mistake is the answer's: it names its line too.
                const QueuedAnswer* a = lastUsedAnswer(HeadlessBackend::AnswerKind::Message);
                fail(number, (a ? "the answer " + echoText(a->text) + format(" of line %d: ", a->line) : Str()) +
                                 Str::fromUtf8(e.what()));
            } catch (const ScriptError& e) {
                fail(number, Str::fromUtf8(e.what()));
            }
        }
        if (open_) fail(openLine_, Str("the dialog answer has no closing ok or cancel"));
        if (backend_.pendingAnswers() != 0)
            throw ScriptFailure{
                format("%d answer(s) were not used by any box or dialog", static_cast<int>(backend_.pendingAnswers())) +
                leftoverAnswers()};
    } catch (const ScriptFailure& f) {
        err_ << "lumvira: script error: " << f.what.toUtf8() << "\n";
        // The echo function refers to this runner, so it is taken out before returning, here and
        // on success.
        backend_.setEcho({});
        return 2;
    }
    backend_.setEcho({});
    return 0;
}

// Works in two modes. While open_ is set, a line is a step of the dialog answer being collected,
// and words such as message or command are unknown steps. Otherwise the first word picks an action
// or starts such a block. Blank lines and # comments are skipped in both.
void ScriptRunner::runLine(const Str& raw, int number) {
    Str rest = raw;
    rest.trim();
    if (rest.isEmpty() || rest.at(0) == u'#') return;
    Str word = takeWord(rest);
    word.makeLowerAscii();

    if (open_) {
        DialogStep step{DialogStep::Kind::Ok, 0, {}, 0};
        if (word == Str("type")) {
            step.kind = DialogStep::Kind::Type;
            step.id = takeNumber(rest, "a control id");
            step.text = typedScriptText(rest);
        } else if (word == Str("check")) {
            step.kind = DialogStep::Kind::Check;
            step.id = takeNumber(rest, "a control id");
            step.value = takeNumber(rest, "0 or 1");
        } else if (word == Str("select")) {
            step.kind = DialogStep::Kind::Select;
            step.id = takeNumber(rest, "a control id");
            step.value = takeNumber(rest, "an item position");
        } else if (word == Str("click")) {
            step.kind = DialogStep::Kind::Click;
            step.id = takeNumber(rest, "a control id");
        } else if (word == Str("focus")) {
            step.kind = DialogStep::Kind::Focus;
            step.id = takeNumber(rest, "a control id");
        } else if (word == Str("paste")) {
            step.kind = DialogStep::Kind::Paste;
            step.id = takeNumber(rest, "a control id");
        } else if (word == Str("ok") || word == Str("cancel")) {
            step.kind = word == Str("ok") ? DialogStep::Kind::Ok : DialogStep::Kind::Cancel;
        } else {
            fail(number, "unknown dialog step " + echoText(word));
        }
        open_->steps.push_back(step);
        if (step.kind == DialogStep::Kind::Ok || step.kind == DialogStep::Kind::Cancel) {
            // The answer is handed over whole at its closing step and noted under the line that
            // opened it. Clearing open_ then switches back to ordinary lines.
            backend_.answerDialog(std::move(*open_));
            queued(HeadlessBackend::AnswerKind::Dialog, openLine_, openText_);
            open_ = nullptr;
        }
        return;
    }

    if (word == Str("dialog")) {
        // A fresh answer drops the steps and the id of an earlier block.
        pending_ = DialogAnswer{};
        if (!rest.isEmpty()) pending_.expectId = takeNumber(rest, "a dialog id");
        open_ = &pending_;
        openLine_ = number;
        openText_ = raw;
    } else if (word == Str("message")) {
        backend_.answerMessage(answerCode(takeWord(rest)));
        queued(HeadlessBackend::AnswerKind::Message, number, raw);
    } else if (word == Str("file")) {
        Str lower = rest;
        lower.makeLowerAscii();
        if (rest.isEmpty()) fail(number, Str("file needs a path or cancel"));
        // cancel, in upper or lower case, means no file. A file of that name can be given as
        // \cancel, since the compare comes before the escapes are read.
        if (lower == Str("cancel")) backend_.cancelFile();
        else backend_.answerFile(unescapeScriptText(rest));
        queued(HeadlessBackend::AnswerKind::File, number, raw);
    } else if (word == Str("font")) {
        Str lower = rest;
        lower.makeLowerAscii();
        if (lower == Str("cancel")) {
            backend_.cancelFont();
        } else {
            // font <height> <weight> <face...>
            LogFont f;
            f.lfHeight = takeNumber(rest, "a font height");
            f.lfWeight = takeNumber(rest, "a font weight");
            const Str face = unescapeScriptText(rest);
            // At most 31 units of the face name are copied; a longer one is cut without an error.
            for (int i = 0; i < face.length() && i < 31; ++i) f.lfFaceName[static_cast<size_t>(i)] = face.at(i);
            backend_.answerFont(f);
        }
        queued(HeadlessBackend::AnswerKind::Font, number, raw);
    } else if (word == Str("command")) {
        if (rest.isEmpty()) fail(number, Str("command needs an id"));
        // The ids run in order as they are read: "command 5 x" dispatches 5, then fails on x. Each
        // id is printed before its dispatch, so the output it causes comes after it.
        while (!rest.isEmpty()) {
            const int id = takeNumber(rest, "a command id");
            out_ << "command " << id << "\n" << std::flush;
            if (!app_.dispatch(id)) fail(number, format("command %d is not available (no handler, or disabled)", id));
        }
    } else if (word == Str("key")) {
        const auto chord = parseKeyChord(rest);
        if (!chord) fail(number, "unknown key " + echoText(rest));
        out_ << "key " << keyChordText(*chord).toUtf8() << "\n" << std::flush;
        if (!app_.keyDown(*chord)) fail(number, "nothing takes the key " + echoText(rest));
    } else if (word == Str("clipboard")) {
        const Str text = typedScriptText(rest);
        out_ << "clipboard " << echoText(text).toUtf8() << "\n" << std::flush;
        setClipboardText(text);
    } else if (word == Str("mouse")) {
        runMouse(rest);
    } else if (word == Str("highlight")) {
        const int id = takeNumber(rest, "a command id");
        if (!app_.frame()) fail(number, Str("no frame"));
        app_.frame()->highlightCommand(id);
        out_ << "highlight " << id << " \"" << app_.frame()->messageText().toUtf8() << "\"\n" << std::flush;
    } else if (word == Str("open")) {
        const Str path = unescapeScriptText(rest);
        out_ << "open " << path.toUtf8() << "\n" << std::flush;
        if (!app_.openDocumentFile(path)) fail(number, "cannot open " + echoText(path));
    } else {
        fail(number, "unknown line " + echoText(raw));
    }
}

// Entries must be added in the order the backend gets the answers, since leftoverAnswers and
// lastUsedAnswer match the two by position within a kind.
void ScriptRunner::queued(HeadlessBackend::AnswerKind kind, int line, const Str& text) {
    Str shown = text;
    queued_.push_back({kind, line, shown.trim()});
}

Str ScriptRunner::leftoverAnswers() const {
    // Each kind is used first in, first out: what is left of a kind is what it
    // queued last. Answers the caller queued before the run have no line.
    std::array<size_t, HeadlessBackend::answerKinds> used{};
    for (const QueuedAnswer& a : queued_) ++used[static_cast<size_t>(a.kind)];
    // Turns the number queued into the number used up: 3 queued and 1 pending give 2, so the loop
    // below skips two and lists the third. The min keeps the unsigned value from wrapping when the
    // caller's own answers are pending too.
    for (size_t k = 0; k < used.size(); ++k)
        used[k] -= std::min(used[k], backend_.pendingAnswers(static_cast<HeadlessBackend::AnswerKind>(k)));
    Str list;
    for (const QueuedAnswer& a : queued_) {
        size_t& skip = used[static_cast<size_t>(a.kind)];
        if (skip > 0) {
            --skip;
            continue;
        }
        list += Str(list.isEmpty() ? ": " : ", ") + format("line %d ", a.line) + echoText(a.text);
    }
    return list;
}

const ScriptRunner::QueuedAnswer* ScriptRunner::lastUsedAnswer(HeadlessBackend::AnswerKind kind) const {
    // Each kind is used first in, first out, the caller's answers before the
    // script's: the script's used ones are those of its kind not pending.
    size_t ofKind = 0;
    for (const QueuedAnswer& a : queued_) ofKind += a.kind == kind;
    const size_t pending = backend_.pendingAnswers(kind);
    // With at least as many pending as the script queued, none of its answers of this kind has
    // been used.
    if (pending >= ofKind) return nullptr;
    size_t used = ofKind - pending;
    // With 3 queued and 1 pending, used is 2 and the second entry of the kind is returned. Other
    // kinds do not count down. The pointer is into queued_ and holds until that list changes.
    for (const QueuedAnswer& a : queued_)
        if (a.kind == kind && --used == 0) return &a;
    return nullptr;
}

// Takes the words from left to right, so the reads must stay in the order of the line: action,
// button or delta, position, held keys. Positions are sheet coordinates, converted for the view.
void ScriptRunner::runMouse(Str& rest) {
    View* view = app_.view();
    if (!view) throw ScriptFailure{Str("no view takes the mouse")};
    const Str action0 = takeWord(rest);
    Str action = action0;
    action.makeLowerAscii();
    auto point = [&rest, view]() {
        const int x = takeNumber(rest, "a sheet x");
        const int y = takeNumber(rest, "a sheet y");
        return view->sheetToClient(gdi::Point{x, y});
    };
    // Printed before the numbers are read, so a line with a bad number still appears in the
    // output.
    const Str shown = action + " " + rest;
    out_ << "mouse " << shown.toUtf8() << "\n" << std::flush;
    if (action == Str("move")) {
        const gdi::Point p = point();
        view->onMouseMove(keyFlags(rest), p);
    } else if (action == Str("down") || action == Str("up") || action == Str("click") || action == Str("dblclick")) {
        const MouseButton b = buttonOf(takeWord(rest));
        const gdi::Point p = point();
        const int keys = keyFlags(rest);
        // The flags of a press include the button itself and those of a release do not, as in the
        // Windows mouse messages.
        if (action == Str("down")) view->onButtonDown(b, keys | buttonFlag(b), p);
        else if (action == Str("up")) view->onButtonUp(b, keys, p);
        else if (action == Str("click")) {
            view->onButtonDown(b, keys | buttonFlag(b), p);
            view->onButtonUp(b, keys, p);
        } else {
            // The series a window gets for a double click: press, release, the double click in
            // place of a second press, release.
            view->onButtonDown(b, keys | buttonFlag(b), p);
            view->onButtonUp(b, keys, p);
            view->onButtonDblClk(b, keys | buttonFlag(b), p);
            view->onButtonUp(b, keys, p);
        }
    } else if (action == Str("drag")) {
        // drag <button> x1 y1 x2 y2 [steps]: press, moves in equal steps, release.
        const MouseButton b = buttonOf(takeWord(rest));
        const int x1 = takeNumber(rest, "a sheet x");
        const int y1 = takeNumber(rest, "a sheet y");
        const int x2 = takeNumber(rest, "a sheet x");
        const int y2 = takeNumber(rest, "a sheet y");
        // A drag takes no shift or ctrl: a word after the second point is read as the number of
        // steps.
        const int steps = rest.isEmpty() ? 1 : takeNumber(rest, "a number of steps");
        if (steps < 1) throw ScriptFailure{Str("a drag needs at least one step")};
        const int held = buttonFlag(b);
        view->onButtonDown(b, held, view->sheetToClient({x1, y1}));
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing spreads the points over the whole way: 0 to 10 in 3
            // steps gives 3, 6 and 10, so the last move lands on the end. Each point is converted
            // just before its move, in case an earlier move changed the view's mapping.
            const gdi::Point s{x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps};
            view->onMouseMove(held, view->sheetToClient(s));
        }
        view->onButtonUp(b, 0, view->sheetToClient({x2, y2}));
    } else if (action == Str("wheel")) {
        const int delta = takeNumber(rest, "a wheel delta");
        const gdi::Point p = point();
        view->onMouseWheel(keyFlags(rest), delta, p);
    } else {
        throw ScriptFailure{Str("unknown mouse action ") + echoText(action0) +
                            " (move, down, up, click, dblclick, drag, wheel)"};
    }
}

} // namespace lv::ui
