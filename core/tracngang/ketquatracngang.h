#pragma once
// The working record of the cross-section computed last. Every list is a count
// and arrays used from entry 1; the computation resets the counts, never the
// entries, so a reader only uses entries 1 to the count.
//
// Several lists are larger than the record of the older program: the sizes
// below hold every point a section can produce from 98 rows, so that no
// append can run past a list. The lists whose length depends on the ground
// and not on the row count (stripping, benching, the ground after stripping)
// refuse points beyond their size and the section is reported (see
// `tran`).
#include <array>

namespace lv::tracngang {

// Array sizes (entry 0 unused, so a list holds size - 1 points).
inline constexpr int kSoTn = 210;                     // natural ground, at most 98 points
inline constexpr int kSoNen = 210;                    // ground after box excavation
inline constexpr int kSoTk = 161;                     // design line, both sides with pavement rows
inline constexpr int kSoTkNgoai = 12;                 // outer polylines
inline constexpr int kSoBeMat = 170;                  // stretches of the design line
inline constexpr int kSoDanhDau = 15;                 // pavement marks 1..14
inline constexpr int kSoLop = 11;                     // layers 1..10
inline constexpr int kSoVet = 1000;                   // organic-stripping polylines
inline constexpr int kSoCap = 2000;                   // benching polylines
inline constexpr int kSoNenVet = kSoNen + 2 * kSoVet; // ground after stripping
inline constexpr int kSoBac = 22;                     // stepped layer ends: 2 points per layer
inline constexpr int kSoVia = 10;                     // kerb lines
inline constexpr int kSoLopGc = 15;                   // strengthening layers 1..10
inline constexpr int kSoGc = 170;                     // strengthening lines
inline constexpr int kSoGhiChu = 54;                  // culvert outline and painters' scratch

// The section's numeric settings, read once per computation.
template <class R>
struct ThongSoTinh {
    R mucsosanh{}, lechtamtk{}, mnentrai{}, mnenphai{}, bletrai{}, blephai{}, iletrai{}, ilephai{};
    R caodothietke{}; // at the design centre, after the "T" correction
    R bthemphai{}, bthemtrai{}, vethuuco_day{}, danhcap_rong{}, danhcap_doc{};
    R vethuuco_themtrai{}, vethuuco_themphai{};
    R ranhtrai_docphai{}, ranhtrai_doctrai{}, ranhtrai_caododay{}, ranhtrai_rongday{};
    R ranhphai_doctrai{}, ranhphai_docphai{}, ranhphai_caododay{}, ranhphai_rongday{};
    R giacole_tongdayphai{}, giacole_tongdaytrai{}, giacole_rongphai{}, giacole_rongtrai{};
};

template <class R>
struct KetQuaTracNgang {
    template <int N>
    using Ds = std::array<R, N>;

    R caodotunhientim{};
    Ds<6> vitrilechtam{};
    int sodiemtn = 0;
    Ds<kSoTn> tn_x{}, tn_y{};
    int trangthaidaokhuon = 0;
    Ds<6> khuon_x{}, khuon_y{};
    int sodiemnen = 0;
    Ds<kSoNen> nen_x{}, nen_y{};
    int sodiemtk = 0;
    Ds<kSoTk> tk_x{}, tk_y{};
    int sodiemtktrai = 0;
    Ds<kSoTkNgoai> tktrai_x{}, tktrai_y{};
    int sodiemtkphai = 0;
    Ds<kSoTkNgoai> tkphai_x{}, tkphai_y{};
    ThongSoTinh<R> thongsotinh{};
    int comdtrenhh = 0;
    int comorongtrai = 0, comorongphai = 0;
    int covlmrthem = 0, covlhhthem = 0;
    Ds<2> khoangmorongtrai{}, khoangmorongphai{};
    int sodiemmorongtrai = 0, sodiemmorongphai = 0;
    Ds<kSoBeMat> morongtrai_x{}, morongtrai_y{}, morongphai_x{}, morongphai_y{};
    int sodanhdaumd = 0;
    Ds<kSoDanhDau> danhdaumd_x{};
    int solopvlhh = 0, solopvlmr = 0;
    Ds<kSoLop> dayvlhh{}, dayvlmr{};
    Ds<kSoLop> themvlhh{}, themvlmr{};
    R tongdayvlhh{}, tongdayvlmr{};
    int sodiemmdtrenhh = 0;
    Ds<kSoBeMat> mdtrenhh_x{}, mdtrenhh_y{};
    int sodiemhienhuu = 0;
    Ds<kSoBeMat> hienhuu_x{}, hienhuu_y{};
    Ds<kSoVet> vettrai_x{}, vettrai_y{}, vetphai_x{}, vetphai_y{};
    Ds<kSoCap> captrai_x{}, captrai_y{}, capphai_x{}, capphai_y{};
    std::array<int, 4> sodiemranh{};
    int sodiemnenvet = 0;
    Ds<kSoNenVet> nenvet_x{}, nenvet_y{};
    Ds<4> vitrikc{};
    int sodiembactrai = 0;
    Ds<kSoBac> bactrai_x{}, bactrai_y{};
    int sodiemdaykctrai = 0;
    Ds<kSoBac> daykctrai_x{}, daykctrai_y{};
    int sodiembacphai = 0;
    Ds<kSoBac> bacphai_x{}, bacphai_y{};
    int sodiemdaykcphai = 0;
    Ds<kSoBac> daykcphai_x{}, daykcphai_y{};
    R xngoaicungtrai{}, xngoaicungphai{};
    R xviatrai{}, xmeptrai{}, xviaphai{}, xmepphai{};
    int sodiemboviatrai = 0;
    Ds<kSoVia> boviatrai_x{}, boviatrai_y{};
    int sodiemboviaphai = 0;
    Ds<kSoVia> boviaphai_x{}, boviaphai_y{};
    R xkhetrai{}, xkhephai{};
    int sodiemdayviatrai = 0;
    Ds<kSoVia> dayviatrai_x{}, dayviatrai_y{};
    int sodiemdayviaphai = 0;
    Ds<kSoVia> dayviaphai_x{}, dayviaphai_y{};
    R gctrai_ngoai{}, gctrai_trong{}, gcphai_ngoai{}, gcphai_trong{};
    int solopgctrai = 0, solopgcphai = 0;
    Ds<kSoLopGc> daygctrai{}, daygcphai{};
    int sodiemgctrai = 0;
    Ds<kSoGc> gctrai_xduoi{}, gctrai_yduoi{}, gctrai_xtren{}, gctrai_ytren{};
    int sodiemgcphai = 0;
    Ds<kSoGc> gcphai_xduoi{}, gcphai_yduoi{}, gcphai_xtren{}, gcphai_ytren{};
    Ds<25> dientich{};
    std::array<Ds<kSoLop>, 4> dientichlop{};
    R tongdientichdao{}, tongdientichdap{};
    R xvaitrai{}, xvaiphai{};
    Ds<2> caodovai{};
    Ds<2> caodochantaluy{};
    Ds<kSoGhiChu> vitrighichu{};
    // The pipe segment the plug-in's culvert drawing worked out last: its
    // offsets, invert, wall and base and bedding undersides, inner and outer
    // crown, at its left end (1) and its right end (2).
    R cong_dot_x1{}, cong_dot_x2{}, cong_dot_caoday1{}, cong_dot_caoday2{};
    R cong_dot_caothanh1{}, cong_dot_caothanh2{}, cong_dot_caode1{}, cong_dot_caode2{};
    R cong_dot_caolot1{}, cong_dot_caolot2{}, cong_dot_caotrong1{}, cong_dot_caotrong2{};
    R cong_dot_caongoai1{}, cong_dot_caongoai2{};

    // Set when a list that grows with the ground was full and refused a
    // point: the section's outlines and areas are then incomplete and the
    // computation said so.
    bool tran = false;
};

// The eleven per-section plan values the computation leaves in the section.
template <class R>
struct GiaTriTuyen {
    int cohienhuu = 0;
    R hienhuutrai{}, hienhuuphai{};
    int covaitrai = 0;
    R vaitrai{};
    int covaiphai = 0;
    R vaiphai{};
    int cochantaluytrai = 0;
    R chantaluytrai{};
    int cochantaluyphai = 0;
    R chantaluyphai{};
};

} // namespace lv::tracngang
