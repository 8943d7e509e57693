#pragma once
// The ditch points added on the profile (dialog 145).
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

// The texts the form shows: the program's own, or the plug-in's (its
// resource's caption and texts in the dialog font's encoding).
struct KieuThietKeRanh {
    const char* tieude = "THIẾT KẾ RÃNH";
    const char* dongTiep = "Nhập lý trình và cao độ rãnh";      // title while the ditch runs on
    const char* ghichuTiep = "Còn thiết kế rãnh tiếp theo";     // note while it runs on (at first)
    const char* dongCuoi = "Lưu ý : Đây là điểm cuối của rãnh"; // title and note at its last point
    const char* tieudecot = "Lý trình       Cao độ";            // column caption after a click
    // The plug-in's page: one point on one line, in the VNI face of its texts.
    bool trangTrinhCam = false;

    static KieuThietKeRanh chuongTrinh() { return {}; }
    static KieuThietKeRanh trinhCam() {
        return {"THIET KE RANH",
                "Nhaäp lyù trình vaø cao ñoä raõnh",
                "Coøn thieát keá raõnh tieáp theo",
                "Löu yù : Ñaây laø ñieåm cuoái cuûa raõnh",
                "Lyù trình       Cao ñoä",
                true};
    }
};

class thietkeranhtracdoc : public lv::ui::Dialog {
public:
    explicit thietkeranhtracdoc(KieuThietKeRanh kieu = KieuThietKeRanh::chuongTrinh());

    Str chuoiranh;          // 1023: a chainage and an elevation on each line
    Str dongtieude;         // static 1021
    Str tieudecot;          // static 1022
    int thietketieptuc = 1; // 19009
    Str ghichu;             // static 1024

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void OnClickedThietketieptuc();

private:
    KieuThietKeRanh kieu_;
};

} // namespace kertavo
