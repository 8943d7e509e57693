#pragma once
// The kilometre-length table of the current route (command km): the dialog
// library's dialog 140, filled from the route's record and stored back on OK.
#include <array>

#include "dlgdaikm.h"

class htnhapchieudaikilomet : public kertavo::dlgdaikm {
public:
    htnhapchieudaikilomet();

    // km.
    void nhapchieudaikilomet_km();

    // The lengths while the dialog runs. Unlike the desktop's form, the
    // plug-in's holds them in double precision, so a length the record
    // narrowed shows every digit it kept; only the range check and the
    // record take the single-precision value.
    std::array<double, 15> chieudai{};

protected:
    void exchangeLength(lv::ui::DataExchange& dx, int i) override;
};
