#pragma once
// One manhole of a longitudinal culvert on the profile (dialog 19003), with
// the list of sixteen pipe and box types that fills the left pipe's note and
// inner diameter.
#include <array>

#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

// What differs between the program's form and the plug-in's: the resource,
// its caption, the texts of the sixteen types and of the pipe notes they
// give, and the starting width and note of a new manhole.
struct KieuCongDoc {
    using Ten16 = std::array<const char*, 16>;
    int id;
    const char* tieude;
    Ten16 loai;   // the type list
    Ten16 ghichu; // the left pipe's note of each type
    float beronghoga;
    const char* ghichuMacDinh;

    static KieuCongDoc chuongTrinh();
    static KieuCongDoc trinhCam();
};

class thongso_congdoc : public lv::ui::Dialog {
public:
    explicit thongso_congdoc(const KieuCongDoc& kieu = KieuCongDoc::chuongTrinh());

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

private:
    KieuCongDoc kieu_;
};

} // namespace kertavo
