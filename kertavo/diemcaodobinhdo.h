#pragma once
// One spot height of the plan (dialog 172).
#include "ui/dialog.h"

namespace kertavo {

class diemcaodobinhdo : public lv::ui::Dialog {
public:
    diemcaodobinhdo();

    float caodo = 0.0f;  // edit 1019
    lv::Str tendiem;     // edit 1024
    float toadox = 0.0f; // edit 19021
    float toadoy = 0.0f; // edit 19020
    int thutudiem = 0;   // shown in static 1028, not edited

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
