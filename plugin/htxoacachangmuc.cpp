/*
 * Shows a modal dialog for choosing one of eight routes and ticking kinds of drawn items, then
 * erases the ticked kinds from the drawing. The tick boxes, the caption and the route number live
 * in members; the exchange routine carries ticks and caption between them and the controls, and
 * the handlers change the members and push them back. After OK the chosen route is made the
 * current one before any erasing starts, because the erase steps work on the shared document and
 * layer records. Profile, cross-section and plan are erased by their own classes, the rest by
 * pairs of entity type and layer.
 */
#include "htxoacachangmuc.h"

#include <cstddef>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "formwindow.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// The captions are typed for the VNI font named here, so another font or a Unicode caption would
// need them all changed together. Buttons 1 and 2 carry the standard OK and Cancel ids, which is
// why the constructor wires no handler for them.
lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htxoacachangmuc;
    return kertavo::dialogTemplate(
        H::IDD, Str("CHON CAC HANG MUC DE XOA"), Str("VNI-Helve"), 260, 178,
        {
            {H::IDC_CHUTHICH, ControlKind::Static, Str("Choïn tuyeán ñöôøng thieát keá"), 7, 7, 110, 8, 0},
            {H::IDC_COMBO_TUYEN, ControlKind::Combo, Str(), 120, 5, 133, 84, cs::VScroll | cs::Border},
            {H::IDC_XOABINHDO, ControlKind::Check, Str("Xoùa bình ñoà"), 7, 24, 120, 10, 0},
            {H::IDC_XOATRACDOC, ControlKind::Check, Str("Xoùa traéc doïc"), 7, 36, 120, 10, 0},
            {H::IDC_XOATRACNGANG, ControlKind::Check, Str("Xoùa traéc ngang"), 7, 48, 120, 10, 0},
            {H::IDC_XOACAODO, ControlKind::Check, Str("Xoùa cao ñoä"), 7, 60, 120, 10, 0},
            {H::IDC_XOATENCOC, ControlKind::Check, Str("Xoùa teân coïc vaø ñænh"), 7, 72, 120, 10, 0},
            {H::IDC_XOAVITRITRACNGANG, ControlKind::Check, Str("Xoùa vò trí traéc ngang"), 130, 24, 123, 10, 0},
            {H::IDC_XOADUONGNOIMD, ControlKind::Check, Str("Xoùa caùc ñöôøng noái MÑ"), 130, 36, 123, 10, 0},
            {H::IDC_XOATIMTUYEN, ControlKind::Check, Str("Xoùa tim tuyeán"), 130, 48, 123, 10, 0},
            {H::IDC_XOADONGMUCBINHDOTUYEN, ControlKind::Check, Str("Xoùa ñöôøng ñoàng möùc treân bình ñoà tuyeán"), 7,
             90, 246, 10, 0},
            {H::IDC_XOADONGMUCCAODODIAHINH, ControlKind::Check, Str("Xoùa ñöôøng ñoàng möùc treân cao ñoà ñòa hình"), 7,
             102, 246, 10, 0},
            {H::IDC_XOADONGMUCBANDODIAHINH, ControlKind::Check,
             Str("Xoùa ñöôøng ñoàng möùc tuyeán treân baûn ñoà ñòa hình"), 7, 114, 246, 10, 0},
            {H::IDC_LUACHON, ControlKind::Button, Str("CHOÏN TAÁT CAÛ"), 7, 134, 100, 14, 0},
            {1, ControlKind::Button, Str("OK"), 146, 157, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 203, 157, 50, 14, 0},
        });
}

// One erase step: an entity type name together with the layer it is erased from. Two types on one
// layer need two entries.
struct CapXoa {
    const char* loai;
    int lop; // slot of CData::tenlayer
};

// Layer names are looked up by slot at the moment of erasing, so the names then held in CData
// decide what goes. A wrong slot would erase another kind of item.
void xoaCap(std::initializer_list<CapXoa> cap) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    for (const CapXoa& c : cap) doc.xoadoituongtheolayer(Str(c.loai), data.tenlayer[static_cast<std::size_t>(c.lop)]);
}

// A contour may be drawn as any of three curve types, so both layers are gone through for each:
// six steps per call.
void xoaDongMuc(int chinh, int phu) {
    xoaCap({{"LWPOLYLINE", chinh},
            {"LWPOLYLINE", phu},
            {"SPLINE", chinh},
            {"SPLINE", phu},
            {"POLYLINE", chinh},
            {"POLYLINE", phu}});
}

} // namespace

htxoacachangmuc::htxoacachangmuc() : lv::ui::Dialog(mauHopThoai()), chuthichtuyen("Choïn tuyeán ñöôøng thieát keá") {
    on(IDC_COMBO_TUYEN, lv::ui::Notify::SelEndOk, [this] { OnSelendokComboTuyenduonghienhanh(); });
    on(IDC_LUACHON, lv::ui::Notify::Clicked, [this] { OnClickedButtonLuachon(); });
}

// Runs in both directions: updateData(true) fills the members from the controls, updateData(false)
// does the reverse. A new tick box needs a line here, or its member never follows the screen.
void htxoacachangmuc::doDataExchange(lv::ui::DataExchange& dx) {
    dx.control(IDC_COMBO_TUYEN, combotuyen);
    dx.text(IDC_CHUTHICH, chuthichtuyen);
    dx.check(IDC_XOABINHDO, coxoabinhdo);
    dx.check(IDC_XOATRACDOC, coxoatracdoc);
    dx.check(IDC_XOATRACNGANG, coxoatracngang);
    dx.check(IDC_XOACAODO, coxoacaodo);
    dx.check(IDC_XOATENCOC, coxoatencoc);
    dx.check(IDC_XOAVITRITRACNGANG, coxoavitritracngang);
    dx.check(IDC_XOADUONGNOIMD, coxoaduongnoimd);
    dx.check(IDC_XOATIMTUYEN, coxoatimtuyen);
    dx.check(IDC_XOADONGMUCBINHDOTUYEN, coxoadongmucbinhdotuyen);
    dx.check(IDC_XOADONGMUCCAODODIAHINH, coxoadongmuccaododiahinh);
    dx.check(IDC_XOADONGMUCBANDODIAHINH, coxoadongmucbandodiahinh);
}

// combotuyen starts null and is used unguarded below, so the base call has to come first.
bool htxoacachangmuc::onInitDialog() {
    lv::ui::Dialog::onInitDialog();
    for (int i = 0; i < 8; ++i) combotuyen->insertString(i, lv::format(u"Tuyeán ñöôøng thöù %d", i + 1));
    // List positions count from 0 and routes from 1: route 3 selects position 2. A current route
    // outside 1 to 8 gets no selection here.
    if (tuyenduonghienhanh >= 1 && tuyenduonghienhanh <= 8) combotuyen->setCurSel(tuyenduonghienhanh - 1);
    updateData(false);
    return true;
}

void htxoacachangmuc::OnSelendokComboTuyenduonghienhanh() {
    // Ticks made so far are read in first; otherwise the write-back at the end would reset them to
    // the old member values.
    updateData(true);
    const int chon = combotuyen ? combotuyen->curSel() : -1;
    // With nothing selected the position is -1 and the route stays as it was.
    if (chon >= 0 && chon <= 7) tuyenduonghienhanh = chon + 1;
    updateData(false);
}

void htxoacachangmuc::OnClickedButtonLuachon() {
    updateData(true);
    // The label names what the next press will do, so it is chosen from the state before the flip:
    // from 0 it changes to the clear-all text while every box becomes 1.
    if (lv::ui::Control* nut = control(IDC_LUACHON))
        nut->setText(dachontatca ? Str("CHOÏN TAÁT CAÛ") : Str("HUÛY TAÁT CAÛ"));
    dachontatca = dachontatca ? 0 : 1;
    // Ticks set by hand do not touch dachontatca, so the first press ticks everything whatever was
    // ticked before. A new tick box has to be added to this list as well.
    for (int* co : {&coxoabinhdo, &coxoatracdoc, &coxoatracngang, &coxoacaodo, &coxoatencoc, &coxoavitritracngang,
                    &coxoaduongnoimd, &coxoatimtuyen, &coxoadongmucbinhdotuyen, &coxoadongmuccaododiahinh,
                    &coxoadongmucbandodiahinh})
        *co = dachontatca;
    updateData(false);
}

void htxoacachangmuc::choncachangmucdexoa() {
    tuyenduonghienhanh = layCDocData().tuyenhientai;
    chuthichtuyen = Str("Choïn tuyeán ñöôøng ñe xoùa ");
    // Cancel leaves before the document's current route is touched.
    if (doModal() != lv::ui::IdOk) return;
    // Another route: the command's write-back stores the records in memory
    // under their own route and then loads the chosen one.
    layCDocData().tuyenhientai = tuyenduonghienhanh;
    {
        // The inner block destroys this object before the erasing begins.
        tdhtsuaduongcongnam duongCong;
        duongCong.taolayerchobanve();
    }
    xoaCacMucDaChon();
}

// Each tick is tested on its own, so any combination works and no tick means nothing is erased.
void htxoacachangmuc::xoaCacMucDaChon() {
    if (coxoatracdoc) httracdocthongso::xoatracdoc();
    if (coxoatracngang) httracngangthongso::xoatracngang();
    if (coxoabinhdo) htbinhdothongso::xoabinhdo();
    if (coxoacaodo) xoaCap({{"POINT", kLopCdPhanDiaHinh}, {"TEXT", kLopTextCdPhanDiaHinh}});
    // Station names and their marks are spread over several layers; kLopTimSuonTuyen holds both
    // texts and lines and so appears twice.
    if (coxoatencoc)
        xoaCap({{"TEXT", kLopGhiChuLyTrinhBd},
                {"TEXT", kLopGhiChuTenCoc},
                {"LWPOLYLINE", kLopDuongGhiChu},
                {"TEXT", kLopTimSuonTuyen},
                {"LINE", kLopTimSuonTuyen}});
    if (coxoavitritracngang) xoaCap({{"LWPOLYLINE", kLopViTriCatNgang}});
    if (coxoatimtuyen) xoaCap({{"LWPOLYLINE", kLopTimTuyen}});
    // The three contour ticks share one routine and differ only in their pair of layer slots, main
    // contours first.
    if (coxoadongmucbinhdotuyen) xoaDongMuc(kLopBdDongMucChinh, kLopBdDongMucPhu);
    if (coxoadongmuccaododiahinh) xoaDongMuc(kLopDongMucChinhBdDh, kLopDongMucPhuBdDh);
    if (coxoadongmucbandodiahinh) xoaDongMuc(kLopDongMucChinhDh, kLopDongMucPhuDh);
    if (coxoaduongnoimd) xoaCap({{"LINE", kLopDhDChanTaLuy}, {"LINE", kLopDhDVaiDuong}, {"LINE", kLopDhMatDuongHh}});
}
