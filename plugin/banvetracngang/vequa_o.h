#pragma once
// One cell of a cross-section sheet while it is drawn: where it lies, how a
// section point maps into it, and the records every element group reads.
// The element groups drawn after the natural ground are free functions over
// it, so that each can be drawn from a work area a test fills by hand.
#include <cstddef>

#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "tomaukhoang.h"

namespace banvetracngang {

struct O {
    const httracngangthongso& bt; // the sheet's working copies: sizes, bands, text height, structure hatches
    CDocData& doc;
    const CData& data;
    int i;   // the station
    AnhXa m; // the cell's centre line and bottom edge, and the mapping into the cell

    // The cell at (x, y) of the sheet, mapped with the record's scales and the
    // datum of the station computed last.
    static O tai(const httracngangthongso& bt, CDocData& doc, const CData& data, int i, double x, double y) {
        return O{bt, doc, data, i,
                 AnhXa{x, y, static_cast<double>(bt.tongcaokhung), doc.ketquatracngang.thongsotinh.mucsosanh,
                       doc.tylengang, doc.tyledung}};
    }

    const lv::tracngang::KetQuaTracNgang<double>& kq() const { return doc.ketquatracngang; }
    double x() const { return m.x; }
    double y() const { return m.y; }
    double X(double offset) const { return m.X(offset); }
    double Y(double elevation) const { return m.Y(elevation); }
    const lv::Str& lop(int slot) const { return data.tenlayer[static_cast<std::size_t>(slot)]; }
    double h() const { return bt.caochutracngang; }
    std::size_t si() const { return static_cast<std::size_t>(i); }
};

// Element groups 15 to 22, in drawing order.
void veKetCauMatDuong(const O& o);  // existing-pavement and widening structure layers
void veKetCauDuoiBoVia(const O& o); // the structure under the kerbs
void veBacKetCau(const O& o);       // structure steps beyond the pavement edges
void veGhiThietKe(const O& o);      // design points in the band table, existing surface
void veRanhRieng(const O& o);       // separate side ditches beyond a berm
void veTimCu(const O& o);           // the surveyed centre line
void veGhiChu(const O& o);          // annotation rows and curve notes
void veCong(const O& o);            // transverse culvert; stores the pipe segments in the work area

} // namespace banvetracngang
