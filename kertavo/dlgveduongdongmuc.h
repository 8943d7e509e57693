#pragma once
// Terrain and contour parameters (dialog 175): the elevation range, the
// longest triangle side and the contour interval.
#include "ui/dialog.h"

namespace kertavo {

class dlgveduongdongmuc : public lv::ui::Dialog {
public:
    dlgveduongdongmuc();

    float caodolonnhat = 0.0f;       // edit 19016
    float caodonhonhat = 0.0f;       // edit 19015
    float chieudaicanhtoida = 30.0f; // edit 19020, 1 to 150 m
    // Interval buttons: 0 marks the chosen one, 1 the others.
    int dongmuc01m = 1;         // 19018
    int dongmuc02m = 1;         // 19017
    int dongmuc05m = 1;         // 19011
    int dongmuc1m = 0;          // 19012
    int dongmuc2m = 1;          // 19013
    int dongmuc5m = 1;          // 19014
    float khoangdongmuc = 0.5f; // contour interval, m
    int khoangdongmuccm = 50;   // the same in centimetres

    int DoModal() { return doModal(); }

    static constexpr int radioIds[6] = {19018, 19017, 19011, 19012, 19013, 19014};
    static constexpr int intervalsCm[6] = {10, 20, 50, 100, 200, 500};

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

    void OnRadioDongmuc01m() { OnRadio(0); }
    void OnRadioDongmuc02m() { OnRadio(1); }
    void OnRadioDongmuc05m() { OnRadio(2); }
    void OnRadioDongmuc1m() { OnRadio(3); }
    void OnRadioDongmuc2m() { OnRadio(4); }
    void OnRadioDongmuc5m() { OnRadio(5); }

private:
    int* flag(int i);
    // Marks interval i (0..5) chosen and takes its length.
    void chon(int i);
    void OnRadio(int i);
};

} // namespace kertavo
