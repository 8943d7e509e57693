#pragma once
// What the plan's modes do with the mouse, one member an action; the mode
// table names them. One object lives for one press, move or release.
#include <optional>

#include "diemcaodobinhdo.h"
#include "docsogo.h"
#include "gdi/types.h"
#include "suachuot/toado.h"
#include "taotexttd.h"
#include "tracdoc/danhsachsua.h"

class ClumviraView;
class ClumviraDoc;

namespace lumvira::suachuot {

class ChuotBinhDo {
public:
    // p: the pointer in logical units; the pick window is taken from the document as it is now.
    ChuotBinhDo(ClumviraView& v, ClumviraDoc& d, lv::gdi::Point p);

    // Press: the last spot height and the last text in the window win, the first line.
    void chonDiemCaoDo();
    void chonChu();
    void chonDuongThang();

    // Move: the rubber bands of the line and the triangle.
    void bangDuongThang();
    void bangTamGiac();

    // Release.
    void suaMatCat();
    void xoaMatCat();
    void nhapTaiDiemChinh();
    void suaDuongCong();
    void xoaDuongCong();
    void taoDiemCaoDo();
    void suaDiemCaoDo();
    void keoDiemCaoDo();
    void xoaDiemCaoDo();
    void vietChu();
    void suaChu();
    void keoChu();
    void xoaChu();
    void duongThang();
    void suaDuongThang();
    void keoDuongThang();
    void xoaDuongThang();
    void tamGiac();

private:
    // The spot-height and text dialogs of one release, made when first used.
    kertavo::diemcaodobinhdo& caodo();
    HopSoGo<kertavo::taotexttd>& vietchu();

    tracdoc::DanhSach diemcaodo();
    tracdoc::DanhSach chu();
    tracdoc::DanhSach duongthang();
    int matcatTrongCuaSo() const;
    template <class F>
    void moiDuongCongTrung(F&& f);
    // The sheet point of plan metres, with the pan as it is now.
    lv::gdi::Point diem(float X, float Y) const;

    ClumviraView& v;
    ClumviraDoc& d;
    CuaSoBinhDo w;
    std::optional<kertavo::diemcaodobinhdo> caodo_;
    std::optional<HopSoGo<kertavo::taotexttd>> vietchu_;
};

} // namespace lumvira::suachuot
