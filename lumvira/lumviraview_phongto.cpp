/*
 * Handles the pan, zoom and return-to-origin commands of the profile, plan and cross-section
 * displays, and builds the menus that list the zooms. ganlenhphongto registers the handlers on the
 * view; a handler takes the document at the moment of the command, changes its offsets, zooms or
 * scales, and asks for a repaint. Pan and In/Out act on the displays whose chedo field is 1, so
 * one command can move several of them. One table of zooms feeds the handlers, the check marks and
 * the menu entries, which keeps their command ids in agreement.
 */
#include <QGuiApplication>
#include <QScreen>

#include "lumviradoc.h"
#include "lumviraview.h"
#include "phongto.h"
#include "ui/prompt.h"
#include "vetracdoc.h"

using lv::Str;
using lv::ui::CommandUI;

namespace lumvira {

namespace {

// Screen size in pixels; a common desktop size without a screen.
lv::gdi::Size manhinh() {
    // primaryScreen is asked only when a GUI application exists; a run with a plain
    // QCoreApplication or none gets the fixed size below.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QSize z = s->size();
            if (z.width() > 0 && z.height() > 0) return {z.width(), z.height()};
        }
    return {1920, 1080};
}

// Sum of the heights of the 18 band rows, sheet millimetres.
int tongcaobang(const ClumviraDoc& d) {
    int b = 0;
    for (int i = 1; i <= 18; ++i) b += d.caodongbang[static_cast<size_t>(i)];
    return b;
}

// Section scales never go below this: the section cells divide by them.
constexpr int kTyLeNhoNhat = 10;

// One menu zoom: idtd and chutd belong to the profile, idbd and chubd to the plan. The percentages
// are labels, not exact ratios: 3.0 is shown as 100% and 1.25 as 50%. A zoom that is not exactly a
// rung of kThangPhongTo would leave In and Out without effect, because backetiep finds no rung to
// start from.
struct Muc {
    int idtd;
    int idbd;
    float zoom;
    const char* chutd;
    const char* chubd;
    bool vua = false; // Fit: the sheet also goes back to its start
};
constexpr Muc kMuc[] = {
    {32995, 33168, 9.0f, "&300%\t+ hoặc -", "&300%\t+ hoặc -"},
    {33003, 33076, 6.0f, "&200%\t+ hoặc -", "&200%\t+ hoặc -"},
    {33004, 33077, 4.5f, "&150%\t+ hoặc -", "&150%\t+ hoặc -"},
    {33007, 33078, 3.0f, "1&00%\t+ hoặc -", "1&00%\t+ hoặc -"},
    {33006, 33079, 2.0f, "&75%\t+ hoặc -", "&75%\t+ hoặc -"},
    {33008, 33080, 1.25f, "&50%\t+ hoặc -", "50%\t+ &hoặc -"},
    {33009, 33081, 0.75f, "25%\t+ &hoặc -", "2&5%\t+ hoặc -"},
    {33010, 33082, 0.5f, "&Fit\t+ hoặc -", "&Fit \t+ hoặc -", true},
};

void OnLeft(ClumviraView& v, ClumviraDoc& d) {
    if (d.chedobinhdo == 1) d.dichxbd += 200;
    if (d.chedotracdoc == 1) {
        d.dichxtd += 200;
        // The limit follows the zoom, so it is worked out again at each pan: with rongghichu 60 at
        // zoom 2 it is 120, and dichxtd stops at 620.
        v.gioihanxtd = static_cast<int>(d.rongghichu * d.phongtotd);
        if (d.dichxtd > v.gioihanxtd + 500) d.dichxtd = v.gioihanxtd + 500;
    }
    if (d.chedotracngang == 1 && d.tracnganghienhanh > 0) --d.tracnganghienhanh;
}

void OnRight(ClumviraDoc& d) {
    if (d.chedobinhdo == 1) d.dichxbd -= 200;
    if (d.chedotracdoc == 1) d.dichxtd -= 200;
    if (d.chedotracngang == 1 && d.tracnganghienhanh < d.sotracngang) ++d.tracnganghienhanh;
}

void OnUp(ClumviraDoc& d) {
    if (d.chedobinhdo == 1) d.dichybd -= 100;
    if (d.chedotracdoc == 1) d.dichytd -= 100;
    if (d.chedotracngang == 1 && d.tracnganghienhanh > 0) --d.tracnganghienhanh;
}

void OnDown(ClumviraView& v, ClumviraDoc& d) {
    if (d.chedobinhdo == 1) d.dichybd += 100;
    if (d.chedotracdoc == 1) {
        d.dichytd += 100;
        const double S = manhinh().cy;
        // The limit is the height of the band rows at the current zoom less a fifth of the screen
        // height: rows of 150 mm at zoom 3 on 1080 pixels give 450 - 216 = 234.
        v.gioihanytd = static_cast<int>(-S / 5.0 + static_cast<int>(tongcaobang(d) * d.phongtotd));
        if (d.dichytd > v.gioihanytd) d.dichytd = v.gioihanytd;
    }
    if (d.chedotracngang == 1 && d.tracnganghienhanh < d.sotracngang) ++d.tracnganghienhanh;
}

// huong -1: In (one rung down, pivot 0); 1: Out (one rung up, pivot the screen width).
void OnZoom(ClumviraDoc& d, int huong) {
    if (d.chedotracdoc == 1) {
        const float cu = d.phongtotd;
        // In on the first rung has no lower zoom to go to, so it puts the sheet back to the same
        // start as Fit.
        if (huong < 0 && cu == kThangPhongTo.front()) {
            d.dichxtd = 200;
            d.dichytd = -200;
        } else {
            const float moi = backetiep(cu, huong);
            if (moi != cu) {
                d.dichxtd = dichxsaukhiphongto(d.dichxtd, cu, moi, huong < 0 ? 0 : manhinh().cx);
                d.phongtotd = moi;
            }
        }
    }
    if (d.chedotracngang == 1) {
        if (huong < 0) {
            d.tylengang += 10;
            // Both scales are tested before either changes, so they move together and keep their
            // difference; 20 can still go to 10, but 10 stays.
            d.tyledung += 10;
        } else if (d.tylengang - 10 >= kTyLeNhoNhat && d.tyledung - 10 >= kTyLeNhoNhat) {
            d.tylengang -= 10;
            d.tyledung -= 10;
        }
    }
    if (d.chedobinhdo == 1) d.phongtobd = backetiep(d.phongtobd, huong);
}

void OnTracdocTrovetoadogoc(ClumviraDoc& d) {
    d.phongtotd = 2.0f;
    const double S = manhinh().cy;
    // The factor 2.0 here and in dichxtd repeats the zoom set above and must change with it. Rows
    // of 150 mm on 1080 pixels give -900 + 300 = -600.
    d.dichytd = static_cast<int>(-S / 1.2 + static_cast<int>(tongcaobang(d) * 2.0));
    d.dichxtd = static_cast<int>(d.rongghichu * 2.0);
}

void OnBinhdoTrovetoadogoc(ClumviraDoc& d) {
    // The screen size in the plan's 0.01-inch units (96 pixels an inch), halved.
    const lv::gdi::Size s = manhinh();
    const int cx = (s.cx * 100 / 96) / 2;
    const int cy = -(s.cy * 100 / 96) / 2;
    // The extents start at 0, so the box being centred includes the plan's origin. Without route
    // points the offsets are simply cx and cy, 1000 and -562 for 1920 by 1080.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 1; i <= d.sodiemtuyen; ++i) {
        const double x = d.tuyen_toadox[static_cast<size_t>(i)], y = d.tuyen_toadoy[static_cast<size_t>(i)];
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    d.phongtobd = 0.5f;
    d.dichxbd = static_cast<int>(cx - (minX + maxX) / 2 * 1000 / d.tylebinhdo * 0.5);
    d.dichybd = static_cast<int>(cy - (minY + maxY) / 2 * 1000 / d.tylebinhdo * 0.5);
}

void OnTracdocDinhfontchu(ClumviraView& v, ClumviraDoc& d) {
    // The dialog works on a copy, and the document takes it over only when fontDialog returns
    // true.
    lv::LogFont f = d.fonttracdoc;
    if (lv::ui::fontDialog(f)) d.fonttracdoc = f;
    v.invalidate();
    d.setModifiedFlag();
}

} // namespace

// Moves offset o by its distance to P times the zoom change over the new zoom. From zoom 3 to 2
// with P = 0, an offset of 200 becomes 200 - 100 = 100. zmoi must not be 0.
int dichxsaukhiphongto(int o, float zcu, float zmoi, int P) {
    const double m = static_cast<double>(zcu) - zmoi;
    return static_cast<int>(o + (P - o) / static_cast<double>(zmoi) * m);
}

// Returns the zoom unchanged at either end of the ladder and for a zoom off the ladder; OnZoom
// compares the result with the old zoom to see whether anything moved.
float backetiep(float zoom, int huong) {
    const int b = bacphongto(zoom);
    if (b < 0) return zoom;
    const int moi = b + (huong < 0 ? -1 : 1);
    if (moi < 0 || moi >= static_cast<int>(kThangPhongTo.size())) return zoom;
    return kThangPhongTo[static_cast<size_t>(moi)];
}

void ganlenhphongto(ClumviraView& v) {
    // The handlers hold the view by reference, so it must outlive them. The document is fetched
    // again at each command, and without one nothing happens.
    const auto lenh = [&v](int id, auto f) {
        v.onCommand(id, [&v, f] {
            if (ClumviraDoc* d = v.GetDocument()) {
                f(*d);
                v.invalidate();
            }
        });
    };
    lenh(kSangTrai, [&v](ClumviraDoc& d) { OnLeft(v, d); });
    lenh(kSangPhai, [](ClumviraDoc& d) { OnRight(d); });
    lenh(kLenTren, [](ClumviraDoc& d) { OnUp(d); });
    lenh(kXuongDuoi, [&v](ClumviraDoc& d) { OnDown(v, d); });
    lenh(kThuNho, [](ClumviraDoc& d) { OnZoom(d, -1); });
    lenh(kPhongTo, [](ClumviraDoc& d) { OnZoom(d, 1); });
    lenh(kGocTracDoc, [](ClumviraDoc& d) { OnTracdocTrovetoadogoc(d); });
    lenh(kGocBinhDo, [](ClumviraDoc& d) { OnBinhdoTrovetoadogoc(d); });
    v.onCommand(kPhongChuTracDoc, [&v] {
        if (ClumviraDoc* d = v.GetDocument()) OnTracdocDinhfontchu(v, *d);
    });
    for (const Muc& m : kMuc) {
        const float z = m.zoom;
        const bool fit = m.vua;
        lenh(m.idtd, [z, fit](ClumviraDoc& d) {
            d.phongtotd = z;
            if (fit) {
                d.dichxtd = 200;
                d.dichytd = -200;
            }
        });
        lenh(m.idbd, [z, fit](ClumviraDoc& d) {
            d.phongtobd = z;
            if (fit) {
                d.dichxbd = 0;
                d.dichybd = -200;
            }
        });
        // The check mark needs exact equality, so a zoom that is not in the table leaves the menu
        // without a mark.
        v.onUpdate(m.idtd, [&v, z](CommandUI& ui) { ui.setCheck(v.GetDocument() && v.GetDocument()->phongtotd == z); });
        v.onUpdate(m.idbd, [&v, z](CommandUI& ui) { ui.setCheck(v.GetDocument() && v.GetDocument()->phongtobd == z); });
    }
}

namespace {
std::vector<lv::ui::MenuEntry> mucxem(bool tracdoc) {
    std::vector<lv::ui::MenuEntry> xem;
    for (const Muc& m : kMuc)
        xem.push_back(lv::ui::menuItem(tracdoc ? m.idtd : m.idbd, Str(tracdoc ? m.chutd : m.chubd)));
    return {lv::ui::menuPopup(Str("&Xem"), xem),
            lv::ui::menuItem(tracdoc ? kGocTracDoc : kGocBinhDo, Str("&Trở Về Tọa Độ Gốc\tF11"))};
}
} // namespace

std::vector<lv::ui::MenuEntry> mucxemtracdoc() { return mucxem(true); }
std::vector<lv::ui::MenuEntry> mucxembinhdo() { return mucxem(false); }

} // namespace lumvira
