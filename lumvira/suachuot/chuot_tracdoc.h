#pragma once
// What the profile's modes do with the mouse, one member an action; the mode
// table names them. One object lives for one press, move or release.
#include <optional>

#include "dlgselectiontd.h"
#include "dlgsuaduongcongnamtd.h"
#include "docsogo.h"
#include "gdi/types.h"
#include "suachuot/toado.h"
#include "taotexttd.h"
#include "text/str.h"
#include "tracdoc/danhsachsua.h"
#include "vitricongtrinhtd.h"

class ClumviraView;
class ClumviraDoc;

namespace lumvira::suachuot {

class ChuotTracDoc {
public:
    // p: the pointer in logical units; the pick window is taken from the document as it is now.
    ChuotTracDoc(ClumviraView& v, ClumviraDoc& d, lv::gdi::Point p);

    // Press: the drag modes pick the first item of their kind in the window.
    void chonTuNhien();
    void chonThietKe();
    void chonChu();
    void chonCongTrinh();
    void chonDuongThang();

    // Move: the rubber band from the line's first point.
    void bangDuongThang();

    // Release.
    void taoTuNhien();
    void taoThietKe();
    void suaThietKe();
    void xoaThietKe();
    void suaTuNhien();
    void xoaTuNhien();
    void xoaDuongCong();
    void taoDuongCong();
    void suaMucSoSanh();
    void xoaMucSoSanh();
    void suaDuongCong();
    void taoTuNhienCoDieuChinh();
    void taoThietKeCoDieuChinh();
    void duongCongDung();
    void taoMucSoSanh();
    void vietChu();
    void suaChu();
    void xoaChu();
    void taoCongTrinh();
    void suaCongTrinh();
    void xoaCongTrinh();
    void duongThang();
    void xoaDuongThang();
    void suaDuongThang();
    void taoRanhTrai() { taoRanh(true); }
    void suaRanhTrai() { suaRanh(true); }
    void xoaRanhTrai();
    void taoRanhPhai() { taoRanh(false); }
    void suaRanhPhai() { suaRanh(false); }
    void xoaRanhPhai();
    void taoHoGa();
    void suaHoGa();
    void xoaHoGa();
    void doDocCong();
    // Each kind moves the item it picked itself (the drag-all mode can pick several).
    void keoTuNhien();
    void keoThietKe();
    void keoChu();
    void keoCongTrinh();
    void keoDuongThang();

private:
    // The dialogs of one release, made when first used: an action that follows
    // another in the same release finds the values the previous one left.
    kertavo::dlgselectiontd& hoi();
    HopSoGo<kertavo::dlgsuaduongcongnamtd>& dcnam();
    HopSoGo<kertavo::taotexttd>& vietchu();
    HopSoGo<kertavo::vitricongtrinhtd>& congtrinhdlg();

    // The prompt with a row of chainage and value (coTen: and a name after
    // them); true on OK, with the row read.
    bool hoiGiaTri(const lv::Str& giatri, const char* tieude, const char* donvi, bool coTen, float& lt, float& gt,
                   lv::Str& ten);
    int matcatTrongCuaSo() const;
    tracdoc::DanhSach tunhien();
    tracdoc::DanhSach thietke();
    tracdoc::DanhSach mucss();
    tracdoc::DanhSach chu();
    tracdoc::DanhSach congtrinh();
    tracdoc::DanhSach duongthang();
    tracdoc::DanhSach ranh(bool trai);
    tracdoc::DanhSach hoga();
    template <class M>
    void xoaDauTien(tracdoc::DanhSach ds, const M& lytrinh);
    template <class M>
    void suaHaiGiaTri(int dem, M& lytrinh, M& giatri, const char* tieude);
    void themThietKe(float lt, float cd);
    void ghiChu(size_t i);
    void ghiCongTrinh(size_t i);
    bool hoiRanh(float lytrinh, float caodo, int& tieptuc, float& lt, float& gt);
    void taoRanh(bool trai);
    void suaRanh(bool trai);
    template <class M>
    void chon(int dem, const M& x, const M& y, int& co, int& theoloai);

    ClumviraView& v;
    ClumviraDoc& d;
    lv::gdi::Point p;
    CuaSoTracDoc w;
    std::optional<kertavo::dlgselectiontd> hoi_;
    std::optional<HopSoGo<kertavo::dlgsuaduongcongnamtd>> dcnam_;
    std::optional<HopSoGo<kertavo::taotexttd>> vietchu_;
    std::optional<HopSoGo<kertavo::vitricongtrinhtd>> congtrinhdlg_;
};

} // namespace lumvira::suachuot
