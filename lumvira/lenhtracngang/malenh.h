/*
 * Fixes at compile time the integer ids under which the cross-section commands and the function
 * keys are routed. Whatever sends a command and whatever handles it meet only through the same
 * value, so the ids must stay distinct from one another.
 */
#pragma once
// Command ids of the cross-section commands.
namespace lumvira::lenhtracngang {

inline constexpr int kTaoMatCat = 32772;
inline constexpr int kSuaMatCat = 32773;
inline constexpr int kXoaMatCat = 32781;
inline constexpr int kThietKeHangLoat = 32783;
inline constexpr int kThongSo = 32785;
inline constexpr int kChieuDaiKm = 32788;
inline constexpr int kRanhTheoVai = 32834;
inline constexpr int kRanhTheoChanTaluy = 32836;
inline constexpr int kRanhTrai = 32841;
inline constexpr int kRanhPhai = 32843;
inline constexpr int kXoaNhieuMatCat = 32851;
inline constexpr int kTimMatCat = 32855;
inline constexpr int kNangTuNhien = 32859;
inline constexpr int kMucSoSanh = 32861;
inline constexpr int kDichTimTuNhien = 32863;
inline constexpr int kXoaTheoLyTrinh = 33049;
inline constexpr int kTaoMatCatBinhDo = 33188;
inline constexpr int kCongNgang = 33215;
inline constexpr int kSuaLyTrinh = 33259;
// The function keys, each sent to the command of every sheet shown.
inline constexpr int kPhimF3 = 33189;
inline constexpr int kPhimF4 = 33190;
inline constexpr int kPhimDelete = 33191;
inline constexpr int kPhimF7 = 33193;
// 33180 lies below the other key ids and 33192 is not used here, so the keys cannot be tested as
// one range.
inline constexpr int kPhimF8 = 33180;
inline constexpr int kPhimCtrlG = 33199;

} // namespace lumvira::lenhtracngang
