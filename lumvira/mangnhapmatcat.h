#pragma once
// The per-section arrays a user enters (every slot but the computed plan
// values), in slot order: what the chainage sort moves and what the section
// commands clear or copy, named once.
#include "lumviradoc.h"

namespace lumvira {

template <class F>
void cacMangNhap(ClumviraRecord& r, F&& f) {
    f(r.tenmatcat);
    f(r.lytrinhkm);
    f(r.lytrinhm);
    f(r.daucau);
    f(r.mucsosanh);
    f(r.tunhien);
    f(r.caodothietke);
    f(r.lechtam);
    f(r.matduong);
    f(r.bletrai);
    f(r.iletrai);
    f(r.blephai);
    f(r.ilephai);
    f(r.mnentrai);
    f(r.mnenphai);
    f(r.bthemphai);
    f(r.bthemtrai);
    f(r.ranhtrai);
    f(r.ranhphai);
    f(r.ranhtrai_docphai);
    f(r.ranhtrai_doctrai);
    f(r.ranhtrai_caododay);
    f(r.ranhtrai_rongday);
    f(r.ranhphai_doctrai);
    f(r.ranhphai_docphai);
    f(r.ranhphai_caododay);
    f(r.ranhphai_rongday);
    f(r.chuadung27);
    f(r.chuadung28);
    f(r.chuadung29);
    f(r.vethuuco_day);
    f(r.vethuuco_themtrai);
    f(r.vethuuco_themphai);
    f(r.danhcap_doc);
    f(r.danhcap_rong);
    f(r.vlmorong);
    f(r.vlmatduonghh);
    f(r.daokhuon);
    f(r.daokhuon_hstrai);
    f(r.daokhuon_hsphai);
    f(r.daokhuon_rongtrai);
    f(r.daokhuon_rongphai);
    f(r.daokhuon_caododay);
    f(r.giacole_dayphai);
    f(r.giacole_daytrai);
    f(r.giacole_rongphai);
    f(r.giacole_rongtrai);
    f(r.thuocdcnam);
    f(r.dcrephai);
    f(r.dcretrai);
    f(r.bankinhr);
    f(r.idocphai);
    f(r.idoctrai);
    f(r.morongw);
    f(r.gocchuyenhuong);
    f(r.lnoisieucao);
    f(r.lchuyentiep);
    f(r.sieucao);
    f(r.congngang);
    f(r.cong_caodotdphai);
    f(r.cong_caodotdtrai);
    f(r.cong_lechtim);
    f(r.cong_dodoc);
    f(r.cong_kcmieng);
    f(r.cong_sodot);
    f(r.cong_caotuongcanh);
    f(r.cong_doctuongcanh);
    f(r.cong_rongdetd);
    f(r.cong_rongdinhtd);
    f(r.cong_caodetd);
    f(r.cong_caodinhtd);
    f(r.cong_daylot);
    f(r.cong_dayde);
    f(r.cong_daythanh);
    f(r.cong_duongkinh);
    f(r.dayboviatrai);
    f(r.dayboviaphai);
}

} // namespace lumvira
