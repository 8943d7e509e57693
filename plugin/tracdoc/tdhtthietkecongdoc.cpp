/*
 * Adds, edits and deletes manholes in the 1-based list of the shared route record. A pick on the
 * drawn profile either presets the chainage of a new manhole or, through chonHoGa, finds an
 * existing entry. The form's own fields carry the values: layTu loads them before the dialog and
 * ghiVao stores them after OK, so Cancel leaves the list as it was. The profile is redrawn once
 * the list has been changed.
 */
#include "tdhtthietkecongdoc.h"

#include "banghi.h"
#include "hthotroluachon1o.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// Markers on the manholes' lids, then the index of the first manhole in the
// pick's window: 0 when none, -1 when the pick was not a point.
int chonHoGa(const char* loiNhac) {
    chuanBiMucSoSanh();
    const CData& d = layCData();
    const ToaDoTracDoc td(d);
    td.veDanhDau(d.sohoga, d.hoga_so1.data(), d.hoga_so3.data());
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str(loiNhac), p)) return -1;
    // The window is in chainage only, so the height of the pick does not matter. When several
    // manholes lie within it, the lowest list index wins, not the nearest one.
    const ToaDoTracDoc::CuaSo w = td.cuaSo(p.x);
    for (int k = 1; k <= d.sohoga; ++k)
        if (w.chua(d.hoga_so1[z(k)])) return k;
    return 0;
}

} // namespace

tdhtthietkecongdoc::tdhtthietkecongdoc() : thongso_congdoc(kertavo::KieuCongDoc::trinhCam()) {}

// k must be an entry in use, 1..sohoga; nothing here checks it. The field order must match ghiVao,
// or an edit would swap values.
void tdhtthietkecongdoc::layTu(int k) {
    const CData& d = layCData();
    tenhoga = d.tenhoga[z(k)];
    lytrinhhoga = d.hoga_so1[z(k)];
    caododayhoga = d.hoga_so2[z(k)];
    caododinhhoga = d.hoga_so3[z(k)];
    caodomiengcongphai = d.hoga_so4[z(k)];
    caodomiengcongtrai = d.hoga_so5[z(k)];
    duongkinhtrong = d.hoga_so6[z(k)];
    ghichucongtrai = d.hoga_chuoi[z(k)];
    beronghoga = d.hoga_so7[z(k)];
    vehoga = d.hoga_co1[z(k)];
    veongtrai = d.hoga_co2[z(k)];
}

void tdhtthietkecongdoc::ghiVao(int k) const {
    CData& d = layCData();
    d.tenhoga[z(k)] = tenhoga;
    d.hoga_so1[z(k)] = lytrinhhoga;
    d.hoga_so2[z(k)] = caododayhoga;
    d.hoga_so3[z(k)] = caododinhhoga;
    d.hoga_so4[z(k)] = caodomiengcongphai;
    d.hoga_so5[z(k)] = caodomiengcongtrai;
    d.hoga_so6[z(k)] = duongkinhtrong;
    d.hoga_chuoi[z(k)] = ghichucongtrai;
    d.hoga_so7[z(k)] = beronghoga;
    d.hoga_co1[z(k)] = vehoga;
    d.hoga_co2[z(k)] = veongtrai;
}

void tdhtthietkecongdoc::taosuahogacongdoc() {
    chuanBiMucSoSanh();
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str("\nChọn vị trí trên trắc dọc để thiết kế hố ga cống dọc :  "), p)) return;
    CData& d = layCData();
    // Only the chainage comes from the pick; it is set before DoModal so that the form opens with
    // it.
    lytrinhhoga = ToaDoTracDoc(d).lytrinh(p.x);
    if (DoModal() != lv::ui::IdOk) return;
    if (++d.sohoga > kSoHoGaToiDa) {
        lv::ui::messageBox(Str("Số lượng hố ga tối đa trong chuong trình chỉ cho 99 hố ga"), lv::ui::Buttons::OkCancel);
        d.sohoga = kSoHoGaToiDa;
    }
    ghiVao(d.sohoga);
    veLaiTracDoc();
}

void tdhtthietkecongdoc::suahogacongdoc() {
    const int k = chonHoGa("\nKích vào các ô màu trắng để sửa hố ga cống dọc ");
    // A failed pick (-1) and a pick beside the manholes (0) both end the command without a change.
    if (k <= 0) return;
    layTu(k);
    if (DoModal() != lv::ui::IdOk) return;
    ghiVao(k);
    veLaiTracDoc();
}

void tdhtthietkecongdoc::xoahogacongdoc() {
    const int k = chonHoGa("\nKích vào các ô màu trắng để xóa hố ga cống dọc ");
    if (k <= 0) return;
    CData& d = layCData();
    // Closes the gap from the front: deleting 2 of 4 moves 3 to 2, then 4 to 3, and the count
    // drops to 3. Going backwards would overwrite entries before they were moved.
    for (int j = k; j < d.sohoga; ++j) d.chepHoGa(j, j + 1);
    --d.sohoga;
    veLaiTracDoc();
}
