#pragma once
// The faces the sheets and dialogs name ("VNI-Helve", "Tahoma", "Arial", ...)
// come from the platform the layouts were made on. Each shows in an installed
// free face with the same metrics, so texts take the room they were laid out
// for (tools/setup.sh installs the faces).
#include <QFont>
#include <QStringList>

#include <string_view>

#include "gdi/logfont.h"

class QPaintDevice;

namespace lv::gdi {

// The installed face shown for a face name ("VNI-Helve" -> "Liberation Sans",
// "Tahoma" -> "DejaVu Sans Condensed"); a name with no counterpart is returned
// as it is. Case is ignored.
std::u16string_view freeFace(std::u16string_view face);

// Families to ask Qt for, best first: the free face, the name itself unless it
// is a VNI face (whose texts are shown converted to Unicode), then sans faces
// with Vietnamese letters.
QStringList qtFamilies(std::u16string_view face);

// The Qt font a LogFont gives on a device with scaleX and scaleY device pixels
// per logical unit and the given vertical resolution. Pixel sizes are whole
// pixels, as on the device; device is used for metrics when given.
QFont qtFontFor(const LogFont& lf, double scaleX, double scaleY, double dpiY, const QPaintDevice* device);

} // namespace lv::gdi
