// New cross-sections from the template entry 0, and the current section edited
// in the cross-section form.
#include <algorithm>
#include <memory>

#include "dlgnhaptheocdmia.h"
#include "f3f4dlg.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira::lenhtracngang;

namespace {

// Section count that still leaves room for one more section.
constexpr int kSoMatCatToiDa = lumvira::kSoMatCat - 1;

Str thongbaodaydu() {
    return lv::format(Str("Chương trình chỉ chứa tối đa %d mặt cắt ngang.\nKhông thể tạo thêm mặt cắt mới.").units(),
                      kSoMatCatToiDa);
}

// A section typed in the field-book form: its six values from the form, every
// other entered value cleared, the culvert at its standard sizes.
void matcatsodo(ClumviraDoc& d, int n, const kertavo::dlgnhaptheocdmia& f) {
    const auto i = static_cast<size_t>(n);
    cacMangNhap(d, [i](auto& a) { a[i] = typename std::remove_reference_t<decltype(a)>::value_type{}; });
    d.tenmatcat[i] = f.tenmatcat;
    d.lytrinhkm[i] = f.lytrinhkm;
    d.lytrinhm[i] = f.lytrinhm;
    d.daucau[i] = f.daucau;
    d.mucsosanh[i] = f.mucsosanh;
    d.tunhien[i] = f.chuoitunhien;
    kertavo::GiaTriCong chuan;
    capCong(d, chuan, raMang(n));
}

} // namespace

void ClumviraDoc::OnTracngangTaomatcatmoi() {
    lumvira::LuotSua sua(*this);
    // With neither input mode set no form runs and the template's chainage chooses the current section.
    Str km = lytrinhkm[0], m = lytrinhm[0];
    // A full store is said so instead of written past; the command then ends as after Cancel.
    auto coCho = [this, &km, &m] {
        if (sotracngang < kSoMatCatToiDa) return true;
        lv::ui::messageBox(thongbaodaydu(), lv::ui::Buttons::Ok, lv::ui::Icon::Warning);
        km = lytrinhkm[0];
        m = lytrinhm[0];
        return false;
    };
    if (kieunhapdaydu != 0 && coCho()) {
        kertavo::f3f4dlg f;
        const int daucauMacDinh = f.daucau;
        const Str tunhienMacDinh = f.chuoitunhien;
        capMauF3F4(*this, f, vaoForm(0));
        capCong(*this, f, vaoForm(0));
        f.daucau = daucauMacDinh;
        f.chuoitunhien = tunhienMacDinh;
        km = lytrinhkm[0];
        m = lytrinhm[0];
        if (f.DoModal() == lv::ui::IdOk) {
            f.chuoimatduong = f.xulychuoimatduong(f.chuoimatduong);
            f.chuoitunhien = f.xulychuoitunhien(f.chuoitunhien);
            const int n = ++sotracngang;
            capMauF3F4(*this, f, raMang(n));
            capCong(*this, f, raMang(n));
            chuadung27[static_cast<size_t>(n)] = 0;
            chuadung28[static_cast<size_t>(n)] = 0;
            chuadung29[static_cast<size_t>(n)] = 0;
            km = f.lytrinhkm;
            m = f.lytrinhm;
            capMauF3F4(*this, f, raMang(0));
        }
    }
    if (kieunhapsotracngang != 0 && coCho()) {
        kertavo::dlgnhaptheocdmia f;
        f.khoangcachle = nhaptheokcle;
        f.theosodocmia = nhaptheosodocmia;
        f.theocaodo = nhaptheocaodo;
        f.theochenhcao = nhaptheochenhcao;
        f.lytrinhkm = lytrinhkm[0];
        f.lytrinhm = lytrinhm[0];
        f.mucsosanh = mucsosanh[0];
        km = f.lytrinhkm;
        m = f.lytrinhm;
        if (f.DoModal() == lv::ui::IdOk) {
            const int n = ++sotracngang;
            const auto i = static_cast<size_t>(n);
            matcatsodo(*this, n, f);
            km = f.lytrinhkm;
            m = f.lytrinhm;
            for (auto* a : {&tenmatcat, &lytrinhkm, &lytrinhm, &mucsosanh, &tunhien}) (*a)[0] = (*a)[i];
            daucau[0] = daucau[i];
            nhaptheokcle = f.khoangcachle;
            nhaptheosodocmia = f.theosodocmia;
            nhaptheocaodo = f.theocaodo;
            nhaptheochenhcao = f.theochenhcao;
        }
    }
    sapxeptracngang();
    tracnganghienhanh = timtracngangtheolytrinh(km, m);
}

void ClumviraDoc::OnBinhdoTaomatcatmoi() { OnTracngangTaomatcatmoi(); }

void ClumviraDoc::OnTracngangSuamatcathienhanh() {
    lumvira::LuotSua sua(*this);
    // An index outside the store (only from a damaged file) edits nothing.
    const int c = tracnganghienhanh;
    if (c < 0 || c > std::min(sotracngang, kSoMatCatToiDa)) return;
    auto f = std::make_unique<kertavo::f3f4dlg>();
    capMauF3F4(*this, *f, vaoForm(c));
    capCong(*this, *f, vaoForm(c));
    // The template follows the section being edited, whether or not the form is confirmed.
    const auto ic = static_cast<size_t>(c);
    capMauF3F4(*this, *f, [ic](auto& a, auto&) { a[0] = a[ic]; });
    if (f->DoModal() == lv::ui::IdOk) {
        f->chuoimatduong = f->xulychuoimatduong(f->chuoimatduong);
        f->chuoitunhien = f->xulychuoitunhien(f->chuoitunhien);
        capMauF3F4(*this, *f, raMang(c));
        capCong(*this, *f, raMang(c));
    }
    sapxeptracngang();
    tracnganghienhanh = timtracngangtheolytrinh(f->lytrinhkm, f->lytrinhm);
    f.reset();
}
