#pragma once
// The font description kept in project files and returned by the font dialog.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lv {

struct LogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0; // 400 normal, 700 bold
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::array<char16_t, 32> lfFaceName{}; // terminated

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// The face name up to its terminator.
inline std::u16string faceName(const LogFont& f) {
    std::u16string s;
    for (char16_t c : f.lfFaceName) {
        if (c == 0) break;
        s += c;
    }
    return s;
}

// Sets the face name, cut to 31 units so that it stays terminated.
inline void setFaceName(LogFont& f, std::u16string_view name) {
    f.lfFaceName.fill(0);
    for (size_t i = 0; i < name.size() && i + 1 < f.lfFaceName.size(); ++i) f.lfFaceName[i] = name[i];
}

} // namespace lv
