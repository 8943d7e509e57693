#pragma once
// The ditch points added on the profile (dialog 145).
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class thietkeranhtracdoc : public lv::ui::Dialog {
public:
    thietkeranhtracdoc();

    Str chuoiranh;          // 1023: a chainage and an elevation on each line
    Str dongtieude;         // static 1021
    Str tieudecot;          // static 1022
    int thietketieptuc = 1; // 19009
    Str ghichu;             // static 1024

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void OnClickedThietketieptuc();
};

} // namespace kertavo
