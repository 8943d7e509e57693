#pragma once
// The plug-in's two-value prompt (dialog 148, the dialog library's form) and
// the three commands that raise or lower the profile over a chainage range:
// ntntd, nddstn, nddsdd.
#include "dlgphucvuduongthietke.h"

class hthotroluachon2o : public kertavo::dlgphucvuduongthietke {
public:
    hthotroluachon2o() : dlgphucvuduongthietke(true) {}

    // The natural ground: natural-ground points and every cross-section's
    // ground line in the range, after a warning.
    void OnTracdocNanghacdtunhien();
    // A new grade point at the natural level plus the amount at every entry of
    // the last computation's station table in the range.
    void OnTracdocNangcdddsovdtunhien();
    // The existing grade points in the range moved up or down.
    void OnTracdocNangcdddsovduongdocu();

private:
    // The form with its title; true on OK.
    bool hoi(const char* tieude);
    // After OK: the range (both ends included) and the amount.
    struct PhamVi {
        float tu = 0, den = 0, nang = 0;
        bool chua(float v) const { return tu <= v && v <= den; }
        bool chua(double v) const { return static_cast<double>(tu) <= v && v <= static_cast<double>(den); }
    };
    PhamVi docPhamVi() const;
};
