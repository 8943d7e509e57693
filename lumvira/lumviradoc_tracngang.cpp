// The desktop binding of the cross-section computation: the section's entries
// of the document's arrays in, the document's working record and the
// section's plan values out, messages as modal boxes.
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "tracngang/banghi.h"
#include "tracngang/tinhtoantracngang.h"

void ClumviraDoc::tinhtoantracngang(int index) {
    // An index outside the sections has nothing to compute.
    if (index < 0 || index >= lumvira::kSoMatCat) return;
    const auto i = static_cast<size_t>(index);
    lv::tracngang::GiaTriTuyen<float> gt;
    lv::tracngang::tinhToanTracNgang<float, lv::tracngang::BanChuongTrinh>(
        lv::tracngang::dauVaoTuBanGhi<float>(*this, i), ketquatracngang, gt, kertavo::hopThongBao());
    lv::tracngang::ghiGiaTriTuyen(*this, i, gt);
}
