#include "tramtrentuyen.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "khelop.h"
#include "khoiluong/baocao.h"
#include "text/number.h"
#include "tuyen/dsvachtracngang.h"
#include "tuyen/vachtracngang.h"

using lv::Str;

namespace {

// The first and last chainage of the current route's centre-line pieces;
// none without a piece.
std::optional<std::pair<double, double>> dauCuoiTimTuyen() {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return std::nullopt;
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {layCData().tenlayer[kLopTimTuyen]};
    std::vector<lv::cad::ObjectId> chon;
    if (lv::cad::selectAll(*db, loc, chon) != lv::cad::InputStatus::Normal) return std::nullopt;
    std::optional<std::pair<double, double>> ra;
    for (const lv::cad::ObjectId id : chon) {
        lv::cad::Opened<lv::cad::Polyline> thanh(*db, id, lv::cad::OpenMode::Read);
        double s = 0, e = 0;
        if (!thanh || !lytrinhthanh(*thanh, s, e)) continue;
        ra = ra ? std::pair(std::min(ra->first, s), std::max(ra->second, e)) : std::pair(s, e);
    }
    return ra;
}

// Whether a station line carries one of the chainages c, within sai: a line
// that still stands for a section off the route, which psc moves onto it.
bool coVachTai(const std::vector<double>& c, double sai) {
    const std::vector<VachCamCoc> vach = docvachcamcoc();
    return std::any_of(c.begin(), c.end(), [&](double l) {
        const auto v = std::lower_bound(vach.begin(), vach.end(), l - sai,
                                        [](const VachCamCoc& a, double k) { return a.lytrinh < k; });
        return v != vach.end() && v->lytrinh <= l + sai;
    });
}

} // namespace

TramTrenTuyen tramTrenTuyen(const CDocData& doc) {
    TramTrenTuyen ra;
    const int n = std::min(doc.sotracngang, CDocData::kSoPhanTu - 1);
    if (n < 1) return ra;
    const auto tuyen = dauCuoiTimTuyen();
    if (!tuyen) return ra;
    // A station's chainage as its texts show it lies within half their last
    // decimal of the true one; a centimetre covers every setting.
    constexpr double kSai = 0.01;
    std::vector<double> ngoai;
    for (int i = 1; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double c = doc.tinhlytrinhkm(lv::khoiluong::kmNguyen(doc.lytrinhkm[j])) + lv::toDouble(doc.lytrinhm[j]);
        if (tuyen->first - kSai <= c && c <= tuyen->second + kSai) {
            ra.tram.push_back(i);
        } else {
            ra.ngoai.push_back(lv::duan::tenTram(doc.tenmatcat[j], doc.lytrinhkm[j], doc.lytrinhm[j]));
            ngoai.push_back(c);
        }
    }
    if (ra.ngoai.empty()) ra.tram.clear();
    else ra.quaPsc = coVachTai(ngoai, kSai);
    return ra;
}

void baoTramNgoaiTuyen(const TramTrenTuyen& tram, bool khongTinh) {
    if (tram.ngoai.empty()) return;
    lv::cad::commandLine().print(Str(u"\nCác trắc ngang sau nằm ngoài tim tuyến") +
                                 Str(khongTinh ? u", không được tính: " : u": ") + lv::duan::noiTenTram(tram.ngoai) +
                                 Str(tram.quaPsc ? u". Chạy psc để đưa chúng về vị trí trên tim tuyến."
                                                 : u". Chạy bdtntd để cắt lại chúng tại các cọc trên tim tuyến."));
}
