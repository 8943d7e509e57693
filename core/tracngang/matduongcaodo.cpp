// Conversions of the pavement grid between slopes and elevations.
#include "tracngang/matduongcaodo.h"

#include <vector>

#include "tracngang/gridtext.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

using namespace gridtext;

namespace {

constexpr int lineLimit = 98;

// One readable line of a slope or elevation text.
struct Line {
    Str text;      // the line without its CR LF
    float x = 0;   // offset
    Str valueText; // everything after the first blank
};

// The lines of a grid text as both conversions read them: reading stops at a
// line not ended by CR LF, at a line too short (the first needs four units,
// every later one three) and after 98 lines. Lines with an offset of 0 and
// lines without a value are left out.
std::vector<Line> readLines(const Str& text, bool left) {
    std::vector<Line> out;
    int pos = 0;
    for (int k = 0; k < lineLimit; ++k) {
        const int cr = text.find(u'\r', pos);
        if (cr < 0 || text.at(cr + 1) != u'\n') break;
        const Str line = text.mid(pos, cr - pos);
        if (line.length() < (k == 0 ? 4 : 3)) break;
        pos = cr + 2;
        const int b = line.find(u' ');
        const float x = b < 0 ? 0.0f : valuef(line.left(b));
        if (x == 0.0f || (x < 0.0f) != left) continue;
        const Str v = line.mid(b + 1);
        if (v.isEmpty()) continue;
        out.push_back(Line{line, x, v});
    }
    return out;
}

// The code of a row: the last of these tests that holds.
struct CodeTest {
    const char16_t* code;
    char16_t a;
    char16_t b;
};
constexpr CodeTest codeTests[] = {{u"*", u'*', 0},     {u"V", u'V', 0},     {u"K", u'K', 0},
                                  {u"T", u'T', 0},     {u"R", u'R', 0},     {u"M", u'M', 0},
                                  {u"*T", u'*', u'T'}, {u"TV", u'T', u'V'}, {u"VK", u'V', u'K'}};

// The code found in text (letters after its first unit count) and the value
// text that goes with it: the ditch bottom replaces the value of an "R" or
// "M" row when its switch is set.
Str rowCode(const Str& text, Str& valueText, const Str& computed, const Str* ditchR, const Str* ditchM) {
    Str code;
    valueText = computed;
    for (const CodeTest& t : codeTests) {
        if (!holdsAfterFirst(text, t.a) || (t.b && !holdsAfterFirst(text, t.b))) continue;
        code = Str(t.code);
        valueText = computed;
        if (t.a == u'R' && !t.b && ditchR) valueText = *ditchR;
        if (t.a == u'M' && !t.b && ditchM) valueText = *ditchM;
    }
    return code;
}

Str row(float x, const Str& value, const Str& code) {
    Str r = f3(x) + Str(u" \t") + value;
    if (!code.isEmpty()) r += Str(u"\t") + code;
    return r + crlf();
}

} // namespace

void MatDuongCaoDo::chuyentudodoc_vecaodo(int chenranhtrai, int chenranhphai, float caododayranhtrai,
                                          float caododayranhphai, Str caodotk, Str chuoivao, Str& chuoira) const {
    chuoira.clear();
    const float centre = valuef(caodotk);
    const Str ditchR = f3(caododayranhtrai);
    const Str ditchM = f3(caododayranhphai);
    const Str* r = chenranhtrai ? &ditchR : nullptr;
    const Str* m = chenranhphai ? &ditchM : nullptr;

    // Left: from the centre outward, which is the reverse of the listing.
    const std::vector<Line> left = readLines(chuoivao, true);
    Str chuoiamdc;
    float x0 = 0.0f, z0 = centre;
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        const double s = value(it->valueText);
        const float z = static_cast<float>(z0 + s * (it->x - x0) / 100.0);
        Str shown;
        const Str code = rowCode(it->text, shown, f3(z), r, m);
        chuoiamdc = row(it->x, shown, code) + chuoiamdc;
        x0 = it->x;
        z0 = z;
    }
    Str chuoiduongdc;
    x0 = 0.0f;
    z0 = centre;
    for (const Line& l : readLines(chuoivao, false)) {
        const double s = value(l.valueText);
        const float z = static_cast<float>(z0 - s * (l.x - x0) / 100.0);
        Str shown;
        const Str code = rowCode(l.text, shown, f3(z), r, m);
        chuoiduongdc += row(l.x, shown, code);
        x0 = l.x;
        z0 = z;
    }
    chuoira = chuoiamdc + chuoiduongdc;
}

namespace {

// The slope between two chained points; two points at one offset have no
// slope between them and give a level step.
double slope(float zFrom, float zTo, double run) { return run == 0.0 ? 0.0 : (zFrom - zTo) / run * 100.0; }

} // namespace

Str MatDuongCaoDo::chuyensltucaodo_vedodoc(Str caodotk, Str chuoivao) const {
    const float centre = valuef(caodotk);
    const std::vector<Line> left = readLines(chuoivao, true);
    Str chuoiamdc;
    float x0 = 0.0f, z0 = centre;
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        const float z = valuef(it->valueText);
        Str shown;
        const Str code = rowCode(it->text, shown, f3(slope(z0, z, static_cast<double>(x0) - it->x)), nullptr, nullptr);
        chuoiamdc = row(it->x, shown, code) + chuoiamdc;
        x0 = it->x;
        z0 = z;
    }
    Str chuoiduongdc;
    x0 = 0.0f;
    z0 = centre;
    for (const Line& l : readLines(chuoivao, false)) {
        const float z = valuef(l.valueText);
        Str shown;
        const Str code = rowCode(l.text, shown, f3(slope(z0, z, static_cast<double>(l.x) - x0)), nullptr, nullptr);
        chuoiduongdc += row(l.x, shown, code);
        x0 = l.x;
        z0 = z;
    }
    return chuoiamdc + chuoiduongdc;
}

Str MatDuongCaoDo::xulychuoichodep(Str chuoivao) const {
    Str t = chuoivao;
    for (int i = 0; i < 99; ++i) {
        const int tab = t.find(u'\t');
        if (tab <= 1) break;
        t.setAt(tab, u' ');
    }
    Str out;
    for (int k = 0; k < lineLimit && t.length() > 2; ++k) {
        dropLeading(t, u' ', 19);
        dropLeading(t, u'\t', 19);
        const int cr = t.find(u'\r');
        const int cut = cr < 0 ? 1 : cr + 2;
        const Str line = t.left(cut);
        t.remove(0, cut);
        if (line.length() <= 3) continue;
        const int b = line.find(u' ');
        if (b < 0) continue;
        const Str offsetText = line.left(b + 1);
        const Str valueText = line.mid(b + 1);
        if (valueText.isEmpty()) continue;
        Str shown;
        const Str code = rowCode(valueText, shown, f3(value(valueText)), nullptr, nullptr);
        out += f3(value(offsetText)) + Str(u" \t") + shown;
        if (!code.isEmpty()) out += Str(u"\t") + code;
        out += crlf();
    }
    return LuoiMatCat(luoi).sapxepchuoinho_lon(out);
}

Str MatDuongCaoDo::chencaodoranhvaochuoitk(int chenranhtrai, int chenranhphai, float caododayranhtrai,
                                           float caododayranhphai, Str caodotk, Str chuoivao) const {
    Str caodo;
    chuyentudodoc_vecaodo(chenranhtrai, chenranhphai, caododayranhtrai, caododayranhphai, caodotk, chuoivao, caodo);
    return chuyensltucaodo_vedodoc(caodotk, caodo);
}

} // namespace lv::tracngang
