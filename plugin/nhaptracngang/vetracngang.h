#pragma once
#include <vector>

#include "text/str.h"

// Redraws the current route's cross-section sheets after a station changed:
// what the program drew last and still stands where it drew it is erased and every
// station drawn again at the stored start point with the stored sheet
// settings, asking nothing. The stations in daNeu (when given) are left out
// of its notices, and those it names added.
void vebanvetracngang(std::vector<lv::Str>* daNeu = nullptr);
