/*
 * Checks number and chainage texts against a strict grammar before a value is read from them. The
 * typed forms first turn commas into points and trim, then test the result with laSo or laLyTrinh;
 * docSo converts what chuSo accepted.
 */
#include "chuoi/sogo.h"

#include <cmath>
#include <string_view>

#include "text/number.h"

namespace lv::sogo {

namespace {

// Optional sign, digits, optional point and digits: the whole text.
bool laSo(std::u16string_view t, bool thapPhan, bool coDau) {
    std::size_t k = 0;
    if (coDau && k < t.size() && (t[k] == u'+' || t[k] == u'-')) ++k;
    std::size_t so = 0;
    for (; k < t.size() && t[k] >= u'0' && t[k] <= u'9'; ++k) ++so;
    if (thapPhan && k < t.size() && t[k] == u'.')
        for (++k; k < t.size() && t[k] >= u'0' && t[k] <= u'9'; ++k) ++so;
    // Digits on one side of the point are enough: with decimals allowed "5." and ".5" pass, while
    // "." and "+" do not.
    return so > 0 && k == t.size();
}

// t without white space around; a "+" at its start is the metres' sign.
bool laLyTrinh(std::u16string_view t, bool dauKmVaMet) {
    // The search starts at 1, so "+500" is plain metres while "1+500" splits into 1 and 500.
    const std::size_t cong = t.find(u'+', t.empty() ? 0 : 1);
    if (cong == std::u16string_view::npos) return laSo(t, true, true);
    return laSo(t.substr(0, cong), false, dauKmVaMet) && laSo(t.substr(cong + 1), true, dauKmVaMet);
}

Str goThanhChu(const Str& chu) {
    Str t = chu;
    t.replace(u',', u'.');
    t.trim();
    return t;
}

} // namespace

// Commas stay as they are here, so "0+115,5" is refused although chuLyTrinh takes it.
bool laLyTrinhLuu(const Str& chu) {
    Str t = chu;
    t.trim();
    return laLyTrinh(t.units(), true);
}

std::optional<Str> chuSo(const Str& chu) {
    Str t = goThanhChu(chu);
    if (!laSo(t.units(), true, true)) return std::nullopt;
    return t;
}

std::optional<double> docSo(const Str& chu) {
    const std::optional<Str> t = chuSo(chu);
    if (!t) return std::nullopt;
    const double v = lv::toDouble(t->units());
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Str> chuLyTrinh(const Str& chu) {
    Str t = goThanhChu(chu);
    if (!laLyTrinh(t.units(), false)) return std::nullopt;
    return t;
}

} // namespace lv::sogo
