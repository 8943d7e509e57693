#pragma once
// Redraws the current route's cross-section sheets after a station changed:
// every drawn section is erased and every station drawn again at the stored
// start point with the stored sheet settings, asking nothing.
void vebanvetracngang();
