#include "cad/dxf_tokens.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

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

// A DWG file begins with its release ("AC1018", "AC1.50"), which no line of
// a DXF file can begin with.
bool dwgSignature(std::string_view s) {
    return s.size() >= 6 && s.substr(0, 2) == "AC" &&
           std::all_of(s.begin() + 2, s.begin() + 6, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

} // namespace

DxfTokens::DxfTokens(std::string_view text) : text_(text) { start(); }

DxfTokens::DxfTokens(int fd) : fd_(fd), end_(false) {
    refill();
    start();
}

void DxfTokens::start() {
    if (text_.substr(0, 18) == "AutoCAD Binary DXF") throw DxfOtherFormat("binary DXF");
    if (dwgSignature(text_)) throw DxfOtherFormat("DWG");
    // A UTF-8 byte-order mark is harmless.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    while (blank(text_.substr(pos_)))
        if (!refill()) throw DxfError("The drawing file is empty", 0);
}

// Moves the unread rest of the current chunk to the front of the next one and
// fills that from the file. False when the file has no more bytes.
bool DxfTokens::refill() {
    if (end_) return false;
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    // A group's value lives until two more groups are given out.
    for (Chunk& c : retired_)
        if (c.retiredAt + 2 <= given_ && (!spare_.data || c.capacity > spare_.capacity))
            spare_ = std::exchange(c, Chunk{});
    std::erase_if(retired_, [&](const Chunk& c) { return !c.data || c.retiredAt + 2 <= given_; });
    const std::size_t rest = pos_ < text_.size() ? text_.size() - pos_ : 0;
    const std::size_t need = std::max(kChunk, 2 * rest);
    Chunk next;
    if (spare_.data && spare_.capacity >= need) next = std::exchange(spare_, Chunk{});
    else next = Chunk{std::make_unique_for_overwrite<char[]>(need), need, 0};
    if (rest > 0) std::memcpy(next.data.get(), text_.data() + pos_, rest);
    std::size_t got = rest;
    while (got < next.capacity) {
        const ssize_t n = ::read(fd_, next.data.get() + got, next.capacity - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            end_ = true; // a file that ends sooner than it said, or cannot be read on, ends here
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (chunk_.data) {
        chunk_.retiredAt = given_;
        retired_.push_back(std::move(chunk_));
    }
    chunk_ = std::move(next);
    text_ = std::string_view(chunk_.data.get(), got);
    pos_ = 0;
    return got > rest;
}

bool DxfTokens::readLine(std::string_view& out) {
    if (pos_ >= text_.size() && !refill()) return false;
    const void* nl = nullptr;
    while (!(nl = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_)) && refill()) {}
    const std::size_t e = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text_.data()) : text_.size();
    std::size_t end = e;
    if (end > pos_ && text_[end - 1] == '\r') --end;
    out = text_.substr(pos_, end - pos_);
    pos_ = e + 1;
    ++line_;
    return true;
}

// Any other code line; false at the end of the text.
bool DxfTokens::generalCode(long long& code) {
    std::string_view c;
    if (!readLine(c)) return false;
    if (!codeOf(c, code)) {
        if (c.find_first_not_of(" \t") == std::string_view::npos && pos_ >= text_.size() && !refill()) return false;
        throw DxfError("group code expected", line_);
    }
    if (code < -5 || code > 1071) throw DxfError("group code " + std::string(c.substr(0, 40)) + " out of range", line_);
    return true;
}

// A plain code line in range (blanks, up to six digits, its line end) read in
// place; false leaves everything else to generalCode.
bool DxfTokens::plainCode(long long& code) {
    if (pos_ >= text_.size()) return false;
    const char* p = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    while (p < end && *p == ' ') ++p;
    const char* digits = p;
    int v = 0;
    while (p < end && p - digits < 6 && *p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    if (p == digits) return false;
    if (p < end && *p == '\r') ++p;
    if (p >= end || *p != '\n' || v > 1071) return false;
    code = v;
    pos_ = static_cast<std::size_t>(p + 1 - text_.data());
    ++line_;
    return true;
}

void DxfTokens::setCodePage(const DxfCodePage& page) {
    if (guessing_ && beyondAscii_) throw DxfReadAgain{true, {}};
    guessing_ = false;
    page_ = page;
}

void DxfTokens::guessUtf8() {
    guessing_ = true;
    page_ = DxfCodePage::utf8();
}

const std::string* DxfTokens::unjoinedAt(int line) const {
    const auto it = unjoined_.find(line);
    return it == unjoined_.end() ? nullptr : &it->second;
}

void DxfTokens::rewrite(int code, std::string_view v, std::string& s) {
    if (guessing_ && !DxfCodePage::isUtf8Text(v)) throw DxfReadAgain{true, {}};
    if (!page_.composes()) {
        page_.rewrite(v, s);
        return;
    }
    std::string apart;
    page_.rewrite(v, apart, false);
    page_.rewrite(v, s);
    if (s == apart) return;
    if (keptApart_ && keptApart_->count(dxfFoldedName(s))) s = std::move(apart);
    else if (code == 2) unjoined_[line_] = std::move(apart);
}

bool DxfTokens::next(DxfGroup& g) {
    while (true) {
        long long code = 0;
        if (!plainCode(code) && !generalCode(code)) return false;
        const int codeLine = line_;
        std::string_view v;
        if (!readLine(v)) throw DxfError("value missing after group code", codeLine);
        if (code == 999) continue; // a comment
        g.code = static_cast<int>(code);
        g.line = line_;
        ++given_;
        if (code == 0) {
            if (!unjoined_.empty()) std::erase_if(unjoined_, [this](const auto& u) { return u.first < recordLine_; });
            recordLine_ = line_;
        }
        if (DxfCodePage::needsRewrite(v)) {
            beyondAscii_ = beyondAscii_ || std::any_of(v.begin(), v.end(), [](char c) { return c & 0x80; });
            std::string& s = scratch_[turn_];
            turn_ ^= 1;
            s.clear();
            rewrite(g.code, v, s);
            g.value = s;
        } else {
            g.value = v;
        }
        return true;
    }
}

} // namespace lv::cad
