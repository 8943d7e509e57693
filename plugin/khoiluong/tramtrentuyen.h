#pragma once
// The stations of the current route that its centre line holds. A drawing an
// earlier build left can keep a station at a chainage the route no longer
// has (a cc station after tsdh moved the start): what runs over the stations
// leaves it out, so that no interval spans road that is not there, and names
// it; its section and design stay in the records for psc to mend.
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
    bool tatCa() const { return ngoai.empty(); }
};

TramTrenTuyen tramTrenTuyen(const CDocData& doc);

// Names the stations off the route on the command line, and that psc puts
// them back on it; with khongTinh, that what runs over the stations left them
// out. Nothing when there are none.
void baoTramNgoaiTuyen(const std::vector<lv::Str>& ngoai, bool khongTinh);
