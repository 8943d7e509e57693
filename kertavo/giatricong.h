#pragma once
// The transverse culvert of one section as the cross-section form and the
// culvert dialog edit it, each value starting at what a new section holds.
#include "duan/truongmatcat.h"

namespace kertavo {

struct GiaTriCong {
    int thietkecongngang = lv::duan::truong::congngang::macDinh();
    float caododinhtuongdauphai = lv::duan::truong::cong_caodotdphai::macDinh();
    float caododinhtuongdautrai = lv::duan::truong::cong_caodotdtrai::macDinh();
    float ongconglechtim = lv::duan::truong::cong_lechtim::macDinh();
    float dodoccong = lv::duan::truong::cong_dodoc::macDinh();
    float khoangcachtimdenmiengcong = lv::duan::truong::cong_kcmieng::macDinh();
    int tongsodotcong = lv::duan::truong::cong_sodot::macDinh();
    float chieucaotuongcanh = lv::duan::truong::cong_caotuongcanh::macDinh();
    float dodoctuongcanh = lv::duan::truong::cong_doctuongcanh::macDinh();
    float berongdetuongdau = lv::duan::truong::cong_rongdetd::macDinh();
    float berongdinhtuongdau = lv::duan::truong::cong_rongdinhtd::macDinh();
    float chieucaodetuongdau = lv::duan::truong::cong_caodetd::macDinh();
    float chieucaodinhtuongdau = lv::duan::truong::cong_caodinhtd::macDinh();
    float bedaybetonglot = lv::duan::truong::cong_daylot::macDinh();
    float bedaydecong = lv::duan::truong::cong_dayde::macDinh();
    float bedaythanhcong = lv::duan::truong::cong_daythanh::macDinh();
    float duongkinhongcong = lv::duan::truong::cong_duongkinh::macDinh();

    // The headwalls and wing walls at their standard sizes, a new section's.
    void tuongChuan() {
        const GiaTriCong moi;
        chieucaotuongcanh = moi.chieucaotuongcanh;
        dodoctuongcanh = moi.dodoctuongcanh;
        berongdetuongdau = moi.berongdetuongdau;
        berongdinhtuongdau = moi.berongdinhtuongdau;
        chieucaodetuongdau = moi.chieucaodetuongdau;
        chieucaodinhtuongdau = moi.chieucaodinhtuongdau;
    }
};

} // namespace kertavo
