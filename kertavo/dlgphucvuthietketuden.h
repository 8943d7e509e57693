#pragma once
// One value under two caption lines, and a range of sections chosen in two
// lists (dialog 160).
#include <vector>

#include "sectionrange.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class dlgphucvuthietketuden : public lv::ui::Dialog {
public:
    dlgphucvuthietketuden();

    Str giatri; // edit 1023
    // Before the run: the number of sections listed; after OK: the last
    // section chosen.
    int denmatcat = 0;
    int tumatcat = 0; // first section chosen, 1-based
    // Texts of sections 1..1250 (entry 0 unused).
    std::vector<Str> lytrinhkm;
    std::vector<Str> lytrinhm;
    std::vector<Str> tenmatcat;
    Str dongtieude;                      // top line (label 1007)
    Str dongdonvi;                       // line before the edit (label 1022)
    lv::ui::Control* combotu = nullptr;  // 19057
    lv::ui::Control* comboden = nullptr; // 19058

    int DoModal() { return doModal(); }

    void OnSelchangeComboTu();
    void OnSelendokComboDen();

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
