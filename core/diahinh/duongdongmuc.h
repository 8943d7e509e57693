#pragma once
// Contour lines of the terrain model, free of any window: the start level of
// an interval, and the tracing of every level triangle by triangle into the
// segment file, with the pieces of each level joined into lines for the line
// file.
#include <functional>
#include <span>

#include "diahinh/hinhhoc.h"

namespace lv::diahinh {

// At most this many pieces are kept per level, and this many levels per run.
inline constexpr int kToiDaDoanDongMuc = 12508;
inline constexpr int kToiDaMucDongMuc = 12508;

// First level of a run from the lowest elevation and the interval (m): one
// metre below it, rounded, for the intervals up to 1 m; the next whole
// multiple of 2 or 5 below it for those intervals; the lowest elevation itself
// for any other interval.
float mucdongmucdautien(float thapnhat, float buoc);

struct KetQuaDongMuc {
    int somuc = 0;       // levels traced
    bool hetmuc = false; // stopped at the level limit, or the level no longer grew
};

// Traces the levels z0, z0 + buoc, ... (the first always, the others while
// below caonhat) through the triangles; every piece is written to doan as a
// segment record, every joined line to duong as a start record and point
// records. trandoan is called once for each level with more pieces than kept.
KetQuaDongMuc veduongdongmuc(std::span<const tamgiac> tg, float z0, float caonhat, float buoc, lv::TextFileWriter& doan,
                             lv::TextFileWriter& duong, const std::function<void(float z)>& trandoan);

} // namespace lv::diahinh
