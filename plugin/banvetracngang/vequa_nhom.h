#pragma once
// The element groups of a cell, each drawn from the work area of the station
// computed last, in the order the cell drawing calls them.
#include "tomaukhoang.h"

class httracngangthongso;

namespace banvetracngang {

// Outer cut and fill: kerb zones, structure steps, strengthening, structure
// bottom, side slopes and separate ditches.
void veDaoDapNgoai(const AnhXa& m, int i);
// Stripping, then benching, left and right.
void veVetDanhCap(const AnhXa& m, int i);
// Cut and fill under the pavement on the existing road, then under the widenings.
void veDaoDapMatDuong(const AnhXa& m, int i);
// The kerbs, left and right.
void veBoVia(const AnhXa& m, int i);
// The layers of the shoulder strengthening with their materials.
void veGiaCoLe(const httracngangthongso& o, const AnhXa& m, int i);

// Fill height or cut depth at the centre line, widening widths, crossfalls.
void veNhan(const httracngangthongso& o, const AnhXa& m, int i);
// Strengthening and kerb-base lines, then the design, stripping and benching lines.
void veDuong(const AnhXa& m, int i);

} // namespace banvetracngang
