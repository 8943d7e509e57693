#include "cad/dxf_tokens.h"

#include <charconv>
#include <cstring>

namespace lv::cad {

namespace {

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string_view trimmedSpaces(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e + 1 - b);
}

// A group code line: an integer with blanks about it. Most are short and
// plain, read here directly; the rest through from_chars.
bool codeOf(std::string_view line, long long& code) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    int v = 0;
    std::size_t d = i;
    while (d < line.size() && d - i < 6 && line[d] >= '0' && line[d] <= '9') v = v * 10 + (line[d++] - '0');
    if (d > i && d == line.size()) {
        code = v;
        return true;
    }
    const std::string_view digits = trimmedSpaces(line);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return !digits.empty() && r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

} // namespace

DxfTokens::DxfTokens(std::string_view text) : text_(text) {
    if (text.substr(0, 18) == "AutoCAD Binary DXF")
        throw DxfError("binary DXF is not supported; save it as ASCII DXF", 0);
    // A UTF-8 byte-order mark is harmless.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    if (blank(text.substr(pos_))) throw DxfError("The drawing file is empty", 0);
}

bool DxfTokens::readLine(std::string_view& out) {
    if (pos_ >= text_.size()) return false;
    const char* begin = text_.data() + pos_;
    const auto* nl = static_cast<const char*>(std::memchr(begin, '\n', text_.size() - pos_));
    const std::size_t e = nl ? static_cast<std::size_t>(nl - text_.data()) : text_.size();
    std::size_t end = e;
    if (end > pos_ && text_[end - 1] == '\r') --end;
    out = text_.substr(pos_, end - pos_);
    pos_ = e + 1;
    ++line_;
    return true;
}

bool DxfTokens::next(DxfGroup& g) {
    while (true) {
        std::string_view c;
        if (!readLine(c)) return false;
        const int codeLine = line_;
        long long code = 0;
        if (!codeOf(c, code)) {
            if (c.find_first_not_of(" \t") == std::string_view::npos && pos_ >= text_.size()) return false;
            throw DxfError("group code expected", codeLine);
        }
        if (code < -5 || code > 1071)
            throw DxfError("group code " + std::string(c.substr(0, 40)) + " out of range", codeLine);
        std::string_view v;
        if (!readLine(v)) throw DxfError("value missing after group code", codeLine);
        if (code == 999) continue; // a comment
        g.code = static_cast<int>(code);
        g.line = line_;
        if (DxfCodePage::needsRewrite(v)) {
            std::string& s = scratch_[turn_];
            turn_ ^= 1;
            s.clear();
            page_.rewrite(v, s);
            g.value = s;
        } else {
            g.value = v;
        }
        return true;
    }
}

} // namespace lv::cad
