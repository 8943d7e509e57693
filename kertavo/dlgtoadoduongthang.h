#pragma once
// One straight line of the plan or the profile (dialog 144).
#include "ui/dialog.h"

namespace kertavo {

class dlgtoadoduongthang : public lv::ui::Dialog {
public:
    dlgtoadoduongthang();

    float toadox1 = 0.0f; // edit 1072
    float toadox2 = 0.0f; // edit 1025
    float toadoy1 = 0.0f; // edit 1024
    float toadoy2 = 0.0f; // edit 1026
    int dodaynet = 0;     // edit 1027, 1 to 100; the caller presets it

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
