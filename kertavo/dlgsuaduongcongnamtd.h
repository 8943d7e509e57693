#pragma once
// One horizontal curve (dialog 169): chainage at the bisector, name, radius,
// deflection angle, transition and run-off lengths, widening, superelevation,
// turn, curve kind, widening side, whether the sections of the curve take its
// widening and superelevation, and the pavement rows outside the curve. It
// shows the elements P, T, K/2 and the main-point chainages, and looks the
// curve up in the design standard. Made without being shown, it computes a
// curve's elements and a section's pavement rows on the curve.
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class dlgsuaduongcongnamtd : public lv::ui::Dialog {
public:
    // What differs between the program's dialog and the drawing host's twin.
    struct Kieu {
        int templateId = 169;
        Str caption = Str("NHẬP THÔNG SỐ ĐƯỜNG CONG NẰM");
        // Numbers of the superelevation and widening texts compared in single
        // precision (0.1 then counts as above 0.1).
        bool soDon = false;
    };

    dlgsuaduongcongnamtd();
    explicit dlgsuaduongcongnamtd(const Kieu& kieu);

    lv::ui::Control* combovantoctk = nullptr; // 19053
    int solanxe = 2;                          // 1033
    int vantocthietke = 60;                   // through the combo
    Str matduongtruoc;                        // offered by button 1076
    Str lytrinhphangiac;                      // 1060
    Str tenduongcong;                         // 1061
    int thutuduongcong = 0;                   // 1062, read-only
    float bankinh = 0;                        // 1024
    Str gocduongcong;                         // 1025
    float lchuyentiep = 0;                    // 1026
    float lnoisieucao = 0;                    // 1037
    Str morong;                               // 1027
    Str sieucao;                              // 1028
    Str chuoimatduong;                        // 1074
    int rephai = 0;                           // 19048
    int retrai = 0;                           // 19047
    int duongcongtron = 1;                    // 19049
    int duongcongchuyentiep = 0;              // 19050
    float lytrinhnoidau = 0;                  // 1029, read-only
    float lytrinhtiepdau = 0;                 // 1030, read-only
    float lytrinhnoicuoi = 0;                 // 1032, read-only
    float lytrinhtiepcuoi = 0;                // 1031, read-only
    int apmorongsieucao = 0;                  // 19051
    float phancu = 0;                         // 1034, read-only
    float tieptuyen = 0;                      // 1035, read-only
    float nuacung = 0;                        // 1036, read-only
    int morongcalungvabung = 1;               // 19058
    int morongchibung = 0;                    // 19059
    int morongchilung = 0;                    // 19060
    int dongxecon = 1;                        // 19054
    int dongxemoocty = 0;                     // 19056
    int dongxetai = 0;                        // 19055
    // Non-zero: the bisector chainage cannot be edited (the host's plan command).
    int khoalytrinhphangiac = 0;

    int DoModal() { return doModal(); }

    // Curve elements and main-point chainages.
    void tinhcacthongsoduongcong(float lytrinh, float R, Str goc, float L, float Lnoi, Str w, float& P, float& T,
                                 float& K2, float& ND, float& TD, float& TC, float& NC) const;
    // "2+150.5" is 2150.5 m, any other text its plain number.
    float laytoadotustring(const Str& chuoi) const;
    // Pavement rows of a section on the curve with widening and superelevation applied.
    Str apmorongsieucaochocatngang(float lytrinh, Str matduong, float giua, float R, Str goc, float L, float Lnoi,
                                   Str matduongdc, Str w, Str sc, int phai, int trai, int cahaiben, int bung, int lung,
                                   Str& idoctrai, Str& idocphai) const;

    void OnButtonTcvn98();
    void OnSelendokComboVantoctk();
    void OnClickedCheckDcretrai();
    void OnClickedCheckDcrephai();
    void OnClickedCheckLvrctron();
    void OnClickedCheckLvrcchuyentiep();
    void OnClickedCheckLvrxecon();
    void OnClickedCheckLvrxetai();
    void OnClickedCheckLvrxemoocty();
    void OnClickedCheckMoronglungbung();
    void OnClickedCheckMorongbung();
    void OnClickedCheckMoronglung();
    void OnKillfocusBankinh();
    void OnKillfocusGoc();
    void OnKillfocusLchuyentiep();
    void OnKillfocusLnoisieucaomr();
    void OnKillfocusDcmorongW();
    void OnKillfocusDcsieucaoI();
    void OnKillfocusMatduong();
    void OnClickedCheckApmorongquatn();
    void OnClickedButtonLaymatduongtktruoc();

    // The angle text normalised as on leaving its field; sets the turn flags.
    static Str chuanHoaGoc(const Str& goc, int& phai, int& trai);
    // The pavement rows normalised as on leaving their field (sorted by offset).
    static Str chuanHoaMatDuong(const Str& chuoi);

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    void tinhlai();
    // The leading number of a text, as the comparisons of the handlers read it.
    double soCua(const Str& t) const;

    bool soDon_ = false;
};

} // namespace kertavo
