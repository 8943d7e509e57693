#pragma once
// The one-value prompt (a title line, a unit line and one edit field), also
// the carrier of number-text and angle helpers called on an object of it that
// is never shown.
#include "text/str.h"

namespace lv::ui {
class DataExchange;
}

namespace kertavo {

using lv::Str;

class dlgselectiontd {
public:
    dlgselectiontd() = default;
    virtual ~dlgselectiontd() = default;

    // The value: proposed by the caller, returned after OK (edit 1023).
    Str giatri;
    // First caption line (static 1021).
    Str dongtieude;
    // Second caption line, usually a unit (static 1022).
    Str dongdonvi;

    // Shows the prompt (dialog 133): IdOk or IdCancel. After OK, giatri holds
    // the text left in the edit field.
    int DoModal();
    // Edit 1023 with giatri, statics 1021 and 1022 with the caption lines.
    void DoDataExchange(lv::ui::DataExchange& dx);

    // Fixed notation with 0..5 decimals.
    Str doichuoi(int sole, float v) const;
    // At most 3 decimals, trailing zeros and a trailing point dropped.
    Str doichuoibo0(int sole, float v) const;
    // At most 2 decimals, trailing zeros dropped; "0" when it prints as zero.
    Str doichuoibo0(float v) const;

    // Angle text ("30d15'20\"", or decimal degrees) to radians.
    float do_radian(Str goc) const;
};

} // namespace kertavo
