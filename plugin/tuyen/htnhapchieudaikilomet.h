#pragma once
// The kilometre-length table of the current route (command km): the dialog
// library's dialog 140, filled from the route's record and stored back on OK.
#include "dlgdaikm.h"

class htnhapchieudaikilomet : public kertavo::dlgdaikm {
public:
    // km.
    void nhapchieudaikilomet_km();
};
