// Station position lines on one centre-line piece: every station of the
// spacing that lies on the piece and in the staking range, and on a straight
// its two ends.
#include <algorithm>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

// A piece's chainages and the staking range, in metres.
struct PhamVi {
    Str dau, cuoi;
    double s0, s1, a, b;
    bool chua(double g) const { return a - 0.01 < g && g < b + 0.01 && s0 - 0.01 < g && g < s1 + 0.01; }
    bool trongKhoang(double g) const { return a - 0.01 < g && g < b + 0.01; }
};

PhamVi docPhamVi(Polyline& thanh, const Str& tu, const Str& den, bool inThongBao) {
    CDocData& doc = layCDocData();
    PhamVi pv{};
    doc.docxdatalytrinh(&thanh, pv.dau, pv.cuoi);
    if (inThongBao)
        lv::cad::commandLine().printf("\nDoc duoc xdata LYTRINH co ltdauthanh = %s ltcuoithanh %s", pv.dau, pv.cuoi);
    pv.s0 = doc.laylytrinhtuchuoi(pv.dau);
    pv.s1 = doc.laylytrinhtuchuoi(pv.cuoi);
    pv.a = doc.laylytrinhtuchuoi(tu);
    pv.b = doc.laylytrinhtuchuoi(den);
    return pv;
}

// Lines at every station of the spacing within the piece and the range.
Str datCacCoc(htcamcoccatngangtrentuyen& lop, const ThanhTimTuyen& thanh, const PhamVi& pv, Str chay) {
    const CDocData& doc = layCDocData();
    const double tyle = static_cast<double>(layCData().tylebandodiahinh);
    double g = doc.laylytrinhtuchuoi(chay);
    // More lines than the station commands' lists hold (a piece of a 1e308
    // coordinate) would be drawn for ever: none are, and the user is told.
    const double khoang = static_cast<double>(layCData().khoangcachcoc);
    const double soCoc = (std::min(pv.s1, pv.b) - g) / khoang;
    if (pv.chua(g) && !(soCoc <= htcamcoccatngangtrentuyen::kSoVachToiDa)) {
        lv::cad::commandLine().print(lv::format(u"\nThanh tim đường cần hơn %d cọc trong phạm vi cắm, quá số trắc "
                                                u"ngang chương trình quản lý: kiểm tra tọa độ tim đường",
                                                htcamcoccatngangtrentuyen::kSoVachToiDa));
        return chay;
    }
    while (pv.chua(g)) {
        Point3d p;
        double goc = 0;
        thanh.diemVaHuong((g - pv.s0) / tyle * 1000.0, p, goc);
        vevachtracngang(p, goc, chay, -1, Str("khongten"));
        chay = lop.lytrinhcoctieptheo(chay);
        const double sau = doc.laylytrinhtuchuoi(chay);
        // A spacing too small to move the chainage on would never end.
        if (!(sau > g)) break;
        g = sau;
    }
    return chay;
}

} // namespace

Str htcamcoccatngangtrentuyen::vevitricatngang_duongthang(Polyline& thanh, Str tu, Str den, Str chay) {
    const PhamVi pv = docPhamVi(thanh, tu, den, true);
    const ThanhTimTuyen t(thanh);
    Point3d v0{0, 0, 0}, v1{0, 0, 0};
    // A piece has two vertices at least.
    (void)thanh.getPointAt(0, v0);
    (void)thanh.getPointAt(std::max(thanh.numVerts() - 1, 0), v1);
    const double goc = gochuong(v0, v1) - kGocVuongVach;
    if (pv.trongKhoang(pv.s0)) vevachtracngang(v0, goc, pv.dau, -1, Str("khongten"));
    chay = datCacCoc(*this, t, pv, chay);
    if (pv.trongKhoang(pv.s1)) vevachtracngang(v1, goc, pv.cuoi, -1, Str("khongten"));
    return chay;
}

Str htcamcoccatngangtrentuyen::vevitricatngang_duongcongtron(Polyline& thanh, Str tu, Str den, Str chay) {
    const PhamVi pv = docPhamVi(thanh, tu, den, true);
    return datCacCoc(*this, ThanhTimTuyen(thanh), pv, chay);
}

Str htcamcoccatngangtrentuyen::vevitricatngang_duongcongchuyentiep(Polyline& thanh, Str tu, Str den, Str chay) {
    const PhamVi pv = docPhamVi(thanh, tu, den, false);
    return datCacCoc(*this, ThanhTimTuyen(thanh), pv, chay);
}
