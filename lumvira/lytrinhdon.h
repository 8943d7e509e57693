#pragma once
// A curve apex's and a profile natural point's chainage is the project file's
// single-precision value, the only one the desktop holds: from Km131 on it no
// longer holds the centimetres the tables and sheets print. A file written
// from such chainages says so once, in its notice before the file.
#include "text/str.h"

namespace lumvira {

struct ClumviraRecord;

// The file those chainages go into, which the notice's last clause names.
enum class TepLyTrinhDon {
    NovaTdn,    // carried as they are in its rows
    TracDocDxf, // drawn by them, with the lengths of the straights of the curve band
};

// The notice where the record holds a curve apex or a profile natural point
// past Km131; empty where it holds none.
lv::Str luuYLyTrinhDon(const ClumviraRecord& r, TepLyTrinhDon tep);

} // namespace lumvira
