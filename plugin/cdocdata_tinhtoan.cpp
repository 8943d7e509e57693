// The plug-in's binding of the cross-section computation: the station's
// entries of the record's arrays in, the record's working area and the
// station's plan values out, messages as modal boxes. The computation is the
// desktop program's, built in double precision with the plug-in's tolerances.
#include "cdocdata.h"
#include "hopthongbao.h"
#include "tracngang/banghi.h"
#include "tracngang/tinhtoantracngang.h"

void CDocData::tinhtoantracngang(int i) { tinhtoantracngang(i, kertavo::hopThongBao()); }

void CDocData::tinhtoantracngang(int i, const lv::ThongBao& thongBao) {
    // Only stations 1..749 exist; entry 0 is the template, not a station.
    if (i < 1 || i > kSoTracNgangToiDa) return;
    const auto k = static_cast<size_t>(i);
    lv::tracngang::GiaTriTuyen<double> gt;
    lv::tracngang::tinhToanTracNgang<double, lv::tracngang::BanPlugIn>(lv::tracngang::dauVaoTuBanGhi<double>(*this, k),
                                                                       ketquatracngang, gt, thongBao);
    // The per-station plan values are stored in single precision.
    lv::tracngang::ghiGiaTriTuyen(*this, k, gt);
}
