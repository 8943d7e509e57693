#pragma once
// A text of UTF-16 code units. Lengths and positions count code units, as the
// project files and the text grids do. VNI captions are kept as one unit per
// byte (U+0000..U+00FF) and are never converted in storage.
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lv {

// Equal code units, compared as bytes: the standard comparison of char16_t
// goes unit by unit, and names are compared by the million when a drawing is drawn.
inline bool sameUnits(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

class Str {
public:
    Str() = default;
    Str(const char* utf8); // source literals are UTF-8
    Str(std::string_view utf8);
    Str(std::u16string units) : s_(std::move(units)) {}
    Str(std::u16string_view units) : s_(units) {}
    Str(const char16_t* units) : s_(units ? units : u"") {}
    explicit Str(char16_t unit, int count = 1);

    static Str fromUtf8(std::string_view utf8);
    // One byte per unit: bytes 0x00..0xFF become U+0000..U+00FF.
    static Str fromLatin1(std::string_view bytes);
    std::string toUtf8() const;
    // One byte per unit; a unit above 0xFF becomes '?'.
    std::string toLatin1() const;

    int length() const { return static_cast<int>(s_.size()); }
    bool isEmpty() const { return s_.empty(); }
    void clear() { s_.clear(); }
    // Out-of-range positions read 0, like a terminated buffer.
    char16_t at(int i) const { return (i >= 0 && i < length()) ? s_[static_cast<size_t>(i)] : u'\0'; }
    char16_t operator[](int i) const { return at(i); }
    void setAt(int i, char16_t c);

    // -1 when absent; a start beyond the end finds nothing.
    int find(char16_t c, int start = 0) const;
    int find(const Str& sub, int start = 0) const;
    int reverseFind(char16_t c) const;
    int findOneOf(const Str& set) const;

    // Positions and counts are clamped to the text, as the framework string did.
    Str left(int n) const;
    Str mid(int first) const;
    Str mid(int first, int n) const;
    Str right(int n) const;

    // Removes count units from index; returns the new length.
    int remove(int index, int count = 1);
    // Inserts at index (clamped); returns the new length.
    int insert(int index, const Str& text);
    int insert(int index, char16_t c);
    // Replaces every occurrence; returns how many were replaced.
    int replace(const Str& from, const Str& to);
    int replace(char16_t from, char16_t to);
    // Replaces at most maxCount occurrences, working from the front.
    int replaceAtMost(const Str& from, const Str& to, int maxCount);
    // Removes every occurrence of c; returns how many.
    int removeAll(char16_t c);

    Str& trimLeft(); // blank, TAB, CR, LF, VT, FF
    Str& trimLeft(const Str& set);
    Str& trimLeft(char16_t c);
    Str& trimRight();
    Str& trimRight(const Str& set);
    Str& trim() {
        trimLeft();
        return trimRight();
    }
    Str& makeUpperAscii(); // a-z only, never locale dependent
    Str& makeLowerAscii();

    double toDouble() const; // C grammar, see number.h
    int toInt() const;

    const std::u16string& units() const { return s_; }
    std::u16string& units() { return s_; }
    const char16_t* c_str() const { return s_.c_str(); }
    operator std::u16string_view() const { return s_; }

    Str& operator+=(const Str& o) {
        s_ += o.s_;
        return *this;
    }
    Str& operator+=(char16_t c) {
        s_ += c;
        return *this;
    }
    Str& operator+=(const char* utf8) { return *this += Str(utf8); }
    friend Str operator+(Str a, const Str& b) {
        a += b;
        return a;
    }
    friend Str operator+(Str a, const char* b) {
        a += Str(b);
        return a;
    }
    friend Str operator+(const char* a, const Str& b) { return Str(a) + b; }
    friend Str operator+(Str a, char16_t c) {
        a += c;
        return a;
    }

    friend bool operator==(const Str& a, const Str& b) { return sameUnits(a.s_, b.s_); }
    friend bool operator==(const Str& a, const char* b) { return a == Str(b); }
    friend std::strong_ordering operator<=>(const Str& a, const Str& b) { return a.s_ <=> b.s_; }
    // Ordinal comparison of code units: <0, 0, >0.
    int compare(const Str& o) const { return s_ < o.s_ ? -1 : (s_ == o.s_ ? 0 : 1); }

private:
    std::u16string s_;
};

} // namespace lv

template <>
struct std::hash<lv::Str> {
    size_t operator()(const lv::Str& s) const noexcept { return std::hash<std::u16string>{}(s.units()); }
};
