#pragma once
// The route's station position lines as the annotation commands read them:
// gathered from the drawing, ordered by chainage, and those lying on the
// point of their neighbour erased.
#include <vector>

#include "cad/types.h"
#include "text/str.h"

struct VachTN {
    lv::cad::ObjectId id;
    double x = 0, y = 0; // the station's point on the centre line
    lv::Str lytrinh;
    int loaicoc = -1;
    lv::Str ten;
    double khoa = 0; // metres of the chainage text
};

// The position lines on the route's station-line layer; false when the drawing has none.
bool chonvachtracngang(std::vector<lv::cad::ObjectId>& chon);

// Every station line of the current route (the notice "Ban chua cam coc..."
// when there is none), in chainage order, equal chainages in drawing order;
// of two lines on one point (within 0.001) a main-point or named line stays,
// else the later one, and the other is erased from the drawing. More than
// gioihan lines: the box of the limit, nothing erased, false.
bool laycacvachtracngang(int gioihan, std::vector<VachTN>& ds);

// How many of the route's sections (the stations of CDocData) stand at no
// station line's chainage, as after a staking that moved the stations; 0 when
// the drawing has no station line. Reads the drawing only.
int demmatcatngoaicoc();
// The command-line line saying so, with the count, when there is one.
void baomatcatngoaicoc();
