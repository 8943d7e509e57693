#pragma once
// The pavement grid in slope form (offset, crossfall %, code) and in
// elevation form (offset, elevation, code), chained from the design elevation
// at the centre line. The elevation dialog derives from this class; the
// profile rebuilds of both programs call the ditch insertion directly.
#include "text/str.h"
#include "tracngang/quytacluoi.h"

namespace lv::tracngang {

class MatDuongCaoDo {
public:
    // The grid rules its rows are sorted by.
    QuyTacLuoi luoi;

    // Slope form to elevation form into chuoira (emptied first). With
    // chenranhtrai set the row coded "R" shows caododayranhtrai instead of
    // its computed elevation; with chenranhphai the row coded "M" shows
    // caododayranhphai.
    void chuyentudodoc_vecaodo(int chenranhtrai, int chenranhphai, float caododayranhtrai, float caododayranhphai,
                               Str caodotk, Str chuoivao, Str& chuoira) const;
    // Elevation form to slope form.
    Str chuyensltucaodo_vedodoc(Str caodotk, Str chuoivao) const;
    // Tidies an elevation grid typed by hand and sorts it by offset.
    Str xulychuoichodep(Str chuoivao) const;
    // Moves the "R" (or "M") point to the ditch bottom, keeping the other
    // points at their elevations; returns the slope form.
    Str chencaodoranhvaochuoitk(int chenranhtrai, int chenranhphai, float caododayranhtrai, float caododayranhphai,
                                Str caodotk, Str chuoivao) const;
};

} // namespace lv::tracngang
