#include "text/vni.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace lv {
namespace {

// The Vietnamese vowels: a base vowel with its shape mark, in six tones.
enum Shape { Plain, Circumflex, Breve, Horn };
enum Tone { Level, Acute, Grave, Hook, Tilde, Dot, ToneCount };

struct VowelRow {
    char base; // lower-case ASCII vowel
    Shape shape;
    const char* lower; // the six tones, composed, as UTF-8
    const char* upper;
};

constexpr std::array<VowelRow, 12> kVowels{{
    {'a', Plain, "aáàảãạ", "AÁÀẢÃẠ"},
    {'a', Breve, "ăắằẳẵặ", "ĂẮẰẲẴẶ"},
    {'a', Circumflex, "âấầẩẫậ", "ÂẤẦẨẪẬ"},
    {'e', Plain, "eéèẻẽẹ", "EÉÈẺẼẸ"},
    {'e', Circumflex, "êếềểễệ", "ÊẾỀỂỄỆ"},
    {'i', Plain, "iíìỉĩị", "IÍÌỈĨỊ"},
    {'o', Plain, "oóòỏõọ", "OÓÒỎÕỌ"},
    {'o', Circumflex, "ôốồổỗộ", "ÔỐỒỔỖỘ"},
    {'o', Horn, "ơớờởỡợ", "ƠỚỜỞỠỢ"},
    {'u', Plain, "uúùủũụ", "UÚÙỦŨỤ"},
    {'u', Horn, "ưứừửữự", "ƯỨỪỬỮỰ"},
    {'y', Plain, "yýỳỷỹỵ", "YÝỲỶỸỴ"},
}};

// VNI bytes (as Latin-1 units) of the marks that follow a base letter. Each
// has a lower-case and an upper-case form; the upper-case one goes with
// upper-case letters.
struct MarkByte {
    char16_t lower;
    char16_t upper;
    Shape shape;
    Tone tone;
};

constexpr std::array<MarkByte, 17> kMarks{{
    {0xF9, 0xD9, Plain, Acute},      // ù Ù
    {0xF8, 0xD8, Plain, Grave},      // ø Ø
    {0xFB, 0xDB, Plain, Hook},       // û Û
    {0xF5, 0xD5, Plain, Tilde},      // õ Õ
    {0xEF, 0xCF, Plain, Dot},        // ï Ï
    {0xE2, 0xC2, Circumflex, Level}, // â Â
    {0xE1, 0xC1, Circumflex, Acute}, // á Á
    {0xE0, 0xC0, Circumflex, Grave}, // à À
    {0xE5, 0xC5, Circumflex, Hook},  // å Å
    {0xE3, 0xC3, Circumflex, Tilde}, // ã Ã
    {0xE4, 0xC4, Circumflex, Dot},   // ä Ä
    {0xEA, 0xCA, Breve, Level},      // ê Ê
    {0xE9, 0xC9, Breve, Acute},      // é É
    {0xE8, 0xC8, Breve, Grave},      // è È
    {0xFA, 0xDA, Breve, Hook},       // ú Ú
    {0xFC, 0xDC, Breve, Tilde},      // ü Ü
    {0xEB, 0xCB, Breve, Dot},        // ë Ë
}};

// Letters that VNI keeps in one byte: đ, ư and ơ (which then take tone marks
// like a base letter), the i with a tone, and ỵ.
struct SingleByte {
    char16_t lower;
    char16_t upper;
    const char* lowerText;
    const char* upperText;
};

constexpr std::array<SingleByte, 9> kSingles{{
    {0xF1, 0xD1, "đ", "Đ"}, // ñ Ñ
    {0xF6, 0xD6, "ư", "Ư"}, // ö Ö
    {0xF4, 0xD4, "ơ", "Ơ"}, // ô Ô
    {0xED, 0xCD, "í", "Í"}, // í Í
    {0xEC, 0xCC, "ì", "Ì"}, // ì Ì
    {0xE6, 0xC6, "ỉ", "Ỉ"}, // æ Æ
    {0xF3, 0xD3, "ĩ", "Ĩ"}, // ó Ó
    {0xF2, 0xD2, "ị", "Ị"}, // ò Ò
    {0xEE, 0xCE, "ỵ", "Ỵ"}, // î Î
}};

// Combining marks of decomposed Unicode text.
std::optional<Tone> toneOfCombining(char16_t c) {
    switch (c) {
        case 0x0301: return Acute;
        case 0x0300: return Grave;
        case 0x0309: return Hook;
        case 0x0303: return Tilde;
        case 0x0323: return Dot;
        default: return std::nullopt;
    }
}

std::optional<Shape> shapeOfCombining(char16_t c) {
    switch (c) {
        case 0x0302: return Circumflex;
        case 0x0306: return Breve;
        case 0x031B: return Horn;
        default: return std::nullopt;
    }
}

char16_t unitOf(const char* utf8) { return Str(utf8).at(0); }

struct Letter {
    int row;
    Tone tone;
    bool upper;
};

class Tables {
public:
    Tables() {
        for (int r = 0; r < static_cast<int>(kVowels.size()); ++r) {
            const Str lower(kVowels[r].lower);
            const Str upper(kVowels[r].upper);
            for (int t = 0; t < ToneCount; ++t) {
                composed_[r][t][0] = lower.at(t);
                composed_[r][t][1] = upper.at(t);
                letters_[lower.at(t)] = {r, static_cast<Tone>(t), false};
                letters_[upper.at(t)] = {r, static_cast<Tone>(t), true};
            }
        }
        for (const auto& s : kSingles) {
            fromVniSingle_[s.lower] = unitOf(s.lowerText);
            fromVniSingle_[s.upper] = unitOf(s.upperText);
        }
        for (const auto& m : kMarks) {
            marks_[m.lower] = &m;
            marks_[m.upper] = &m;
        }
    }

    static const Tables& get() {
        static const Tables t;
        return t;
    }

    std::optional<int> row(char base, Shape shape) const {
        for (int r = 0; r < static_cast<int>(kVowels.size()); ++r) {
            if (kVowels[r].base == base && kVowels[r].shape == shape) return r;
        }
        return std::nullopt;
    }
    char16_t composed(int row, Tone tone, bool upper) const { return composed_[row][tone][upper ? 1 : 0]; }
    const Letter* letter(char16_t c) const {
        const auto it = letters_.find(c);
        return it == letters_.end() ? nullptr : &it->second;
    }
    const MarkByte* mark(char16_t c) const {
        const auto it = marks_.find(c);
        return it == marks_.end() ? nullptr : it->second;
    }
    std::optional<char16_t> single(char16_t c) const {
        const auto it = fromVniSingle_.find(c);
        if (it == fromVniSingle_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::array<std::array<std::array<char16_t, 2>, ToneCount>, kVowels.size()> composed_{};
    std::unordered_map<char16_t, Letter> letters_;
    std::unordered_map<char16_t, const MarkByte*> marks_;
    std::unordered_map<char16_t, char16_t> fromVniSingle_;
};

// The vowel row a VNI base unit starts (a, e, o, u, y and the one-byte ư, ơ).
std::optional<int> vniBaseRow(const Tables& t, char16_t c, bool& upper) {
    upper = c < 0x80 ? (c >= u'A' && c <= u'Z') : (c == 0xD6 || c == 0xD4);
    switch (c) {
        case u'a':
        case u'A': return t.row('a', Plain);
        case u'e':
        case u'E': return t.row('e', Plain);
        case u'o':
        case u'O': return t.row('o', Plain);
        case u'u':
        case u'U': return t.row('u', Plain);
        case u'y':
        case u'Y': return t.row('y', Plain);
        case 0xF6:
        case 0xD6: return t.row('u', Horn);
        case 0xF4:
        case 0xD4: return t.row('o', Horn);
        default: return std::nullopt;
    }
}

// The VNI units of one composed letter.
void appendVni(std::u16string& out, const Letter& l) {
    const VowelRow& row = kVowels[l.row];
    if (row.base == 'i' && l.tone != Level) {
        const SingleByte& s = kSingles[static_cast<size_t>(2 + l.tone)]; // í ì ỉ ĩ ị in tone order
        out += l.upper ? s.upper : s.lower;
        return;
    }
    if (row.base == 'y' && l.tone == Dot) {
        out += l.upper ? kSingles[8].upper : kSingles[8].lower;
        return;
    }
    Shape markShape = row.shape;
    if (row.shape == Horn) {
        // ư and ơ are one byte in VNI and take the plain tone marks.
        const SingleByte& s = row.base == 'u' ? kSingles[1] : kSingles[2];
        out += l.upper ? s.upper : s.lower;
        markShape = Plain;
    } else {
        out += static_cast<char16_t>(l.upper ? row.base - 'a' + 'A' : row.base);
    }
    if (markShape == Plain && l.tone == Level) return;
    for (const auto& m : kMarks) {
        if (m.shape == markShape && m.tone == l.tone) {
            out += l.upper ? m.upper : m.lower;
            return;
        }
    }
}

} // namespace

Str vniToUnicode(const Str& vni) {
    const Tables& t = Tables::get();
    const std::u16string& in = vni.units();
    std::u16string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        bool upper = false;
        if (const auto row = vniBaseRow(t, c, upper); row && i + 1 < in.size()) {
            if (const MarkByte* m = t.mark(in[i + 1])) {
                const VowelRow& base = kVowels[*row];
                Shape shape = base.shape;
                bool fits = true;
                if (m->shape != Plain) {
                    // Circumflex on a, e, o; breve on a only.
                    fits = base.shape == Plain &&
                           (m->shape == Circumflex ? (base.base == 'a' || base.base == 'e' || base.base == 'o')
                                                   : base.base == 'a');
                    shape = m->shape;
                }
                if (fits) {
                    if (const auto r = t.row(base.base, shape)) {
                        out += t.composed(*r, m->tone, upper);
                        ++i;
                        continue;
                    }
                }
            }
        }
        if (const auto single = t.single(c)) {
            out += *single;
            continue;
        }
        out += c;
    }
    return Str(std::move(out));
}

Str unicodeToVni(const Str& text) {
    const Tables& t = Tables::get();
    const std::u16string& in = text.units();
    std::u16string out;
    out.reserve(in.size() + in.size() / 2);
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        if (c == 0x0111 || c == 0x0110) { // đ Đ
            out += c == 0x0111 ? char16_t(0xF1) : char16_t(0xD1);
            continue;
        }
        const Letter* found = t.letter(c);
        if (!found) {
            out += c;
            continue;
        }
        Letter l = *found;
        // Decomposed text: fold the following combining marks into the letter.
        while (i + 1 < in.size()) {
            const char16_t next = in[i + 1];
            const VowelRow& row = kVowels[l.row];
            if (const auto tone = toneOfCombining(next); tone && l.tone == Level) {
                l.tone = *tone;
            } else if (const auto shape = shapeOfCombining(next); shape && row.shape == Plain) {
                const auto r = t.row(row.base, *shape);
                if (!r) break;
                l.row = *r;
            } else {
                break;
            }
            ++i;
        }
        appendVni(out, l);
    }
    return Str(std::move(out));
}

} // namespace lv
