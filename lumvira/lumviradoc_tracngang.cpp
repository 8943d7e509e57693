// The desktop binding of the cross-section computation: the section's entries
// of the document's arrays in, the document's working record and the
// section's plan values out, messages as modal boxes.
#include "lumviradoc.h"
#include "tracngang/banghi.h"
#include "tracngang/tinhtoantracngang.h"
#include "ui/prompt.h"

void ClumviraDoc::tinhtoantracngang(int index) {
    // An index outside the sections has nothing to compute.
    if (index < 0 || index >= lumvira::kSoMatCat) return;
    const auto i = static_cast<size_t>(index);
    lv::tracngang::GiaTriTuyen<float> gt;
    const lv::tracngang::ThongBao thongbao = [](const lv::Str& s) { lv::ui::messageBox(s); };
    lv::tracngang::tinhToanTracNgang<float, lv::tracngang::BanChuongTrinh>(
        lv::tracngang::dauVaoTuBanGhi<float>(*this, i), ketquatracngang, gt, thongbao);
    lv::tracngang::ghiGiaTriTuyen(*this, i, gt);
}
