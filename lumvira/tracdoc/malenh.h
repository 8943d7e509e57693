#pragma once
// Command ids of the profile commands and of the profile and plan settings.
namespace lumvira::tracdoc {

inline constexpr int kThongSoTracDoc = 32912;
inline constexpr int kLyTrinhTuongDoi = 33030;
inline constexpr int kXoaTuNhien = 33038;
inline constexpr int kXoaThietKe = 33040;
inline constexpr int kXoaCongNam = 33042;
inline constexpr int kXoaChu = 33045;
inline constexpr int kXoaDuongThang = 33046;
inline constexpr int kNangTuNhien = 33051;
inline constexpr int kNangDoSoTuNhien = 33055;
inline constexpr int kBangTuNhien = 33059;
inline constexpr int kNhapNhanhCongNam = 33061;
inline constexpr int kThongSoBinhDo = 33068;
inline constexpr int kXuatDxfBinhDo = 33090;
inline constexpr int kNangDoSoDoCu = 33262;
inline constexpr int kGhiFileText = 33269;
inline constexpr int kNhanExcel = 33271;

} // namespace lumvira::tracdoc
