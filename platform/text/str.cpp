/*
 * Implements the UTF-16 string: conversion from and to bytes, searching, cutting, editing and
 * trimming. Conversions build a fresh buffer and move it into a new Str, while the editing methods
 * change the one buffer s_ in place. Positions are int outside and size_t inside, so methods check
 * or clamp the int before casting it. Number reading is handed on to the free functions of
 * number.h.
 */
#include "text/str.h"

#include <algorithm>

#include "text/number.h"
#include "text/utf8.h"

namespace lv {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }

void appendUtf16(std::u16string& out, char32_t cp) {
    // Above U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, which splits into
    // 0xD83D and 0xDE00.
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

} // namespace

// A null pointer gives an empty text.
Str::Str(const char* utf8) : Str(fromUtf8(utf8 ? std::string_view(utf8) : std::string_view())) {}
Str::Str(std::string_view utf8) : Str(fromUtf8(utf8)) {}
// A negative count must become 0 before the cast, or it would turn into a huge size.
Str::Str(char16_t unit, int count) : s_(static_cast<size_t>(std::max(count, 0)), unit) {}

Str Str::fromUtf8(std::string_view in) {
    std::u16string out;
    // No sequence yields more units than it has bytes, so this reserve is enough.
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110
        // three. Anything else from 0x80 up cannot start a sequence and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut short by the end of the input, so the reads below stay in
        // bounds.
        if (extra < 0 || i + static_cast<size_t>(extra) >= in.size()) {
            // A stray byte is kept as its own unit rather than lost.
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: five, four or three. E1 BA A1 starts
        // with 1, grows to 0x7A and ends as U+1EA1.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is consumed here; the bytes after it are looked at again as possible
        // starts.
        if (!valid) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return Str(std::move(out));
}

Str Str::fromLatin1(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), out.begin(),
                   [](char b) { return static_cast<char16_t>(static_cast<unsigned char>(b)); });
    return Str(std::move(out));
}

std::string Str::toUtf8() const {
    std::string out;
    out.reserve(s_.size());
    for (size_t i = 0; i < s_.size(); ++i) {
        char32_t cp = s_[i];
        // Only a high surrogate directly followed by a low one is joined. An unpaired one is
        // encoded by itself in three bytes, which fromUtf8 reads back as the same unit.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s_.size() && s_[i + 1] >= 0xDC00 && s_[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s_[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string Str::toLatin1() const {
    std::string out(s_.size(), '\0');
    std::transform(s_.begin(), s_.end(), out.begin(),
                   [](char16_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; });
    return out;
}

void Str::setAt(int i, char16_t c) {
    // A position outside the text is ignored; the text never grows here.
    if (i >= 0 && i < length()) s_[static_cast<size_t>(i)] = c;
}

int Str::find(char16_t c, int start) const {
    if (start < 0) start = 0;
    if (start >= length()) return -1;
    const auto p = s_.find(c, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int Str::find(const Str& sub, int start) const {
    if (start < 0) start = 0;
    // Unlike the search for a unit, a start equal to the length is allowed, so an empty sub is
    // found there.
    if (start > length()) return -1;
    const auto p = s_.find(sub.s_, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int Str::reverseFind(char16_t c) const {
    const auto p = s_.rfind(c);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int Str::findOneOf(const Str& set) const {
    const auto p = s_.find_first_of(set.s_);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

Str Str::left(int n) const {
    n = std::clamp(n, 0, length());
    return Str(s_.substr(0, static_cast<size_t>(n)));
}

Str Str::mid(int first) const { return mid(first, length()); }

Str Str::mid(int first, int n) const {
    // A negative first moves to 0 without shortening n: mid(-2, 3) gives the first three units.
    if (first < 0) first = 0;
    if (n < 0) n = 0;
    if (first >= length()) return Str();
    // Comparing with what is left avoids computing first + n, which could overflow.
    n = std::min(n, length() - first);
    return Str(s_.substr(static_cast<size_t>(first), static_cast<size_t>(n)));
}

Str Str::right(int n) const {
    n = std::clamp(n, 0, length());
    return Str(s_.substr(s_.size() - static_cast<size_t>(n)));
}

int Str::remove(int index, int count) {
    if (index < 0) index = 0;
    if (count > 0 && index < length()) {
        count = std::min(count, length() - index);
        s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return length();
}

int Str::insert(int index, const Str& text) {
    index = std::clamp(index, 0, length());
    s_.insert(static_cast<size_t>(index), text.s_);
    return length();
}

int Str::insert(int index, char16_t c) { return insert(index, Str(c)); }

int Str::replace(const Str& from, const Str& to) { return replaceAtMost(from, to, -1); }

int Str::replace(char16_t from, char16_t to) {
    int n = 0;
    for (auto& c : s_) {
        if (c == from) {
            c = to;
            ++n;
        }
    }
    return n;
}

int Str::replaceAtMost(const Str& from, const Str& to, int maxCount) {
    // An empty pattern matches everywhere, so without this the loop might never end.
    if (from.isEmpty()) return 0;
    int n = 0;
    size_t pos = 0;
    while ((maxCount < 0 || n < maxCount) && (pos = s_.find(from.s_, pos)) != std::u16string::npos) {
        s_.replace(pos, from.s_.size(), to.s_);
        // Going on behind the inserted text keeps it from being matched again: "a" to "aa" in
        // "aba" gives "aabaa" and returns 2.
        pos += to.s_.size();
        ++n;
    }
    return n;
}

int Str::removeAll(char16_t c) {
    const auto before = s_.size();
    std::erase(s_, c);
    return static_cast<int>(before - s_.size());
}

Str& Str::trimLeft() {
    size_t i = 0;
    while (i < s_.size() && isSpace(s_[i])) ++i;
    s_.erase(0, i);
    return *this;
}

Str& Str::trimLeft(const Str& set) {
    const auto p = s_.find_first_not_of(set.s_);
    // When every unit is in the set nothing is found and the whole text goes. An empty set removes
    // nothing.
    s_.erase(0, p == std::u16string::npos ? s_.size() : p);
    return *this;
}

Str& Str::trimLeft(char16_t c) { return trimLeft(Str(c)); }

Str& Str::trimRight() {
    size_t n = s_.size();
    while (n > 0 && isSpace(s_[n - 1])) --n;
    s_.resize(n);
    return *this;
}

Str& Str::trimRight(const Str& set) {
    const auto p = s_.find_last_not_of(set.s_);
    s_.resize(p == std::u16string::npos ? 0 : p + 1);
    return *this;
}

Str& Str::makeUpperAscii() {
    for (auto& c : s_) {
        // Units above 0x7F stay as they are, so VNI bytes keep their value.
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return *this;
}

Str& Str::makeLowerAscii() {
    for (auto& c : s_) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return *this;
}

// The lv:: is needed, as the member of the same name hides the free function.
double Str::toDouble() const { return lv::toDouble(s_); }
int Str::toInt() const { return lv::toInt(s_); }

} // namespace lv
