#pragma once
// The table of station coordinates ("BAÛNG TOÏA ÑOÄ COÏC") drawn on layer "0"
// at a point, one row per station in the order given: shared by the plan's
// tdcbd and the terrain plan's tdc.
#include <vector>

#include "cad/types.h"
#include "text/str.h"

struct DongToaDoCoc {
    double x = 0, y = 0;
    lv::Str lytrinh, ten;
};

// Every size a multiple of the note height CData::caochughichudh, numbers with
// CData::solebandodiahinh decimals.
void vebangtoadococ(const lv::cad::Point3d& P, const std::vector<DongToaDoCoc>& coc);
