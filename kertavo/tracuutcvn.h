#pragma once
// The horizontal-curve values of the highway design standard TCVN 4054:2005:
// superelevation, transition and run-off lengths by design speed and radius,
// and the widening by radius and design vehicle. All values are constants of
// the lookup; nothing is read from a file.
#include <array>
#include <vector>

#include "text/str.h"

namespace kertavo::tcvn4054 {

using lv::Str;

// Design speeds of the speed list, by list position.
inline constexpr std::array<int, 7> kVanToc = {20, 30, 40, 60, 80, 100, 120};
// "20 km/h" ... "120 km/h".
Str tenVanToc(int position);
// List position of a speed; -1 for a speed not in the list.
int viTriVanToc(int vantoc);

// What the lookup reads and writes; the outputs keep their values where the
// tables give nothing (an unlisted speed, a negative radius).
struct TraCuu {
    int vantocthietke = 60;
    int solanxe = 2;
    float bankinh = 0;
    int xecon = 1, xetai = 0, xemoocty = 0;
    Str sieucao; // "2".."8" or empty
    float lchuyentiep = 0;
    float lnoisieucao = 0;
    Str morong; // "%.1f" of the whole pavement's widening
};

// Looks the curve up; the notices for the user come back in order.
std::vector<Str> traCuu(TraCuu& t);

} // namespace kertavo::tcvn4054
