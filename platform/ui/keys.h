#pragma once
// Keys, key chords and accelerator tables. Key names follow the texts shown in
// menus: "Ctrl+Z", "Ctrl+Shift+Delete", "Shift+F1", "F5", "Alt+Backspace",
// "Ctrl+Num+" (keypad plus), "Num-" (keypad minus).
#include <optional>
#include <vector>

#include "text/str.h"

namespace lv::ui {

enum class Key : int {
    None = 0,
    // Letters and digits use their ASCII codes: 'A'..'Z', '0'..'9'.
    Backspace = 0x100,
    Tab,
    Enter,
    Escape,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    NumPlus,
    NumMinus,
    NumMultiply,
    NumDivide,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
};

inline constexpr Key letterKey(char c) { return static_cast<Key>(c); }

enum Modifier : int { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct KeyChord {
    Key key = Key::None;
    int modifiers = NoModifier;
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// Reads "Ctrl+Shift+Delete" and the like; nullopt for an unknown name.
std::optional<KeyChord> parseKeyChord(const Str& text);
Str keyChordText(const KeyChord& chord);

struct Accelerator {
    KeyChord chord;
    int command = 0;
};

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    explicit AcceleratorTable(std::vector<Accelerator> entries) : entries_(std::move(entries)) {}
    void add(KeyChord chord, int command) { entries_.push_back({chord, command}); }
    // Adds by key name; false when the name is not understood.
    bool add(const Str& keyName, int command);
    // The command of the first entry with the chord, 0 when none.
    int find(const KeyChord& chord) const;
    const std::vector<Accelerator>& entries() const { return entries_; }

private:
    std::vector<Accelerator> entries_;
};

} // namespace lv::ui
