#pragma once
// Terrain and contour parameters (dialog 175): the elevation range, the
// longest triangle side and the contour interval. The plug-in's form adds
// three boxes choosing the entity each contour is drawn as, takes a longest
// side up to 250 m and starts from 100 m.
#include "ui/dialog.h"

namespace kertavo {

enum class KieuHopDongMuc { ChuongTrinh, TrinhCam };

class dlgveduongdongmuc : public lv::ui::Dialog {
public:
    explicit dlgveduongdongmuc(KieuHopDongMuc kieu = KieuHopDongMuc::ChuongTrinh);

    float caodolonnhat = 0.0f;       // edit 19016
    float caodonhonhat = 0.0f;       // edit 19015
    float chieudaicanhtoida = 30.0f; // edit 19020, 1 to 150 m (plug-in: 100, 1 to 250 m)
    // Interval buttons: 0 marks the chosen one, 1 the others.
    int dongmuc01m = 1;         // 19018
    int dongmuc02m = 1;         // 19017
    int dongmuc05m = 1;         // 19011
    int dongmuc1m = 0;          // 19012
    int dongmuc2m = 1;          // 19013
    int dongmuc5m = 1;          // 19014
    float khoangdongmuc = 0.5f; // contour interval, m
    int khoangdongmuccm = 50;   // the same in centimetres
    // Plug-in form only: the entity drawn, exactly one of them 1.
    int vedmpolyline = 0;   // check box 149, LWPOLYLINE
    int vedmspline = 0;     // check box 148, SPLINE
    int vedm2dpolyline = 1; // check box 150, 2D polyline

    static constexpr int IDC_CHECK_VEDMSPLINE = 148;
    static constexpr int IDC_CHECK_VEDMPOLYLINE = 149;
    static constexpr int IDC_CHECK_VEDM2DPOLYLINE = 150;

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
    void OnClickedCheckVedm2dpolyline() { chonKieuVe(1, 0, 0); }
    void OnClickedCheckVedmPolyline() { chonKieuVe(0, 1, 0); }
    void OnClickedCheckVedmSpline() { chonKieuVe(0, 0, 1); }

private:
    int* flag(int i);
    // Marks interval i (0..5) chosen and takes its length.
    void chon(int i);
    void OnRadio(int i);
    void chonKieuVe(int hai, int mot, int spline);

    KieuHopDongMuc kieu_;
    float canhToiDa_;
};

} // namespace kertavo
