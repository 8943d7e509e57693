#pragma once
// The quantity commands of the view and their place in the main menu.
#include "banglenh.h"
#include "ui/menu.h"

class ClumviraView;

namespace lumvira::khoiluong {

// Command ids.
inline constexpr int kLenhKiemTraMatCatDacBiet = 32867;
inline constexpr int kLenhXemKhoiLuong = 32870;
inline constexpr int kLenhPhanNgoai = 32875;
inline constexpr int kLenhMoRong = 32877;
inline constexpr int kLenhMatDuong = 32879;
inline constexpr int kLenhVetDanhCap = 32881;
inline constexpr int kLenhMotBang = 33230;
inline constexpr int kLenhChiTietDaoDap = 33273;

// The eight commands' menu texts, keys and images.
BangLenh bangLenh();

// Binds the eight commands on the view; they are enabled on every sheet.
void ganlenhkhoiluong(ClumviraView& v);

// The main menu's "&Khối Lượng" popup.
lv::ui::MenuEntry popupKhoiLuong();

} // namespace lumvira::khoiluong
