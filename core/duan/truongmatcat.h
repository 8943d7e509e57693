#pragma once
// The fields of a section, described once, in the order the project file holds
// them. Every record that keeps sections (the desktop's project record, the
// plug-in's station record, its record of a project file's items and its
// stored copy in the drawing) declares its per-section arrays from this list,
// each with its own capacity, and every walk over a section's fields (the
// project file, the sort, the delete, the join, the copies between the
// plug-in's records, the computation's input and plan values) goes through the
// field descriptions below. A new field is one line here, plus the form that
// edits it and the computation that reads it.
//
// LV_DUAN_TRUONG_MATCAT(X, CHO) calls
//     X(name, element type, group, stored kind, new-section value)
// for every field both programs keep, and
//     CHO(name, element type)
// for a spare slot of the file that only the desktop keeps (0 in a new
// section; the plug-in writes it as 0).
//   group        Nhap: entered with the section and moved with it;
//                TinhRa: a plan value the cross-section computation leaves.
//   stored kind  how the plug-in's stored record files the value: Int32,
//                Bool (true when not 0), BoolNeuBang1 (true only when 1),
//                Double (widened), String.
//   new-section value  what the plug-in's new record holds in every entry and
//                the desktop's new project in the template entry 0.
#include <type_traits>

#include "text/str.h"

// clang-format off
#define LV_DUAN_TRUONG_MATCAT(X, CHO)                                             \
    X(tenmatcat,         lv::Str, Nhap,   String,       "")                       \
    X(lytrinhkm,         lv::Str, Nhap,   String,       "")                       \
    X(lytrinhm,          lv::Str, Nhap,   String,       "")                       \
    X(daucau,            int,     Nhap,   Bool,         0)                        \
    X(mucsosanh,         lv::Str, Nhap,   String,       "")                       \
    X(tunhien,           lv::Str, Nhap,   String,       "")                       \
    X(caodothietke,      lv::Str, Nhap,   String,       "")                       \
    X(lechtam,           lv::Str, Nhap,   String,       "")                       \
    X(matduong,          lv::Str, Nhap,   String,       "")                       \
    X(bletrai,           lv::Str, Nhap,   String,       "")                       \
    X(iletrai,           lv::Str, Nhap,   String,       "")                       \
    X(blephai,           lv::Str, Nhap,   String,       "")                       \
    X(ilephai,           lv::Str, Nhap,   String,       "")                       \
    X(mnentrai,          lv::Str, Nhap,   String,       "")                       \
    X(mnenphai,          lv::Str, Nhap,   String,       "")                       \
    X(bthemphai,         lv::Str, Nhap,   String,       "")                       \
    X(bthemtrai,         lv::Str, Nhap,   String,       "")                       \
    X(ranhtrai,          int,     Nhap,   Bool,         0)                        \
    X(ranhphai,          int,     Nhap,   Bool,         0)                        \
    X(ranhtrai_docphai,  lv::Str, Nhap,   String,       "1.50")                   \
    X(ranhtrai_doctrai,  lv::Str, Nhap,   String,       "1.00")                   \
    X(ranhtrai_caododay, lv::Str, Nhap,   String,       "")                       \
    X(ranhtrai_rongday,  lv::Str, Nhap,   String,       "0.60")                   \
    X(ranhphai_doctrai,  lv::Str, Nhap,   String,       "1.00")                   \
    X(ranhphai_docphai,  lv::Str, Nhap,   String,       "1.50")                   \
    X(ranhphai_caododay, lv::Str, Nhap,   String,       "")                       \
    X(ranhphai_rongday,  lv::Str, Nhap,   String,       "0.60")                   \
    X(daokhuon_caododay, float,   Nhap,   Double,       0)                        \
    X(chuadung27,        float,   Nhap,   Double,       0)                        \
    X(chuadung28,        float,   Nhap,   Double,       0)                        \
    X(chuadung29,        float,   Nhap,   Double,       0)                        \
    X(vethuuco_day,      lv::Str, Nhap,   String,       "0.2")                    \
    X(vethuuco_themtrai, lv::Str, Nhap,   String,       "0.2")                    \
    X(vethuuco_themphai, lv::Str, Nhap,   String,       "0.2")                    \
    X(danhcap_doc,       lv::Str, Nhap,   String,       "12")                     \
    X(danhcap_rong,      lv::Str, Nhap,   String,       "0.75")                   \
    X(vlmorong,          lv::Str, Nhap,   String,       "0.070\r\n0.200\r\n0.300\r\n")\
    X(vlmatduonghh,      lv::Str, Nhap,   String,       "0.070\r\n0.200\r\n")     \
    X(daokhuon,          int,     Nhap,   Bool,         0)                        \
    X(daokhuon_hstrai,   lv::Str, Nhap,   String,       "")                       \
    X(daokhuon_hsphai,   lv::Str, Nhap,   String,       "")                       \
    X(daokhuon_rongtrai, lv::Str, Nhap,   String,       "")                       \
    X(daokhuon_rongphai, lv::Str, Nhap,   String,       "")                       \
    X(giacole_dayphai,   lv::Str, Nhap,   String,       "")                       \
    X(giacole_daytrai,   lv::Str, Nhap,   String,       "")                       \
    X(giacole_rongphai,  lv::Str, Nhap,   String,       "")                       \
    X(giacole_rongtrai,  lv::Str, Nhap,   String,       "")                       \
    X(thuocdcnam,        int,     Nhap,   Bool,         0)                        \
    X(dcrephai,          int,     Nhap,   Bool,         0)                        \
    X(dcretrai,          int,     Nhap,   Bool,         0)                        \
    X(bankinhr,          float,   Nhap,   Double,       0)                        \
    X(idocphai,          lv::Str, Nhap,   String,       "")                       \
    X(idoctrai,          lv::Str, Nhap,   String,       "")                       \
    X(morongw,           lv::Str, Nhap,   String,       "")                       \
    X(gocchuyenhuong,    lv::Str, Nhap,   String,       "")                       \
    X(lnoisieucao,       float,   Nhap,   Double,       0)                        \
    X(lchuyentiep,       float,   Nhap,   Double,       0)                        \
    X(sieucao,           lv::Str, Nhap,   String,       "")                       \
    X(cohienhuu,         int,     TinhRa, Bool,         0)                        \
    X(hienhuutrai,       float,   TinhRa, Double,       0)                        \
    CHO(chuadung60,      float)                                                   \
    X(hienhuuphai,       float,   TinhRa, Double,       0)                        \
    CHO(chuadung62,      float)                                                   \
    X(cochantaluytrai,   int,     TinhRa, Bool,         0)                        \
    X(chantaluytrai,     float,   TinhRa, Double,       0)                        \
    X(cochantaluyphai,   int,     TinhRa, Bool,         0)                        \
    X(chantaluyphai,     float,   TinhRa, Double,       0)                        \
    X(covaitrai,         int,     TinhRa, Bool,         0)                        \
    X(vaitrai,           float,   TinhRa, Double,       0)                        \
    X(covaiphai,         int,     TinhRa, Bool,         0)                        \
    X(vaiphai,           float,   TinhRa, Double,       0)                        \
    X(congngang,         int,     Nhap,   BoolNeuBang1, 0)                        \
    X(cong_caodotdphai,  float,   Nhap,   Double,       0)                        \
    X(cong_caodotdtrai,  float,   Nhap,   Double,       0)                        \
    X(cong_lechtim,      float,   Nhap,   Double,       0)                        \
    X(cong_dodoc,        float,   Nhap,   Double,       0)                        \
    X(cong_kcmieng,      float,   Nhap,   Double,       0)                        \
    X(cong_sodot,        int,     Nhap,   Int32,        0)                        \
    X(cong_caotuongcanh, float,   Nhap,   Double,       0.3f)                     \
    X(cong_doctuongcanh, float,   Nhap,   Double,       1.5f)                     \
    X(cong_rongdetd,     float,   Nhap,   Double,       0.5f)                     \
    X(cong_rongdinhtd,   float,   Nhap,   Double,       0.25f)                    \
    X(cong_caodetd,      float,   Nhap,   Double,       0.7f)                     \
    X(cong_caodinhtd,    float,   Nhap,   Double,       0.3f)                     \
    X(cong_daylot,       float,   Nhap,   Double,       0.1f)                     \
    X(cong_dayde,        float,   Nhap,   Double,       0.25f)                    \
    X(cong_daythanh,     float,   Nhap,   Double,       0.1f)                     \
    X(cong_duongkinh,    float,   Nhap,   Double,       1.0f)                     \
    X(dayboviatrai,      float,   Nhap,   Double,       0)                        \
    X(dayboviaphai,      float,   Nhap,   Double,       0)
// clang-format on

namespace lv::duan {

enum class NhomTruong { Nhap, TinhRa, ChoTrong };
enum class KieuLuu { Int32, Bool, BoolNeuBang1, Double, String, KhongLuu };

// One type per field, named as the field: its element type, group, stored kind
// and new-section value, whether a record R has it, and the member pointer
// into R.
namespace truong {

#define LV_DUAN_MO_TA_TRUONG(ten_, kieu_, nhom_, luu_, macdinh_)                                                       \
    struct ten_ {                                                                                                      \
        using Kieu = kieu_;                                                                                            \
        static constexpr const char* ten = #ten_;                                                                      \
        static constexpr NhomTruong nhom = NhomTruong::nhom_;                                                          \
        static constexpr KieuLuu luu = KieuLuu::luu_;                                                                  \
        static Kieu macDinh() { return Kieu(macdinh_); }                                                               \
        template <class R>                                                                                             \
        static constexpr bool coTrong = requires {                                                                     \
            &R::ten_;                                                                                                  \
        };                                                                                                             \
        template <class R>                                                                                             \
        static constexpr auto thanhVien = &R::ten_;                                                                    \
    };
#define LV_DUAN_MO_TA_CHO(ten_, kieu_) LV_DUAN_MO_TA_TRUONG(ten_, kieu_, ChoTrong, KhongLuu, 0)
LV_DUAN_TRUONG_MATCAT(LV_DUAN_MO_TA_TRUONG, LV_DUAN_MO_TA_CHO)
#undef LV_DUAN_MO_TA_CHO
#undef LV_DUAN_MO_TA_TRUONG

} // namespace truong

// Calls f(T{}) with the description T of every field, in file order.
template <class F>
constexpr void moiTruongMatCat(F&& f) {
#define LV_DUAN_GOI_TRUONG(ten_, ...) f(truong::ten_{});
    LV_DUAN_TRUONG_MATCAT(LV_DUAN_GOI_TRUONG, LV_DUAN_GOI_TRUONG)
#undef LV_DUAN_GOI_TRUONG
}

// The array of field T in record r.
template <class T, class R>
constexpr auto& mangCua(R& r) {
    return r.*(T::template thanhVien<std::remove_cv_t<R>>);
}

} // namespace lv::duan
