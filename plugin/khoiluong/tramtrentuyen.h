#pragma once
// The stations of the current route that its centre line holds. A section
// can stand at a chainage the route no longer has: a cc station an earlier
// build left after tsdh moved the start, or every section after tsdh and psc
// until bdtntd cuts them again. What runs over the stations leaves it out, so
// that no interval spans road that is not there, and names it with what mends
// it: psc where a station line still carries its chainage (it moves the line
// onto the route), bdtntd where none does. Its section and design stay in
// the records.
#include <vector>

#include "text/str.h"

class CDocData;

struct TramTrenTuyen {
    // The stations on the route (1..sotracngang), in order, when some are
    // not (tatCa() false); empty when every station is on it or the drawing
    // has no centre line to judge by.
    std::vector<int> tram;
    // The stations left out, as the notices name them.
    std::vector<lv::Str> ngoai;
    // Whether a station line still carries the chainage of one of those left
    // out: psc, not bdtntd, is what comes first.
    bool quaPsc = false;
    bool tatCa() const { return ngoai.empty(); }
};

TramTrenTuyen tramTrenTuyen(const CDocData& doc);

// Names the stations off the route on the command line, and the command that
// mends them (psc or bdtntd, as quaPsc says); with khongTinh, that what runs
// over the stations left them out. Nothing when there are none.
void baoTramNgoaiTuyen(const TramTrenTuyen& tram, bool khongTinh);
