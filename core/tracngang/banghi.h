#pragma once
// The section's entries of a record's per-section arrays, as the computation
// reads them, and the plan values it gives back. The desktop document and the
// plug-in's station record name their arrays alike, so one template serves both.
#include <cstddef>
#include <type_traits>

#include "tracngang/dauvaomatcat.h"
#include "tracngang/ketquatracngang.h"

namespace lv::tracngang {

template <class R, class BanGhi>
DauVaoMatCat<R> dauVaoTuBanGhi(const BanGhi& d, std::size_t i) {
    DauVaoMatCat<R> v;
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

// Writes the plan values into entry i, rounded to the record's own precision.
template <class R, class BanGhi>
void ghiGiaTriTuyen(BanGhi& d, std::size_t i, const GiaTriTuyen<R>& gt) {
    using Thuc = std::remove_reference_t<decltype(d.vaitrai[i])>;
    d.cohienhuu[i] = gt.cohienhuu;
    d.hienhuutrai[i] = static_cast<Thuc>(gt.hienhuutrai);
    d.hienhuuphai[i] = static_cast<Thuc>(gt.hienhuuphai);
    d.covaitrai[i] = gt.covaitrai;
    d.vaitrai[i] = static_cast<Thuc>(gt.vaitrai);
    d.covaiphai[i] = gt.covaiphai;
    d.vaiphai[i] = static_cast<Thuc>(gt.vaiphai);
    d.cochantaluytrai[i] = gt.cochantaluytrai;
    d.chantaluytrai[i] = static_cast<Thuc>(gt.chantaluytrai);
    d.cochantaluyphai[i] = gt.cochantaluyphai;
    d.chantaluyphai[i] = static_cast<Thuc>(gt.chantaluyphai);
}

} // namespace lv::tracngang
