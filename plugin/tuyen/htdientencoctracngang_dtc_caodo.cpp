// acd: the stations' surveyed natural ground on the terrain plan, as 3D
// points with their elevations along each station position line.
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dsvachtracngang.h"
#include "htdientencoctracngang_dtc.h"
#include "khelop.h"
#include "vachtracngang.h"

using lv::Str;

void htdientencoctracngang_dtc::apcaaodotrenbandodiahinh() {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    // The lines are read, and refused when too many, before the old points go.
    std::vector<VachTN> ds;
    if (!laycacvachtracngang(kSoVachCaoDo, ds)) return;
    doc.xoadoituongtheolayer(Str("TEXT"), data.tenlayer[kLopTextCdPhanDiaHinh]);
    doc.xoadoituongtheolayer(Str("POINT"), data.tenlayer[kLopCdPhanDiaHinh]);

    std::vector<CDocData::VachTram> tim;
    tim.reserve(ds.size());
    for (const VachTN& v : ds) tim.push_back({v.lytrinh, v.ten, v.so});
    const std::vector<int> tram = doc.timtracngangcuacacvach(tim);
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (std::size_t j = 0; j < ds.size(); ++j) {
        const VachTN& v = ds[j];
        if (!db) continue;
        lv::cad::Point3d v0, v1;
        {
            const lv::cad::Opened<lv::cad::Polyline> pl(*db, v.id, lv::cad::OpenMode::Read);
            if (!pl) continue;
            // A station line or route piece has two vertices at least.
            (void)pl->getPointAt(0, v0);
            (void)pl->getPointAt(1, v1);
        }
        const int k = tram[j];
        if (k <= 0 || k > doc.sotracngang) continue;
        binhdo::veCaoDoTuNhien(doc.tunhien[static_cast<size_t>(k)], {v.x, v.y}, gochuong(v0, v1), data.tylebandodiahinh,
                               data.tenlayer[kLopTextCdPhanDiaHinh], data.tenlayer[kLopCdPhanDiaHinh]);
    }
}
