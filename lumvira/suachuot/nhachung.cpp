/*
 * Gives the profile and plan sheets one set of helpers for editing horizontal curves, free texts
 * and straight lines. Small views tie a document's count to its parallel arrays, so a write
 * through a view changes the document at once and needs no copying back. Text and line helpers
 * take such a view and an index, and therefore serve either sheet. Entries are counted from 1, so
 * the count is also the index of the last entry.
 */
#include "suachuot/nhachung.h"

#include "dlgsuaduongcongnamtd.h"
#include "dlgtoadoduongthang.h"
#include "duongcongbanghi.h"
#include "taotexttd.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;

namespace lumvira::suachuot {

// The name lands in the middle of the message sentence, so callers pass a bare noun phrase. A
// false result means the user has already been told.
bool conCho(const tracdoc::DanhSach& ds, const char* ten) {
    if (ds.conCho()) return true;
    lv::ui::messageBox(Str("Danh sách ") + Str(ten) + Str(" đã đầy, không thêm được."), lv::ui::Buttons::Ok,
                       lv::ui::Icon::Warning);
    return false;
}

tracdoc::DanhSach duongcong(ClumviraDoc& d) {
    // Every per-curve array has to be listed here: one left out would keep its old order when an
    // entry is deleted, and later curves would read another curve's value.
    return danhsach(d.soduongcongnam, d.dc_lytrinhphangiac, d.dc_bankinh, d.dc_lchuyentiep, d.dc_goc, d.dc_ten,
                    d.dc_thutu, d.dc_lnoisieucao, d.dc_morong, d.dc_sieucao, d.dc_matduong, d.dc_rephai, d.dc_retrai,
                    d.dc_cuontron, d.dc_cochuyentiep, d.dc_lytrinhnoidau, d.dc_lytrinhtiepdau, d.dc_lytrinhnoicuoi,
                    d.dc_lytrinhtiepcuoi, d.dc_t, d.dc_p, d.dc_kt2, d.dc_apvaotracngang, d.dc_morongcahaiben,
                    d.dc_morongbung, d.dc_moronglung);
}

void dienDuongCong(const ClumviraDoc& d, int i, kertavo::dlgsuaduongcongnamtd& dlg) {
    kertavo::dienDuongCong(d, d, i, dlg);
}

void ghiDuongCong(ClumviraDoc& d, int i, const kertavo::dlgsuaduongcongnamtd& dlg) {
    kertavo::ghiDuongCong(d, d, i, dlg);
}

void kiemtraduongcong(HopSoGo<kertavo::dlgsuaduongcongnamtd>& dlg, const ClumviraDoc& d) {
    constexpr int kLyTrinhPhanGiac = 1060, kMoRong = 1027, kSieuCao = 1028;
    dlg.kiemtra(kLyTrinhPhanGiac, lalytrinh(d));
    dlg.kiemtra(kMoRong, laso(true));
    dlg.kiemtra(kSieuCao, laso(true));
}

DanhSachChu chuTracDoc(ClumviraDoc& d) {
    // Filled by position: the angle, height and weight spans share one type, so swapping them
    // would still compile.
    return {d.sochutd,   d.chutd_x,   d.chutd_y,       d.chutd_goc,      d.chutd_noidung,
            d.chutd_cao, d.chutd_dam, d.chutd_nghieng, d.chutd_gachchan, d.chutd_gachngang};
}

DanhSachChu chuBinhDo(ClumviraDoc& d) {
    return {d.sochubd,   d.chubd_x,   d.chubd_y,       d.chubd_goc,      d.chubd_noidung,
            d.chubd_cao, d.chubd_dam, d.chubd_nghieng, d.chubd_gachchan, d.chubd_gachngang};
}

// The base font comes in by value, so the caller's copy stays as it was; whatever is not set below
// keeps the sheet's setting.
lv::LogFont phongCuaChu(lv::LogFont nen, const DanhSachChu& c, size_t i) {
    nen.lfHeight = c.cao[i];
    nen.lfWeight = c.dam[i];
    nen.lfItalic = c.nghieng[i];
    nen.lfUnderline = c.gachchan[i];
    nen.lfStrikeOut = c.gachngang[i];
    return nen;
}

void ghiPhongChu(const DanhSachChu& c, size_t i, const lv::LogFont& f) {
    c.cao[i] = f.lfHeight;
    c.dam[i] = f.lfWeight;
    c.nghieng[i] = f.lfItalic;
    c.gachchan[i] = f.lfUnderline;
    c.gachngang[i] = f.lfStrikeOut;
}

void datChuMoi(kertavo::taotexttd& dlg, const lv::LogFont& f, float toadox, float toadoy) {
    dlg.phongchu = f;
    dlg.noidung = lv::Str(" ");
    dlg.gocquay = lv::Str("0");
    dlg.toadox = lv::format("%03f", toadox);
    dlg.toadoy = toadoy;
}

DanhSachDuongThang duongThangTracDoc(ClumviraDoc& d) {
    // Both x spans come before both y spans, matching the struct. The limit is repeated in the
    // message text, so the two change together.
    return {d.soduongthangtd,
            200,
            "File của bạn quá dài, bạn có thể cắt file nhỏ lại vì số đường thẳng >200 theo quy định của chương trình",
            d.dttd_net,
            d.dttd_x1,
            d.dttd_x2,
            d.dttd_y1,
            d.dttd_y2};
}

DanhSachDuongThang duongThangBinhDo(ClumviraDoc& d) {
    return {d.soduongthangbd,
            1000,
            "File của bạn quá dài, bạn có thể cắt file nhỏ lại vì số đường thẳng >1000 theo quy định của chương trình",
            d.dtbd_net,
            d.dtbd_x1,
            d.dtbd_x2,
            d.dtbd_y1,
            d.dtbd_y2};
}

void keoDuongThang(const DanhSachDuongThang& ds, size_t i, float x, float y) {
    // The shift is taken before the start point is overwritten; afterwards it would be zero. A
    // line from (10, 5) to (30, 5) dragged to (12, 9) shifts by 2 and 4 and ends at (32, 9).
    const float dx = x - ds.x1[i], dy = y - ds.y1[i];
    ds.x1[i] = x;
    ds.y1[i] = y;
    ds.x2[i] += dx;
    ds.y2[i] += dy;
}

bool themDoanThang(const DanhSachDuongThang& ds, float x1, float y1, float x2, float y2) {
    // With a limit of 200, a count of 199 still passes and the segment goes into index 200, so the
    // arrays need a slot at that index.
    if (ds.dem >= ds.toida) {
        // The list is full: the new segment is refused and the last line kept.
        lv::ui::messageBox(Str(ds.thongbaoday), lv::ui::Buttons::OkCancel);
        // On false, noiDuongThang keeps its previous start point and gives no new prompt.
        return false;
    }
    // The count is a reference into the document, so this lengthens the sheet's own list.
    const size_t n = static_cast<size_t>(++ds.dem);
    ds.net[n] = 1;
    ds.x1[n] = x1;
    ds.y1[n] = y1;
    ds.x2[n] = x2;
    ds.y2[n] = y2;
    return true;
}

void hopThoaiDuongThang(const DanhSachDuongThang& ds, size_t i) {
    kertavo::dlgtoadoduongthang dlg;
    dlg.toadox1 = ds.x1[i];
    dlg.toadoy1 = ds.y1[i];
    dlg.toadox2 = ds.x2[i];
    dlg.toadoy2 = ds.y2[i];
    dlg.dodaynet = ds.net[i];
    // Anything but OK leaves before the first write, so the line keeps its old ends and thickness.
    if (dlg.DoModal() != lv::ui::IdOk) return;
    ds.x1[i] = dlg.toadox1;
    ds.y1[i] = dlg.toadoy1;
    ds.x2[i] = dlg.toadox2;
    ds.y2[i] = dlg.toadoy2;
    ds.net[i] = dlg.dodaynet;
}

} // namespace lumvira::suachuot
