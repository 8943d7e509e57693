#pragma once
// Command ids of the mouse-editing folder that other command groups send or
// place: the modes the function keys reach, the function-key dispatchers of
// the profile and the plan, and the plan's display switches. The other mode
// ids are written once, in the mode table.
namespace lumvira::suachuot {

inline constexpr int kTaoTuNhienDieuChinh = 32934;
inline constexpr int kSuaTuNhien = 32936;
inline constexpr int kXoaTuNhien = 32940;
inline constexpr int kTaoThietKeDieuChinh = 32945;
inline constexpr int kSuaThietKe = 32946;
inline constexpr int kXoaThietKe = 32948;
inline constexpr int kSuaTracNgangBinhDo = 33086;
inline constexpr int kXoaTracNgangBinhDo = 33088;
inline constexpr int kChenTamGiac = 33204;
inline constexpr int kXemLuoiTamGiac = 33176;
inline constexpr int kVeDuongDongMuc = 33175;
inline constexpr int kPhimF6 = 33192;
inline constexpr int kPhimF9 = 33181;
inline constexpr int kPhimF10 = 33194;
inline constexpr int kPhimF11 = 33187;
inline constexpr int kPhimCtrlF = 33183;

} // namespace lumvira::suachuot
