#pragma once
// The horizontal-curve object: the curve dialog (179, the program's curve
// dialog with the drawing host's template and caption), the curve geometry of
// the plan, and the operations that prepare a drawing for the current route
// (its layer set, the text style and the polyline setting). Callers make one
// on the stack, call an operation and drop it.
#include <cstdint>

#include "dlgsuaduongcongnamtd.h"
#include "text/str.h"

class tdhtsuaduongcongnam : public kertavo::dlgsuaduongcongnamtd {
public:
    tdhtsuaduongcongnam();

    // The deflection in radians the plan command keeps across the dialog.
    double gocchuyenhuong = 0;

    // Curve elements in double precision from the deflection in radians.
    void tinhthongsodcnam(double R, double goc, double& P, double& T, double& K2) const;
    void tinhthongsodcnam(double R, double goc, double L, double& P, double& T, double& K2) const;
    int hesogoccua_dt_vgoc(double x1, double y1, double x2, double y2, double& k) const;
    // The arc's centre from its two tangents; says so in a box when not found (0).
    int tinhtoado_tamduongtron(double xA, double yA, double xB, double yB, double xT1, double yT1, double xT2,
                               double yT2, double& xO, double& yO) const;

    // dmb: numbers the polylines picked as pieces of the route's centre line.
    void dinhnghiatimtuyenthietke_dmb();
    // Labels every numbered piece; next becomes the largest number plus 1.
    void vethututimduong(int& next);
    // cn: a curve between two picked tangents of the plan.
    void duongcongnamsieucaomorong_cn();
    // tcn, scn, xcn: the route's curve list edited on the drawn profile.
    void taosuaduongcongnam();
    void suaduongcongnam();
    void xoaduongcongnam();

    // Fills the 113 layer names of the current route into CData::tenlayer and
    // creates the route's 116 layers that the drawing does not have yet.
    void taolayerchobanve();
    // PLINETYPE 2; the text style "VemoRika" created when missing and made current.
    void taocacthongsobandauchobanve();
    // Creates the layer, on (taolayer) or off (taolayer_an), when the drawing has none of that name.
    void taolayer(const lv::Str& ten, std::uint16_t mau);
    void taolayer_an(const lv::Str& ten, std::uint16_t mau);

    // The pavement text of a station at chainage x with the curve's
    // superelevation and widening applied, and its left and right crossfall
    // texts: the station record's operation of the same arguments.
    lv::Str apmorongsieucaochocatngang(float x, lv::Str matduongcoc, float lmid, float r, lv::Str goc, float lct,
                                       float lsc, lv::Str matduongcong, lv::Str morong, lv::Str sieucao, int rephai,
                                       int retrai, int morongcahaiben, int morongbung, int moronglung,
                                       lv::Str& idoctrai, lv::Str& idocphai) const;

    // The 113 name formats ("...%d") and colours of the route's layers, by slot.
    struct LopTuyen {
        const char* mauTen;
        std::uint16_t mau;
    };
    static const LopTuyen kLopTuyen[113];

private:
    void taoLop(const lv::Str& ten, std::uint16_t mau, bool tat);
};
