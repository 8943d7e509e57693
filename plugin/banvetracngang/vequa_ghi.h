#pragma once
// What the design-point annotations of the band table share: the band
// levels and the slope mark of one segment.
#include "banvetracngang/vequa_o.h"

namespace banvetracngang {

// Levels of the band table: bottom, middle and top of the design-elevation
// row, and the top of the table.
struct BangMoc {
    double yE, yM, yD, yT;
};
BangMoc bangMoc(const O& o);

// The grade label: the standard side-slope ratio alone, else the grade in
// percent to one decimal.
lv::Str nhanDoDoc(const CDocData& doc, double dodoc);

// The slope mark of a segment wider than 0.6 m in the design-elevation row,
// a diagonal with its grade; a level segment gets none.
void veDauDoDoc(const O& o, double x1, double z1, double x2, double z2);

} // namespace banvetracngang
