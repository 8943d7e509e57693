#pragma once
// The two ditch columns of the cross-section form and of the plug-in's page of
// the batch design form: each side's design switch and its four boxes, with
// the texts in the VNI units of those forms' font. The forms lay them out each
// in their own places.
namespace kertavo {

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
