#pragma once
// Cut and fill hatching of the cross-section drawings: the strip x1..x2
// between line A (a1 at x1, a2 at x2) and line B (b1, b2), in device
// coordinates, filled with pattern kieu (1..14; 1..3 for the cut and fill
// parts) of the PDF, screen or print set. An unknown pattern fills with the
// brush the caller selected. A null context draws nothing.
namespace lv::gdi {
class DC;
}

namespace kertavo {

// The whole strip.
void tomaupolygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu, int manhinh,
                  int pdf);
// Only where A is on or above B (the fill when A is the design line).
void tomau_dap_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                       int manhinh, int pdf);
// Only where B is on or above A (the cut).
void tomau_dao_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                       int manhinh, int pdf);

} // namespace kertavo
