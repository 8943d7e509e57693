#pragma once
// The station-range object of the quantity and editing commands (dialog 106,
// "XU LY SO LIEU": one value, a first and a last station). The range edits
// show the dialog; the quantity reports run as its methods without showing
// it. Its datum computation is also used without the dialog after natural
// ground has been brought in from elsewhere.
#include "text/str.h"
#include "ui/dialog.h"

class hthotroluachotuden : public lv::ui::Dialog {
public:
    static constexpr int IDD = 106;
    static constexpr int IDC_DONGTIEUDE = 112;
    static constexpr int IDC_DONGDONVI = 113;
    static constexpr int IDC_GIATRI = 114;
    static constexpr int IDC_COMBO_TU = 115;
    static constexpr int IDC_COMBO_DEN = 116;

    hthotroluachotuden();

    int napmatcat = 1;  // 1: fill the station choosers and preset the range
    int khoagiatri = 0; // not 0: the value edit is disabled
    int tumatcat = 0;   // first station of the range, from 1
    int denmatcat = 0;  // last station of the range, from 1
    lv::Str giatri;
    lv::Str dongtieude;
    lv::Str dongdonvi;
    lv::ui::Control* comboden = nullptr;
    lv::ui::Control* combotu = nullptr;

    // Datum of stations tu..den (den lowered to the station count) = the
    // natural level at the centre line minus sau, written "%0.3f".
    void tinhmucsosanh(int tu, int den, double sau);

    // The six quantity tables, each over every station, to a file the user names.
    void OnTracngangKlvetdanhcap();         // hcdc: stripping, benching, box cut
    void OnTracngngangKlddphanngoai();      // ddpn: outer cut and fill
    void OnTracngangKlpmatduong();          // klmd: pavement layers
    void OnTracngangKlpmorong();            // klmr: widening layers
    void OnTracngangChitietkldaodap();      // ctdd: detailed cut and fill
    void OnTracngangXuatmotbangkhoiluong(); // bkl: every quantity
    // xkl: the quantity summary drawn at a picked point.
    void xemsobokhoiluong();
    // bytc: the table of the route's horizontal curves drawn at a picked
    // point, the curve list first filled from the centre line when empty.
    void xuatbangyeutocong();

    // The range edits of the sections (nhaptracngang/suanhieutracngang.cpp):
    // one value and a range asked in the dialog, the range changed, the
    // sheets redrawn.
    void OnTracngangDichtimduongtunhien();   // dttn: shift the natural ground
    void OnTracngangNangcaodotunhien();      // ncdtn: raise the natural ground
    void OnTracngangTinhmucsosanh();         // msstn: datum below the centre level
    void OnTracngangTkranhtheocdchantaluy(); // tkrc: ditch bottoms below the slope toes
    void OnTracngangTkranhtheocdvai();       // tkrv: ditch bottoms below the shoulder edges
    void OnTracngangXoanhieumatcat();        // xntn: delete a range of stations

    void OnSelendokComboTu();
    void OnSelendokComboDen() { OnSelendokComboTu(); }

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};
