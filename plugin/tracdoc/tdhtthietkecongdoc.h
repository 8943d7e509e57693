#pragma once
// The plug-in's manhole form (dialog 180, the dialog library's form with the
// plug-in's resource and type list) and the three commands that add, edit and
// delete the manholes of the longitudinal culvert on the drawn profile: hg,
// shg, xhg.
#include "thongso_congdoc.h"

class tdhtthietkecongdoc : public kertavo::thongso_congdoc {
public:
    // The manhole list holds entries 1..99.
    static constexpr int kSoHoGaToiDa = 99;

    tdhtthietkecongdoc();

    void taosuahogacongdoc();
    void suahogacongdoc();
    void xoahogacongdoc();

private:
    // The eleven values between the form and entry k of the list.
    void layTu(int k);
    void ghiVao(int k) const;
};
