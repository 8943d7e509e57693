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
    int ghidaodapmdmr = 1;
    Str tdaodapmd{"MÑ (Ñaøo/Ñaép) "};
    Str tdaodapmr{"MR (Ñaøo/Ñaép) "};
    int ghidaodapngoai = 1;
    Str tdaodapngoai{"PN (Ñaøo/Ñaép)"};
    Str tvet{"S veùt "};
    int ghidanhcap = 1;
    Str tdanhcap{"S caáp "};
    int ghivlmdvlmr = 1;
    Str tvlmd{"W vlmd "};
    Str tvlmr{"W vlmr "};
    int ghigiacole = 1;
    Str tgiacole{"S gia coá leà"};
    int veduongtntk = 1;
    Str tduongtk{"Ñöôøng Thieát Keá "};
    Str tduongtn{"Ñöôøng Töï Nhieân "};
    int ghityle = 1;
    Str ttyle{"Tyû Leä (X,Y)"};
    int ghivetchitiet = 1;
    Str tveth{"Veùt H="};
    Str tap{"Ap="};
    Str tat{"At="};
    int ghicapchitiet = 1;
    Str tcap{"Caáp "};
    Str tb{"B="};
    Str tgoc{"Goùc="};
    int ghitongdao = 1;
    Str ttongdao{"S toång ñaøo "};
    int ghitongdap = 1;
    Str ttongdap{"S toång ñaép "};
    Str donvidientich{" (m²)"};
    int ghihieucd = 1;
    int ghimorong = 1;
    int ghisieucao = 1;
    std::array<Str, 6> tduongcong{Str("R="), Str("Goùc I="), Str("Lct="), Str("Lsc="), Str("Wmr="), Str("Isc=")};

    GhiChuTracNgang& ghiChuTracNgang() { return *this; }
    const GhiChuTracNgang& ghiChuTracNgang() const { return *this; }
};

} // namespace lv::duan
