// The view's mouse: pointer read-outs, the drag mark and the modes' rubber
// bands while the mouse moves, panning with the middle button, the wheel, and
// the left press and release, which hand the pointer to every mode that is on
// in the mode table's order.
#include <cmath>

#include "lumviradoc.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "phongto.h"
#include "suachuot/chuot_binhdo.h"
#include "suachuot/chuot_tracdoc.h"
#include "suachuot/toado.h"
#include "text/format.h"
#include "ui/prompt.h"
#include "vetracdoc.h"

using lv::Str;
using lv::gdi::Point;

namespace {

inline size_t z(int i) { return static_cast<size_t>(i); }

bool tracdoc(const ClumviraDoc& d) { return d.chedotracdoc == 1; }
bool binhdo(const ClumviraDoc& d) { return d.chedobinhdo == 1; }

} // namespace

// Turns client pixels into the units the sheet is drawn in. The cross-section sheet uses LoMetric
// and the others LoEnglish, which is also the choice when there is no document. The mouse handlers
// below all work on points converted here.
Point ClumviraView::diemlogic(Point client) {
    const ClumviraDoc* d = GetDocument();
    auto dc = clientDC();
    dc->setMapMode(d && d->chedotracngang == 1 ? lv::gdi::MapMode::LoMetric : lv::gdi::MapMode::LoEnglish);
    return dc->dpToLp(client);
}

// The inverse of diemlogic, so the choice of map mode must stay the same in both, or a point sent
// there and back would land elsewhere.
Point ClumviraView::sheetToClient(Point sheet) {
    const ClumviraDoc* d = GetDocument();
    auto dc = clientDC();
    dc->setMapMode(d && d->chedotracngang == 1 ? lv::gdi::MapMode::LoMetric : lv::gdi::MapMode::LoEnglish);
    return dc->lpToDp(sheet);
}

// Draws straight on the window in inverting mode, where drawing the same shape a second time
// restores the pixels beneath it. The map mode is fixed to LoEnglish, which matches diemlogic on
// the profile and plan, the two sheets that use it here.
void ClumviraView::vedao(const std::function<void(lv::gdi::DC&)>& ve) {
    auto dc = clientDC();
    dc->setMapMode(lv::gdi::MapMode::LoEnglish);
    dc->setROP2(lv::gdi::Rop2::Not);
    ve(*dc);
}

void ClumviraView::onMouseMove(int, Point client) { OnMouseMove(diemlogic(client)); }

void ClumviraView::onButtonDown(lv::ui::MouseButton b, int, Point client) {
    if (b == lv::ui::MouseButton::Left) OnLButtonDown(diemlogic(client));
    else if (b == lv::ui::MouseButton::Middle) OnMButtonDown(diemlogic(client));
}

void ClumviraView::onButtonUp(lv::ui::MouseButton b, int, Point client) {
    if (b == lv::ui::MouseButton::Left) OnLButtonUp(diemlogic(client));
    else if (b == lv::ui::MouseButton::Middle) OnMButtonUp(diemlogic(client));
}

bool ClumviraView::onMouseWheel(int, int delta, Point client) {
    OnMouseWheel(delta, diemlogic(client));
    return true;
}

// Updates the read-out, then the drag square, then the pan, and last the rubber bands of the modes
// that are on. The bands therefore see the offsets this move has already changed.
void ClumviraView::OnMouseMove(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const int px = p.x, py = p.y;
    auto vuong = [px, py](lv::gdi::DC& dc) { dc.rectangle(lv::gdi::Rect{px - 5, py - 5, px + 5, py + 5}); };
    if (tracdoc(*d)) {
        // These steps depend on each other: the datum level is looked up for the chainage under
        // the pointer, and the elevation is then measured from that level.
        const float c = lumvira::lytrinhtaix(*d, px);
        const float muc = lumvira::mucsosanhtai(*d, c);
        int km = 0;
        const float m = d->doilytrinhrakm(c, km);
        // H is the elevation a click here would store.
        ghitoado(lv::format("  KM%d+%.0f,H=%.1fm", km, static_cast<double>(m),
                            static_cast<double>(lumvira::caodotaiy(*d, py, muc))));
        lumvira::suachuot::ChuotTracDoc chuot(*this, *d, p);
        if (lumvira::dangChon(*this, lumvira::BanVe::TracDoc)) vedao(vuong);
        if (dangkeo) {
            // Adds the movement since the last event. With an offset of 100, an anchor of 40 and
            // the pointer at 55, the new offset is 115. The anchor must then become 55; if it
            // stayed at 40, the next move to 60 would give 135 instead of 120.
            d->dichxtd = static_cast<int>(static_cast<float>(d->dichxtd) - diemkeox + static_cast<float>(px));
            d->dichytd = static_cast<int>(static_cast<float>(d->dichytd) - diemkeoy + static_cast<float>(py));
            invalidate();
            diemkeox = static_cast<float>(px);
            diemkeoy = static_cast<float>(py);
        }
        lumvira::moiCheDoBat(*this, lumvira::BanVe::TracDoc, [&chuot](const lumvira::LenhCheDo& l) {
            if (l.td.keo) (chuot.*l.td.keo)();
        });
    } else if (binhdo(*d)) {
        chuotybd = lumvira::Ybd(*d, py);
        chuotxbd = lumvira::Xbd(*d, px);
        ghitoado(lv::format("   x=%.2f, y=%0.2f,", static_cast<double>(chuotxbd), static_cast<double>(chuotybd)));
        lumvira::suachuot::ChuotBinhDo chuot(*this, *d, p);
        if (lumvira::dangChon(*this, lumvira::BanVe::BinhDo)) vedao(vuong);
        if (dangkeo) {
            d->dichxbd = static_cast<int>(static_cast<float>(d->dichxbd) - diemkeox + static_cast<float>(px));
            d->dichybd = static_cast<int>(static_cast<float>(d->dichybd) - diemkeoy + static_cast<float>(py));
            invalidate();
            diemkeox = static_cast<float>(px);
            diemkeoy = static_cast<float>(py);
        }
        lumvira::moiCheDoBat(*this, lumvira::BanVe::BinhDo, [&chuot](const lumvira::LenhCheDo& l) {
            if (l.bd.keo) (chuot.*l.bd.keo)();
        });
    }
}

void ClumviraView::OnMButtonDown(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    dangkeo = 1;
    if (tracdoc(*d) || binhdo(*d)) {
        diemkeox = static_cast<float>(p.x);
        diemkeoy = static_cast<float>(p.y);
    }
    // Capture keeps the moves and the release coming to this window even when the pointer leaves
    // it, so the pan can end properly.
    setCapture(true);
}

void ClumviraView::OnMButtonUp(Point p) {
    ClumviraDoc* d = GetDocument();
    // Capture is given up before the document test, so the mouse is freed even when there is no
    // document.
    setCapture(false);
    if (!d) return;
    dangkeo = 0;
    const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
    if (tracdoc(*d)) {
        d->dichxtd = static_cast<int>(static_cast<float>(d->dichxtd) - diemkeox + px);
        d->dichytd = static_cast<int>(static_cast<float>(d->dichytd) - diemkeoy + py);
        invalidate();
    } else if (binhdo(*d)) {
        d->dichybd = static_cast<int>(static_cast<float>(d->dichybd) - diemkeoy + py);
        d->dichxbd = static_cast<int>(static_cast<float>(d->dichxbd) - diemkeox + px);
        invalidate();
    }
    // Later releases take the last bit of movement from here.
    diemkeox = px;
    diemkeoy = py;
}

void ClumviraView::OnMouseWheel(int delta, Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const bool len = delta >= 120;
    // Scales about the pointer, so the spot under it stays in place. With the pointer at 300, an
    // offset of 100 and the zoom going from 1 to 2, the offset becomes 300 - 200 / 1 * 2 = -100,
    // and the spot 200 units from the origin is drawn at -100 + 400 = 300 again. The old zoom
    // divides, so it must not be 0.
    auto phongto = [&p, len](float& zoom, int& dx, int& dy) {
        const float cu = zoom;
        const float moi = lumvira::backetiep(cu, len ? 1 : -1);
        if (moi == cu) return;
        zoom = moi;
        dx = static_cast<int>(static_cast<float>(p.x) - static_cast<float>(p.x - dx) / cu * moi);
        dy = static_cast<int>(static_cast<float>(p.y) - static_cast<float>(p.y - dy) / cu * moi);
    };
    // The cross-section sheet has no zoom here; the wheel steps through the sections instead, up
    // towards 0 and down as far as sotracngang.
    if (d->chedotracngang == 1) {
        int& c = d->tracnganghienhanh;
        if (len && c > 0) --c;
        else if (!len && c < d->sotracngang) ++c;
    } else if (binhdo(*d)) {
        phongto(d->phongtobd, d->dichxbd, d->dichybd);
    } else if (tracdoc(*d)) {
        phongto(d->phongtotd, d->dichxtd, d->dichytd);
    }
    invalidate();
}

// ------------------------------------------------------------------ picking

void ClumviraView::OnLButtonDown(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (tracdoc(*d)) {
        // Old picks go before the walk, so that the test after it sees only what this press has
        // picked.
        lumvira::xoaChon(*this, lumvira::BanVe::TracDoc);
        lumvira::suachuot::ChuotTracDoc chuot(*this, *d, p);
        lumvira::moiCheDoBat(*this, lumvira::BanVe::TracDoc, [&chuot](const lumvira::LenhCheDo& l) {
            if (l.td.bam) (chuot.*l.td.bam)();
        });
        // The mouse is captured only when an item was picked, so its release arrives even outside
        // the window; a press that hits nothing captures nothing.
        if (lumvira::dangChon(*this, lumvira::BanVe::TracDoc)) setCapture(true);
    } else if (binhdo(*d)) {
        lumvira::suachuot::ChuotBinhDo chuot(*this, *d, p);
        lumvira::moiCheDoBat(*this, lumvira::BanVe::BinhDo, [&chuot](const lumvira::LenhCheDo& l) {
            if (l.bd.bam) (chuot.*l.bd.bam)();
        });
        if (lumvira::dangChon(*this, lumvira::BanVe::BinhDo)) setCapture(true);
    }
}

// ------------------------------------------------------------------ release

void ClumviraView::OnLButtonUp(Point p) {
    ClumviraDoc* d = GetDocument();
    setCapture(false);
    if (!d) return;
    // Every release can be undone, whatever it changed.
    lumvira::LuotSua sua(*d);
    // The picks are cleared after nhatracdoc returns, so they are still set while the release
    // actions run. Clearing them earlier would hide from those actions which item was being
    // dragged.
    if (tracdoc(*d)) {
        nhatracdoc(p);
        vuabam = 0;
        lumvira::xoaChon(*this, lumvira::BanVe::TracDoc);
    } else if (binhdo(*d)) {
        nhabinhdo(p);
    } else {
        // A release on the cross-section sheet only repaints.
        sua.chiVeLai();
    }
}
