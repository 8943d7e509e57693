// Duplicate chainages, deleting sections one at a time, by number range or by
// chainage range, and finding a section by its number.
#include <algorithm>
#include <cmath>

#include "dlgselectiontd.h"
#include "docsogo.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "mcthuchien.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira;
using namespace lumvira::lenhtracngang;

namespace {

// Removes element k of a list of parallel arrays: later elements move down one place.
template <class... A>
void xoaPhanTu(int& dem, int k, A&... mang) {
    (void)std::initializer_list<int>{(
        [&] {
            const int n = std::min(dem, static_cast<int>(mang.size()) - 1);
            for (int i = k; i < n; ++i) mang[static_cast<size_t>(i)] = mang[static_cast<size_t>(i + 1)];
        }(),
        0)...};
    --dem;
}

// The first element of a list strictly inside (dau, cuoi), 0 when none.
template <class A>
int phanTuDauTrong(int dem, const A& khoa, float dau, float cuoi) {
    const int n = std::min(dem, static_cast<int>(khoa.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (dau < khoa[static_cast<size_t>(i)] && khoa[static_cast<size_t>(i)] < cuoi) return i;
    return 0;
}

// One pass over the ten profile lists: at most one element of each goes.
void xoaMotLuotTracDoc(ClumviraDoc& d, float dau, float cuoi) {
    if (int k = phanTuDauTrong(d.sodiemtntd, d.lytrinhtntd, dau, cuoi))
        xoaPhanTu(d.sodiemtntd, k, d.lytrinhtntd, d.caodotntd, d.tencoctntd);
    if (int k = phanTuDauTrong(d.sodinhtk, d.lytrinhtk, dau, cuoi))
        xoaPhanTu(d.sodinhtk, k, d.lytrinhtk, d.caodotk, d.bankinhdcdung);
    if (int k = phanTuDauTrong(d.somucsosanh, d.lytrinhmss, dau, cuoi))
        xoaPhanTu(d.somucsosanh, k, d.lytrinhmss, d.caodomss);
    if (int k = phanTuDauTrong(d.soduongcongnam, d.dc_lytrinhphangiac, dau, cuoi))
        xoaPhanTu(d.soduongcongnam, k, d.dc_lytrinhphangiac, d.dc_bankinh, d.dc_lchuyentiep, d.dc_goc, d.dc_ten,
                  d.dc_thutu, d.dc_lnoisieucao, d.dc_morong, d.dc_sieucao, d.dc_matduong, d.dc_rephai, d.dc_retrai,
                  d.dc_cuontron, d.dc_cochuyentiep, d.dc_lytrinhnoidau, d.dc_lytrinhtiepdau, d.dc_lytrinhnoicuoi,
                  d.dc_lytrinhtiepcuoi, d.dc_t, d.dc_p, d.dc_kt2, d.dc_apvaotracngang, d.dc_morongcahaiben,
                  d.dc_morongbung, d.dc_moronglung);
    if (int k = phanTuDauTrong(d.sochutd, d.chutd_x, dau, cuoi))
        xoaPhanTu(d.sochutd, k, d.chutd_x, d.chutd_y, d.chutd_goc, d.chutd_noidung, d.chutd_cao, d.chutd_dam,
                  d.chutd_nghieng, d.chutd_gachchan, d.chutd_gachngang);
    if (int k = phanTuDauTrong(d.socongtrinh, d.ct_lytrinh, dau, cuoi))
        xoaPhanTu(d.socongtrinh, k, d.ct_congtrinh, d.ct_caodomatnuoc, d.ct_cockm, d.ct_moccaodo, d.ct_chuduoi,
                  d.ct_chutren, d.ct_caodo, d.ct_lytrinh);
    if (int k = phanTuDauTrong(d.soduongthangtd, d.dttd_x1, dau, cuoi))
        xoaPhanTu(d.soduongthangtd, k, d.dttd_net, d.dttd_x1, d.dttd_x2, d.dttd_y1, d.dttd_y2);
    if (int k = phanTuDauTrong(d.soranhtraitd, d.lytrinhranhtrai, dau, cuoi))
        xoaPhanTu(d.soranhtraitd, k, d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai);
    if (int k = phanTuDauTrong(d.soranhphaitd, d.lytrinhranhphai, dau, cuoi))
        xoaPhanTu(d.soranhphaitd, k, d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai);
    if (int k = phanTuDauTrong(d.sohoga, d.lytrinhhoga, dau, cuoi))
        xoaPhanTu(d.sohoga, k, d.tenhoga, d.lytrinhhoga, d.caododayhoga, d.caododinhhoga, d.caodomiengcongphai,
                  d.caodomiengcongtrai, d.duongkinhtrong, d.ghichucongtrai, d.beronghoga, d.vehoga, d.veongtrai);
}

// Sections and items of the ten profile lists together.
int demTatCa(const ClumviraDoc& d) {
    return d.sotracngang + d.sodiemtntd + d.sodinhtk + d.somucsosanh + d.soduongcongnam + d.sochutd + d.socongtrinh +
           d.soduongthangtd + d.soranhtraitd + d.soranhphaitd + d.sohoga;
}

// Section rows of a range chooser: entries 1..sotracngang, as many as its lists hold.
template <class Dlg>
void dienDanhSachMatCat(const ClumviraDoc& d, Dlg& dlg) {
    const int n = std::min(d.sotracngang, static_cast<int>(dlg.lytrinhkm.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        dlg.lytrinhkm[k] = d.lytrinhkm[k];
        dlg.lytrinhm[k] = d.lytrinhm[k];
        dlg.tenmatcat[k] = d.tenmatcat[k];
    }
    dlg.tumatcat = 1;
    dlg.denmatcat = std::max(n, 0);
}

} // namespace

// The sheet calls this at every paint. Reporting the same pair again would
// bring the box back after each dismissal and hold the page on that section,
// so a duplicate is reported once until it is mended or another one appears.
void ClumviraDoc::kiemtratracngangtrung() {
    const int n = std::min(sotracngang, kSoMatCat - 1);
    for (int i = 1; i < n; ++i) {
        if (lytrinhmatcatkep(i) != lytrinhmatcatkep(i + 1)) continue;
        const auto k = static_cast<size_t>(i + 1);
        const Str trung = lv::format("%d %s+%s", i + 1, lytrinhkm[k], lytrinhm[k]);
        if (trung == tracngangtrungdabao) return;
        tracngangtrungdabao = trung;
        lv::ui::messageBox(lv::format("MAT CAT TAI  KM%s+%s DA CO ROI", lytrinhkm[k], lytrinhm[k]),
                           lv::ui::Buttons::OkCancel);
        tracnganghienhanh = i + 1;
        return;
    }
    tracngangtrungdabao = Str();
}

void ClumviraDoc::OnTracngangXoamatcathienhanh() {
    lumvira::LuotSua sua(*this);
    const int c = tracnganghienhanh;
    // Only a section that exists can be deleted.
    if (c > 0 && c <= std::min(sotracngang, kSoMatCat - 1)) {
        const auto k = static_cast<size_t>(c);
        const Str hoi = Str("CAN XEM LAI\nMat cat ngang tai KM") + lytrinhkm[k] + "+" + lytrinhm[k] + "  se bi xoa ?";
        if (lv::ui::messageBox(hoi, lv::ui::Buttons::OkCancel, lv::ui::Icon::Error) == lv::ui::IdOk) {
            if (c == sotracngang) {
                tracnganghienhanh = c - 1;
                --sotracngang;
            } else {
                xoamatcat(c);
            }
        }
    }
}

void ClumviraDoc::OnTracngangTimmatcat() {
    kertavo::dlgselectiontd dlg;
    dlg.giatri = Str("1");
    dlg.dongtieude = Str("Cho Biết Mặt Cắt Cần Tìm");
    dlg.dongdonvi = Str("Thứ Mấy ?");
    dlg.kiemtra = lumvira::laso();
    if (dlg.DoModal() == lv::ui::IdOk) {
        // A number beyond the list makes the last section current.
        const double v = lv::toDouble(dlg.giatri);
        const double n = std::trunc(v);
        tracnganghienhanh = (n >= 1 && n < sotracngang) ? static_cast<int>(n) : sotracngang;
    }
    updateAllViews();
}

void ClumviraDoc::OnEditXoatheolytrinh() {
    lumvira::LuotSua sua(*this);
    kertavo::dlgselectiontd dlg;
    dlg.giatri = Str("0+000.00   0+000.00");
    dlg.dongtieude = Str("XÓA THEO LÝ TRÌNH");
    dlg.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
    dlg.kiemtra = lumvira::laphamvi(*this);
    if (dlg.DoModal() == lv::ui::IdOk) {
        Str t = dlg.giatri;
        for (int i = 0; i < 14 && t.at(0) == u' '; ++i) t.remove(0, 1);
        const int trang = t.find(u' ');
        const float dau = laylytrinhtuchuoi(trang < 0 ? Str() : t.left(trang));
        const float cuoi = laylytrinhtuchuoi(t.mid(trang + 1));
        // Passes go on until one removes nothing, so no item of any list is left
        // inside the range however long the list.
        for (bool conXoa = true; conXoa;) {
            const int truoc = demTatCa(*this);
            for (int i = 1; i <= std::min(sotracngang, kSoMatCat - 1); ++i) {
                const float c = lytrinhmatcat(i);
                if (dau < c && c < cuoi) xoamatcat(i);
            }
            xoaMotLuotTracDoc(*this, dau, cuoi);
            conXoa = demTatCa(*this) != truoc;
        }
    }
}

void ClumviraView::OnTracngangXoanhieumatcat() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*d);
    kertavo::mcthuchien dlg;
    dienDanhSachMatCat(*d, dlg);
    if (dlg.DoModal() == lv::ui::IdOk) {
        const int den = std::min(dlg.denmatcat, d->sotracngang);
        // Entry 0 is the template, never a section to delete.
        const int tu = std::max(std::min(dlg.tumatcat, den), 1);
        if (den >= tu) {
            const Str hoi = lv::format(Str("Xóa Mặt Cắt Số %d Đến Mặt Cắt Sô %d ?").units(), tu, den);
            if (lv::ui::messageBox(hoi, lv::ui::Buttons::OkCancel) == lv::ui::IdOk) {
                cho.restore();
                for (int lan = 0; lan < den - tu + 1; ++lan) d->xoamatcat(tu);
                if (d->tracnganghienhanh > d->sotracngang) d->tracnganghienhanh = d->sotracngang;
            }
        }
    }
}
