// Datum marks of the profile edited on the drawn sheet: mss, smss, xmss.
#include "banghi.h"
#include "hthotroluachon1o.h"
#include "text/format.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// The merged datum list holds the origin and a closing point beside the
// marks: it has room for two marks fewer than the list has entries.
constexpr int kSoMucToiDa = CData::kSoDanhSachGop - 3;

// One marker on the start line at every breakpoint but the closing one.
bool chonCuaSo(const Str& loiNhac, ToaDoTracDoc::CuaSo& w) {
    // Must come before the markers, which are placed from the merged list.
    chuanBiMucSoSanh();
    const CData& d = layCData();
    const ToaDoTracDoc td(d);
    for (int i = 1; i < d.sodanhsachgop; ++i)
        hthotroluachon1o::vecaihoproixoa(td.X(d.danhsachgop_x[z(i)]), d.diembatdauvetd_y);
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(loiNhac, p)) return false;
    // The pick becomes a chainage window, so the user need not hit a mark exactly.
    w = td.cuaSo(p.x);
    return true;
}

} // namespace

void hthotroluachon1o::taomucsosanh() {
    chuanBiMucSoSanh();
    CData& d = layCData();
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str("\nChọn vị trí trên trắc dọc đển tạo mức so sánh : "), p)) return;
    // The pick's height is not used: the proposed datum comes from the merged list.
    const float c = ToaDoTracDoc(d).lytrinh(p.x);
    for (int i = 1; i < d.sodanhsachgop; ++i) {
        // The pick must lie strictly between two neighbouring breakpoints. With breakpoints at 0,
        // 100 and 250, a pick at 130 falls in the second interval and proposes the datum stored at
        // 100. A pick on a breakpoint or outside the list ends the command without a prompt.
        if (!(d.danhsachgop_x[z(i)] < c && c < d.danhsachgop_x[z(i + 1)])) continue;
        if (!hoi(Str("Taïo möùc so saùnh "), Str("Toïa Ñoä X     MSS Y"),
                 lv::format("%.3f     %.3f", c, d.danhsachgop_y[z(i)])))
            return;
        double lt = 0, gt = 0;
        Str conlai;
        // The typed text carries both chainage and datum; any result but 1 drops the edit before
        // the data is touched.
        if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, conlai) != 1) return;
        // Checked before the count goes up, so a full list is left unchanged.
        if (d.somucsosanh >= kSoMucToiDa) {
            lv::ui::messageBox(lv::format("Đã đủ %d mức so sánh trên trắc dọc: không thêm được mức mới.", kSoMucToiDa));
            return;
        }
        ++d.somucsosanh;
        // The typed chainage is stored, not the picked one, and the mark goes to the end of the
        // list whatever its chainage.
        d.lytrinhmss[z(d.somucsosanh)] = static_cast<float>(lt);
        d.caodomss[z(d.somucsosanh)] = static_cast<float>(gt);
        veLaiTracDoc();
        return;
    }
}

void hthotroluachon1o::suamucsosanh() {
    CData& d = layCData();
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(Str("\nChọn mức so sánh trên trắc dọc để sửa mức so sánh : "), w)) return;
    for (int j = 1; j <= d.somucsosanh; ++j) {
        // Searches the user's own marks, not the merged breakpoints the markers stand on, so
        // picking a marker that has no such mark behind it changes nothing.
        if (!w.chua(d.lytrinhmss[z(j)])) continue;
        // Cancelling moves on to the next mark inside the window, so marks lying close together
        // are offered in turn.
        if (!hoi(Str("Söûa Möùc So Saùnh"), Str("Toïa Ñoä X     Toïa Ñoä Y"),
                 lv::format("%.3f     %.3f", d.lytrinhmss[z(j)], d.caodomss[z(j)])))
            continue;
        double lt = 0, gt = 0;
        Str conlai;
        if (layCDocData().phantichchuoilytrinh(giatri, lt, gt, conlai) != 1) continue;
        d.lytrinhmss[z(j)] = static_cast<float>(lt);
        d.caodomss[z(j)] = static_cast<float>(gt);
        veLaiTracDoc();
        return;
    }
}

void hthotroluachon1o::xoamucsosanh() {
    CData& d = layCData();
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(Str("\nChọn mức so sánh trên trắc dọc để xóa mức so sánh :  "), w)) return;
    for (int j = 1; j <= d.somucsosanh; ++j) {
        if (!w.chua(d.lytrinhmss[z(j)])) continue;
        // Closes the gap by moving later marks down one place: with four marks, deleting the
        // second moves 3 to 2 and 4 to 3. Both arrays move together so each chainage keeps its
        // datum.
        for (int k = j; k < d.somucsosanh; ++k) {
            d.lytrinhmss[z(k)] = d.lytrinhmss[z(k + 1)];
            d.caodomss[z(k)] = d.caodomss[z(k + 1)];
        }
        --d.somucsosanh;
        veLaiTracDoc();
        // Stops after the first match; the indices have shifted and one pick deletes one mark.
        return;
    }
}
