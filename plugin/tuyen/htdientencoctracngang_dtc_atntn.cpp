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
#include "ui/prompt.h"

using lv::Str;

void htdientencoctracngang_dtc::duaCDTNvaobandodiahinh() {
    httracngangthongso().Openfilevemorika2014();
    napTuBanGhi();
    caochucaododh = layCData().caochucaododh;
    if (doModal() != lv::ui::IdOk) return;
    luuVaoBanGhi();
    layCData().caochucaododh = caochucaododh;

    CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto lop = [&data](int slot) { return data.tenlayer[static_cast<size_t>(slot)]; };
    xoatencoctracngang();
    doc.xoadoituongtheolayer(Str("POINT"), lop(99));
    doc.xoadoituongtheolayer(Str("TEXT"), lop(100));
    doc.xoadoituongtheolayer(Str("LWPOLYLINE"), lop(95));
    doc.xoadoituongtheolayer(Str("LINE"), lop(108));
    doc.xoadoituongtheolayer(Str("LINE"), lop(110));
    doc.xoadoituongtheolayer(Str("LINE"), lop(109));

    htcamcoccatngangtrentuyen().taovatinhlytrinhtoantuyen();
    const auto tyle = static_cast<float>(data.tylebandodiahinh);
    htbinhdothongso().timtimduongroivethanhtracngang(tyle, lop(93), lop(95));
    // The joining lines go on the terrain edge layers erased above.
    htbinhdothongso().apCDTNghitencocghichuvacacduongnoi(tyle, lop(95), lop(100), lop(99), lop(96), lop(98), lop(97),
                                                         lop(109), lop(110), lop(108));
    vethongsoduongcongkhicolytrinhcactim();
    laygocchuyenhuongduavaobonho();
}
