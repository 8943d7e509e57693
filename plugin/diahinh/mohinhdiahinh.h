#pragma once
// The terrain model in the drawing: its faces, and the boundary a user picks
// to choose the points it is built from.
#include <vector>

#include "cad/entities.h"
#include "diahinh/delaunay.h"

// One three-corner face per model triangle on "LVRLUOITAMGIAC", corners given
// back to the drawing as (y, x, z).
void drawFaces(const lv::diahinh::CDelaunay& model);

// The vertices of the boundary as a closed window polygon: its first vertex
// repeated at the end unless the last lies within 0.001 of it.
std::vector<lv::cad::Point2d> taodagiacchon(const lv::cad::Polyline& boundary);
