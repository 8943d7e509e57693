#pragma once
// A free text of the profile or the plan with its font (dialog 170).
#include "gdi/logfont.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class taotexttd : public lv::ui::Dialog {
public:
    taotexttd();

    lv::LogFont phongchu{}; // button 1029; the caller sets it
    Str gocquay;            // 1024
    Str noidung;            // 1062
    float toadoy = 0;       // 1028
    Str toadox;             // 1060

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void OnButtonFont();
};

} // namespace kertavo
