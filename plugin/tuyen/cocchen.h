#pragma once
// The stations put in with cc after the centre line changed before them.
#include <map>

#include "cad/types.h"
#include "dauvachtracngang.h"

// Every station line put in with cc (named, unnamed, or unnamed by an earlier
// build) is made to say where it stands on the centre line as its pieces'
// chainages now run: one put in at a typed chainage moves to that chainage
// while a piece holds it; one put in at a picked point (or by an earlier
// build, which kept no way to tell), or at a typed chainage the route no
// longer holds, stays at its place, or at the nearest point of the centre
// line when the line no longer passes there, and takes its chainage there.
// Name and kind stay. A line whose chainage changes keeps the old station it
// stands for (tram, read before the staking changed any line) as the one the
// sections know it by. Each line changed is named on the command line.
void capnhatcocchen(const std::map<lv::cad::ObjectId, LyTrinhCu>& tram);
