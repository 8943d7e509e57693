/*
 * Turns numbers into text, angle text into radians, and works out curve geometry for callers of
 * the prompt class. The methods hand their arguments to shared functions, except the one-argument
 * doichuoibo0, which trims its text itself. None of them reads or changes the object's fields.
 */
#include "dlgselectiontd.h"

#include "chuoi/numbertext.h"
#include "text/format.h"
#include "tracdoc/duongcong.h"

namespace kertavo {

Str dlgselectiontd::doichuoi(int sole, float v) const { return lv::numbertext::fixed(sole, v); }

Str dlgselectiontd::doichuoibo0(int sole, float v) const { return lv::numbertext::trimmed(sole, v); }

Str dlgselectiontd::doichuoibo0(float v) const {
    Str t = lv::formatFixed(static_cast<double>(v), 2);
    // Three passes can drop two decimals and the point: "10.00" ends as "10". The fourth then
    // tries "1", which reads differently, so whole digits stay.
    for (int i = 0; i < 4; ++i) {
        const Str cut = t.left(t.length() - 1);
        const float q = lv::numbertext::valueOf(cut);
        const float p = lv::numbertext::valueOf(t);
        // Zero is a case of its own: "-0.00" becomes "0" in one step, while "0.05" stays whole
        // because only its cut "0.0" reads as zero.
        if (q == 0.0f) {
            if (p == 0.0f) t = Str(u"0");
        } else if (q == p) {
            t = cut;
        }
    }
    return t;
}

float dlgselectiontd::do_radian(Str goc) const { return lv::tracdoc::do_radian(goc); }

// The curve helpers are the core's (tracdoc/duongcong.h), shared with the
// desktop program's profile rebuild and the plug-in.
int dlgselectiontd::chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const {
    return lv::tracdoc::chotoadox_tinhcaodoy(x, x1, y1, x2, y2, y);
}

float dlgselectiontd::tinhtieptuyen(float i1, float i2, float R, int& loai) const {
    return lv::tracdoc::tinhtieptuyen(i1, i2, R, loai);
}

int dlgselectiontd::tinhdiemgoctoado(float i1, float i2, float R, float xA, float yA, float x, float& xo,
                                     float& yo) const {
    return lv::tracdoc::tinhdiemgoctoado(i1, i2, R, xA, yA, x, xo, yo);
}

void dlgselectiontd::tinhthongsodcnam(float R, Str goc, float L, float& P, float& T, float& K2) const {
    lv::tracdoc::tinhthongsodcnam(R, goc, L, P, T, K2);
}

int dlgselectiontd::tinhlytrinhdcnam(float m, float R, float L, Str goc, float& dau, int& loaidau, float& cuoi,
                                     int& loaicuoi) const {
    return lv::tracdoc::tinhlytrinhdcnam(m, R, L, goc, dau, loaidau, cuoi, loaicuoi);
}

} // namespace kertavo
