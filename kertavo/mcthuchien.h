#pragma once
// A range of sections chosen in two lists (dialog 136).
#include <vector>

#include "sectionrange.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class mcthuchien : public lv::ui::Dialog {
public:
    mcthuchien();

    int tumatcat = 0; // first section chosen, 1-based
    // Before the run: the number of sections listed; after OK: the last
    // section chosen.
    int denmatcat = 0;
    // Texts of sections 1..1250 (entry 0 unused).
    std::vector<Str> lytrinhkm;
    std::vector<Str> lytrinhm;
    std::vector<Str> tenmatcat;
    lv::ui::Control* combotu = nullptr;  // 19057
    lv::ui::Control* comboden = nullptr; // 19058

    int DoModal() { return doModal(); }

    void OnSelendokComboTu();
    void OnSelendokComboDen();

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
