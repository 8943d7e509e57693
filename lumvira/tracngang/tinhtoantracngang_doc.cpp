// The desktop binding of the cross-section computation: the section's entries
// of the document's arrays in, the document's working record and the
// section's plan values out, messages as modal boxes.
#include "lumviradoc.h"
#include "tracngang/tinhtoantracngang.h"
#include "ui/prompt.h"

using lv::tracngang::DauVaoMatCat;
using lv::tracngang::GiaTriTuyen;

namespace {

// Gathers the entries of section i into one input value. There is no range check here, so the
// caller must have tested i. A field added to DauVaoMatCat needs its line here too, or the desktop
// computation runs on whatever that field starts with.
DauVaoMatCat<float> dauVao(const ClumviraDoc& d, size_t i) {
    DauVaoMatCat<float> v;
    v.lytrinhkm = d.lytrinhkm[i];
    v.lytrinhm = d.lytrinhm[i];
    v.tunhien = d.tunhien[i];
    v.mucsosanh = d.mucsosanh[i];
    v.caodothietke = d.caodothietke[i];
    v.lechtam = d.lechtam[i];
    v.matduong = d.matduong[i];
    v.bletrai = d.bletrai[i];
    v.iletrai = d.iletrai[i];
    v.blephai = d.blephai[i];
    v.ilephai = d.ilephai[i];
    v.dayboviatrai = d.dayboviatrai[i];
    v.dayboviaphai = d.dayboviaphai[i];
    v.mnentrai = d.mnentrai[i];
    v.mnenphai = d.mnenphai[i];
    v.bthemtrai = d.bthemtrai[i];
    v.bthemphai = d.bthemphai[i];
    v.ranhtrai = d.ranhtrai[i];
    v.ranhphai = d.ranhphai[i];
    v.ranhtrai_docphai = d.ranhtrai_docphai[i];
    v.ranhtrai_doctrai = d.ranhtrai_doctrai[i];
    v.ranhtrai_caododay = d.ranhtrai_caododay[i];
    v.ranhtrai_rongday = d.ranhtrai_rongday[i];
    v.ranhphai_doctrai = d.ranhphai_doctrai[i];
    v.ranhphai_docphai = d.ranhphai_docphai[i];
    v.ranhphai_caododay = d.ranhphai_caododay[i];
    v.ranhphai_rongday = d.ranhphai_rongday[i];
    v.vethuuco_day = d.vethuuco_day[i];
    v.vethuuco_themtrai = d.vethuuco_themtrai[i];
    v.vethuuco_themphai = d.vethuuco_themphai[i];
    v.danhcap_doc = d.danhcap_doc[i];
    v.danhcap_rong = d.danhcap_rong[i];
    v.vlmatduonghh = d.vlmatduonghh[i];
    v.vlmorong = d.vlmorong[i];
    v.giacole_daytrai = d.giacole_daytrai[i];
    v.giacole_dayphai = d.giacole_dayphai[i];
    v.giacole_rongtrai = d.giacole_rongtrai[i];
    v.giacole_rongphai = d.giacole_rongphai[i];
    v.daokhuon = d.daokhuon[i];
    v.daokhuon_hstrai = d.daokhuon_hstrai[i];
    v.daokhuon_hsphai = d.daokhuon_hsphai[i];
    v.daokhuon_rongtrai = d.daokhuon_rongtrai[i];
    v.daokhuon_rongphai = d.daokhuon_rongphai[i];
    v.daokhuon_caododay = d.daokhuon_caododay[i];
    v.congngang = d.congngang[i];
    v.cong_caodotdphai = d.cong_caodotdphai[i];
    v.cong_caodotdtrai = d.cong_caodotdtrai[i];
    v.cong_lechtim = d.cong_lechtim[i];
    v.cong_dodoc = d.cong_dodoc[i];
    v.cong_kcmieng = d.cong_kcmieng[i];
    v.cong_sodot = d.cong_sodot[i];
    v.cong_caotuongcanh = d.cong_caotuongcanh[i];
    v.cong_doctuongcanh = d.cong_doctuongcanh[i];
    v.cong_rongdetd = d.cong_rongdetd[i];
    v.cong_rongdinhtd = d.cong_rongdinhtd[i];
    v.cong_caodetd = d.cong_caodetd[i];
    v.cong_caodinhtd = d.cong_caodinhtd[i];
    // These two carry no index: the document holds one pair for all sections, so the input is not
    // made up of the section's own entries alone.
    v.chantaluytraigannhat = d.chantaluytraigannhat;
    v.chantaluyphaigannhat = d.chantaluyphaigannhat;
    return v;
}

} // namespace

// Computes one section from start to end: the input is gathered before anything is written, the
// computation fills ketquatracngang and gt, and gt is then spread over the document's arrays. A
// message raised on the way holds the call until the user closes the box.
void ClumviraDoc::tinhtoantracngang(int index) {
    // An index outside the sections has nothing to compute.
    if (index < 0 || index >= lumvira::kSoMatCat) return;
    // Converted only after the range test, since -1 would become the largest size_t value.
    const auto i = static_cast<size_t>(index);
    GiaTriTuyen<float> gt;
    const lv::tracngang::ThongBao thongbao = [](const lv::Str& s) { lv::ui::messageBox(s); };
    // ketquatracngang is a single record shared by all sections, so this call replaces the
    // previous section's result; whoever needs it must use it before computing the next index. The
    // input is a temporary that lives until this statement ends, which covers the whole
    // computation.
    lv::tracngang::tinhToanTracNgang<float, false>(dauVao(*this, i), ketquatracngang, gt, thongbao);
    // Copied back without any condition, so nothing from an earlier computation of this section
    // remains in these entries.
    cohienhuu[i] = gt.cohienhuu;
    hienhuutrai[i] = gt.hienhuutrai;
    hienhuuphai[i] = gt.hienhuuphai;
    covaitrai[i] = gt.covaitrai;
    vaitrai[i] = gt.vaitrai;
    covaiphai[i] = gt.covaiphai;
    vaiphai[i] = gt.vaiphai;
    cochantaluytrai[i] = gt.cochantaluytrai;
    chantaluytrai[i] = gt.chantaluytrai;
    cochantaluyphai[i] = gt.cochantaluyphai;
    chantaluyphai[i] = gt.chantaluyphai;
}
