#pragma once
// The per-section arrays of the project record seen as groups, so a command
// can move, clear or copy one section without naming ninety arrays each time.
#include <type_traits>

#include "f3f4dlg.h"
#include "lumviradoc.h"
#include "mangnhapmatcat.h"

namespace lumvira::lenhtracngang {

// All ninety per-section arrays.
template <class F>
void moiMangMatCat(ClumviraRecord& r, F&& f) {
    lv::duan::moiTruongMatCat([&](auto t) { f(lv::duan::mangCua<decltype(t)>(r)); });
}

// The cross-section form's fields paired with their arrays, without the
// culvert: what a new or edited section leaves in the template entry 0.
template <class F>
void capMauF3F4(ClumviraRecord& r, kertavo::f3f4dlg& d, F&& f) {
    f(r.tenmatcat, d.tenmatcat);
    f(r.lytrinhkm, d.lytrinhkm);
    f(r.lytrinhm, d.lytrinhm);
    f(r.daucau, d.daucau);
    f(r.mucsosanh, d.mucsosanh);
    f(r.tunhien, d.chuoitunhien);
    f(r.caodothietke, d.caodothietke);
    f(r.lechtam, d.lechtam);
    f(r.matduong, d.chuoimatduong);
    f(r.bletrai, d.rongletrai);
    f(r.iletrai, d.docletrai);
    f(r.blephai, d.ronglephai);
    f(r.ilephai, d.doclephai);
    f(r.mnentrai, d.mnentrai);
    f(r.mnenphai, d.mnenphai);
    f(r.bthemphai, d.rongthemphai);
    f(r.bthemtrai, d.rongthemtrai);
    f(r.ranhtrai, d.thietkeranhtrai);
    f(r.ranhphai, d.thietkeranhphai);
    f(r.ranhtrai_docphai, d.ranhtrai_docphai);
    f(r.ranhtrai_doctrai, d.ranhtrai_doctrai);
    f(r.ranhtrai_caododay, d.ranhtrai_caododay);
    f(r.ranhtrai_rongday, d.ranhtrai_rongday);
    f(r.ranhphai_doctrai, d.ranhphai_doctrai);
    f(r.ranhphai_docphai, d.ranhphai_docphai);
    f(r.ranhphai_caododay, d.ranhphai_caododay);
    f(r.ranhphai_rongday, d.ranhphai_rongday);
    f(r.vethuuco_day, d.vethuuco_beday);
    f(r.vethuuco_themtrai, d.vethuuco_themtrai);
    f(r.vethuuco_themphai, d.vethuuco_themphai);
    f(r.danhcap_doc, d.danhcap_doc);
    f(r.danhcap_rong, d.danhcap_rong);
    f(r.vlmorong, d.chuoivlmr);
    f(r.vlmatduonghh, d.chuoivlmd);
    f(r.daokhuon, d.thietkedaokhuon);
    f(r.daokhuon_hstrai, d.daokhuon_taluytrai);
    f(r.daokhuon_hsphai, d.daokhuon_taluyphai);
    f(r.daokhuon_rongtrai, d.daokhuon_rongdaytrai);
    f(r.daokhuon_rongphai, d.daokhuon_rongdayphai);
    f(r.daokhuon_caododay, d.daokhuon_caododay);
    f(r.giacole_dayphai, d.giacole_dayphai);
    f(r.giacole_daytrai, d.giacole_daytrai);
    f(r.giacole_rongphai, d.giacole_rongphai);
    f(r.giacole_rongtrai, d.giacole_rongtrai);
    f(r.thuocdcnam, d.thuocduongcong);
    f(r.dcrephai, d.rephai);
    f(r.dcretrai, d.retrai);
    f(r.bankinhr, d.bankinh);
    f(r.idocphai, d.idocphai);
    f(r.idoctrai, d.idoctrai);
    f(r.morongw, d.morong);
    f(r.gocchuyenhuong, d.gocchuyenhuong);
    f(r.lnoisieucao, d.lnoisieucao);
    f(r.lchuyentiep, d.lchuyentiep);
    f(r.sieucao, d.sieucao);
    f(r.dayboviatrai, d.dayboviatrai);
    f(r.dayboviaphai, d.dayboviaphai);
}

// The seventeen culvert arrays paired with the members of a culvert form
// (the cross-section form or the culvert dialog), in the same order.
template <class Form, class F>
void capCong(ClumviraRecord& r, Form& d, F&& f) {
    f(r.congngang, d.thietkecongngang);
    f(r.cong_caodotdphai, d.caododinhtuongdauphai);
    f(r.cong_caodotdtrai, d.caododinhtuongdautrai);
    f(r.cong_lechtim, d.ongconglechtim);
    f(r.cong_dodoc, d.dodoccong);
    f(r.cong_kcmieng, d.khoangcachtimdenmiengcong);
    f(r.cong_sodot, d.tongsodotcong);
    f(r.cong_caotuongcanh, d.chieucaotuongcanh);
    f(r.cong_doctuongcanh, d.dodoctuongcanh);
    f(r.cong_rongdetd, d.berongdetuongdau);
    f(r.cong_rongdinhtd, d.berongdinhtuongdau);
    f(r.cong_caodetd, d.chieucaodetuongdau);
    f(r.cong_caodinhtd, d.chieucaodinhtuongdau);
    f(r.cong_daylot, d.bedaybetonglot);
    f(r.cong_dayde, d.bedaydecong);
    f(r.cong_daythanh, d.bedaythanhcong);
    f(r.cong_duongkinh, d.duongkinhongcong);
}

// Entry i of an array into a member, converting the number type where the
// two differ (the box-excavation bottom is stored in single precision).
inline auto vaoForm(int i) {
    return [i](auto& mang, auto& thanhvien) {
        using M = std::remove_reference_t<decltype(thanhvien)>;
        thanhvien = static_cast<M>(mang[static_cast<size_t>(i)]);
    };
}
inline auto raMang(int i) {
    return [i](auto& mang, auto& thanhvien) {
        using T = typename std::remove_reference_t<decltype(mang)>::value_type;
        mang[static_cast<size_t>(i)] = static_cast<T>(thanhvien);
    };
}

// Every entered value of section `tu` into section `den`.
inline void chepMatCat(ClumviraRecord& r, int tu, int den) {
    cacMangNhap(r, [tu, den](auto& a) { a[static_cast<size_t>(den)] = a[static_cast<size_t>(tu)]; });
}

// Recomputes sections 1..sotracngang in order.
void tinhlaimoimatcat(ClumviraDoc& d);

// The section's chainage in metres, in double precision.
double lytrinhmatcatkep(const ClumviraDoc& d, int i);

} // namespace lumvira::lenhtracngang
