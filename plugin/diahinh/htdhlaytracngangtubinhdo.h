#pragma once
// Dialog 108 and the natural cross-sections taken from the terrain model:
// `bdtntd` cuts every station line of the plan through the model built from
// the spot heights inside a boundary and replaces the route's stations by
// them; `cdtn` looks up the ground elevation at one point.
#include "ui/dialog.h"

class htdhlaytracngangtubinhdo : public lv::ui::Dialog {
public:
    static constexpr int IDD = 108;
    static constexpr int IDC_EDIT_LAYQUATRAI = 1071;
    static constexpr int IDC_EDIT_LAYQUAPHAI = 1072;
    static constexpr int IDC_EDIT_KHOANGCACHCHEN = 1073;
    static constexpr int IDC_CHECK_LAYGIAOTAMGIAC = 118;
    static constexpr int IDC_CHECK_CHENTHEMCOC = 119;
    static constexpr int IDC_CHECK_LAYGIAOMEPHIENHUU = 120;

    htdhlaytracngangtubinhdo();

    double layquaphai = 0;     // section width to the right, m
    double layquatrai = 0;     // to the left, m
    int chenthemcoc = 0;       // ground points at a fixed interval
    int laygiaotamgiac = 0;    // the crossings with the triangle sides
    double khoangcachchen = 0; // that interval, m
    int laygiaomephienhuu = 1; // shown only

    void tinhTNtuBDdovaobonho();
    void tracuucaodotunhien();
    void laygocchuyenhuongduavaobonho();

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};
