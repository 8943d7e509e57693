#include "vetracngang.h"

#include "httracngangthongso.h"

// The cell drawing is not in this build yet: the redraw erases the drawn
// sections, so no sheet shows values the record no longer holds.
void vebanvetracngang() { httracngangthongso::xoatracngang(); }
