// Grade points and vertical curves of the profile edited on the drawn sheet:
// dd, lvrd, sdd, xdd, cd.
#include "banghi.h"
#include "hthotroluachon1o.h"
#include "text/format.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

const char* const kChonTao = "\nChọn điểm để vẽ đường thiết kế (Đường đỏ) : ";
const char* const kTieuDeSua = "Söûa Ñöôøng Thieát Keá (Ñöôøng ñoû)";
const char* const kDonVi = "Toïa Ñoä X     Toïa Ñoä Y";

// Points are kept from index 1, so the last usable index is kSoDinhTk - 1. Callers must ask this
// before them, which does no check of its own.
bool conCho(const CData& d) {
    if (d.sodinhtk < CData::kSoDinhTk - 1) return true;
    lv::ui::messageBox(
        lv::format("Đã đủ %d điểm thiết kế trên trắc dọc: không thêm được điểm mới.", CData::kSoDinhTk - 1));
    return false;
}

void them(CData& d, float c, float caodo) {
    ++d.sodinhtk;
    d.lytrinhtk[z(d.sodinhtk)] = c;
    d.caodotk[z(d.sodinhtk)] = caodo;
    // The slot may still hold the radius of a point deleted earlier, as deletion only lowers the
    // count; without the reset the new point would inherit that curve.
    d.bankinhdcdung[z(d.sodinhtk)] = 0;
}

bool chonLytrinhCaoDo(float& c, float& caodo) {
    // The datum list has to exist before td.mss can turn the pick into an elevation.
    chuanBiMucSoSanh();
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str(kChonTao), p)) return false;
    const ToaDoTracDoc td(layCData());
    c = td.lytrinh(p.x);
    // The chainage is found first because the datum, and with it the elevation for a given height
    // on the sheet, depends on it.
    caodo = td.caodo(p.y, td.mss(c));
    return true;
}

// Markers on the grade points, then the picked point.
bool chonDiem(const Str& loiNhac, lv::cad::Point3d& p) {
    chuanBiMucSoSanh();
    const CData& d = layCData();
    ToaDoTracDoc(d).veDanhDau(d.sodinhtk, d.lytrinhtk.data(), d.caodotk.data());
    return chonDiemTrenTracDoc(loiNhac, p);
}

} // namespace

void hthotroluachon1o::taoduongthietke() {
    CData& d = layCData();
    float c = 0, caodo = 0;
    // Room is checked only after a successful pick, so a cancelled command does not show the
    // message about a full list.
    if (!chonLytrinhCaoDo(c, caodo) || !conCho(d)) return;
    them(d, c, caodo);
    veLaiTracDoc();
}

void hthotroluachon1o::taosuaduongthietke() {
    CData& d = layCData();
    float c = 0, caodo = 0;
    if (!chonLytrinhCaoDo(c, caodo)) return;
    if (!hoi(Str("Taïo Ñöôøng Thieát Keá (Ñöôøng ñoû)"), Str(kDonVi), lv::format("%.3f     %.3f", c, caodo))) return;
    double lt = 0, gt = 0;
    Str conlai;
    // The typed pair replaces the picked one. The text is parsed before room is checked, and a
    // failure of either leaves the list as it was.
    if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, conlai) != 1 || !conCho(d)) return;
    them(d, static_cast<float>(lt), static_cast<float>(gt));
    veLaiTracDoc();
}

void hthotroluachon1o::suaduongthietke() {
    CData& d = layCData();
    lv::cad::Point3d p;
    if (!chonDiem(Str("\nChọn điểm thiết kế để sửa : "), p)) return;
    const auto w = ToaDoTracDoc(d).cuaSo(p.x);
    for (int k = 1; k <= d.sodinhtk; ++k) {
        // The match is by chainage alone; the height of the pick plays no part here.
        if (!w.chua(d.lytrinhtk[z(k)])) continue;
        // Cancelling offers the next point inside the window, if there is one.
        if (!hoi(Str(kTieuDeSua), Str(kDonVi), lv::format("%.3f     %.3f", d.lytrinhtk[z(k)], d.caodotk[z(k)])))
            continue;
        double lt = 0, gt = 0;
        Str conlai;
        if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, conlai) != 1) continue;
        // Only chainage and elevation change; the point keeps its vertical curve radius.
        d.lytrinhtk[z(k)] = static_cast<float>(lt);
        d.caodotk[z(k)] = static_cast<float>(gt);
        veLaiTracDoc();
        return;
    }
}

void hthotroluachon1o::xoaduongthietke() {
    CData& d = layCData();
    lv::cad::Point3d p;
    if (!chonDiem(Str("\nChọn điểm thiết kế để xóa : "), p)) return;
    const auto w = ToaDoTracDoc(d).cuaSo(p.x);
    for (int k = 1; k <= d.sodinhtk; ++k) {
        if (!w.chua(d.lytrinhtk[z(k)])) continue;
        for (int i = k; i < d.sodinhtk; ++i) {
            d.lytrinhtk[z(i)] = d.lytrinhtk[z(i + 1)];
            d.caodotk[z(i)] = d.caodotk[z(i + 1)];
            // The radius moves along with its point; left behind, it would put the curve on the
            // neighbouring point.
            d.bankinhdcdung[z(i)] = d.bankinhdcdung[z(i + 1)];
        }
        --d.sodinhtk;
        break;
    }
    // Reached after the break and also when no point lay in the window, so the profile is redrawn
    // after every completed pick.
    veLaiTracDoc();
}

void hthotroluachon1o::lumviracongdung() {
    CData& d = layCData();
    lv::cad::Point3d p;
    if (!chonDiem(Str("\nChọn vị trí đường cong đứng : "), p)) return;
    const ToaDoTracDoc td(d);
    const auto w = td.cuaSo(p.x);
    // One datum, taken at the picked chainage, serves both height limits below.
    const float mss = td.mss(td.lytrinh(p.x));
    // The height window reaches 3 drawing units to either side of the pick: at y = 100 the
    // elevations are read at 97 and 103.
    const float zlo = td.caodo(p.y - 3, mss), zhi = td.caodo(p.y + 3, mss);
    // The first and last points are left out, since a vertical curve needs a grade on both sides.
    // With five points, 2 to 4 are tried; with fewer than three, nothing is asked.
    for (int l = 2; l < d.sodinhtk; ++l) {
        // Here the pick must be near the point in elevation as well as in chainage, unlike when
        // editing or deleting a point.
        if (!w.chua(d.lytrinhtk[z(l)]) || !(zlo < d.caodotk[z(l)] && d.caodotk[z(l)] < zhi)) continue;
        if (!hoi(Str("Thieát Keá Ñöôøng Cong Ñöùng (Ñöôøng ñoû)"), Str("Baùn kính R (m)"),
                 lv::format("%.1f", d.bankinhdcdung[z(l)])))
            continue;
        // The prompt holds a single number this time, so it is converted directly instead of being
        // split into chainage and elevation.
        d.bankinhdcdung[z(l)] = static_cast<float>(giatri.toDouble());
        veLaiTracDoc();
        return;
    }
}
