#include "script.h"

#include <string>

#include "cad/host.h"

namespace lv::cad::hostprog {

std::optional<Str> Script::read() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Str s = Str::fromUtf8(line);
        Str t = s;
        t.trimLeft();
        if (t.length() > 0 && t[0] == u';') continue;
        return s;
    }
    return std::nullopt;
}

std::optional<Str> Script::next() {
    if (!ahead_.empty()) {
        Str s = ahead_.front();
        ahead_.pop_front();
        return s;
    }
    return read();
}

std::optional<Str> Script::peek() {
    if (ahead_.empty()) {
        auto s = read();
        if (!s) return std::nullopt;
        ahead_.push_back(*s);
    }
    return ahead_.front();
}

namespace {
Str trimmed(Str s) { return s.trim(); }
} // namespace

int ScriptBackend::messageBox(const lv::ui::MessageRequest& request) {
    using lv::ui::Buttons;
    const bool yesNo = request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel;
    int answer = yesNo ? lv::ui::IdYes : lv::ui::IdOk;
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
        }
    }
    const char* name = answer == lv::ui::IdOk ? "OK" : answer == lv::ui::IdCancel ? "Cancel"
                       : answer == lv::ui::IdYes ? "Yes" : "No";
    host().commandLine().print(Str("\n[Message] ") + request.text + Str(" -> ") + Str(name));
    return answer;
}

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

} // namespace lv::cad::hostprog
