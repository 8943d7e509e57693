#pragma once
// Two values under three caption lines set by the caller (dialog 148).
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class dlgphucvuduongthietke : public lv::ui::Dialog {
public:
    // trangTrinhCam: the plug-in's page, laid out for the VNI face in which
    // its commands write the caption lines.
    explicit dlgphucvuduongthietke(bool trangTrinhCam = false);

    Str giatri;      // edit 1023
    Str giatri2;     // edit 1101
    Str dongtieude;  // top line (label 1021)
    Str dongdonvi;   // line above the first edit (label 1022)
    Str dongtieude2; // line above the second edit (label 1025)

    int DoModal() { return doModal(); }

    // The range line (giatri) as its two chainage texts: up to 14 leading
    // blanks passed over, the from-text up to the first blank, the to-text
    // after it (its own leading blanks dropped). A line without a blank is
    // the whole to-text when the caller reads it so, else the whole from-text.
    enum class KhongCach { LaTu, LaDen };
    void tachPhamVi(Str& tu, Str& den, KhongCach khongCach) const;

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
