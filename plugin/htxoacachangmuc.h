#pragma once
// The erase-items dialog (19006): the designer picks a route and ticks the
// kinds of drawn items to remove; erasing is by entity type and layer.
#include "text/str.h"
#include "ui/dialog.h"

class htxoacachangmuc : public lv::ui::Dialog {
public:
    static constexpr int IDD = 19006;
    static constexpr int IDC_COMBO_TUYEN = 100;
    static constexpr int IDC_CHUTHICH = 124;
    static constexpr int IDC_XOATRACNGANG = 134;
    static constexpr int IDC_XOATRACDOC = 135;
    static constexpr int IDC_XOABINHDO = 136;
    static constexpr int IDC_XOAVITRITRACNGANG = 137;
    static constexpr int IDC_XOATENCOC = 138;
    static constexpr int IDC_XOACAODO = 139;
    static constexpr int IDC_XOATIMTUYEN = 140;
    static constexpr int IDC_XOADONGMUCBANDODIAHINH = 141;
    static constexpr int IDC_XOADUONGNOIMD = 142;
    static constexpr int IDC_XOADONGMUCCAODODIAHINH = 143;
    static constexpr int IDC_LUACHON = 144;
    static constexpr int IDC_XOADONGMUCBINHDOTUYEN = 145;

    htxoacachangmuc();

    // xoa: the dialog, then the erasing of what was ticked on the chosen route.
    void choncachangmucdexoa();

    int tuyenduonghienhanh = 1;
    lv::ui::Control* combotuyen = nullptr;
    lv::Str chuthichtuyen;
    int coxoabinhdo = 0;
    int coxoatracdoc = 0;
    int coxoatracngang = 0;
    int coxoacaodo = 0;
    int coxoatencoc = 0;
    int coxoavitritracngang = 0;
    int coxoaduongnoimd = 0;
    int coxoatimtuyen = 0;
    int dachontatca = 0;
    int coxoadongmucbinhdotuyen = 0;
    int coxoadongmuccaododiahinh = 0;
    int coxoadongmucbandodiahinh = 0;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    void OnSelendokComboTuyenduonghienhanh();
    void OnClickedButtonLuachon();
    void xoaCacMucDaChon();
};
