#pragma once
// The layout and text-height commands of the cross-section sheet and their
// submenus of the "Trắc Ngang" popup.
#include <vector>

#include "ui/menu.h"

namespace lumvira::trinhbay {

inline constexpr int kVeManHinh = 32799;
inline constexpr int kVeMayIn = 32800;
inline constexpr int kChuLonHon = 32776; // Ctrl+Num+: one rung up the heights
inline constexpr int kChuNhoHon = 32777; // Ctrl+Num-: one rung down
inline constexpr int kMucMatCat = 32774; // "Section [ c/n ]" on the menu bar

// One text height: its command, the height it sets and its menu text.
struct CaoChu {
    int id;
    int cao;
    const char* chu;
};

inline constexpr CaoChu kCaoChu[] = {
    {32809, 15, "Cao &10%\tCtrl +/-"}, {32812, 20, "Cao &20%\tCtrl +/-"}, {32821, 25, "Cao 2&5%\tCtrl +/-"},
    {32822, 30, "C&ao 30%\tCtrl +/-"}, {32823, 35, "&Cao 35%\tCtrl +/-"}, {32824, 40, "Ca&o 40%\tCtrl +/-"},
    {32825, 45, "Cao &45%\tCtrl +/-"}, {32826, 50, "Cao 5&0%\tCtrl +/-"}, {32827, 60, "Cao &60%\tCtrl +/-"},
    {32828, 80, "Cao &80%\tCtrl +/-"},
};

} // namespace lumvira::trinhbay

std::vector<lv::ui::MenuEntry> mucMenuTrinhBayTracNgang();
