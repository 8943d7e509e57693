#pragma once
// The horizontal-curve object. Here: the operations that prepare a drawing for
// the current route (its layer set, the text style and the polyline setting).
// They use no member of the object; callers make one on the stack, call an
// operation and drop it. The curve dialog and commands come with their feature.
#include <cstdint>

#include "text/str.h"

class tdhtsuaduongcongnam {
public:
    tdhtsuaduongcongnam() = default;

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
