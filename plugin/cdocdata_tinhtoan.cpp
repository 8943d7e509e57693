// The plug-in's binding of the cross-section computation: the station's
// entries of the record's arrays in, the record's working area and the
// station's plan values out, messages as modal boxes. The computation is the
// desktop program's, built in double precision with the plug-in's tolerances.
#include "cdocdata.h"
#include "tracngang/tinhtoantracngang.h"
#include "ui/prompt.h"

using lv::tracngang::DauVaoMatCat;
using lv::tracngang::GiaTriTuyen;

namespace {

DauVaoMatCat<double> dauVao(const CDocData& d, size_t i) {
    DauVaoMatCat<double> v;
    v.lytrinhkm = d.lytrinhkm[i];
    v.lytrinhm = d.lytrinhm[i];
    v.tunhien = d.tunhien[i];
    v.mucsosanh = d.mucsosanh[i];
    v.caodothietke = d.caodothietke[i];
    v.lechtam = d.lechtam[i];
    v.matduong = d.matduong[i];
    v.bletrai = d.bletrai[i];
    v.iletrai = d.iletrai[i];
    v.blephai = d.blephai[i];
    v.ilephai = d.ilephai[i];
    v.dayboviatrai = d.dayboviatrai[i];
    v.dayboviaphai = d.dayboviaphai[i];
    v.mnentrai = d.mnentrai[i];
    v.mnenphai = d.mnenphai[i];
    v.bthemtrai = d.bthemtrai[i];
    v.bthemphai = d.bthemphai[i];
    v.ranhtrai = d.ranhtrai[i];
    v.ranhphai = d.ranhphai[i];
    v.ranhtrai_docphai = d.ranhtrai_docphai[i];
    v.ranhtrai_doctrai = d.ranhtrai_doctrai[i];
    v.ranhtrai_caododay = d.ranhtrai_caododay[i];
    v.ranhtrai_rongday = d.ranhtrai_rongday[i];
    v.ranhphai_doctrai = d.ranhphai_doctrai[i];
    v.ranhphai_docphai = d.ranhphai_docphai[i];
    v.ranhphai_caododay = d.ranhphai_caododay[i];
    v.ranhphai_rongday = d.ranhphai_rongday[i];
    v.vethuuco_day = d.vethuuco_day[i];
    v.vethuuco_themtrai = d.vethuuco_themtrai[i];
    v.vethuuco_themphai = d.vethuuco_themphai[i];
    v.danhcap_doc = d.danhcap_doc[i];
    v.danhcap_rong = d.danhcap_rong[i];
    v.vlmatduonghh = d.vlmatduonghh[i];
    v.vlmorong = d.vlmorong[i];
    v.giacole_daytrai = d.giacole_daytrai[i];
    v.giacole_dayphai = d.giacole_dayphai[i];
    v.giacole_rongtrai = d.giacole_rongtrai[i];
    v.giacole_rongphai = d.giacole_rongphai[i];
    v.daokhuon = d.daokhuon[i];
    v.daokhuon_hstrai = d.daokhuon_hstrai[i];
    v.daokhuon_hsphai = d.daokhuon_hsphai[i];
    v.daokhuon_rongtrai = d.daokhuon_rongtrai[i];
    v.daokhuon_rongphai = d.daokhuon_rongphai[i];
    v.daokhuon_caododay = d.daokhuon_caododay[i];
    v.congngang = d.congngang[i];
    v.cong_caodotdphai = d.cong_caodotdphai[i];
    v.cong_caodotdtrai = d.cong_caodotdtrai[i];
    v.cong_lechtim = d.cong_lechtim[i];
    v.cong_dodoc = d.cong_dodoc[i];
    v.cong_kcmieng = d.cong_kcmieng[i];
    v.cong_sodot = d.cong_sodot[i];
    v.cong_caotuongcanh = d.cong_caotuongcanh[i];
    v.cong_doctuongcanh = d.cong_doctuongcanh[i];
    v.cong_rongdetd = d.cong_rongdetd[i];
    v.cong_rongdinhtd = d.cong_rongdinhtd[i];
    v.cong_caodetd = d.cong_caodetd[i];
    v.cong_caodinhtd = d.cong_caodinhtd[i];
    v.chantaluytraigannhat = d.chantaluytraigannhat;
    v.chantaluyphaigannhat = d.chantaluyphaigannhat;
    return v;
}

} // namespace

void CDocData::tinhtoantracngang(int i) {
    // Only stations 1..749 exist; entry 0 is the template, not a station.
    if (i < 1 || i > kSoTracNgangToiDa) return;
    const auto k = static_cast<size_t>(i);
    GiaTriTuyen<double> gt;
    const lv::tracngang::ThongBao thongbao = [](const lv::Str& s) { lv::ui::messageBox(s); };
    lv::tracngang::tinhToanTracNgang<double, true>(dauVao(*this, k), ketquatracngang, gt, thongbao);
    // The per-station plan values are stored in single precision.
    cohienhuu[k] = gt.cohienhuu;
    hienhuutrai[k] = static_cast<float>(gt.hienhuutrai);
    hienhuuphai[k] = static_cast<float>(gt.hienhuuphai);
    covaitrai[k] = gt.covaitrai;
    vaitrai[k] = static_cast<float>(gt.vaitrai);
    covaiphai[k] = gt.covaiphai;
    vaiphai[k] = static_cast<float>(gt.vaiphai);
    cochantaluytrai[k] = gt.cochantaluytrai;
    chantaluytrai[k] = static_cast<float>(gt.chantaluytrai);
    cochantaluyphai[k] = gt.cochantaluyphai;
    chantaluyphai[k] = static_cast<float>(gt.chantaluyphai);
}
