/*
 * Checks a typed chainage for its form, then its sign, then its upper limit, and returns the
 * message for the first check that fails.
 */
#include "tuyen/lytrinhgo.h"

#include "chuoi/sogo.h"
#include "text/format.h"

using lv::Str;

Str loiLyTrinhGo(const CDocData& doc, const Str& chu, const Str& lytrinh, const Str& ten, int kmToiDa) {
    Str t = chu;
    t.trim();
    const Str truoc = lv::format(u"%s \"%s\" nằm trước Km0+000: lý trình các cọc không có số km âm.", ten, lytrinh);
    if (!lv::sogo::chuLyTrinh(t)) {
        // A well-formed negative chainage gets the message about Km0 instead of the one about
        // form.
        if (t.at(0) == u'-' && lv::sogo::laLyTrinhLuu(t)) return truoc;
        return lv::format(u"%s \"%s\" không hợp lý: ghi số km, dấu + và số mét (2+350) hoặc chỉ số mét (2350).", ten,
                          lytrinh);
    }
    const double c = doc.laylytrinhtuchuoi(t);
    if (c < 0) return truoc;
    // The start of Km kmToiDa itself still passes.
    if (c > doc.tinhlytrinhkm(kmToiDa))
        return lv::format(u"%s \"%s\" vượt quá Km%d+000: lý trình các cọc chỉ ghi được tới Km%d.", ten, lytrinh,
                          kmToiDa, lv::khoiluong::kKmLonNhat);
    return Str();
}
