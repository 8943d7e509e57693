// atntn: a project file's stations brought onto the drawn centre line with
// their natural ground, names, notes, joining lines and curve labels.
#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "gocchuyenhuong.h"
#include "htbinhdothongso.h"
#include "htcamcoccatngangtrentuyen.h"
#include "htdientencoctracngang_dtc.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "ui/prompt.h"

using lv::Str;

// The project file is opened before the settings are read from the record. Cancel stops before
// anything is erased or stored, but the file step has run by then.
void htdientencoctracngang_dtc::duaCDTNvaobandodiahinh() {
    httracngangthongso().Openfilevemorika2014();
    napTuBanGhi();
    // Loaded and stored by hand because napTuBanGhi and luuVaoBanGhi do not carry it.
    caochucaododh = layCData().caochucaododh;
    if (doModal() != lv::ui::IdOk) return;
    luuVaoBanGhi();
    layCData().caochucaododh = caochucaododh;

    CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto lop = [&data](int slot) { return data.tenlayer[static_cast<size_t>(slot)]; };
    // Old annotation, points, station lines and joining lines go first, otherwise a second run
    // would draw over them.
    xoatencoctracngang();
    doc.xoadoituongtheolayer(Str("POINT"), lop(kLopCdPhanDiaHinh));
    doc.xoadoituongtheolayer(Str("TEXT"), lop(kLopTextCdPhanDiaHinh));
    doc.xoadoituongtheolayer(Str("LWPOLYLINE"), lop(kLopViTriCatNgang));
    doc.xoadoituongtheolayer(Str("LINE"), lop(kLopDhMatDuongHh));
    doc.xoadoituongtheolayer(Str("LINE"), lop(kLopDhDVaiDuong));
    doc.xoadoituongtheolayer(Str("LINE"), lop(kLopDhDChanTaLuy));

    // Chainages come before the station lines, and those before the ground and names, which are
    // given the same station line layer.
    htcamcoccatngangtrentuyen().taovatinhlytrinhtoantuyen();
    const auto tyle = static_cast<float>(data.tylebandodiahinh);
    htbinhdothongso().timtimduongroivethanhtracngang(tyle, lop(kLopTimTuyen), lop(kLopViTriCatNgang));
    // The joining lines go on the terrain edge layers erased above.
    htbinhdothongso().apCDTNghitencocghichuvacacduongnoi(
        tyle, lop(kLopViTriCatNgang), lop(kLopTextCdPhanDiaHinh), lop(kLopCdPhanDiaHinh), lop(kLopDuongGhiChu),
        lop(kLopGhiChuTenCoc), lop(kLopGhiChuLyTrinhBd), lop(kLopDhDChanTaLuy), lop(kLopDhDVaiDuong),
        lop(kLopDhMatDuongHh));
    // Skips pieces without chainage data, so it follows the chainage step.
    vethongsoduongcongkhicolytrinhcactim();
    laygocchuyenhuongduavaobonho();
}
