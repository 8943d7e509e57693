#pragma once
// The sample project: 1.2 km of a two-lane road with natural ground, grade
// points with vertical curves, two horizontal curves and datum levels.
#include "lumviradoc.h"

namespace makesample {

// Fills a new project (after OnNewDocument) with the sample road.
void lapDuAnMau(ClumviraDoc& d);

// Design elevation of the sample grade line at a chainage, vertical curves included.
double caoDoThietKe(double s);
// Natural elevation of the sample ground at a chainage and an offset.
double caoDoTuNhien(double s, double offset);

} // namespace makesample
