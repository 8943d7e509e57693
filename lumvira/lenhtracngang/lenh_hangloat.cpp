// One set of design values written into every section of a range.
#include <algorithm>

#include "dlgthamsohieuchinh.h"
#include "mangmatcat.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira;

namespace {

// The text fields of the batch form with the arrays they go to, in the order they are applied.
template <class F>
void capTextHangLoat(ClumviraRecord& r, kertavo::dlgthamsohieuchinh& d, F&& f) {
    f(r.mucsosanh, d.mucsosanh); f(r.caodothietke, d.caodothietke); f(r.lechtam, d.lechtam);
    f(r.matduong, d.chuoimatduong); f(r.bletrai, d.rongletrai); f(r.iletrai, d.docletrai);
    f(r.blephai, d.ronglephai); f(r.ilephai, d.doclephai); f(r.mnentrai, d.mnentrai); f(r.mnenphai, d.mnenphai);
    f(r.ranhtrai_docphai, d.ranhtrai_docphai); f(r.ranhtrai_doctrai, d.ranhtrai_doctrai);
    f(r.ranhtrai_caododay, d.ranhtrai_caododay); f(r.ranhtrai_rongday, d.ranhtrai_rongday);
    f(r.ranhphai_doctrai, d.ranhphai_doctrai); f(r.ranhphai_docphai, d.ranhphai_docphai);
    f(r.ranhphai_caododay, d.ranhphai_caododay); f(r.ranhphai_rongday, d.ranhphai_rongday);
    f(r.vethuuco_day, d.vethuuco_beday); f(r.vethuuco_themtrai, d.vethuuco_themtrai);
    f(r.vethuuco_themphai, d.vethuuco_themphai); f(r.danhcap_doc, d.danhcap_doc); f(r.danhcap_rong, d.danhcap_rong);
    f(r.vlmorong, d.chuoivlmr); f(r.vlmatduonghh, d.chuoivlmd); f(r.bthemphai, d.rongthemphai);
    f(r.bthemtrai, d.rongthemtrai); f(r.giacole_rongtrai, d.giacole_rongtrai);
    f(r.giacole_rongphai, d.giacole_rongphai); f(r.giacole_daytrai, d.giacole_daytrai);
    f(r.giacole_dayphai, d.giacole_dayphai); f(r.daokhuon_hstrai, d.daokhuon_taluytrai);
    f(r.daokhuon_hsphai, d.daokhuon_taluyphai); f(r.daokhuon_rongtrai, d.daokhuon_rongdaytrai);
    f(r.daokhuon_rongphai, d.daokhuon_rongdayphai);
}

} // namespace

void ClumviraDoc::OnTracngangThietkenhieucatngang() {
    lv::ui::WaitCursor cho;
    luutam();
    kertavo::dlgthamsohieuchinh dlg;
    const int n = std::min(sotracngang, static_cast<int>(dlg.lytrinhkm.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        dlg.lytrinhkm[k] = lytrinhkm[k];
        dlg.lytrinhm[k] = lytrinhm[k];
        dlg.tenmatcat[k] = tenmatcat[k];
    }
    dlg.tumatcat = 1;
    dlg.denmatcat = std::max(n, 0);
    if (dlg.DoModal() == lv::ui::IdOk) {
        cho.restore();
        const int tu = std::max(dlg.tumatcat, 1);
        const int den = std::min({dlg.denmatcat, sotracngang, kSoMatCat - 1});
        const bool tatca = dlg.laytatcasolieu != 0;
        auto ghi = [tu, den](auto& mang, const auto& giatri) {
            for (int i = tu; i <= den; ++i)
                mang[static_cast<size_t>(i)] = static_cast<typename std::remove_reference_t<decltype(mang)>::value_type>(giatri);
        };
        capTextHangLoat(*this, dlg, [&](auto& mang, const Str& giatri) {
            if (!giatri.isEmpty() || tatca) ghi(mang, giatri);
        });
        if (dlg.daokhuon_caododay > 0.0001 || dlg.daokhuon_caododay < -0.0001 || tatca)
            ghi(daokhuon_caododay, dlg.daokhuon_caododay);
        if (dlg.dayboviatrai > 0 || tatca) ghi(dayboviatrai, dlg.dayboviatrai);
        if (dlg.dayboviaphai > 0 || tatca) ghi(dayboviaphai, dlg.dayboviaphai);
        if (dlg.laysolieuranh != 0) {
            ghi(ranhtrai, dlg.thietkeranhtrai);
            ghi(ranhphai, dlg.thietkeranhphai);
        }
        if (dlg.laysolieudaokhuon != 0) ghi(daokhuon, dlg.thietkedaokhuon);
    }
    setModifiedFlag(true);
    sapxeptracngang();
    updateAllViews();
}
