// tdc: the coordinate table of the route's stations on the terrain plan.
#include <vector>

#include "binhdo/bangtoadococ.h"
#include "cad/host.h"
#include "cad/input.h"
#include "dsvachtracngang.h"
#include "htdientencoctracngang_dtc.h"

using lv::Str;

// The station lines are read before the prompt, so a failed read ends without asking for a point,
// and a cancelled pick draws nothing. Rows keep the order of the list.
void htdientencoctracngang_dtc::xuatbangtoadococ() {
    std::vector<VachTN> ds;
    if (!laycacvachtracngang(kSoVachToiDa, ds)) return;
    lv::cad::Point3d P;
    if (lv::cad::input().getPoint(Str(u"\nChọn điểm bắt đầu vẽ bảng tọa độ cọc : "), P) != lv::cad::InputStatus::Normal)
        return;
    std::vector<DongToaDoCoc> coc;
    coc.reserve(ds.size());
    for (const VachTN& v : ds) coc.push_back({v.x, v.y, v.lytrinh, v.ten});
    vebangtoadococ(P, coc);
}
