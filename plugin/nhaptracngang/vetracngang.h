#pragma once
// Redraws the current route's cross-section sheets after a station changed:
// every drawn section is erased and every station drawn again at the stored
// start point with the stored sheet settings, asking nothing.
#include <vector>

#include "text/str.h"

void vebanvetracngang();
// After an edit of station i that left it at its place among the stations:
// its cell alone, drawn with the mark dau before the edit, is drawn again at
// its place, and a copy of it elsewhere on the drawing stays; every sheet as
// above when that cell is not found there.
void vebanvetracngang(int i, const std::vector<lv::Str>& dau);
