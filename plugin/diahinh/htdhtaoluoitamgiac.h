#pragma once
// Dialog 113 and the terrain-model commands: `ltg` gathers the terrain-model
// points, `vltg` triangulates those inside a boundary and draws the faces,
// `xltg` erases the faces.
#include "text/str.h"
#include "ui/dialog.h"

class htdhtaoluoitamgiac : public lv::ui::Dialog {
public:
    static constexpr int IDD = 113;
    static constexpr int IDC_CHECK_LAYDONGMUC = 125;
    static constexpr int IDC_CHECK_LAYTEXT = 126;
    static constexpr int IDC_CHECK_LAYPOINT = 127;
    static constexpr int IDC_COMBO_LAYERDM = 128;
    static constexpr int IDC_COMBO_LAYERTEXT = 129;
    static constexpr int IDC_COMBO_LAYERPOINT = 130;

    htdhtaoluoitamgiac();

    int laytext = 0;
    int laydongmuc = 1;
    int laypoint = 0;
    lv::ui::Control* combolayerdm = nullptr;
    lv::ui::Control* combolayerpoint = nullptr;
    lv::ui::Control* combolayertext = nullptr;
    lv::Str layerdm = lv::Str("0");
    lv::Str layerpoint = lv::Str("0");
    lv::Str layertext = lv::Str("0");

    void taomohinhluoitamgiac();
    void veluoitamgiactuduongdongmuc_ltg();
    void xoaluoitamgiac_xltg();

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    void chonLayer(lv::ui::Control* combo, lv::Str& layer);
};
