#pragma once
// Where the plug-in's cross-section grids are read and tidied otherwise than
// the desktop program's: one set of grid operations, these switches naming
// each difference.
namespace lv::tracngang {

struct QuyTacLuoi {
    // The sort and two rows at one offset: false, the first moves 1 mm
    // outward and both stay; true, one of them goes: the later one wins,
    // except that a row with a level wins over a row whose level is zero.
    bool boMotDiemTrung = false;
    // Tabs to blanks: true, a tab among the first two units of the text is
    // never replaced and stops the replacement.
    bool tabDauDungThay = false;
    // The natural-ground centre check: true, only blanks separate the values,
    // a row that begins with a blank never counts, and the first short row
    // (a blank line) ends the check.
    bool timTheoDauCach = false;
    // The pavement codes: true, the codes are "*", "V", "K", "T", "R", "M" and
    // their pairs only; the edges and the V marks are read from the sorted
    // text as typed (an upper-case "V" only); a row whose code fits no rule
    // stays as cut.
    bool maMatDuongTrinhCam = false;

    static constexpr QuyTacLuoi chuongTrinh() { return {}; }
    static constexpr QuyTacLuoi trinhCam() { return {true, true, true, true}; }
};

} // namespace lv::tracngang
