/*
 * Converts chord texts such as "Ctrl+Shift+S" to modifiers and a key and back, and finds the
 * command bound to a chord. Parsing strips the modifier prefixes, then looks up what remains as a
 * key name; printing uses the same name table. Bindings are compared as parsed chords, so
 * "Ctrl+Del" and "Ctrl+Delete" are the same one.
 */
#include "ui/keys.h"

#include <array>
#include <string_view>

namespace lv::ui {
namespace {

struct NamedKey {
    std::u16string_view name;
    Key key;
};

// Order matters: printing takes the first name of a key, so Escape gives "Esc", and the aliases at
// the end serve parsing only. Keep the size equal to the row count, since a spare row would have
// an empty name and match empty text.
constexpr std::array<NamedKey, 35> kNamedKeys{{
    {u"Backspace", Key::Backspace},
    {u"Tab", Key::Tab},
    {u"Enter", Key::Enter},
    {u"Esc", Key::Escape},
    {u"Space", Key::Space},
    {u"PgUp", Key::PageUp},
    {u"PgDn", Key::PageDown},
    {u"End", Key::End},
    {u"Home", Key::Home},
    {u"Left", Key::Left},
    {u"Up", Key::Up},
    {u"Right", Key::Right},
    {u"Down", Key::Down},
    {u"Insert", Key::Insert},
    {u"Delete", Key::Delete},
    {u"F1", Key::F1},
    {u"F2", Key::F2},
    {u"F3", Key::F3},
    {u"F4", Key::F4},
    {u"F5", Key::F5},
    {u"F6", Key::F6},
    {u"F7", Key::F7},
    {u"F8", Key::F8},
    {u"F9", Key::F9},
    {u"F10", Key::F10},
    {u"F11", Key::F11},
    {u"F12", Key::F12},
    {u"Num+", Key::NumPlus},
    {u"Num-", Key::NumMinus},
    {u"Num*", Key::NumMultiply},
    {u"Num/", Key::NumDivide},
    {u"Escape", Key::Escape},
    {u"PageUp", Key::PageUp},
    {u"PageDown", Key::PageDown},
    {u"Del", Key::Delete},
}};

std::optional<Key> keyByName(const Str& name) {
    const std::u16string_view n = name.units();
    for (const auto& k : kNamedKeys) {
        if (k.name == n) return k.key;
    }
    if (n.size() == 1) {
        char16_t c = n[0];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        // Letters and digits use their character code as the key value: 's' becomes 'S', 0x53.
        // Only single letters ignore case; the table names must match exactly.
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return static_cast<Key>(c);
    }
    // "Num7" gives Num0 + 7, which needs Num0 to Num9 to be consecutive.
    if (n.size() == 4 && n.substr(0, 3) == u"Num" && n[3] >= u'0' && n[3] <= u'9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[3] - u'0'));
    return std::nullopt;
}

} // namespace

std::optional<KeyChord> parseKeyChord(const Str& text) {
    Str rest = text;
    rest.trim();
    KeyChord chord;
    // Modifiers may come in any order, and a repeated one changes nothing. Spaces are trimmed only
    // at the ends of the whole text, so "Ctrl+ S" leaves " S" and is refused.
    for (;;) {
        // "Num+" ends with the separator itself, so only split before a known prefix.
        if (rest.left(5) == Str("Ctrl+")) {
            chord.modifiers |= Ctrl;
            rest = rest.mid(5);
        } else if (rest.left(6) == Str("Shift+")) {
            chord.modifiers |= Shift;
            rest = rest.mid(6);
        } else if (rest.left(4) == Str("Alt+")) {
            chord.modifiers |= Alt;
            rest = rest.mid(4);
        } else {
            break;
        }
    }
    auto key = keyByName(rest);
    if (!key) return std::nullopt;
    chord.key = *key;
    return chord;
}

Str keyChordText(const KeyChord& chord) {
    Str out;
    if (chord.modifiers & Ctrl) out += "Ctrl+";
    if (chord.modifiers & Shift) out += "Shift+";
    if (chord.modifiers & Alt) out += "Alt+";
    const int k = static_cast<int>(chord.key);
    // Values below 0x100 print as their own character, so a key meant to print by name needs a
    // value of 0x100 or more.
    if (k > 0 && k < 0x100) return out + Str(static_cast<char16_t>(k));
    for (const auto& n : kNamedKeys) {
        if (n.key == chord.key) return out + Str(n.name);
    }
    if (chord.key >= Key::Num0 && chord.key <= Key::Num9)
        return out + "Num" + Str(static_cast<char16_t>(u'0' + (k - static_cast<int>(Key::Num0))));
    return out;
}

bool AcceleratorTable::add(const Str& keyName, int command) {
    auto chord = parseKeyChord(keyName);
    if (!chord) return false;
    add(*chord, command);
    return true;
}

int AcceleratorTable::find(const KeyChord& chord) const {
    for (const auto& e : entries_) {
        // The first equal entry wins. The result 0 means no match, so a command numbered 0 could
        // not be told from none.
        if (e.chord == chord) return e.command;
    }
    return 0;
}

} // namespace lv::ui
