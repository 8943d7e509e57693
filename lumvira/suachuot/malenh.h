#pragma once
// Command ids of the mouse-editing folder: the mode commands of the profile
// and the plan (their rows are in the mode table, suachuot/chedosua.cpp; menus,
// toolbars and the function keys name them from here), the function-key
// dispatchers of the profile and the plan, and the plan's display switches.
namespace lumvira::suachuot {

// Profile modes.
inline constexpr int kTaoTuNhien = 32929;
inline constexpr int kTaoTuNhienDieuChinh = 32934;
inline constexpr int kSuaTuNhien = 32936;
inline constexpr int kDiChuyenTuNhien = 32938;
inline constexpr int kXoaTuNhien = 32940;
inline constexpr int kTaoThietKe = 32931;
inline constexpr int kTaoThietKeDieuChinh = 32945;
inline constexpr int kSuaThietKe = 32946;
inline constexpr int kDiChuyenThietKe = 32947;
inline constexpr int kXoaThietKe = 32948;
inline constexpr int kTaoCongNam = 32953;
inline constexpr int kSuaCongNam = 32954;
inline constexpr int kXoaCongNam = 32955;
inline constexpr int kCongDung = 32959;
inline constexpr int kTaoCongTrinh = 32973;
inline constexpr int kSuaCongTrinh = 32974;
inline constexpr int kDiChuyenCongTrinh = 32975;
inline constexpr int kXoaCongTrinh = 32976;
inline constexpr int kVietChu = 32964;
inline constexpr int kSuaChu = 32965;
inline constexpr int kDiChuyenChu = 32968;
inline constexpr int kXoaChu = 32967;
inline constexpr int kTaoDuongThang = 32981;
inline constexpr int kSuaDuongThang = 32982;
inline constexpr int kDiChuyenDuongThang = 32983;
inline constexpr int kXoaDuongThang = 32984;
inline constexpr int kTaoMucSoSanh = 32988;
inline constexpr int kSuaMucSoSanh = 32989;
inline constexpr int kXoaMucSoSanh = 32990;
inline constexpr int kTaoRanhTrai = 33158;
inline constexpr int kSuaRanhTrai = 33159;
inline constexpr int kXoaRanhTrai = 33162;
inline constexpr int kTaoRanhPhai = 33164;
inline constexpr int kSuaRanhPhai = 33165;
inline constexpr int kXoaRanhPhai = 33166;
inline constexpr int kTaoHoGa = 33217;
inline constexpr int kSuaHoGa = 33218;
inline constexpr int kXoaHoGa = 33222;
inline constexpr int kSuaDocCong = 33225;
inline constexpr int kXoaTatCa = 32992;
inline constexpr int kDiChuyenTatCa = 32994;

// Plan modes.
inline constexpr int kSuaTracNgangBinhDo = 33086;
inline constexpr int kXoaTracNgangBinhDo = 33088;
inline constexpr int kNhapTracNgangBinhDo = 33092;
inline constexpr int kSuaCongNamBinhDo = 33095;
inline constexpr int kXoaCongNamBinhDo = 33097;
inline constexpr int kTaoDiemCaoDoBinhDo = 33206;
inline constexpr int kSuaDiemCaoDoBinhDo = 33207;
inline constexpr int kDiChuyenCaoDoBinhDo = 33210;
inline constexpr int kXoaDiemCaoDoBinhDo = 33208;
inline constexpr int kVietChuBinhDo = 33233;
inline constexpr int kSuaChuBinhDo = 33234;
inline constexpr int kDiChuyenChuBinhDo = 33235;
inline constexpr int kXoaChuBinhDo = 33237;
inline constexpr int kTaoDuongThangBinhDo = 33239;
inline constexpr int kSuaDuongThangBinhDo = 33240;
inline constexpr int kDiChuyenDuongThangBinhDo = 33241;
inline constexpr int kXoaDuongThangBinhDo = 33242;
inline constexpr int kChenTamGiac = 33204;

// Function keys and the plan's display switches.
inline constexpr int kXemLuoiTamGiac = 33176;
inline constexpr int kVeDuongDongMuc = 33175;
inline constexpr int kPhimF6 = 33192;
inline constexpr int kPhimF9 = 33181;
inline constexpr int kPhimF10 = 33194;
inline constexpr int kPhimF11 = 33187;
inline constexpr int kPhimCtrlF = 33183;

} // namespace lumvira::suachuot
