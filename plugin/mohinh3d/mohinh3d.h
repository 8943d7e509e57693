#pragma once
// What the steps of the 3D model share.
#include <vector>

#include "binhdo/binhdo_chung.h"
#include "cdata.h"

// The natural-ground elevation at a chainage (metres) from the profile's
// station table: the first segment of neighbouring entries that holds it,
// interpolated; 1000.0 when none does.
void caodotunhientheolytrinh(const CData& data, double lytrinh, double& caodo);

namespace mohinh3d {

// The station a position line stands for (vachTheoLyTrinh finds it); 0 when none.
int tramCuaVach(const binhdo::VachTracNgang& vach);

// At every position line, in table order: the joining line, the station's
// name and its chainage, at the station's design centre elevation.
void veNhanCoc3D(const std::vector<binhdo::VachTracNgang>& vach, const lv::Str& lopDuong, const lv::Str& lopTen,
                 const lv::Str& lopLyTrinh);

} // namespace mohinh3d
