// One value applied to every section of a range chosen by number: the natural
// ground raised or shifted, the datum, and the ditch bottoms.
#include <algorithm>

#include "dlgphucvuthietketuden.h"
#include "docsogo.h"
#include "hopthongbao.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira;

namespace {

struct PhamVi {
    bool ok = false;
    float giatri = 0;
    int tu = 0;
    int den = 0; // bounded by the section count
};

// Runs the range chooser with a preset value and two caption lines.
PhamVi chonPhamVi(const ClumviraDoc& d, const char* giatri, const char* dong1, const char* dong2) {
    HopSoGo<kertavo::dlgphucvuthietketuden> dlg;
    // The value, typed: a blank one reads 0, as the form always took it.
    constexpr int kOGiaTri = 1023;
    dlg.kiemtra(kOGiaTri, laso(true));
    const int n = std::min(d.sotracngang, static_cast<int>(dlg.lytrinhkm.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        dlg.lytrinhkm[k] = d.lytrinhkm[k];
        dlg.lytrinhm[k] = d.lytrinhm[k];
        dlg.tenmatcat[k] = d.tenmatcat[k];
    }
    dlg.tumatcat = 1;
    dlg.denmatcat = std::max(n, 0);
    dlg.giatri = Str(giatri);
    dlg.dongtieude = Str(dong1);
    dlg.dongdonvi = Str(dong2);
    PhamVi p;
    if (dlg.DoModal() != lv::ui::IdOk) return p;
    p.ok = true;
    p.giatri = static_cast<float>(lv::toDouble(dlg.giatri));
    p.tu = std::max(dlg.tumatcat, 1);
    p.den = std::min({dlg.denmatcat, d.sotracngang, kSoMatCat - 1});
    return p;
}

enum class CaoDoRanh { Vai, ChanTaluy };

// Both ditch bottoms of the range a depth below the shoulders or the toes of slope.
void tinhDayRanh(ClumviraDoc& d, const PhamVi& p, CaoDoRanh theo) {
    for (int j = p.tu; j <= p.den; ++j) {
        d.tinhtoantracngang(j);
        const auto& caodo = theo == CaoDoRanh::Vai ? d.ketquatracngang.caodovai : d.ketquatracngang.caodochantaluy;
        const auto k = static_cast<size_t>(j);
        // A side the computation gave no elevation (a side in cut with its
        // ditch has no toe of slope) keeps its ditch bottom rather than one
        // the depth below zero.
        if (caodo[1] != 0.0f) d.ranhphai_caododay[k] = lv::format("%0.3f", caodo[1] - p.giatri);
        if (caodo[0] != 0.0f) d.ranhtrai_caododay[k] = lv::format("%0.3f", caodo[0] - p.giatri);
    }
}

} // namespace

void ClumviraDoc::OnTracngangNangcaodotunhien() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    const PhamVi p = chonPhamVi(*this, "-0.00", "Cho Cho Biết Chiều Cao Nâng (m)", "Nâng +, Hạ -");
    if (p.ok) {
        const auto f = kertavo::luoiMatCat();
        for (int j = p.tu; j <= p.den; ++j)
            tunhien[static_cast<size_t>(j)] = f.nangcaodochuoi(tunhien[static_cast<size_t>(j)], p.giatri);
        lenhtracngang::tinhlaimoimatcat(*this);
    }
    sapxeptracngang();
}

void ClumviraDoc::OnTracngangTinhmucsosanh() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    const PhamVi p = chonPhamVi(*this, "-0.00", "Cho Biết Mức So Sánh Thấp Hơn", "Cao Độ Tim Đường Bao Nhiêu (m)");
    if (p.ok) {
        const auto f = kertavo::luoiMatCat();
        for (int j = p.tu; j <= p.den; ++j) {
            Str z;
            // Ground that does not reach the centre line has been reported by the
            // lookup; that section keeps its datum rather than one below zero.
            if (f.tinhcaodotrenchuoiTN(0.0f, tunhien[static_cast<size_t>(j)], z) != 1) continue;
            const float caodo = static_cast<float>(lv::toDouble(z));
            mucsosanh[static_cast<size_t>(j)] = lv::format("%0.3f", caodo - p.giatri);
        }
    }
}

void ClumviraView::OnTracngangTkranhtheocdvai() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*d);
    const PhamVi p = chonPhamVi(*d, "0.0", "Tính cao độ đáy rãnh thấp hơn CĐ vai đường", "Đơn Vị (m) ____________:");
    if (p.ok) tinhDayRanh(*d, p, CaoDoRanh::Vai);
}

void ClumviraView::OnTracngangTkranhtheocdchantaluy() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    lumvira::LuotSua sua(*d);
    const PhamVi p = chonPhamVi(*d, "0.0", "Tính cao độ đáy rãnh thấp hơn chân ta luy", "Đơn Vị (m) ____________:");
    if (p.ok) {
        lv::ui::WaitCursor cho;
        tinhDayRanh(*d, p, CaoDoRanh::ChanTaluy);
    }
}

void ClumviraView::OnTracngangDichtimduongtunhien() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*d);
    const PhamVi p = chonPhamVi(*d, "+0.00", "Cho Biết Khoảng Cách Dịch Tim (m)", "Trái +, Phải - :");
    if (p.ok) {
        const auto f = kertavo::luoiMatCat();
        for (int j = p.tu; j <= p.den; ++j)
            d->tunhien[static_cast<size_t>(j)] = f.dichtimchuoi(d->tunhien[static_cast<size_t>(j)], p.giatri);
    }
    d->sapxeptracngang();
    lenhtracngang::tinhlaimoimatcat(*d);
}
