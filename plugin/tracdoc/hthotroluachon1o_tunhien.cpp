// Natural-ground points of the profile edited on the drawn sheet: ccm, cco,
// sco, xco.
#include "banghi.h"
#include "hthotroluachon1o.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "text/format.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

const char* const kChonTao = "\nChọn điểm để vẽ đường tự nhiên : ";

// Room for one more natural-ground point; says so when the list is full.
bool conCho(const CData& d) {
    // Entry 0 stays out of the count, so the last usable index is kSoDiemTnTd - 1 and a list of
    // that many points is full.
    if (d.sodiemtntd < CData::kSoDiemTnTd - 1) return true;
    lv::ui::messageBox(
        lv::format("Đã đủ %d điểm tự nhiên trên trắc dọc: không thêm được điểm mới.", CData::kSoDiemTnTd - 1));
    return false;
}

// Raises the count before writing, so conCho must have returned true first. The point goes at the
// end whatever its chainage; xepBangCoc puts the points in chainage order when it builds the
// station table.
void them(CData& d, float c, float z0, const Str& ten) {
    ++d.sodiemtntd;
    d.lytrinhtntd[z(d.sodiemtntd)] = c;
    d.caodotntd[z(d.sodiemtntd)] = z0;
    d.tencoctntd[z(d.sodiemtntd)] = ten;
}

// A picked point as chainage and level under the datum of its chainage.
bool chonLytrinhCaoDo(const Str& loiNhac, float& c, float& caodo) {
    chuanBiMucSoSanh();
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(loiNhac, p)) return false;
    const ToaDoTracDoc td(layCData());
    c = td.lytrinh(p.x);
    // The level depends on the datum in force at the picked chainage, so c has to be worked out
    // first.
    caodo = td.caodo(p.y, td.mss(c));
    return true;
}

// The first station whose chainage lies inside the window; 0 when none.
int cocTrongCuaSo(const ToaDoTracDoc::CuaSo& w) {
    const CDocData& doc = layCDocData();
    for (int m = 1; m <= doc.sotracngang; ++m) {
        const double c =
            doc.tinhlytrinhkm(static_cast<int>(doc.lytrinhkm[z(m)].toDouble())) + doc.lytrinhm[z(m)].toDouble();
        // Both bounds are exclusive. When several stations fit, the lowest station number wins,
        // not the one nearest the pick.
        if (w.lo < c && c < w.hi) return m;
    }
    return 0;
}

// Markers on the drawn natural line, then the pick's window.
bool chonCuaSo(const Str& loiNhac, ToaDoTracDoc::CuaSo& w) {
    chuanBiMucSoSanh();
    const CData& d = layCData();
    const ToaDoTracDoc td(d);
    td.veDanhDau(d.sococtd, d.lytrinhcoctd.data(), d.caodotntaicoc.data());
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(loiNhac, p)) return false;
    w = td.cuaSo(p.x);
    return true;
}

} // namespace

void hthotroluachon1o::taoduongtunhien() {
    CData& d = layCData();
    float c = 0, caodo = 0;
    // The pick comes before the room check, so a cancelled pick ends the command without the
    // full-list message.
    if (!chonLytrinhCaoDo(Str(kChonTao), c, caodo) || !conCho(d)) return;
    them(d, c, caodo, Str(" "));
    veLaiTracDoc();
}

void hthotroluachon1o::taosuaduongtunhien() {
    CData& d = layCData();
    float c = 0, caodo = 0;
    if (!chonLytrinhCaoDo(Str(kChonTao), c, caodo)) return;
    // The form opens with the picked values as text, for example "125.500     12.250"; what the
    // user leaves in giatri is what gets stored, not the pick itself.
    if (!hoi(Str("Taïo & Söûa Ñöôøng Töï Nhieân"), Str("Toïa ÑoäX     Toïa Ñoä Y    Teân Coïc"),
             lv::format("%.3f     %.3f", c, caodo)))
        return;
    double lt = 0, gt = 0;
    Str ten;
    // Any result but 1 drops the entry before the list is touched, and the room check runs only
    // for text that could be read.
    if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, ten) != 1 || !conCho(d)) return;
    them(d, static_cast<float>(lt), static_cast<float>(gt), ten);
    veLaiTracDoc();
}

void hthotroluachon1o::suaduongtunhien() {
    CData& d = layCData();
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(Str("\nChọn điểm tự nhiên để sửa : "), w)) return;
    for (int l = 1; l <= d.sodiemtntd; ++l) {
        if (!w.chua(d.lytrinhtntd[z(l)])) continue;
        // Cancelling here moves on to the next point in the window, so points lying close together
        // are offered one after another until one is accepted.
        if (!hoi(Str("Söûa Ñöôøng Töï Nhieân (Ñöôøng ñen)"), Str("Toïa Ñoä X     Toïa Ñoä Y    Teân Coïc"),
                 lv::format("%.3f     %.3f     %s", d.lytrinhtntd[z(l)], d.caodotntd[z(l)], d.tencoctntd[z(l)])))
            continue;
        double lt = 0, gt = 0;
        Str ten;
        if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, ten) != 1) continue;
        // The chainage may change too. The entry keeps its place in the list, which is not held in
        // chainage order.
        d.lytrinhtntd[z(l)] = static_cast<float>(lt);
        d.caodotntd[z(l)] = static_cast<float>(gt);
        d.tencoctntd[z(l)] = ten;
        break;
    }
    // Runs whether or not a point was changed above: a cross-section station in the same window is
    // opened for editing as well.
    if (const int m = cocTrongCuaSo(w); m > 0) htF3F4nhapsuatracngang().suatracngang(m);
    veLaiTracDoc();
}

void hthotroluachon1o::xoaduongtunhien() {
    CData& d = layCData();
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(Str("\nChọn điểm tự nhiên để xóa : "), w)) return;
    for (int l = 1; l <= d.sodiemtntd; ++l) {
        if (!w.chua(d.lytrinhtntd[z(l)])) continue;
        // Closes the gap in all three parallel lists, so that chainage, level and name stay
        // together. With 5 points and l = 3, entry 4 moves to 3, entry 5 to 4, and the count
        // becomes 4.
        for (int k = l; k < d.sodiemtntd; ++k) {
            d.lytrinhtntd[z(k)] = d.lytrinhtntd[z(k + 1)];
            d.caodotntd[z(k)] = d.caodotntd[z(k + 1)];
            d.tencoctntd[z(k)] = d.tencoctntd[z(k + 1)];
        }
        --d.sodiemtntd;
        // One pick removes at most one natural point, the first in list order inside the window.
        break;
    }
    // The same pick also goes to a station in the window, even when no natural point was found.
    if (const int m = cocTrongCuaSo(w); m > 0) htF3F4nhapsuatracngang().xoatracngang(m);
    veLaiTracDoc();
}
