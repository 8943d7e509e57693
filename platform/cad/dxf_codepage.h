#pragma once
// The byte encoding of texts in drawing files. Files of the 2007 release
// (AC1021) and later are UTF-8; earlier ones are in the code page their header
// names in $DWGCODEPAGE. Either may also hold \U+XXXX escapes. The reader turns
// every text into the host's own form, which is ASCII: what lies outside ASCII
// becomes \U+XXXX with upper-case digits, the form the writer uses too. Saved
// in an encoding, a text has what the encoding holds as its bytes.
#include <optional>
#include <string>
#include <string_view>

namespace lv::cad {

// A name in the host's form as names compare: ASCII letters in upper case.
std::string dxfFoldedName(std::string_view name);

class DxfCodePage {
public:
    // ANSI_1252, the code page of a file that names none.
    DxfCodePage();
    // The encoding of a file of release acadVer ("AC1018") whose header names
    // codePage ("ANSI_1251"). A code page the host does not know reads as
    // ANSI_1252.
    static DxfCodePage of(std::string_view acadVer, std::string_view codePage);
    // The code page a header names ("ANSI_1251", in either letter case), when
    // the host knows it.
    static std::optional<DxfCodePage> known(std::string_view codePage);
    // UTF-8, the encoding of the 2007 release on.
    static DxfCodePage utf8();

    // True when text needs rewriting to be in the host's form: it holds a
    // byte above ASCII or a backslash.
    static bool needsRewrite(std::string_view text);
    // True when every byte of text above ASCII belongs to a UTF-8 sequence.
    static bool isUtf8Text(std::string_view text);
    // text in the host's form, appended to out. In ANSI_1258 a letter the page
    // lacks, written as a letter of the page and a tone mark, reads as that
    // letter; compose false keeps the two as read.
    void rewrite(std::string_view text, std::string& out, bool compose = true) const;
    // True when rewrite joins letters and tone marks (ANSI_1258).
    bool composes() const { return kind_ == Kind::SingleByte && number_ == 1258; }
    // text in the host's form as this encoding's bytes, appended to out: an
    // escape for a character the encoding holds becomes that character; the
    // rest stays escaped, as do control characters. A byte a single-byte page
    // leaves free reads as the C1 control of its value and is written back as
    // that byte.
    void encode(std::string_view text, std::string& out) const;

    bool isUtf8() const { return kind_ == Kind::Utf8; }
    // The number of the code page (1252...), 0 for UTF-8.
    int number() const { return number_; }
    // The code page's name as a header gives it ("ANSI_1251"); empty for UTF-8.
    std::string name() const;

private:
    enum class Kind { Utf8, SingleByte, MultiByte };
    Kind kind_ = Kind::SingleByte;
    int number_ = 1252;
    const char16_t* table_ = nullptr; // bytes 0x80..0xFF of a single-byte page

    void decode(std::string_view text, std::u32string& out) const;
};

} // namespace lv::cad
