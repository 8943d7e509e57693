#pragma once
// Walks every per-station array of the station record, for the steps that
// move whole stations (the sort, the delete).
#include "cdocdata.h"

// Calls f on every per-station array of the record.
template <class F>
inline void moiMangTram(CDocData& d, F&& f) {
    f(d.tenmatcat);
    f(d.lytrinhkm);
    f(d.lytrinhm);
    f(d.daucau);
    f(d.mucsosanh);
    f(d.tunhien);
    f(d.caodothietke);
    f(d.lechtam);
    f(d.matduong);
    f(d.bletrai);
    f(d.iletrai);
    f(d.blephai);
    f(d.ilephai);
    f(d.mnentrai);
    f(d.mnenphai);
    f(d.bthemphai);
    f(d.bthemtrai);
    f(d.ranhtrai);
    f(d.ranhphai);
    f(d.ranhtrai_docphai);
    f(d.ranhtrai_doctrai);
    f(d.ranhtrai_caododay);
    f(d.ranhtrai_rongday);
    f(d.ranhphai_doctrai);
    f(d.ranhphai_docphai);
    f(d.ranhphai_caododay);
    f(d.ranhphai_rongday);
    f(d.chuadung27);
    f(d.chuadung28);
    f(d.chuadung29);
    f(d.vethuuco_day);
    f(d.vethuuco_themtrai);
    f(d.vethuuco_themphai);
    f(d.danhcap_doc);
    f(d.danhcap_rong);
    f(d.vlmorong);
    f(d.vlmatduonghh);
    f(d.daokhuon);
    f(d.daokhuon_hstrai);
    f(d.daokhuon_hsphai);
    f(d.daokhuon_rongtrai);
    f(d.daokhuon_rongphai);
    f(d.daokhuon_caododay);
    f(d.giacole_dayphai);
    f(d.giacole_daytrai);
    f(d.giacole_rongphai);
    f(d.giacole_rongtrai);
    f(d.thuocdcnam);
    f(d.dcrephai);
    f(d.dcretrai);
    f(d.bankinhr);
    f(d.idocphai);
    f(d.idoctrai);
    f(d.morongw);
    f(d.gocchuyenhuong);
    f(d.lnoisieucao);
    f(d.lchuyentiep);
    f(d.sieucao);
    // The computed edges travel with their stations, so the plan never draws
    // one station's edges at another until the sections are computed again.
    f(d.cohienhuu);
    f(d.hienhuutrai);
    f(d.hienhuuphai);
    f(d.cochantaluytrai);
    f(d.chantaluytrai);
    f(d.cochantaluyphai);
    f(d.chantaluyphai);
    f(d.covaitrai);
    f(d.vaitrai);
    f(d.covaiphai);
    f(d.vaiphai);
    f(d.congngang);
    f(d.cong_caodotdphai);
    f(d.cong_caodotdtrai);
    f(d.cong_lechtim);
    f(d.cong_dodoc);
    f(d.cong_kcmieng);
    f(d.cong_sodot);
    f(d.cong_caotuongcanh);
    f(d.cong_doctuongcanh);
    f(d.cong_rongdetd);
    f(d.cong_rongdinhtd);
    f(d.cong_caodetd);
    f(d.cong_caodinhtd);
    f(d.cong_daylot);
    f(d.cong_dayde);
    f(d.cong_daythanh);
    f(d.cong_duongkinh);
    f(d.dayboviatrai);
    f(d.dayboviaphai);
}
