#pragma once
// Batch design in the plug-in (dialog 159, command tktn): the desktop's batch
// form with the plug-in's caption, lists and grid rules, writing into the
// stations of the current route.
#include "dlgthamsohieuchinh.h"

class htthietkehangloattn : public kertavo::dlgthamsohieuchinh {
public:
    htthietkehangloattn();
    // Shows the form over every station; after OK writes its values into the
    // chosen range, sorts the stations and redraws the sheets.
    void thietkehangloatthamsohieuchinh();
};
