/*
 * Decides whether a text typed in a prompt can be read and, if not, words the refusal. The
 * functions returning a KiemTra check nothing when called: they build closures that a dialog runs
 * later, where an empty result accepts the field and any other text is the message to show. Number
 * and chainage closures rewrite the field only once everything in it has passed, so a refused text
 * stays as typed. Those that need the project hold the document by reference, so it must outlive
 * them.
 */
#include "docsogo.h"

#include <cfloat>
#include <cmath>

#include "chuoi/sogo.h"
#include "lumviradoc.h"
#include "text/format.h"

using lv::Str;

namespace lumvira {

namespace {

// The text as the box quotes it: without the blanks around it.
Str trich(const Str& chu) {
    Str t = chu;
    t.trim();
    return t;
}

} // namespace

Str loiso(const Str& chu) {
    if (trich(chu).isEmpty()) return Str(u"Bạn chưa gõ số.");
    return lv::format(u"\"%s\" không phải là số.\nSố gõ bằng chữ số, dấu thập phân là dấu chấm hoặc dấu phẩy: 2.5 "
                      u"hoặc 2,5.",
                      trich(chu));
}

Str loilytrinh(const Str& chu) {
    if (trich(chu).isEmpty()) return Str(u"Bạn chưa gõ lý trình.");
    return lv::format(u"\"%s\" không phải là lý trình.\nLý trình gõ km+m hoặc số mét, dấu thập phân là dấu chấm hoặc "
                      u"dấu phẩy: 1+250.5 hoặc 1250,5.",
                      trich(chu));
}

Str loilytrinhxa(const Str& chu, int kmCuoi) {
    return lv::format(u"\"%s\" vượt quá Km%d: lý trình chỉ ghi được tới hết Km%d.", trich(chu), kmCuoi, kmCuoi);
}

Str loithieu(const Str& hang, const char* cachGo) {
    if (trich(hang).isEmpty()) return Str(u"Bạn chưa gõ gì.\n") + Str(cachGo);
    return lv::format(u"\"%s\" thiếu số.\n", trich(hang)) + Str(cachGo);
}

Str loithua(const Str& thua, const char* cachGo) { return lv::format(u"\"%s\" thừa.\n", trich(thua)) + Str(cachGo); }

namespace {

// A chainage the project can hold: its text as the readers take it, else
// why it cannot be taken.
std::optional<Str> chuLyTrinh(const ClumviraDoc& d, const Str& chu, Str& loi) {
    loi = d.loilytrinhgo(chu);
    if (!loi.isEmpty()) return std::nullopt;
    return lv::sogo::chuLyTrinh(chu);
}

} // namespace

std::optional<float> sogo(const Str& chu) {
    const std::optional<double> v = lv::sogo::docSo(chu);
    // The range is tested before the cast because converting a double beyond single precision is
    // undefined: 1e39 is an ordinary double but lies past FLT_MAX, about 3.4e38.
    if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*v);
}

KiemTra laso(bool choTrong) {
    return [choTrong](Str& chu) {
        if (choTrong && trich(chu).isEmpty()) return Str();
        const std::optional<Str> so = lv::sogo::chuSo(chu);
        // Two tests: the text must be a number, and its value must also fit single precision.
        if (!so || !sogo(*so)) return loiso(chu);
        chu = *so;
        return Str();
    };
}

KiemTra lasodau() {
    return [](Str& chu) {
        Str t = chu;
        t.trimLeft();
        int n = 0;
        for (const char16_t c : t.units()) {
            // Takes the longest run of digits, points, commas and signs as the number. For "2,5mm"
            // n is 3, so "2,5" is normalised and "mm" is put back behind it, giving "2.5mm". The
            // unit itself is not checked.
            if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'+' || c == u'-')) break;
            ++n;
        }
        const std::optional<Str> so = lv::sogo::chuSo(t.left(n));
        // "1e3" would read as a thousand, not as 1 before a unit.
        const bool muLuyThua = n < t.length() && (t.at(n) == u'e' || t.at(n) == u'E');
        if (!so || !sogo(*so) || muLuyThua) return loiso(chu);
        chu = *so + t.mid(n);
        return Str();
    };
}

KiemTra lalytrinh(const ClumviraDoc& d, bool choTrong) {
    return [&d, choTrong](Str& chu) {
        if (choTrong && trich(chu).isEmpty()) return Str();
        Str loi;
        const std::optional<Str> lt = chuLyTrinh(d, chu, loi);
        if (!lt) return loi;
        chu = *lt;
        return Str();
    };
}

KiemTra laphamvi(const ClumviraDoc& d) {
    return [&d](Str& chu) {
        const Str t = trich(chu);
        // The text is already trimmed, so the first blank ends the first chainage. All that
        // follows, further blanks included, goes to the second check as one text.
        const int trang = t.find(u' ');
        if (trang < 0)
            return (t.isEmpty() ? Str(u"Bạn chưa gõ lý trình.\n") : lv::format(u"\"%s\" thiếu lý trình cuối.\n", t)) +
                   Str(u"Bạn gõ lý trình đầu rồi lý trình cuối, cách nhau bằng dấu cách.");
        const Str dau = t.left(trang), cuoi = trich(t.mid(trang + 1));
        Str loiDau, loiCuoi;
        const std::optional<Str> a = chuLyTrinh(d, dau, loiDau), b = chuLyTrinh(d, cuoi, loiCuoi);
        if (!a) return loiDau;
        if (!b) return loiCuoi;
        chu = *a + Str("   ") + *b;
        return Str();
    };
}

KiemTra lahang(const ClumviraDoc& d, bool coTen) {
    return [&d, coTen](Str& chu) { return d.loichuoilytrinh(chu, coTen); };
}

} // namespace lumvira
