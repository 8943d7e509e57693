#pragma once
// The "please wait" box (dialog 19009): a modeless window without caption
// whose only control is a picture button. The terrain commands show it while
// they compute and delete it afterwards, which closes the window.
#include "ui/dialog.h"

namespace kertavo {

class dlgvuilongdoi : public lv::ui::Dialog {
public:
    dlgvuilongdoi();
    ~dlgvuilongdoi() override;

    lv::ui::Control* nuthinh = nullptr; // button 19060 showing bitmap 19008

    static constexpr int kBitmap = 19008;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
