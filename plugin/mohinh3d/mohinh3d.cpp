// 3dht: the 3D model of the current route. The centre line and the position
// lines are laid out flat from the drawing origin on the 3D layers, the
// corridor is lofted between the stations, the curve labels are lifted to the
// natural ground, and the view is turned to an orbiting south-west isometric.
#include "mohinh3d/mohinh3d.h"
#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "khelop.h"

using lv::Str;

void caodotunhientheolytrinh(const CData& data, double lytrinh, double& caodo) {
    const CDocData& doc = layCDocData();
    caodo = 1000.0;
    for (int i = 1; i < data.sococtd; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        double y = 0;
        if (doc.chotoadox_tinhcaodoy(lytrinh, data.lytrinhcoctd[a], data.caodotntaicoc[a], data.lytrinhcoctd[b],
                                     data.caodotntaicoc[b], y)) {
            caodo = y;
            return;
        }
    }
}

namespace {

// A model drawn before is taken away first, so that a new run does not pair
// its centre-line pieces and stations with the old ones.
void xoaMoHinhCu() {
    CDocData& doc = layCDocData();
    for (int lop : {81, 82, 83, 84, 85, 86, 92}) doc.xoadoituongtheolayer(Str("POLYLINE"), binhdo::lop(lop));
    for (int lop : {90, 91}) doc.xoadoituongtheolayer(Str("LWPOLYLINE"), binhdo::lop(lop));
    for (int lop : {87, 88, 89}) {
        doc.xoadoituongtheolayer(Str("POLYLINE"), binhdo::lop(lop));
        doc.xoadoituongtheolayer(Str("TEXT"), binhdo::lop(lop));
    }
    doc.xoadoituongtheolayer(Str("POLYLINE"), binhdo::lop(kLopBdDuongGhiChu));
}

} // namespace

void htbinhdothongso::xemhientrangmatbang3d() {
    CData& data = layCData();
    {
        httracdocthongso td;
        td.tnvetaitim = data.tnvetaitim;
        td.tinhtoantd();
    }
    if (!deNghiPhamViVaHoi()) return;
    xoabinhdo();
    xoaMoHinhCu();
    lv::cad::Host& h = lv::cad::host();
    h.queueExpression(Str("(command \"-VIEW\" \"_SWISO\")"));
    h.queueExpression(Str("(command \"_VSCURRENT\" \"REALISTIC\")"));
    h.queueExpression(Str("(command \"_3DORBIT\")"));
    tinhtoadocacdinhbd(0.0, 0.0);
    const Str lopTim = binhdo::lop(kLopTimTuyen3d);
    vetimtuyen(lopTim);
    timtimduongroivethanhtracngang(data.tylebinhdo, lopTim, binhdo::lop(kLopViTriCatNgang3d));
    apCDTNghitencocghichuvacacduongnoi_3d(data.tylebinhdo, binhdo::lop(kLopViTriCatNgang3d),
                                          binhdo::lop(kLopDuongGhiChu3d), binhdo::lop(kLopGhiChuTenCoc3d),
                                          binhdo::lop(kLopGhiChuLyTrinh3d));
    const CData& ban = data;
    ghichuduongcongbinhdo(lopTim, [&ban](double lytrinh) {
        double z = 1000.0;
        caodotunhientheolytrinh(ban, lytrinh, z);
        return z;
    });
}
