#pragma once
// Station insertion (command cc, dialog 112): one station position line at a
// typed chainage or at a point picked on the design centre line.
#include "text/str.h"
#include "ui/dialog.h"

class htdhchencoc : public lv::ui::Dialog {
public:
    static constexpr int IDD = 112;
    static constexpr int IDC_THEOLYTRINH = 121;
    static constexpr int IDC_TIMDIEM = 122;
    static constexpr int IDC_LYTRINH = 123;
    static constexpr int IDC_COTENCOC = 124;
    static constexpr int IDC_TENCOC = 125;

    htdhchencoc();

    // cc.
    void chencoc();

    int chencoctheolytrinh = 0;
    int chencoctimdiem = 0;
    lv::Str lytrinh;
    int cotencoc = 0;
    lv::Str tencoc;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    // Controls into members, the change, members into controls.
    template <class F>
    void doi(F&& f);
    void theoLyTrinh();
    void timDiem();
    int loaiCoc() const;
};
