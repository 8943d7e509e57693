#pragma once
// Where the drawn profile sheet puts a chainage and a level, and back: the
// sheet's origin, scales and start point, and the datum in force at each
// chainage (the merged datum list of the last profile computation). Edit
// commands use it to turn a pick into a chainage and a level, to match a pick
// with a list entry and to mark the points that can be picked.
#include "cad/types.h"
#include "text/str.h"

class CData;

class ToaDoTracDoc {
public:
    explicit ToaDoTracDoc(const CData& d);

    // Drawing abscissa of a chainage; drawing ordinate of a level under a datum.
    double X(double lytrinh) const;
    double Y(double caodo, double mss) const;
    // Chainage of a drawing abscissa; level of a drawing ordinate under a datum.
    float lytrinh(double x) const;
    float caodo(double y, double mss) const;
    // Datum level in force at a chainage. At an inner breakpoint the datum that
    // begins there holds; before any computation the sheet's origin level.
    float mss(double lytrinh) const;

    // Pick window: the chainages 3 drawing units to either side of the abscissa.
    struct CuaSo {
        float lo = 0, hi = 0;
        bool chua(float lytrinh) const { return lo < lytrinh && lytrinh < hi; }
    };
    CuaSo cuaSo(double x) const;

    // One edit marker on each point as the sheet shows it: per segment of the
    // merged datum list, every entry within it (ends included) under its datum.
    void veDanhDau(int so, const float* lytrinh, const float* caodo) const;
    void veDanhDau(int so, const double* lytrinh, const float* caodo) const;

private:
    const CData& d_;
};

// Asks for one point; false when the answer is not a point.
bool chonDiemTrenTracDoc(const lv::Str& loiNhac, lv::cad::Point3d& p);
