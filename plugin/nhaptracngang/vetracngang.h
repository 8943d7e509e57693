#pragma once
// Redraws the current route's cross-section sheets after a station changed:
// what lies in the sheets where they were drawn last is erased and every
// station drawn again at the stored start point with the stored sheet
// settings, asking nothing.
void vebanvetracngang();
