/*
 * Turns a stored font description into a Qt font meant to take the same room. The face name goes
 * through a table lookup to a free face, which heads the list of families offered to Qt; the
 * height and width fields then set the pixel size and the stretch, each from metrics measured on
 * the half-built font where needed. Nothing is kept between calls.
 */
#include "gdi/faces.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lv::gdi {

namespace {

bool sameName(std::u16string_view a, std::u16string_view b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// Helvetica, Arial and the old dialog face share one set of advance widths,
// which Liberation Sans keeps; Tahoma is a narrow humanist sans, closest to
// DejaVu Sans Condensed among the faces with Vietnamese letters.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 9> kFaces{{
    {u"VNI-Helve", u"Liberation Sans"},
    {u"Arial", u"Liberation Sans"},
    {u"Helvetica", u"Liberation Sans"},
    {u"MS Shell Dlg", u"Liberation Sans"},
    {u"MS Sans Serif", u"Liberation Sans"},
    {u"Tahoma", u"DejaVu Sans Condensed"},
    {u"MS Shell Dlg 2", u"DejaVu Sans Condensed"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
}};

bool isVni(std::u16string_view face) { return face.size() >= 3 && sameName(face.substr(0, 3), u"VNI"); }

} // namespace

// The result views either the table or the caller's own characters, so the buffer behind face must
// outlive it.
std::u16string_view freeFace(std::u16string_view face) {
    for (const auto& [name, installed] : kFaces)
        if (sameName(face, name)) return installed;
    // Other VNI faces: the texts are Vietnamese, shown in a sans face.
    if (isVni(face)) return u"Liberation Sans";
    return face;
}

QStringList qtFamilies(std::u16string_view face) {
    QStringList families;
    const std::u16string_view free = freeFace(face);
    if (!free.empty()) families << QString::fromUtf16(free.data(), static_cast<qsizetype>(free.size()));
    // This comparison minds case: "arial" yields Liberation Sans and then "arial", while a name
    // absent from the table equals its free face and is listed once.
    if (!isVni(face) && !face.empty() && free != face)
        families << QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
    for (const QString& f : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
        if (!families.contains(f)) families << f;
    return families;
}

QFont qtFontFor(const LogFont& lf, double scaleX, double scaleY, double dpiY, const QPaintDevice* device) {
    const double sy = std::abs(scaleY);
    QFont f;
    f.setFamilies(qtFamilies(faceName(lf)));
    switch (lf.lfPitchAndFamily & 0xF0) {
        case 0x10: f.setStyleHint(QFont::Serif); break;
        case 0x30: f.setStyleHint(QFont::Monospace); break;
        case 0x40: f.setStyleHint(QFont::Cursive); break;
        case 0x50: f.setStyleHint(QFont::Decorative); break;
        default: f.setStyleHint(QFont::SansSerif); break;
    }
    // A weight of 0 or less means normal; Qt takes weights from 1 to 1000.
    f.setWeight(static_cast<QFont::Weight>(lf.lfWeight <= 0 ? 400 : std::clamp(lf.lfWeight, 1, 1000)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    f.setKerning(false);
    const auto metrics = [device](const QFont& q) { return device ? QFontMetricsF(q, device) : QFontMetricsF(q); };
    int px;
    if (lf.lfHeight == 0) {
        // No height asks for 12 points, whatever scaleY is: 16 pixels at 96 dpi.
        px = static_cast<int>(std::lround(12.0 * dpiY / 72.0));
    } else if (lf.lfHeight < 0) {
        px = static_cast<int>(std::lround(-lf.lfHeight * sy));
    } else {
        // A positive height is the cell: ascent plus descent.
        f.setPixelSize(100);
        // The font is measured at 100 pixels to learn its cell ratio, after family, weight and
        // slant are set because they change it. A cell of 115 and a height of 23 at scale 1 give
        // 20 pixels.
        const QFontMetricsF m = metrics(f);
        const double cell = m.ascent() + m.descent();
        px = static_cast<int>(std::lround(lf.lfHeight * sy * (cell > 0 ? 100.0 / cell : 1.0)));
    }
    f.setPixelSize(std::max(1, px));
    if (lf.lfWidth != 0) {
        const QFontMetricsF m = metrics(f);
        const double avg = m.averageCharWidth();
        const double want = std::abs(lf.lfWidth) * std::abs(scaleX);
        // The average is taken at the final pixel size: 6 wanted against 8 measured gives a
        // stretch of 75.
        if (avg > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * want / avg)), 1, 4000));
    }
    return f;
}

} // namespace lv::gdi
