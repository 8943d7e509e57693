#pragma once
// What the cross-section form and the batch design form share of their
// controls: the nine boxes from the design elevation to the fill slopes,
// exchanged in one order, and the two ditch columns (each side's design switch
// and its four boxes, with the texts in the VNI units of the VNI-font pages).
// Each form lays them out in its own places.
#include "ui/dialog.h"

namespace kertavo {

// Boxes 1072 to 1080 with the members of the same names of either form.
template <class Form>
void exchangeCaoDoVaLe(lv::ui::DataExchange& dx, Form& f) {
    dx.number(1072, f.caodothietke);
    dx.number(1073, f.lechtam);
    dx.text(1074, f.chuoimatduong);
    dx.number(1075, f.rongletrai);
    dx.number(1076, f.docletrai);
    dx.number(1077, f.ronglephai);
    dx.number(1078, f.doclephai);
    dx.number(1079, f.mnentrai);
    dx.number(1080, f.mnenphai);
}

struct CotRanh {
    int chon;        // the side's design switch
    const char* chu; // its caption
    int o[4];        // bottom width, bottom elevation, left side slope, right side slope
};

inline constexpr CotRanh kCotRanh[2] = {{1093, "Thieát keá raõnh traùi", {19041, 1105, 1103, 1101}},
                                        {1094, "Thieát keá raõnh phaûi", {19042, 1110, 1107, 1109}}};

// The labels of the four boxes, in the order of `CotRanh::o`.
inline constexpr const char* kNhanRanh[4] = {"Beà roäng ñaùy raõnh", "Cao ñoä ñaùy raõnh", "Ñoä doác beân traùi (m)",
                                             "Ñoä doác beân phaûi (m)"};

} // namespace kertavo
