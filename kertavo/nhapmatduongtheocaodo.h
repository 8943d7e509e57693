#pragma once
// Design of the pavement by elevations: the pavement rows converted between
// the slope form (offset, crossfall %, code) and the elevation form (offset,
// elevation, code), chained from the design elevation at the centre line.
// The conversions need no window; the profile rebuild calls the ditch
// insertion on an object that is never shown.
#include "text/str.h"
#include "tracngang/quytacluoi.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::tracngang::QuyTacLuoi;

using lv::Str;

class nhapmatduongtheocaodo : public lv::ui::Dialog {
public:
    nhapmatduongtheocaodo();

    // The grid rules its rows are sorted by.
    QuyTacLuoi luoi;

    Str caodothietke;  // design elevation at the centre line (edit 1072)
    Str chuoicaodo;    // pavement rows in elevation form (grid 1074)
    Str chuoimatduong; // pavement rows in slope form; rewritten when the window closes

    int DoModal() { return doModal(); }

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

    void OnKillfocusMatduong();

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void onDestroy() override;
};

} // namespace kertavo
