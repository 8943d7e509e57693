/*
 * Converts an angle text to radians by cutting it at the first "d" and the first apostrophe after
 * it; the float form narrows the double result.
 */
#include "chuoi/angletext.h"

#include "text/number.h"

namespace lv::angletext {

float toRadians(const lv::Str& text, double pi) { return static_cast<float>(toRadiansDouble(text, pi)); }

double toRadiansDouble(const lv::Str& text, double pi) {
    lv::Str t = text;
    t.makeLowerAscii();
    const int d = t.find(u'd');
    if (d <= 0) return lv::toDouble(text) * pi / 180.0;
    if (t.length() <= 2) return 0.0;

    const lv::Str degrees = t.left(d);
    const lv::Str rest = t.mid(d + 1);
    const int apostrophe = rest.find(u'\'');
    const lv::Str minutes = apostrophe < 0 ? lv::Str() : rest.left(apostrophe);
    // Without an apostrophe the rest is seconds: "30d15" is 30 degrees 15 seconds.
    const lv::Str seconds = apostrophe < 0 ? rest : rest.mid(apostrophe + 1);

    const double D = lv::toDouble(degrees);
    const double M = lv::toDouble(minutes);
    const double S = lv::toDouble(seconds);
    // The sign is looked for in the text because comparing D with 0 would miss it for "-0":
    // "-0d30'" gives 0 - 30/60 = -0.5 degrees.
    const double deg = degrees.find(u'-') >= 0 ? D - M / 60.0 - S / 3600.0 : D + M / 60.0 + S / 3600.0;
    return deg * pi / 180.0;
}

} // namespace lv::angletext
