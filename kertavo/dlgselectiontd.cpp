#include "dlgselectiontd.h"

#include "angletext.h"
#include "numbertext.h"
#include "text/format.h"

namespace kertavo {

Str dlgselectiontd::doichuoi(int sole, float v) const { return numbertext::fixed(sole, v); }

Str dlgselectiontd::doichuoibo0(int sole, float v) const { return numbertext::trimmed(sole, v); }

Str dlgselectiontd::doichuoibo0(float v) const {
    Str t = lv::formatFixed(static_cast<double>(v), 2);
    for (int i = 0; i < 4; ++i) {
        const Str cut = t.left(t.length() - 1);
        const float q = numbertext::valueOf(cut);
        const float p = numbertext::valueOf(t);
        if (q == 0.0f) {
            if (p == 0.0f) t = Str(u"0");
        } else if (q == p) {
            t = cut;
        }
    }
    return t;
}

float dlgselectiontd::do_radian(Str goc) const { return angletext::toRadians(goc, 3.14159265358979); }

} // namespace kertavo
