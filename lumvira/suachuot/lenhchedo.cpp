// The mode commands of the profile and the plan, Escape, the function keys
// that reach them and the plan's two display switches.
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "suachuot/chedosua.h"
#include "ui/application.h"

using lv::Str;
using lv::ui::CommandUI;

namespace {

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
    onCommand(33192, [this] { OnPhimF6(); });
    onCommand(33194, [this] { OnPhimF10(); });
    onCommand(33187, [this] { OnPhimF11(); });
    onCommand(33183, [this] { OnPhimCtrlF(); });
    // F9 is bound on every sheet and does nothing: answered so that it is
    // not reported as a key nothing takes.
    onCommand(33181, [] {});
    onCommand(33176, [this] { OnBinhdoXemluoitamgiac(); });
    onCommand(33175, [this] { OnBinhdoVeduongdongmuc(); });
    onUpdate(33176, [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->veluoitamgiac != 0); });
    onUpdate(33175, [this](CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->vedongmuc != 0); });
}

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
    if (d->chedotracngang != 0) chay(32799);
    if (d->chedotracdoc != 0) chay(32945);
}

void ClumviraView::OnPhimF10() {
    if (ClumviraDoc* d = GetDocument(); d && d->chedotracdoc != 0) chay(32948);
}

void ClumviraView::OnPhimF11() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) chay(32800);
    if (d->chedotracdoc != 0) chay(33011);
    if (d->chedobinhdo != 0) chay(33084);
}

void ClumviraView::OnPhimCtrlF() {
    if (ClumviraDoc* d = GetDocument(); d && d->chedotracdoc != 0) chay(33013);
}

void ClumviraView::OnBinhdoXemluoitamgiac() {
    if (ClumviraDoc* d = GetDocument()) d->veluoitamgiac = d->veluoitamgiac == 0 ? 1 : 0;
    invalidate();
}

void ClumviraView::OnBinhdoVeduongdongmuc() {
    if (ClumviraDoc* d = GetDocument()) d->vedongmuc = d->vedongmuc == 0 ? 1 : 0;
    invalidate();
}
