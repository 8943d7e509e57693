#pragma once
// Zoom, pan and home positions of the sheets: the menu-bar pan and zoom items,
// the zoom presets and homes of the profile and the plan, and the profile font.
// The zooms and origins are document fields; every command repaints the view.
#include "ui/menu.h"

class ClumviraView;

namespace lumvira {

// The pan and zoom items of the menu bar (also the arrow and keypad keys of
// the cross-section sheet), the homes of the profile and the plan (F11, and
// F12 on the plan) and the profile font.
inline constexpr int kSangTrai = 32914;
inline constexpr int kSangPhai = 32916;
inline constexpr int kLenTren = 32918;
inline constexpr int kXuongDuoi = 32920;
inline constexpr int kThuNho = 32922;
inline constexpr int kPhongTo = 32924;
inline constexpr int kGocTracDoc = 33011;
inline constexpr int kGocBinhDo = 33084;
inline constexpr int kPhongChuTracDoc = 33013;

// The x origin of the profile after a zoom step from zcu to zmoi about the
// pivot abscissa P: trunc(o + (P - o) / zmoi x (zcu - zmoi)).
int dichxsaukhiphongto(int o, float zcu, float zmoi, int P);
// The next rung up (huong 1) or down (-1) the zoom ladder; the zoom itself when
// it is off the ladder or at its end.
float backetiep(float zoom, int huong);

// Binds the pan, zoom, preset, home and profile font commands to the view.
void ganlenhphongto(ClumviraView& v);

// The "&Xem" submenu and the home item of the profile popup and of the plan popup.
std::vector<lv::ui::MenuEntry> mucxemtracdoc();
std::vector<lv::ui::MenuEntry> mucxembinhdo();

} // namespace lumvira
