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

} // namespace banvetracngang
