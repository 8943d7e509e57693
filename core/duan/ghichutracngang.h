#pragma once
// The annotation rows of the cross-section sheet as a project stores them:
// each row's switch with its caption texts, the line labels, the area unit and
// the curve captions. Both programs hold the same rows with the same new-project
// values; their records derive from this group so every field keeps its name
// (`doc.tvet`), and a whole group is copied with one assignment.
//
// `ghivet`, the switch of the stripping row, is not stored in a project and
// stays in each program's record; `ghidaokhuon` / `tdaokhuon` are set
// differently by the two programs and stay there too.
#include <array>

#include "text/str.h"

namespace lv::duan {

struct GhiChuTracNgang {
    // The rows' switches: a row is written when 1.
    int ghidaodapmdmr = 1, ghidaodapngoai = 1, ghidanhcap = 1, ghivlmdvlmr = 1, ghigiacole = 1, veduongtntk = 1,
        ghityle = 1, ghivetchitiet = 1, ghicapchitiet = 1, ghitongdao = 1, ghitongdap = 1, ghihieucd = 1, ghimorong = 1,
        ghisieucao = 1;
    // The captions, row by row; `tvet` is the caption of the stripping row.
    Str tdaodapmd{"MÑ (Ñaøo/Ñaép) "}, tdaodapmr{"MR (Ñaøo/Ñaép) "}, tdaodapngoai{"PN (Ñaøo/Ñaép)"}, tvet{"S veùt "},
        tdanhcap{"S caáp "}, tvlmd{"W vlmd "}, tvlmr{"W vlmr "}, tgiacole{"S gia coá leà"};
    Str tduongtk{"Ñöôøng Thieát Keá "}, tduongtn{"Ñöôøng Töï Nhieân "}, ttyle{"Tyû Leä (X,Y)"};
    Str tveth{"Veùt H="}, tap{"Ap="}, tat{"At="}, tcap{"Caáp "}, tb{"B="}, tgoc{"Goùc="};
    Str ttongdao{"S toång ñaøo "}, ttongdap{"S toång ñaép "}, donvidientich{" (m²)"};
    std::array<Str, 6> tduongcong{Str("R="), Str("Goùc I="), Str("Lct="), Str("Lsc="), Str("Wmr="), Str("Isc=")};

    GhiChuTracNgang& ghiChuTracNgang() { return *this; }
    const GhiChuTracNgang& ghiChuTracNgang() const { return *this; }
};

} // namespace lv::duan
