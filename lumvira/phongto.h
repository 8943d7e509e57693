#pragma once
// Zoom, pan and home positions of the sheets: the menu-bar pan and zoom items,
// the zoom presets and homes of the profile and the plan, and the profile font.
// The zooms and origins are document fields; every command repaints the view.
#include "ui/menu.h"

class ClumviraView;

namespace lumvira {

// The x origin of the profile after a zoom step from zcu to zmoi about the
// pivot abscissa P: trunc(o + (P - o) / zmoi x (zcu - zmoi)).
int dichxsaukhiphongto(int o, float zcu, float zmoi, int P);
// The next rung up (huong 1) or down (-1) the zoom ladder; the zoom itself when
// it is off the ladder or at its end.
float backetiep(float zoom, int huong);

// Binds the pan (32914, 32916, 32918, 32920), zoom (32922, 32924), preset,
// home (33011, 33084) and profile font (33013) commands to the view.
void ganlenhphongto(ClumviraView& v);

// The "&Xem" submenu and the home item of the profile popup and of the plan popup.
std::vector<lv::ui::MenuEntry> mucxemtracdoc();
std::vector<lv::ui::MenuEntry> mucxembinhdo();

} // namespace lumvira
