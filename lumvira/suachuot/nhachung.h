#pragma once
// What the left-button releases of the profile and the plan share: the
// refusal of a full list, the horizontal-curve list and its dialog, the text
// fonts, and the straight lines drawn as a chain of clicks and edited in their
// dialog.
#include <span>

#include "docsogo.h"
#include "gdi/logfont.h"
#include "lumviradoc.h"
#include "tracdoc/danhsachsua.h"

namespace kertavo {
class dlgsuaduongcongnamtd;
class taotexttd;
} // namespace kertavo

namespace lumvira::suachuot {

// A create on a full list is refused with a message; nothing is overwritten.
bool conCho(const tracdoc::DanhSach& ds, const char* ten);

// Deletes the first entry whose point (x[i], y[i]) lies in the pick window
// `w` of either sheet; nothing when none does.
template <class CuaSo, class MX, class MY>
void xoaDiemDauTien(const CuaSo& w, const tracdoc::DanhSach& ds, const MX& x, const MY& y) {
    for (int i = 1; i <= ds.dem; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (w.trong(x[k], y[k])) {
            ds.xoa(i);
            return;
        }
    }
}

// The horizontal curves: all 25 fields of an entry move together.
tracdoc::DanhSach duongcong(ClumviraDoc& d);

// The curve dialog filled from curve i (its bisector chainage with three
// decimals), the design speed, lanes and pavement rows from the document's
// defaults; and written back into entry i with the defaults.
void dienDuongCong(const ClumviraDoc& d, int i, kertavo::dlgsuaduongcongnamtd& dlg);
void ghiDuongCong(ClumviraDoc& d, int i, const kertavo::dlgsuaduongcongnamtd& dlg);
// The dialog's typed bisector chainage, widening and superelevation read as
// typed (docsogo.h); a blank widening or superelevation stays blank.
void kiemtraduongcong(HopSoGo<kertavo::dlgsuaduongcongnamtd>& dlg, const ClumviraDoc& d);

// The free texts of one sheet, field by field.
struct DanhSachChu {
    int& dem;
    std::span<float> x, y;
    std::span<int> goc;
    std::span<lv::Str> noidung;
    std::span<int> cao, dam;
    std::span<uint8_t> nghieng, gachchan, gachngang;
};
DanhSachChu chuTracDoc(ClumviraDoc& d);
DanhSachChu chuBinhDo(ClumviraDoc& d);

// The sheet's font with the size and style of text i put in.
lv::LogFont phongCuaChu(lv::LogFont nen, const DanhSachChu& c, size_t i);
// Size and style of text i taken from a font.
void ghiPhongChu(const DanhSachChu& c, size_t i, const lv::LogFont& f);
// The text dialog for a new text at the click: the sheet's font, one blank at
// angle 0, the click's X field as typed with "%03f".
void datChuMoi(kertavo::taotexttd& dlg, const lv::LogFont& f, float toadox, float toadoy);

// The straight lines of one sheet, field by field.
struct DanhSachDuongThang {
    int& dem;
    int toida;               // lines this editor keeps
    const char* thongbaoday; // the message when a line beyond that is drawn
    std::span<int> net;
    std::span<float> x1, x2, y1, y2;
};
DanhSachDuongThang duongThangTracDoc(ClumviraDoc& d);
DanhSachDuongThang duongThangBinhDo(ClumviraDoc& d);
// Line i dragged by its start point to (x, y); the end point moves with it.
void keoDuongThang(const DanhSachDuongThang& ds, size_t i, float x, float y);

// The click state of a chain of lines on one sheet.
struct ChuoiDuongThang {
    int& solanbam;
    int& vuabam;
    float& x1;
    float& y1;
    const char* nhacdiem2; // prompt after the first point
    const char* nhactiep;  // prompt after each segment
};

// One release of the line mode at (x, y): the first release takes the start
// point, every later one adds a segment from the previous click. The prompt
// goes through `nhac`. A full list refuses the segment after its message.
template <class Nhac>
void noiDuongThang(const DanhSachDuongThang& ds, ChuoiDuongThang s, float x, float y, Nhac&& nhac);

// The dialog of the first line whose start point passes `trung`; true when one was offered.
template <class Trung>
bool suaDuongThang(const DanhSachDuongThang& ds, Trung&& trung);

// Non-template parts of the two above.
bool themDoanThang(const DanhSachDuongThang& ds, float x1, float y1, float x2, float y2);
void hopThoaiDuongThang(const DanhSachDuongThang& ds, size_t i);

template <class Nhac>
void noiDuongThang(const DanhSachDuongThang& ds, ChuoiDuongThang s, float x, float y, Nhac&& nhac) {
    if (s.solanbam == 0) {
        s.solanbam = 1;
        s.vuabam = 1;
        s.x1 = x;
        s.y1 = y;
        nhac(lv::Str(s.nhacdiem2));
    }
    if (s.solanbam != 1 || s.vuabam != 0) return;
    if (!themDoanThang(ds, s.x1, s.y1, x, y)) return;
    s.x1 = x;
    s.y1 = y;
    nhac(lv::Str(s.nhactiep));
}

template <class Trung>
bool suaDuongThang(const DanhSachDuongThang& ds, Trung&& trung) {
    for (int i = 1; i <= ds.dem; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!trung(ds.x1[k], ds.y1[k])) continue;
        hopThoaiDuongThang(ds, k);
        return true;
    }
    return false;
}

} // namespace lumvira::suachuot
