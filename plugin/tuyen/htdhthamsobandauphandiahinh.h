#pragma once
// The route's start parameters (command tsdh, dialog 109): the start
// chainage, the design speed and the terrain plan's scale, decimals and text
// heights.
#include "text/str.h"
#include "ui/dialog.h"

class htdhthamsobandauphandiahinh : public lv::ui::Dialog {
public:
    static constexpr int IDD = 109;
    static constexpr int IDC_LYTRINHDAUTUYEN = 103;
    static constexpr int IDC_TYLE = 104;
    static constexpr int IDC_SOLE = 105;
    static constexpr int IDC_CAOCHUGHICHU = 1018;
    static constexpr int IDC_CAOCHUTENCOC = 1019;
    static constexpr int IDC_CAOCHUCAODO = 1020;
    static constexpr int IDC_VANTOC = 19053;

    htdhthamsobandauphandiahinh();

    // tsdh.
    void nhapthamsochotuyenthietkephandiahinh();

    lv::ui::Control* combovantoctk = nullptr;
    lv::Str lytrinhdautuyen;
    int tylebandodiahinh = 1000;
    int solebandodiahinh = 2;
    int vantocthietke = 60;
    double caochughichudh = 1.25;
    double caochutencocdh = 2.0;
    double caochucaododh = 1.25;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    // A start that is no chainage, lies before Km0 or past the kilometres the
    // stations' texts can name is refused with a box; the dialog stays open.
    void onOK() override;

private:
    void OnSelendokComboVantoctk();
};
