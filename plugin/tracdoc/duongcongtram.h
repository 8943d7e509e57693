#pragma once
// The route's horizontal curves carried into the stations as the profile
// computation does it: the curve list tidied (in order of middle chainage, of
// two middles closer than 1.1 m the later kept, deleted rows and rows without
// a deflection dropped), every station's curve fields cleared, then each
// curve's elements written into the stations that lie on it. A command that
// rebuilds the stations and the curves and may stop before the profile is
// drawn writes them itself, so the records never pair the new stations with
// the old route's curves.
class CData;
class CDocData;

namespace tracdoc {

void gonDuongCong(CData& d, const CDocData& doc);
void apDuongCongVaoTram(CData& d, CDocData& doc);

// Both, in that order.
void ghiDuongCongVaoTram(CData& d, CDocData& doc);

} // namespace tracdoc
