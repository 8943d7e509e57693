#pragma once
// One manhole of a longitudinal culvert on the profile (dialog 19003), with
// the list of sixteen pipe and box types that fills the left pipe's note and
// inner diameter.
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class thongso_congdoc : public lv::ui::Dialog {
public:
    thongso_congdoc();

    lv::ui::Control* chonloaicong = nullptr; // type list 19033
    Str tenhoga;
    float caododayhoga = 0.0f;
    float caododinhhoga = 0.0f;
    float caodomiengcongphai = 0.0f;
    float caodomiengcongtrai = 0.0f;
    float duongkinhtrong = 1.0f;
    Str ghichucongtrai;
    float beronghoga = 1.6f;
    int vehoga = 1;
    int veongtrai = 1;
    float lytrinhhoga = 0.0f;

    int DoModal() { return doModal(); }

    void OnSelendokCdChonloaicong();
    // The pipe note and standard diameter of a diameter d; a diameter of no
    // standard pipe gives "Coáng þ100" and 1.2.
    void quydoiduongkinhcong(float d, Str& note, float& dn) const;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
