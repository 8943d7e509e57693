// The mode commands of the profile and the plan, Escape, the function keys
// that reach them and the plan's two display switches.
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "menu_trinhbaytracngang.h"
#include "phongto.h"
#include "suachuot/chedosua.h"
#include "ui/application.h"

using lv::Str;
using lv::ui::CommandUI;

using namespace lumvira::suachuot;

namespace {

using V = ClumviraView;

constexpr lumvira::DongLenh kBang[] = {
    {.id = kPhimF6, .khung = &V::OnPhimF6, .phim = {"F6"}},
    {.id = kPhimF10, .khung = &V::OnPhimF10, .phim = {"F10"}},
    {.id = kPhimF11, .khung = &V::OnPhimF11, .phim = {"F11"}},
    {.id = kPhimCtrlF, .khung = &V::OnPhimCtrlF, .phim = {"Ctrl+F"}},
    // F9 is bound on every sheet and does nothing: answered so that it is
    // not reported as a key nothing takes.
    {.id = kPhimF9, .phim = {"F9"}},
    {.id = kXemLuoiTamGiac, .khung = &V::OnBinhdoXemluoitamgiac, .chu = "&Xem Bố Trí Lưới Tam Giác\tCtrl+G"},
    {.id = kVeDuongDongMuc,
     .khung = &V::OnBinhdoVeduongdongmuc,
     .chu = "&Vẽ Đường Đồng Mức\tCtrl+M",
     .phim = {"Ctrl+M"}},
};

// Runs a command through the routing (view, document, frame, application).
void chay(int id) {
    if (lv::ui::Application* app = lv::ui::Application::current()) app->dispatch(id);
}

} // namespace

void ClumviraView::ganlenhsuachuot() {
    for (const lumvira::LenhCheDo& l : lumvira::bangLenhCheDo()) {
        const lumvira::LenhCheDo* lenh = &l;
        onCommand(l.id, [this, lenh] { chonchedo(*lenh); });
        onUpdate(l.id, [this, lenh](CommandUI& ui) { ui.setCheck(lumvira::dangBat(*this, *lenh) ? 1 : 0); });
    }
    lumvira::dangKyLenh(kBang, *this);
    onCommand(kPhimF9, [] {});
    onUpdate(kXemLuoiTamGiac,
             [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->veluoitamgiac != 0); });
    onUpdate(kVeDuongDongMuc, [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->vedongmuc != 0); });
}

lumvira::BangLenh lumvira::bangLenhSuaChuot() { return kBang; }

void ClumviraView::xoatatcachedo() { lumvira::xoatatcachedo(*this); }

void ClumviraView::ghinhacnho(const Str& t) {
    if (lv::ui::Frame* f = frame()) f->setDialogBarText(CMainFrame::kTextCheDo, t);
}

void ClumviraView::ghitoado(const Str& t) {
    if (lv::ui::Frame* f = frame()) f->setDialogBarText(CMainFrame::kTextToaDo, t);
}

void ClumviraView::chonchedo(const lumvira::LenhCheDo& l) {
    xoatatcachedo();
    lumvira::batCheDo(*this, l);
    // The triangle mode shows the triangles it adds to.
    if (l.co[0] == &lumvira::CheDoSua::dangchenthemtamgiacdiembd)
        if (ClumviraDoc* d = GetDocument()) d->veluoitamgiac = 1;
    if (l.nhacnho) ghinhacnho(Str(l.nhacnho));
    invalidate();
}

// Function keys: the command of every sheet whose flag is set, the
// cross-section sheet first; a dash in the key's row does nothing there.
void ClumviraView::OnPhimF6() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) chay(lumvira::trinhbay::kVeManHinh);
    if (d->chedotracdoc != 0) chay(kTaoThietKeDieuChinh);
}

void ClumviraView::OnPhimF10() {
    if (ClumviraDoc* d = GetDocument(); d && d->chedotracdoc != 0) chay(kXoaThietKe);
}

void ClumviraView::OnPhimF11() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) chay(lumvira::trinhbay::kVeMayIn);
    if (d->chedotracdoc != 0) chay(lumvira::kGocTracDoc);
    if (d->chedobinhdo != 0) chay(lumvira::kGocBinhDo);
}

void ClumviraView::OnPhimCtrlF() {
    if (ClumviraDoc* d = GetDocument(); d && d->chedotracdoc != 0) chay(lumvira::kPhongChuTracDoc);
}

void ClumviraView::OnBinhdoXemluoitamgiac() {
    if (ClumviraDoc* d = GetDocument()) d->veluoitamgiac = d->veluoitamgiac == 0 ? 1 : 0;
    invalidate();
}

void ClumviraView::OnBinhdoVeduongdongmuc() {
    if (ClumviraDoc* d = GetDocument()) d->vedongmuc = d->vedongmuc == 0 ? 1 : 0;
    invalidate();
}
