#pragma once
// Dialog 104 and the spot-height commands: `dndm` turns picked polylines into
// contour lines at a typed elevation on "DM" (or into existing-pavement edge
// lines), `nt` places one spot height with its label, `tcd` erases the
// labels, `bcd` writes them anew and `xcd` deletes spot heights and labels.
#include "ui/dialog.h"

class htdinhnghiadongmuc_dndm : public lv::ui::Dialog {
public:
    static constexpr int IDD = 104;
    static constexpr int IDC_CHECK_DUONGDONGMUC = 110;
    static constexpr int IDC_EDIT_CAODODONGMUC = 111;
    static constexpr int IDC_CHECK_DUONGMATDUONGHH = 112;
    static constexpr int IDC_CHECK_RANHMDTHIETKE = 113;
    static constexpr int IDC_CHECK_MEPTRONGBOVIA = 114;
    static constexpr int IDC_CHECK_VAIDUONGTK = 115;

    htdinhnghiadongmuc_dndm();

    double caododongmuc = 0.0; // elevation given to contour lines, m
    // The kind of line: exactly one is 1.
    int duongdongmuc = 1;
    int duongmatduonghh = 0;
    int ranhmdthietke = 0;
    int meptrongbovia = 0;
    int vaiduongtk = 0;

    void dinhnghiaduongduongmuc_dndm(); // dndm
    void taocacdiemcaotrinh();          // nt
    void tatcacdiemcaotrinh();          // tcd
    void batcacdiemcaotrinh();          // bcd
    void xoatatcaccacdiemcaotrinh();    // xcd

    void OnClickedCheckDuongdongmuc() { chonKieu(duongdongmuc); }
    void OnClickedCheckDuongmatduonghh() { chonKieu(duongmatduonghh); }
    void OnClickedCheckRanhmdthietke() { chonKieu(ranhmdthietke); }
    void OnClickedCheckMeptrongbovia() { chonKieu(meptrongbovia); }
    void OnClickedCheckVaiduongtk() { chonKieu(vaiduongtk); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    void chonKieu(int& kieu);
};
