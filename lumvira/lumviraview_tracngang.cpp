// The cross-section sheet of the view: the page of section cells on screen
// (window layout or paper layout), the printed pages, paging with the keys,
// the layout and text-height commands and the "Section" read-out.
#include <algorithm>
#include <array>
#include <filesystem>

#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "menu_trinhbaytracngang.h"
#include "phongto.h"
#include "text/format.h"
#include "vetracngang/veo.h"

using lumvira::vetracngang::NoiVe;
using lv::Str;

namespace {

// Rows x columns of a page; a grid without rows or columns holds one cell.
int sohang(const ClumviraDoc& d) { return d.sohang > 0 ? d.sohang : 1; }
// The floor of 1 in both helpers matters because their product and each factor are used as
// divisors for page numbers and cell sizes.
int socot(const ClumviraDoc& d) { return d.socot > 0 ? d.socot : 1; }

// The text heights of the sheet, 0.1 mm, lowest first.
constexpr std::array<int, 10> kThangCaoChu = {15, 20, 25, 30, 35, 40, 45, 50, 60, 80};

// Calls ve(x, y, n) for every cell of the page: sections run down each column
// first, y is the cell's bottom edge, n the section number (0 on the page
// before the first).
template <class F>
void luoio(int trang, int hang, int cot, int x0, int y0, int caoo, int rongo, F&& ve) {
    // The number is raised before each call, so page 2 of a 2 x 3 grid starts from 6 and hands out
    // 7 to 12. Page 0 runs from -5 up to 0, so exactly one cell, the last, gets n = 0.
    int n = (trang - 1) * hang * cot;
    int x = x0;
    for (int c = 0; c < cot; ++c, x += rongo) {
        int y = y0;
        for (int h = 0; h < hang; ++h) {
            ++n;
            // y falls before the call because ve expects the bottom edge, while y0 is the top edge
            // of the first row.
            y -= caoo;
            ve(x, y, n);
        }
    }
}

} // namespace

// Rounds c / P up to give the page holding section c. With P = 6, section 6 is on page 1 and
// section 7 gives (7 - 1) / 6 + 1 = 2. Section 0 gives page 0, the page before the first.
int ClumviraView::trangcuatracngang(int c) const {
    const ClumviraDoc* d = GetDocument();
    if (!d) return 0;
    const int P = sohang(*d) * socot(*d);
    if (c % P == 0) return c / P;
    return (c - c % P) / P + 1;
}

// Paints the current page and recomputes the zoom, cell size, page count and page number every
// time. Commands and keys therefore only change the document and invalidate.
void ClumviraView::vetrangtracngang(lv::gdi::DC& dc) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    const lv::gdi::Rect khach = dc.clientRect();
    const int W = khach.right - khach.left;
    const int H = khach.bottom - khach.top; // negative: y grows upward
    const lv::gdi::BkMode nencu = dc.setBkMode(lv::gdi::BkMode::Transparent);

    // Both scales leave 10 units free on each side, and the smaller one wins so that the whole
    // page fits. A client area of 2020 x 1020 and a page of 4000 x 2500 give 0.5 and 0.4, so the
    // zoom is 0.4.
    const double zx = static_cast<double>(W - 20) / rongtrangtn;
    const double zy = static_cast<double>(-H - 20) / caotrangtn;
    phongtotn = static_cast<float>(zx < zy ? zx : zy);
    const int hang = sohang(*d), cot = socot(*d);
    const bool giay = d->veramayin != 0;
    if (!giay) {
        // The window layout divides the client area itself among the cells and ignores the paper
        // margins; the paper layout below divides the scaled page without its margins.
        caoo = (-H - 20) / hang;
        rongo = (W - 20) / cot;
    } else {
        caoo = static_cast<int>((caotrangtn - d->chuatren - d->chuaduoi) * phongtotn / hang);
        rongo = static_cast<int>((rongtrangtn - d->chuatrai - d->chuaphai) * phongtotn / cot);
    }
    sotrangtn = demsotrangtn();

    lumvira::vetracngang::ThamSoO o;
    o.noi = NoiVe::ManHinh;
    o.caoo = caoo;
    o.rongo = rongo;
    o.but = lumvira::vetracngang::taoButVe(d->netve, NoiVe::ManHinh, 0);
    // Only the paper layout shrinks the text with the page; in the window layout heights keep
    // their nominal size.
    o.font = lumvira::vetracngang::taoFontVe(d->fonttracngang, giay ? phongtotn : 1.0, NoiVe::ManHinh);
    const lv::LogFont fontcu = dc.selectFont(o.font.fontngang);

    d->kiemtratracngangtrung();
    // The page follows from the current section, so moving tracnganghienhanh is all it takes to
    // turn the page.
    trangtn = trangcuatracngang(d->tracnganghienhanh);

    // x is the centre line of the first column, hence the half cell; y is the top of the grid.
    int x0 = 10 + rongo / 2;
    int y0 = -10;
    if (giay) {
        // The window around the page shows inverted colours.
        const lv::gdi::Rop2 cu = dc.setROP2(lv::gdi::Rop2::Not);
        // The null pen keeps an outline from being inverted along the edge. Pen and drawing mode
        // must both be back before the page rectangle is drawn, or the page would be inverted as
        // well.
        const lv::gdi::Pen butcu = dc.selectPen(lv::gdi::Pen::null());
        dc.rectangle(khach);
        dc.selectPen(butcu);
        dc.setROP2(cu);
        const double nuatrang = (rongtrangtn / 2) * static_cast<double>(phongtotn);
        dc.rectangle({static_cast<int>(W / 2 - nuatrang), -10, static_cast<int>(W / 2 + nuatrang), H + 10});
        // The page is centred in the window, so the grid starts at its left edge plus the scaled
        // margin plus half a cell.
        x0 = static_cast<int>(W / 2 - nuatrang + d->chuatrai * static_cast<double>(phongtotn) + rongo / 2);
        y0 = static_cast<int>(-10 - d->chuatren * static_cast<double>(phongtotn));
    }
    const float zoomtrang = phongtotn;
    luoio(trangtn, hang, cot, x0, y0, caoo, rongo, [&](int x, int y, int n) {
        o.phongtotn = giay ? zoomtrang : 1.0f;
        // The window layout has no page scale, so the member is set to 1 before the section is
        // drawn and stays so until the next paint.
        if (!giay) phongtotn = 1.0f;
        // Cells past the last section stay blank, as do those with negative numbers on page 0,
        // where n = 0 draws the title once for the whole window.
        if (n >= 1 && n <= d->sotracngang) lumvira::vetracngang::veMatCat(dc, *d, o, x, y, n);
        else if (n == 0) velogo(dc, W, H);
    });
    // Refreshing the read-out here covers the key handlers, which change the section without
    // updating the menu.
    OnSection();
    dc.setBkMode(nencu);
    dc.selectFont(fontcu);
}

// Draws the title page: a picture from the program folder if one loads, otherwise a panel sized
// from the window.
void ClumviraView::velogo(lv::gdi::DC& dc, int W, int H) const {
    const ClumviraDoc* d = GetDocument();
    if (!d) return;
    const std::filesystem::path tep =
        std::filesystem::path(d->thumucchuongtrinh.toUtf8()) / "thumucluutam" / "Vemorika.bmp";
    if (const auto anh = lv::gdi::Bitmap::load(tep)) {
        dc.bitBlt({(W - anh->width()) / 2, (H - anh->height()) / 2}, *anh);
        return;
    }
    // Without a picture of the user's own, the program's title panel: its
    // name over the project's title and the sheet, framed in the middle.
    lv::gdi::SavedState giu(dc);
    // H is negative, so -H / 2 is a positive height. A window of 2000 x 1000 gives a panel of 1200
    // x 500, with the name 100 high; a window with no area gives nothing to draw.
    const int rong = std::min(W * 3 / 5, 1800), cao = std::min(-H / 2, 700);
    if (rong <= 0 || cao <= 0) return;
    const int x = W / 2, y = H / 2;
    dc.selectPen(lv::gdi::Pen{lv::gdi::PenStyle::Solid, 3, lv::gdi::colors::blue});
    dc.selectBrush(lv::gdi::Brush::null());
    dc.rectangle({x - rong / 2, y + cao / 2, x + rong / 2, y - cao / 2});
    dc.setTextColor(lv::gdi::colors::blue);
    dc.setTextAlign(lv::gdi::align::center | lv::gdi::align::top);
    lv::LogFont f{};
    // A negative height asks for the character height without the internal leading.
    f.lfHeight = -cao / 5;
    f.lfWeight = 700;
    lv::setFaceName(f, u"Arial");
    dc.selectFont(f);
    dc.textOut({x, y + cao / 2 - cao / 8}, Str("LUMVIRA"));
    dc.setTextColor(lv::gdi::colors::black);
    vetieude(dc, x, y - cao / 20, cao / 9);
}

// Prints one page at full scale, with the same cell numbering as on screen but no title, so page 0
// would come out empty.
void ClumviraView::intrangtracngang(lv::gdi::DC& dc, int trang) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    const lv::gdi::BkMode nencu = dc.setBkMode(lv::gdi::BkMode::Transparent);
    const int hang = sohang(*d), cot = socot(*d);
    // These members are shared with the screen drawing, which computes them again at its next
    // paint.
    caoo = (caotrangtn - d->chuatren - d->chuaduoi) / hang;
    rongo = (rongtrangtn - d->chuatrai - d->chuaphai) / cot;
    lumvira::vetracngang::ThamSoO o;
    o.noi = NoiVe::MayIn;
    o.caoo = caoo;
    o.rongo = rongo;
    o.inpdf = inpdf;
    o.but = lumvira::vetracngang::taoButVe(d->netve, NoiVe::MayIn, d->inmau);
    o.font = lumvira::vetracngang::taoFontVe(d->fonttracngang, 1.0, NoiVe::MayIn);
    const lv::LogFont fontcu = dc.selectFont(o.font.fontngang);
    luoio(trang, hang, cot, d->chuatrai + rongo / 2, -d->chuatren, caoo, rongo, [&](int x, int y, int n) {
        if (n >= 1 && n <= d->sotracngang) lumvira::vetracngang::veMatCat(dc, *d, o, x, y, n);
    });
    dc.setBkMode(nencu);
    dc.selectFont(fontcu);
}

void ClumviraView::OnSection() {
    const ClumviraDoc* d = GetDocument();
    lv::ui::Frame* f = frame();
    if (!d || !f) return;
    // The item is found by its place in the menu bar, so adding or removing a menu before it means
    // changing the 14.
    f->menu().modifyByPosition(14, 0, lv::format("Section [ %d/%d ]", d->tracnganghienhanh, d->sotracngang));
    f->drawMenuBar();
}

void ClumviraView::onDocumentUpdate() {
    if (const ClumviraDoc* d = GetDocument()) {
        sotrangtn = demsotrangtn();
        // Needed as well as the computation during painting, because the paging keys test trangtn
        // and sotrangtn.
        trangtn = trangcuatracngang(d->tracnganghienhanh);
        OnSection();
    }
    View::onDocumentUpdate();
}

// Returns true for keys it has dealt with, even when nothing moves; a key with any modifier is
// left to others.
bool ClumviraView::onKeyDown(const lv::ui::KeyChord& key) {
    ClumviraDoc* d = GetDocument();
    if (!d || key.modifiers != lv::ui::NoModifier) return false;
    const bool tn = d->chedotracngang == 1;
    const int P = sohang(*d) * socot(*d);
    // A reference, so the assignments below change the document's current section directly.
    int& c = d->tracnganghienhanh;
    switch (key.key) {
        case lv::ui::Key::Escape:
            xoatatcachedo();
            invalidate();
            return true;
        case lv::ui::Key::PageUp:
            // Stops at 0, the title page: with P = 6, section 8 goes to 2 and section 4 goes to 0.
            if (tn && trangtn > 0) c = std::max(c - P, 0);
            invalidate();
            return true;
        case lv::ui::Key::PageDown:
            // Stops at the last section, so a short last page can still be reached: with P = 6 and
            // 8 sections, section 5 goes to 8, not 11.
            if (tn && trangtn < sotrangtn) c = std::min(c + P, d->sotracngang);
            invalidate();
            return true;
        case lv::ui::Key::End:
            if (tn) c = d->sotracngang;
            invalidate();
            return true;
        case lv::ui::Key::Home:
            if (!tn) return true;
            c = 1;
            invalidate();
            return true;
        // Arrows pan and the keypad's plus and minus zoom, as their menu-bar items.
        case lv::ui::Key::Left: return runCommand(lumvira::kSangTrai);
        case lv::ui::Key::Right: return runCommand(lumvira::kSangPhai);
        case lv::ui::Key::Up: return runCommand(lumvira::kLenTren);
        case lv::ui::Key::Down: return runCommand(lumvira::kXuongDuoi);
        case lv::ui::Key::NumPlus: return runCommand(lumvira::kPhongTo);
        case lv::ui::Key::NumMinus: return runCommand(lumvira::kThuNho);
        default: return false;
    }
}

// ---------------------------------------------------------------- layout and text height

void ClumviraView::datcaochutracngang(int cao) {
    if (ClumviraDoc* d = GetDocument()) d->fonttracngang.lfHeight = cao;
    invalidate();
}

// Moves huong steps along the ladder: 50 goes up to 60, while 15 and 80 stay put at the ends.
void ClumviraView::buoccaochutracngang(int huong) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const auto it = std::find(kThangCaoChu.begin(), kThangCaoChu.end(), d->fonttracngang.lfHeight);
    // A height off the ladder (from a project file) stays as it is.
    if (it != kThangCaoChu.end()) {
        // The sum is signed, so one step below the first entry is -1 and is clamped to 0 instead
        // of wrapping round.
        const auto i = std::clamp<std::ptrdiff_t>(it - kThangCaoChu.begin() + huong, 0,
                                                  static_cast<std::ptrdiff_t>(kThangCaoChu.size()) - 1);
        d->fonttracngang.lfHeight = kThangCaoChu[static_cast<size_t>(i)];
    }
    invalidate();
}

// Binds the menu items to the document's settings. The check marks are read from the document on
// each update, so they also follow values set elsewhere, and a height missing from the menu leaves
// every height item unchecked.
void ClumviraView::ganlenhtrinhbaytracngang() {
    const auto datbo = [this](int giatri) {
        if (ClumviraDoc* d = GetDocument()) d->veramayin = giatri;
        invalidate();
    };
    using namespace lumvira::trinhbay;
    onCommand(kVeManHinh, [datbo] { datbo(0); });
    onCommand(kVeMayIn, [datbo] { datbo(1); });
    onUpdate(kVeManHinh,
             [this](lv::ui::CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->veramayin == 0); });
    onUpdate(kVeMayIn, [this](lv::ui::CommandUI& ui) { ui.setCheck(GetDocument() && GetDocument()->veramayin != 0); });
    for (const CaoChu& muc : kCaoChu) {
        const int cao = muc.cao;
        onCommand(muc.id, [this, cao] { datcaochutracngang(cao); });
        onUpdate(muc.id, [this, cao](lv::ui::CommandUI& ui) {
            ui.setCheck(GetDocument() && GetDocument()->fonttracngang.lfHeight == cao);
        });
    }
    onCommand(kChuNhoHon, [this] { buoccaochutracngang(-1); });
    onCommand(kChuLonHon, [this] { buoccaochutracngang(1); });
    onCommand(kMucMatCat, [this] { OnSection(); });
}
