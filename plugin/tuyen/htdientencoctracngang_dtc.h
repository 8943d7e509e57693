#pragma once
// Station annotation on the terrain plan (dialog 139): the settings of the
// station names, notes, elevations and curve labels, and the commands that
// use them: dtc (names), acd (elevations), atntn (a project file's natural
// ground), tdc (coordinate table), with the curve labels of dtc and atntn.
#include "text/str.h"
#include "ui/dialog.h"

class htdientencoctracngang_dtc : public lv::ui::Dialog {
public:
    static constexpr int IDD = 139;
    static constexpr int IDC_TENCOCPHAI = 1008;
    static constexpr int IDC_TENCOCTRAI = 1006;
    static constexpr int IDC_TENCOCSOLE = 1010;
    static constexpr int IDC_CAOCHUGHICHU = 1018;
    static constexpr int IDC_CAOCHUTENCOC = 1019;
    static constexpr int IDC_KCTENCOC1 = 1013;
    static constexpr int IDC_KCTENCOC2 = 1004;
    static constexpr int IDC_KHONGGHIKM = 109;
    static constexpr int IDC_KYHIEUCOC = 1020;
    static constexpr int IDC_THUTUCOCDAU = 1021;
    static constexpr int IDC_THONGSODINHTRAI = 1007;
    static constexpr int IDC_THONGSODINHPHAI = 1009;
    static constexpr int IDC_KCTHONGSODINH1 = 1014;
    static constexpr int IDC_KCTHONGSODINH2 = 1005;
    static constexpr int IDC_CAOCHUCAODO = 1022;

    // Room of the station-line lists of dtc and tdc, and of acd.
    static constexpr int kSoVachToiDa = 5000;
    static constexpr int kSoVachCaoDo = 1000;

    htdientencoctracngang_dtc();

    void dientencoctracngang_dtc();  // dtc
    void apcaaodotrenbandodiahinh(); // acd
    void duaCDTNvaobandodiahinh();   // atntn
    void xuatbangtoadococ();         // tdc
    void vethongsoduongcongkhicolytrinhcactim();

    // The kilometre or hectometre name of a station from its chainage text.
    static bool kiemtratencocH(const lv::Str& lytrinh, lv::Str& ten);
    // Erases the current route's station names, notes, leaders and curve labels.
    void xoatencoctracngang();

    // The radio settings mean "chosen" when 0.
    int tencocphaidh = 1;
    int tencoctraidh = 0;
    int tencocsoledh = 1;
    double caochughichudh = 1.25;
    double caochutencocdh = 1.75;
    double kctencocdh1 = 10.0;
    double kctencocdh2 = 40.0;
    int khongghikmdh = 1;
    lv::Str kyhieucocdh;
    int thutucocdaudh = 1;
    int thongsodinhtraidh = 0;
    int thongsodinhphaidh = 1;
    double kcthongsodinhdh1 = 0.0;
    double kcthongsodinhdh2 = 0.0;
    double caochucaododh = 1.0;

    // The fourteen settings of dtc between the members and the route record.
    void napTuBanGhi();
    void luuVaoBanGhi() const;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    template <class F>
    void doi(F&& f);
};
