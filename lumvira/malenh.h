#pragma once
// Command ids of the desktop's root: the edit and help commands, the project
// exchanges with other files and the sheet switches. The framework's own ids
// are in ui/commandids.h; each command folder has its own.
#include "banglenh.h"

namespace lumvira {

inline constexpr int kHoanTac = 32792; // undo
inline constexpr int kLamLai = 32794;  // redo
inline constexpr int kNoiFileKhac = 33053;
inline constexpr int kGhiNova = 33172;
inline constexpr int kDocNova = 33174;
inline constexpr int kMoFile2012 = 33223;
inline constexpr int kMoFile2013 = 33231;
inline constexpr int kDocFileVgn = 33265;
inline constexpr int kDocFileVgd = 33267;
inline constexpr int kDonViPhatHanh = 33107;
inline constexpr int kLienHeQuaMail = 33109;
inline constexpr int kHuongDanCaiDat = 33111;
inline constexpr int kHuongDanNhapSoLieu = 33121;
inline constexpr int kHuongDanThietKe = 33122;
inline constexpr int kXemTracNgang = 32904;
inline constexpr int kXemTracDoc = 32905;
inline constexpr int kXemBinhDo = 32907;
inline constexpr int kChuyenBanVe = 32921; // F5: the next sheet in the cycle

// The shell's commands: file, edit, help and the exchanges (mainfrm.cpp).
BangLenh bangLenhKhung();
// The sheet switches of the view (lumviraview.cpp).
BangLenh bangLenhBanVe();

} // namespace lumvira
